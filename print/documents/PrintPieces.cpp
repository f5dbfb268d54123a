/*
 * Turns document records into print jobs played through PrintPiecesReport, whether the request
 * comes from a window, a list or a call without a dialog. The printing entry points start from a
 * model job, describe the output in a PrintRequest and go through PrintSelection, which gathers
 * the reports into one composite output, or PrintOne, which prints by key outside any composite.
 * Both derive the job of a document with DocumentJob, which also marks the record printed and
 * settles its model, then release it to LancerEtat. Second documents and deposit invoices are
 * further jobs on the same callback and share the request's preview. Each job holds its own
 * CPiece, so a report moves its own cursor and not the caller's.
 */
#include "print/documents/PrintPieces.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/CommandWaits.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPieceTxt.h"
#include "documents/MontantEnLettres.h"
#include "documents/TableauxReglements.h"
#include "dossier/PieceKinds.h"
#include "lists/program/ListPrint.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDate.h"
#include "platform/engine/ESchema.h"
#include "platform/report/ModelLibrary.h"
#include "print/documents/DlgPrintPieces.h"
#include "print/documents/DocumentMentions.h"
#include "print/documents/PieceModels.h"
#include "print/documents/PrintPiecesMvt.h"
#include "print/documents/SortedLines.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/company/PieceKey.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"
#include "tables/stats/TablesTravail.h"
#include "windows/controls/ProgressDialogs.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

using namespace tx::documents;

namespace tx::print {

namespace ids = tx::res::ids;
using tx::rec::Piece;

namespace {

// Made at the first call, so SetFaxMailDialog can run at any moment of the start-up without
// depending on the order in which statics are built.
FaxMailDialog& TheFaxMailDialog() {
    static FaxMailDialog dialog;
    return dialog;
}

// A kind without a printer of its own keeps `current`, the printer the job already has. Deposit
// invoices and stock documents, for instance, fall in this default.
int PrinterOfKind(int kind, int current) {
    switch (kind) {
    case kDevis:
        return tx::report::kPrinterDevis;
    case kCommandeClient:
        return tx::report::kPrinterCommande;
    case kBonLivraison:
        return tx::report::kPrinterBL;
    case kFacture:
        return tx::report::kPrinterFacture;
    default:
        return current;
    }
}

// Null when there is no company; the callers here test for it and fall back to a neutral value
// such as an empty currency.
const CSociete* OpenCompany() {
    return AppTables::Get().societe;
}

std::string_view PrintDossierCurrency() {
    const CSociete* company = OpenCompany();
    return company != nullptr ? company->Rec().CodeDevise() : std::string_view();
}

// Without a company the answer is no, so KeepModel then writes nothing into the documents.
bool KeepsModelPerDocument() {
    const CSociete* company = OpenCompany();
    return company != nullptr && company->Rec().ModeleParPiece() != 0;
}

// Owners of images and memos.
enum : int { kOwnerCustomer = 0, kOwnerSupplier = 1, kOwnerItem = 4 };

// The tables a document's report reads, bound under their dictionary names.
struct DocumentTables {
    CModeRegl modes;
    CArticle items;
    CComposant components;
    CMemos memos;
    CImages images{true};
    CPieceTxt texts;
    CFourn suppliers;
    CArtFourn supplierItems;
    CDepot depots;
    // The customer of a sale (its VAT number) and the company's bank (its IBAN and BIC).
    CClient customers;
    CBanque banks;
    // Path of the picture file now on disk, empty when there is none. ReadImage sets it and
    // DropImageFile clears it, so there is at most one such file at a time.
    Chaine lastImage;

    // Covers the last picture read, and also the returns PrintPiecesReport makes before its end.
    ~DocumentTables() { DropImageFile(); }

    // The lines, component lines and payments bound are the ones `pieces` itself holds. The
    // callback moves through those same tables, so what a model's fields read follows its loops.
    void BindAll(CPiece& pieces, SPrintOption* job) {
        BindTableToReport(pieces, job);
        BindTableToReport(*pieces.Lignes(), job);
        BindTableToReport(modes, job);
        BindTableToReport(items, job);
        BindTableToReport(components, job);
        BindTableToReport(memos, job);
        BindTableToReport(images, job);
        BindTableToReport(texts, job);
        BindTableToReport(suppliers, job);
        BindTableToReport(supplierItems, job);
        BindTableToReport(*pieces.LignesComp(), job);
        BindTableToReport(pieces.Paiements(), job);
        BindTableToReport(depots, job);
        BindTableToReport(customers, job);
        BindTableToReport(banks, job);
    }
    // The bank the company's documents name: its default one, else its first.
    void ReadCompanyBank() {
        const CSociete* company = OpenCompany();
        const std::string code =
            company != nullptr ? std::string(company->Rec().BanqueDefaut()) : std::string();
        // The key is zero-filled and takes at most 6 characters, so its seventh byte stays zero. A
        // shorter code is padded with zeros, a longer one is cut.
        char key[7] = {};
        std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
        // An empty code goes straight to the first bank without a search; a code that is not found
        // ends there too.
        if (code.empty() || banks.GetEqual(0, key, sizeof key) < 0)
            banks.GetFirst();
    }
    // The picture extracted for the last image read goes when the next is read and at the end.
    void DropImageFile() {
        if (lastImage.IsEmpty())
            return;
        // A removal that fails is ignored: a file left behind must not stop a print under way.
        std::error_code ignored;
        std::filesystem::remove(tx::core::NativePath(lastImage), ignored);
        // Clearing the path makes a second call do nothing.
        lastImage = Chaine();
    }
    // True only when an image is found and it has a file path. The previous picture goes first, so
    // even a failed search leaves no file from the last owner.
    bool ReadImage(int owner, const std::string& code) {
        DropImageFile();
        if (images.GetEqualImage(owner, code) < 0)
            return false;
        lastImage = std::string(images.Rec().CheminTemporaire()).c_str();
        return !lastImage.IsEmpty();
    }
};

// The "Mentions" rubric of the document: what its party's country, its currency and its VAT
// regime call for.
void AddMentionsToReport(SPrintPiece& job, const Piece& piece) {
    const DDico* dico = Dictionary();
    const DRubricTable* rubric = dico != nullptr ? dico->FindRubric("Mentions") : nullptr;
    // Without a dictionary, or with one that lacks the rubric, the document prints without
    // mentions rather than failing.
    if (rubric == nullptr)
        return;
    // The size comes from the dictionary, the layout from WriteMentions: the two have to agree on
    // the rubric.
    std::vector<unsigned char> record(rubric->GetBufferLength());
    const CSociete* company = OpenCompany();
    WriteMentions(ComposeMentions(piece, company != nullptr ? company->Rec().PaysDefaut() : 0,
                                  PrintDossierCurrency()),
                  record.data());
    // The rubric is given what KeepRecord returns and not the vector, which ends with this
    // function while the report still has to play.
    tx::report::AddRubricToReport("Mentions", job.KeepRecord(record.data(), record.size()),
                                  job.ActivePrint());
}

// The dialog's choices the print of each document follows.
struct PrintRequest {
    int endCode = kEndPreview;
    int mode = kModePrint;
    // The file asked for when the end is a PDF; for the other ends of PrintPieces, a temporary
    // path that exports and mailed documents use.
    Chaine pdfPath;
    // Null until PrintSelection or PrintOne opens a preview. It then stays in the request, so
    // second documents and deposit invoices are given the same one.
    tx::report::PreviewTarget* document = nullptr;
    bool printSecond = false, printDeposits = false;
    // The second document's kind chooses its model; its printer is used for the ends other than a
    // PDF.
    int secondKind = 0, secondPrinter = 0;
    tx::report::SPrintBase second, deposit;
    // Whether the preview of several documents marks them printed (the print always does).
    bool previewMarks = true;
    // The printer of a print (-1: the one the print chooses for the document's kind).
    int printer = -1;
};

DocumentMailer& TheDocumentMailer() {
    static DocumentMailer mailer;
    return mailer;
}

// Mails the document's file once its report ended with the file written.
class MailOnPrintEnd final : public tx::report::PrintEndNotification {
public:
    // The mail's data is copied out of the job, because the job is released to LancerEtat and this
    // notification has to work once the report has ended.
    MailOnPrintEnd(const SPrintPiece& job, const Chaine& output) : m_output(output) {
        m_mail.ReportName = job.ReportName;
        for (const tx::report::Recipient& to : job.GetEmailRecipients())
            m_mail.AddEmailRecipient(to.address, to.name);
        m_mail.SetEmailSubject(job.GetEmailSubject());
        m_mail.SetEmailText(job.GetEmailText());
        for (const Chaine& file : job.GetEmailAttachedFiles())
            m_mail.AddEmailAttachedFile(file);
    }
    // Nothing is sent when the print failed or when no mailer has been set.
    void OnPrintEnd(bool printed) override {
        if (printed && TheDocumentMailer())
            TheDocumentMailer()(m_mail, m_output);
    }

private:
    tx::report::SPrintBase m_mail;
    Chaine m_output;
};

// The output of a job for the request's end code.
void SetOutput(SPrintPiece& job, const PrintRequest& request, int kind) {
    // The end code is settled first, then the mode, which may replace the printer just chosen. A
    // fax ends on the fax printer whatever the end code; a mail ends on the PDF printer, and only
    // a mail whose end is a print gets the notification that sends it.
    job.EndCode = request.endCode;
    if (request.endCode == kEndPdf) {
        job.OutputKind = tx::report::kOutputPdf;
        job.PrinterId = tx::report::kPrinterPdf;
        job.SetPrefOutputPathName(request.pdfPath);
    } else if (request.endCode == kEndExport) {
        job.OutputKind = tx::report::kOutputExport;
        job.SetPrefOutputPathName(request.pdfPath);
    } else if (request.mode == kModePrint) {
        // A printer named by the request wins, 0 included, since -1 is the value for none.
        // Otherwise the kind decides, and a kind without its own printer keeps the one copied from
        // the model job.
        job.PrinterId = request.printer >= 0 ? request.printer : PrinterOfKind(kind, job.PrinterId);
    }
    if (request.mode == kModeFax)
        job.PrinterId = tx::report::kPrinterFax;
    else if (request.mode == kModeMail && request.endCode == kEndPrint) {
        // The document goes as a file of the dialog's name and format, sent when its print ends.
        job.PrinterId = tx::report::kPrinterPdf;
        job.OutputKind = tx::report::kOutputPdf;
        // A path the job already has is kept. This has to come before the notification is built,
        // which takes the path as the file to send.
        if (job.GetPrefOutputPathName().IsEmpty())
            job.SetPrefOutputPathName(request.pdfPath);
        job.SetPrintEndNotification(
            std::make_shared<MailOnPrintEnd>(job, job.GetPrefOutputPathName()));
    } else if (request.mode == kModeMail) {
        // A mail that is previewed, for instance, is laid out for the PDF printer but nothing is
        // sent at its end.
        job.PrinterId = tx::report::kPrinterPdf;
    }
}

// Stores `family`'s `model` in the document's slot of `kind` when the company keeps a model per
// document and it changed.
void KeepModel(CPiece& pieces, int32_t position, int kind, const Chaine& family,
               const Chaine& model) {
    // `pieces` must already stand on `position`, as the slot is read from its buffer before the
    // lock. Kinds outside the range from kDevis to kFacture have no slot, and the test keeps the
    // offset computed below inside the model ids.
    tx::report::ObjLib* library = GetObjLib();
    if (library == nullptr || kind < kDevis || kind > kFacture || !KeepsModelPerDocument())
        return;
    const uint64_t id = library->GetMUID(family, model);
    // Each kind has two slots of 8 bytes, the second for documents whose ModeTTC is set. Kind 21
    // with ModeTTC set gives 1 * 2 + 1 = 3, so 24 bytes after the first slot.
    const size_t slot = size_t(kind - 20) * 2 + (pieces.Rec().ModeTTC() != 0 ? 1 : 0);
    unsigned char* at = pieces.GetBuffer() + Piece::kModeleDevisHTOffset + slot * 8;
    uint64_t stored = 0;
    // Copied by bytes because a field inside a record buffer need not be aligned for a 64-bit
    // read.
    std::memcpy(&stored, at, sizeof stored);
    // An id of 0 means the library gave none for this model, and must not wipe the stored one. An
    // unchanged id spares the lock and the write.
    if (id == 0 || id == stored)
        return;
    pieces.Lock(position, 1);
    std::memcpy(at, &id, sizeof id);
    pieces.Update(position);
}

// The job of the document at `position`; null when it cannot be read (the report then plays
// nothing). `model` is the job whose model serves when the document's own is not used.
std::unique_ptr<SPrintPiece> DocumentJob(const SPrintPiece& model, CPiece& pieces, int32_t position,
                                         const PrintRequest& request, bool single) {
    // A position that cannot be read still gives a job, with NumRecord at -1 and an empty title.
    // PrintPiecesReport returns 0 on it without playing a section, and PrintSelection uses the
    // name of the whole print for it.
    auto job = std::make_unique<SPrintPiece>();
    // Only the SPrintBase part is assigned. The job keeps the CPiece its constructor made, and the
    // SPrintPiece fields it needs are copied one by one below, so a new field of SPrintPiece has
    // to be added here to reach the printed job.
    static_cast<tx::report::SPrintBase&>(*job) = model;
    job->NbExemplaires = model.NbExemplaires;
    job->InEuro = model.InEuro;
    job->EuroRubrique = model.InEuro;
    job->OptionLot = model.OptionLot;
    job->Document = request.document;
    job->OptionFlags &= ~1u;
    job->ConstructorValue = 1;
    if (position < 0 || !pieces.IsPosValide(position)) {
        job->NumRecord = -1;
        return job;
    }
    job->NumRecord = position;
    // `rec` works on the buffer of `pieces`, which IsPosValide has just loaded: what its setters
    // change is what Update writes.
    Piece rec = pieces.Rec();
    const int kind = rec.TypePiece();
    job->Title = pieces.GetTitreTexte();
    // A stock document's lines are sorted as asked; printed alone from its window, they are
    // not grouped by warehouse.
    CopyLineSort(model, *job);
    if (IsPieceStock(kind))
        BuildTableTri(*job, pieces, !single);
    // Zero copies in the model means the document's own number, and at least one. With 0 in the
    // model, a document that keeps 3 prints 3 and one that keeps 0 prints 1; with 2 in the model
    // both print 2.
    if (model.NbExemplaires == 0)
        job->NbExemplaires = rec.NbExemplaires() > 0 ? rec.NbExemplaires() : 1;
    job->Copies = job->NbExemplaires;
    // The marks of a printed document: a print (and, for a list, a preview) marks it printed;
    // a document printed alone also keeps its copies.
    const bool marks = request.endCode == kEndPrint ||
                       (!single && request.previewMarks && request.endCode == kEndPreview);
    // A document already marked is neither locked nor written again, so a reprint leaves its
    // stored number of copies as it was.
    if (marks && rec.Imprime() == 0) {
        pieces.Lock(position, 1);
        rec.SetImprime(1);
        if (single)
            rec.SetNbExemplaires(job->NbExemplaires);
        pieces.Update(position);
    }
    if (model.ModeleDefaut) {
        // Eight ids: two for each of the four kinds that have slots, in the order KeepModel writes
        // them.
        uint64_t modelIds[8];
        std::memcpy(modelIds, pieces.GetBuffer() + Piece::kModeleDevisHTOffset, sizeof modelIds);
        GetPieceModel(kind, rec.ModeTTC() != 0, *job, modelIds, true);
        job->ModelPath = GetModelPath(job->ReportName, job->Model);
    } else {
        // Emptying the path sends the job to the fallback below, which takes the model chosen for
        // the whole print.
        job->ModelPath = Chaine();
    }
    // Reached when a model was chosen for the print, and also when the document's own model has no
    // file: the print's model then replaces the name, the family and the path together, so the
    // three stay consistent.
    if (job->ModelPath.IsEmpty()) {
        job->ReportName = model.ReportName;
        job->Model = model.Model;
        job->ModelPath = model.ModelPath;
    }
    // Only a model chosen for this print is stored. A default one came from the document or its
    // kind and has nothing to add.
    if (!model.ModeleDefaut)
        KeepModel(pieces, position, kind, job->ReportName, job->Model);
    // An invoice not validated yet while invoices are validated prints as a draft.
    const CSociete* company = OpenCompany();
    // Other kinds keep the print mode copied from the model job. With validation on, an invoice
    // whose Validee is 0 gets 9; once validated it gets 1, as does any invoice when validation is
    // off.
    if (kind == tx::documents::kFacture)
        job->PrintMode =
            company != nullptr && company->Rec().ValidationFactures() != 0 && rec.Validee() == 0
                ? 9
                : 1;
    // Comes after the choice of the model, because a mailed job copies its report name into the
    // notification made here.
    SetOutput(*job, request, kind);
    return job;
}

// The PDF file of a second document: beside the print's own, named after the document, so
// that it never writes over the first document's file nor another second document's.
Chaine SecondPdfPath(const Chaine& pdfPath, const Chaine& title) {
    // Paths are the records' Windows-1252 here, as the jobs keep them.
    const Chaine first =
        pdfPath.IsEmpty() ? Chaine(tx::core::Utf8ToCp1252Lossy(
                                       tx::report::TemporaryOutputPath(
                                           tx::core::ResourceText(ids::kImpressionPieces), ".pdf"))
                                       .c_str())
                          : pdfPath;
    // With an output named Lot.pdf and a document titled Facture 12, the file is Lot - Facture 12
    // (2).pdf, in the same folder.
    Chaine name = title + " (2)";
    // The title is made fit for a file name before it is joined to the folder, since a separator
    // inside it would change the path.
    name.MakeValidFileName(true);
    return CombinePath(first.GetDirectoryPart(), first.GetFileTitlePart() + " - " + name + ".pdf");
}

// The second document of a printed document: the same record with another kind's model, on
// its own printer, as a report of its own.
void PrintSecond(const SPrintPiece& model, CPiece& pieces, int32_t position,
                 const PrintRequest& request) {
    // The validity test also brings `pieces` back onto the document, whose record is read just
    // below.
    if (position < 0 || !pieces.IsPosValide(position))
        return;
    auto job = std::make_unique<SPrintPiece>();
    static_cast<tx::report::SPrintBase&>(*job) = model;
    job->NumRecord = position;
    job->Document = request.document;
    Piece rec = pieces.Rec();
    // The document's own model for the second kind comes first. If it has no file, or if the user
    // chose another, the dialog's choice for the second document serves.
    if (model.ModeleDefautPiece2) {
        uint64_t modelIds[8];
        std::memcpy(modelIds, pieces.GetBuffer() + Piece::kModeleDevisHTOffset, sizeof modelIds);
        GetPieceModel(request.secondKind, rec.ModeTTC() != 0, *job, modelIds, false);
        job->ModelPath = GetModelPath(job->ReportName, job->Model);
    }
    if (!model.ModeleDefautPiece2 || job->ModelPath.IsEmpty()) {
        job->ReportName = request.second.ReportName;
        job->Model = request.second.Model;
        job->ModelPath = request.second.ModelPath;
    }
    // When both kinds are the same, the slot is the one of the first document, and storing here
    // would replace the model DocumentJob has just settled.
    if (!model.ModeleDefautPiece2 && request.secondKind != rec.TypePiece())
        KeepModel(pieces, position, request.secondKind, job->ReportName, job->Model);
    job->ConstructorValue = 1;
    // The second document has its own number of copies; the one copied with the SPrintBase part
    // belongs to the first.
    job->Copies = model.NbExemplairesPiece2;
    job->NbExemplaires = model.NbExemplairesPiece2;
    job->InEuro = model.InEuro;
    job->EuroRubrique = model.InEuro;
    job->OptionLot = model.OptionLot;
    job->OptionFlags &= ~1u;
    job->EndCode = request.endCode;
    if (request.endCode == kEndPdf) {
        job->OutputKind = tx::report::kOutputPdf;
        job->PrinterId = tx::report::kPrinterPdf;
        job->SetPrefOutputPathName(SecondPdfPath(request.pdfPath, pieces.GetTitreTexte()));
    } else {
        job->PrinterId = request.secondPrinter;
    }
    // The null composite keeps this report apart even inside a selection, which is what lets it go
    // to another printer than the first document.
    LancerEtat(tx::core::ResourceText(ids::kImpressionPieces), &PrintPiecesReport, job.release(),
               nullptr, request.endCode);
}

// The deposit invoices the document's payments refer to, into `composite`.
void PrintAcomptes(const SPrintPiece& model, CPiece& pieces, int32_t position,
                   const PrintRequest& request, tx::report::CompositeDoc* composite) {
    if (position < 0 || !pieces.IsPosValide(position))
        return;
    CPaiement payments;
    // A document's record begins with its sPieceKey, so the start of the buffer serves as the
    // range over key 13 of the payments.
    payments.SetKeyRange(13, pieces.GetBuffer(), int(sizeof(sPieceKey)), nullptr, 0);
    // A cursor of its own for the deposit invoices: `pieces` stays on the document, which the
    // callers still use afterwards.
    CPiece deposits;
    for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext()) {
        const tx::rec::Paiement payment = payments.Rec();
        sPieceKey key{};
        key.type = tx::documents::kFactureAcompte;
        key.SetPrefixe(payment.PrefixeAcompte());
        key.numero = payment.NumeroAcompte();
        // A number of 0 means the payment refers to no deposit invoice, and no search is made. A
        // reference whose invoice is not found is passed over in the same way, and the next
        // payment is tried.
        const int32_t found = key.numero != 0 ? deposits.GetEqualPiece(key) : -1;
        if (found < 0)
            continue;
        auto job = std::make_unique<SPrintPiece>();
        static_cast<tx::report::SPrintBase&>(*job) = model;
        job->NumRecord = found;
        job->ConstructorValue = 1;
        job->Document = request.document;
        // Deposit invoices follow their own number of copies, whatever number each of them keeps
        // in its record.
        job->Copies = job->NbExemplaires = model.NbExemplairesAcompte;
        job->ReportName = request.deposit.ReportName;
        job->Model = request.deposit.Model;
        job->ModelPath = request.deposit.ModelPath;
        job->InEuro = model.InEuro;
        job->EuroRubrique = model.InEuro;
        job->OptionLot = model.OptionLot;
        job->OptionFlags &= ~1u;
        SetOutput(*job, request, tx::documents::kFactureAcompte);
        // SetOutput may have put the request's printer on the job; a printed deposit invoice goes
        // back to the printer of the model job.
        if (request.mode == kModePrint && request.endCode != kEndPdf)
            job->PrinterId = model.PrinterId;
        LancerEtat(tx::core::ResourceText(ids::kImpressionPieces), &PrintPiecesReport,
                   job.release(), composite, request.endCode);
    }
}

// Null for the ends other than a preview, and also when the host offers no preview.
tx::report::PreviewTarget* NewPreview(int endCode, const Chaine& title) {
    const PrintHost& host = GetPrintHost();
    return endCode == kEndPreview && host.newPreview ? host.newPreview(title) : nullptr;
}

// Empty when the host gives no temporary paths.
Chaine TempPdfPath(const Chaine& title) {
    const PrintHost& host = GetPrintHost();
    return host.tempPdfPath ? host.tempPdfPath(title) : Chaine();
}

// Several documents into one composite output, each with its second document and deposit
// invoices when asked. False when nothing went out.
bool PrintSelection(const SPrintPiece& model, const std::vector<int32_t>& positions,
                    PrintRequest& request, const Chaine& title) {
    CPiece pieces;
    Chaine name = title;
    // A single document gives its own title to the output; several share the title of the print.
    if (positions.size() == 1 && pieces.IsPosValide(positions.front()))
        name = pieces.GetTitreTexte();
    // A preview already in the request is reused, so no second one is opened.
    if (request.document == nullptr)
        request.document = NewPreview(request.endCode, name);
    if (request.document != nullptr)
        request.document->SetTitle(name);
    // The composites are locked while the new one is started, and released before the documents
    // are played.
    tx::report::CompositeDoc::LockAll();
    tx::report::CompositeDoc* composite = tx::report::CompositeDoc::StartNew(
        name, request.document, request.endCode == kEndPrint || request.endCode == kEndPdf);
    tx::report::CompositeDoc::UnlockAll();
    if (composite == nullptr)
        return true;
    // Several documents print behind a progress window naming each one printed; the user who
    // stops it prints no further document.
    std::unique_ptr<CProgressPrintDlg> progress;
    if (positions.size() > 1) {
        progress = std::make_unique<CProgressPrintDlg>(nullptr, TRUE);
        progress->Create(nullptr);
        progress->SetCaption(title.c_str());
    }
    int printed = 0;
    for (const int32_t position : positions) {
        // Tested between documents: one already begun goes to its end with its second document and
        // its deposit invoices, so no document is left half printed.
        if (progress && progress->IsCancelled())
            break;
        std::unique_ptr<SPrintPiece> job = DocumentJob(model, pieces, position, request, false);
        // A fax or a mail also sets the state of the document, whatever its end code. The record
        // is written only when SetEtatDevis answers true.
        if (request.mode != kModePrint && position >= 0 && pieces.IsPosValide(position) &&
            pieces.SetEtatDevis(1))
            pieces.Update(position);
        // Taken before the call below: the job is released there, and the order in which the
        // arguments are evaluated is not fixed.
        const Chaine jobTitle = job->Title.IsEmpty() ? name : job->Title;
        // Counts the documents themselves. Second documents and deposit invoices do not enter the
        // result.
        printed +=
            LancerEtat(jobTitle, &PrintPiecesReport, job.release(), composite, request.endCode);
        if (request.printSecond)
            PrintSecond(model, pieces, position, request);
        if (request.printDeposits)
            PrintAcomptes(model, pieces, position, request, composite);
        if (progress && pieces.IsPosValide(position))
            progress->SetDetailText((std::string(pieces.GetTitre(false).c_str()) + " / " +
                                     std::string(TexteChampZ(pieces.Rec().NomTiers())))
                                        .c_str());
    }
    if (progress)
        progress->DestroyWindow();
    // Also reached after a stop by the user, since the break leaves only the loop: the documents
    // already played are still closed into the output.
    tx::report::CompositeDoc::Close(composite);
    return printed > 0;
}

// One document by its key, outside any composite, then its second document and deposit
// invoices when asked. False when there is no such document.
bool PrintOne(const SPrintPiece& model, const sPieceKey& key, PrintRequest& request) {
    CPiece pieces;
    const int32_t position = pieces.GetEqualPiece(key);
    if (position < 0)
        return false;
    // Asked for as a single document: its number of copies is stored when it is first marked, a
    // preview does not mark it, and its lines are not grouped by warehouse if it is a stock
    // document.
    std::unique_ptr<SPrintPiece> job = DocumentJob(model, pieces, position, request, true);
    if (request.document == nullptr)
        request.document = NewPreview(request.endCode, job->Title);
    // Set again because the job was built before the preview existed: the preview needs the title,
    // which comes from the job.
    job->Document = request.document;
    if (request.document != nullptr)
        request.document->SetTitle(job->Title);
    // The customer of the document is offered as the recipient of its e-mail.
    CClient customers;
    // A recipient chosen beforehand is kept; the customer is looked up only when there is none, by
    // the 11-byte party code in the document's record.
    if (job->GetEmailRecipients().empty() &&
        customers.GetEqualKey(pieces.GetBuffer() + Piece::kCodeTiersOffset, 0, 11) >= 0)
        job->AddEmailRecipient(Chaine(std::string(customers.Rec().ContactFactEmail()).c_str()),
                               Chaine(std::string(customers.Rec().sCliRaisonSoc()).c_str()));
    // Copied because the job is released in the next call, while the title is needed again for the
    // deposit invoices.
    const Chaine title = job->Title;
    const bool printed =
        LancerEtat(title, &PrintPiecesReport, job.release(), nullptr, request.endCode) != 0;
    if (request.printSecond)
        PrintSecond(model, pieces, position, request);
    if (request.printDeposits && pieces.IsPosValide(position)) {
        // The document went out alone, so its deposit invoices get a composite of their own, which
        // gathers them into one output.
        tx::report::CompositeDoc* composite = tx::report::CompositeDoc::StartNew(
            title, request.document, request.endCode != kEndPreview);
        PrintAcomptes(model, pieces, position, request, composite);
        tx::report::CompositeDoc::Close(composite);
    }
    // Tells of the document itself, whatever became of its second document and deposit invoices.
    return printed;
}

// A job as the print starts it: the model of the document's kind, its copies.
std::unique_ptr<SPrintPiece> StartJob(const unsigned char* record, bool oneDocument) {
    // `record` must be a whole document record, as the model ids are read at their offset in it.
    // It is only read, which is what makes the const_cast below acceptable.
    auto job = std::make_unique<SPrintPiece>();
    Piece rec(const_cast<unsigned char*>(record));
    uint64_t modelIds[8];
    std::memcpy(modelIds, record + Piece::kModeleDevisHTOffset, sizeof modelIds);
    // With several documents the ids of the first are not passed, so that its own model does not
    // become the model of the whole print.
    GetPieceModel(rec.TypePiece(), rec.ModeTTC() != 0, *job, oneDocument ? modelIds : nullptr,
                  false);
    job->ModelPath = GetModelPath(job->ReportName, job->Model);
    job->NbExemplaires = rec.NbExemplaires();
    job->InEuro = 0;
    job->EndCode = 0;
    return job;
}

// The model a request names, over the kind's own that `job` holds (see PrintPiece).
void ChooseRequestedModel(SPrintPiece& job, const Chaine& model) {
    if (model.IsEmpty())
        return;
    // Without this, DocumentJob would look for the model of each document and pass over the one
    // requested.
    job.ModeleDefaut = false;
    // The request is read in this order: digits alone are a model id, text with an @ is
    // family@name, a path with a separator to an existing file is that file, and the rest is a
    // name in the family `job` already has. So "Ventes@Modele A" gives the family Ventes and the
    // name Modele A.
    const bool digits = std::all_of(model.c_str(), model.c_str() + model.GetLength(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    tx::report::ObjLib* library = GetObjLib();
    Chaine family = job.ReportName, name = model;
    if (digits) {
        // An id the library does not know leaves the kind's own model in the job.
        if (library == nullptr ||
            !library->GetModeleInfos(std::strtoull(model.c_str(), nullptr, 10), family, name))
            return;
    } else if (const int at = model.Find("@"); at >= 0) {
        family = model.Left(at);
        name = model.Mid(at + 1);
    } else if ((model.Find("\\") >= 0 || model.Find("/") >= 0) &&
               std::filesystem::is_regular_file(tx::core::NativePath(model))) {
        // The file is used as it stands, without a search in the library; family and name stay
        // those of the kind.
        job.ModelPath = model;
        return;
    }
    job.ReportName = family;
    job.Model = name;
    job.ModelPath = GetModelPath(family, name);
}

} // namespace

// Each job has a CPiece of its own, on which the report sets its position. The code that starts
// several jobs keeps its own cursor.
SPrintPiece::SPrintPiece() : Pieces(std::make_unique<CPiece>()) {}

SPrintPiece::~SPrintPiece() = default;

// Until a dialog is set, PrintPieces answers a fax or a mail with a message and returns false.
void SetFaxMailDialog(FaxMailDialog dialog) {
    TheFaxMailDialog() = std::move(dialog);
}

// Read when a print ends and not when it starts, so the mailer in place at that moment is the one
// that sends.
void SetDocumentMailer(DocumentMailer mailer) {
    TheDocumentMailer() = std::move(mailer);
}

// Tables are bound and totals computed before Start; the sections are played after it. The result
// is 1 when the start or a play is refused, and 0 when the report is done or the document cannot
// be read. The job in the context must be an SPrintPiece.
uint32_t PrintPiecesReport(tx::report::SReport* context) {
    auto* job = static_cast<SPrintPiece*>(context->job);
    tx::report::TReport report(context);
    CPiece& pieces = *job->Pieces;
    if (job->NumRecord < 0 || !pieces.IsPosValide(job->NumRecord))
        return 0;
    DocumentTables tables;
    AddInfosToReport(job);
    tables.BindAll(pieces, job);
    Piece rec = pieces.Rec();
    const int kind = rec.TypePiece();
    const bool inEuro = job->InEuro != 0;
    // Texts, pictures and memos are read only if the model uses their fields, which spares a
    // search, and for pictures a file, on models without them.
    if (report.IsUsingField("PieceTxt", "Texte"))
        tables.texts.GetEqualPiece(*reinterpret_cast<const sPieceKey*>(pieces.GetBuffer()));
    const bool images =
        report.IsUsingField("Images", "Image") || report.IsUsingField("Images", "CheminTemporaire");
    const bool memos =
        report.IsUsingField("Memos", "Texte") || report.IsUsingField("Memos", "TexteMemo");

    // The options of the print as the models read them.
    const DDico* dico = Dictionary();
    const Chaine optionName = IsCoteClient(kind) ? "Pieces de Vente" : "Pieces d'achat";
    if (const DRubricTable* options =
            dico != nullptr ? dico->FindRubric(optionName.c_str()) : nullptr) {
        std::vector<unsigned char> record(options->GetBufferLength());
        // The layout is fixed by offset: byte 0 for the currency choice, then the three numbers of
        // copies at 1, 3 and 5, two bytes each. They fall on odd offsets, hence the copies by
        // bytes. The dictionary's rubric has to hold at least these 7 bytes.
        record[0] = job->EuroRubrique;
        std::memcpy(record.data() + 1, &job->NbExemplaires, 2);
        std::memcpy(record.data() + 3, &job->NbExemplairesPiece2, 2);
        std::memcpy(record.data() + 5, &job->NbExemplairesAcompte, 2);
        tx::report::AddRubricToReport(optionName, job->KeepRecord(record.data(), record.size()),
                                      job->ActivePrint());
    }
    // A copy of its own, ended by a zero, since it serves as a search key and again for the
    // picture and the memo of the party.
    const std::string party(rec.CodeTiers());
    if (IsCoteFournisseur(kind))
        tables.suppliers.GetEqual(0, party.c_str(), 11);
    else
        tables.customers.GetEqual(0, party.c_str(), 11);
    tables.ReadCompanyBank();
    AddMentionsToReport(*job, rec);
    const int partyOwner = IsCoteFournisseur(kind) ? kOwnerSupplier : kOwnerCustomer;
    if (images)
        tables.ReadImage(partyOwner, party);
    if (memos)
        tables.memos.GetEqualMemo(partyOwner, Chaine(party.c_str()));
    // A document without a payment mode makes no search with an empty key.
    if (const std::string mode(rec.CodeModeRegl()); !mode.empty())
        tables.modes.GetEqual(0, mode.c_str(), 7);
    // Stock documents have no totals, due dates or payments to prepare. For the others this
    // happens before Start, so the values are ready when the first section is played.
    if (!IsPieceStock(kind)) {
        pieces.CalcTotauxLecture(inEuro);
        tx::documents::LoadEcheances(pieces, inEuro);
        tx::documents::LoadReglements(pieces, inEuro);
        pieces.CalcReglements(nullptr, inEuro);
    }
    tx::documents::EcritMontantEnLettres(pieces, inEuro, PrintDossierCurrency());
    // Nothing has been played yet, so a refused start returns without End.
    if (report.Start() == 0)
        return 1;
    int result = 1;
    pieces.SetKeyRangeLignes(false);
    CLigne& lines = *pieces.Lignes();
    CLigneComp& components = *pieces.LignesComp();
    // A deposit invoice plays none of the sections below: it goes straight to the end of the
    // report with the header data prepared above.
    if (kind != tx::documents::kFactureAcompte) {
        if (!IsPieceStock(kind))
            result = report.Play(0);
        // The ten rates of each tax belong to the document and do not change from line to line, so
        // they are read once and passed to the calculation of each line.
        double tva[10], tpf[10];
        for (int i = 0; i < 10; ++i) {
            tva[i] = rec.TauxTVA(i);
            tpf[i] = rec.TauxTPF(i);
        }
        // One line as the document orders it: an item line with its components, picture and
        // memo, a text line or a sub-total line.
        const auto playLine = [&]() -> int {
            switch (lines.Rec().TypeLigne()) {
            case 1: {
                // Comes before the play, because section 1 reads the amounts from the line.
                lines.CalcMontants(tva, tpf, rec.TauxDevise(), inEuro);
                const std::string item(lines.Rec().CodeArticle());
                tables.items.GetEqual(0, item.c_str(), 17);
                // Section 1 is the line itself, then 5 for each component of a sale, 8 for the
                // item's picture and 7 for its memo. A refused play skips the rest, and the
                // refusal is what the line returns.
                int played = report.Play(1);
                if (IsVente(kind))
                    for (int32_t c = components.GetFirstForLigne(lines.GetBuffer());
                         c >= 0 && played != 0; c = components.GetNext())
                        played = report.Play(5);
                // ReadImage also replaces the previous item's file, so a long document does not
                // pile up pictures on disk.
                if (played != 0 && images && tables.ReadImage(kOwnerItem, item))
                    played = report.Play(8);
                if (played != 0 && memos &&
                    tables.memos.GetEqualMemo(kOwnerItem, Chaine(item.c_str())) >= 0)
                    played = report.Play(7);
                return played;
            }
            case 2:
                return report.Play(3);
            case 3:
                return report.Play(4);
            // A line of another type prints nothing and returns 1, so the loop goes on to the next
            // line.
            default:
                return 1;
            }
        };
        // An empty sort table counts as no sort, and the lines then print in the document's own
        // order.
        if (job->TableTri != nullptr && job->TableTri->Table().GetNbDatas(true) > 0) {
            // Sorted lines stand alone: no end of lines, no payments.
            result = PlaySortedLines(
                *job, pieces, tables.depots, [&](int section) { return report.Play(section); },
                playLine);
            if (result != 0)
                report.End();
            return result == 0 ? 1 : 0;
        }
        // Stops at the first refused play, as `result` is tested before each line.
        for (int32_t pos = lines.GetFirst(); pos >= 0 && result != 0; pos = lines.GetNext())
            result = playLine();
        report.Play(IsCoteClient(kind) ? 14 : 10);
        GDataTable& payments = pieces.Paiements();
        pieces.SetKeyRangePaiements(&payments);
        // Without a payment none of the three payment sections is played. With three payments the
        // order is 15, 16, 16, 16, 17.
        if (payments.GetFirst() >= 0) {
            report.Play(15);
            do
                report.Play(16);
            while (payments.GetNext() >= 0);
            result = report.Play(17);
        }
    }
    if (result != 0)
        report.End();
    // The plays answer 0 for a refusal while the callback answers 1 for it, hence the inversion.
    return result == 0 ? 1 : 0;
}

bool PrintPieces(CWnd* parent, const unsigned char* record, const std::vector<int32_t>* selection,
                 PieceSource* source, int mode) {
    // A list gives its selection alone: the first document readable there starts the print.
    std::vector<unsigned char> first;
    if (record == nullptr && selection != nullptr) {
        CPiece pieces;
        for (const int32_t position : *selection)
            if (pieces.IsPosValide(position)) {
                // The record is copied out because `pieces` ends with this block while `record` is
                // used down to the end of the function.
                first.assign(pieces.GetBuffer(), pieces.GetBuffer() + Piece::kBufferLength);
                break;
            }
        if (first.empty()) {
            TaskMessageBox(parent, tx::core::ResourceText(ids::kRienAImprimer), kTaskOk, nullptr,
                           TaskIcon::Information, 0);
            return false;
        }
        record = first.data();
    }
    if (record == nullptr)
        return false;
    // Says whether the document's own model ids may set the starting model; with several documents
    // the kind alone does.
    const bool oneDocument = selection == nullptr || selection->size() == 1;
    std::unique_ptr<SPrintPiece> job = StartJob(record, oneDocument);
    job->Fax = mode == kModeFax;
    if (selection != nullptr)
        job->Selection = *selection;
    PrintRequest request;
    request.mode = mode;
    Chaine title = tx::core::ResourceText(ids::kImpressionPieces);
    if (mode != kModePrint) {
        const FaxMailDialog& dialog = TheFaxMailDialog();
        if (!dialog) {
            TaskMessageBox(parent, tx::core::CommandWaitsText(ids::kWaitsEnvoiPieces), kTaskOk,
                           nullptr, TaskIcon::Information, 0);
            return false;
        }
        // The dialog works on the job itself and returns the end code, which is checked below like
        // that of the print dialogs.
        job->EndCode = dialog(parent, *job, record, mode == kModeMail, title);
    } else {
        // Stock documents have a dialog of their own, with the order of their lines.
        const bool stock = IsPieceStock(Piece(const_cast<unsigned char*>(record)).TypePiece());
        // Both dialogs are used through CDlgPrintPieces, so the code that reads the choices back
        // is the same for stock and other documents.
        const std::unique_ptr<CDlgPrintPieces> dialog =
            stock ? std::make_unique<CPrintPiecesMvt>(job.get(), source, parent)
                  : std::make_unique<CDlgPrintPieces>(job.get(), source, 0, parent);
        job->EndCode = dialog->DoModal();
        title = dialog->GetCaption().IsEmpty() ? title : dialog->GetCaption();
        // A choice left ticked in a part of the dialog that is not shown does not count.
        request.printSecond = dialog->PrintsSecond() && dialog->IsSecondShown();
        request.printDeposits = dialog->PrintsDeposits() && dialog->IsDepositShown();
        request.secondKind = dialog->GetSecondKind();
        request.secondPrinter = dialog->GetSecondPrinter();
        request.second = dialog->GetSecond();
        request.deposit = dialog->GetDeposit();
        // Stock documents take the model chosen in the dialog, and DocumentJob looks for none in
        // their record.
        if (stock)
            job->ModeleDefaut = job->ModeleDefautPiece2 = false;
    }
    request.endCode = job->EndCode;
    // Any other code, such as that of a cancelled dialog, ends here before anything is saved,
    // marked or printed.
    if (request.endCode != kEndPrint && request.endCode != kEndPreview &&
        request.endCode != kEndExport && request.endCode != kEndPdf)
        return false;
    if (request.endCode != kEndPdf)
        request.pdfPath = TempPdfPath(title);
    job->Copies = job->NbExemplaires;
    job->EuroRubrique = job->InEuro;
    // The PDF's file is asked for once the document is saved, named after it (after the print
    // when there are several).
    CPiece pieces;
    // True at once when the end is not a PDF. With `found` set, `pieces` must already stand on the
    // document, whose title becomes the proposed file name.
    const auto choosePdf = [&](bool found) {
        return request.endCode != kEndPdf ||
               ChoosePdfOutput(found ? pieces.GetTitreTexte() : title, request.pdfPath);
    };
    if (!job->Selection.empty()) {
        // The argument is evaluated before the call, so `pieces` is on the document by the time
        // the title is read.
        if (!choosePdf(job->Selection.size() == 1 && pieces.IsPosValide(job->Selection.front())))
            return false;
        PrintSelection(*job, job->Selection, request, title);
        return true;
    }
    // The key is kept rather than the position: the document is looked up again after the save,
    // which finds it even if it was not stored before.
    sPieceKey key;
    std::memcpy(&key, record, sizeof key);
    // The save comes before the choice of the file and the print, so both work from the stored
    // document. When it is refused nothing is printed.
    if (source != nullptr && !source->SaveBeforePrint(key))
        return true;
    if (!choosePdf(pieces.GetEqualPiece(key) >= 0))
        return false;
    PrintOne(*job, key, request);
    return true;
}

bool PrintDocument(const sPieceKey& key, int endCode, const Chaine& outputPath) {
    CPiece pieces;
    if (pieces.GetEqualPiece(key) < 0)
        return false;
    std::unique_ptr<SPrintPiece> job = StartJob(pieces.GetBuffer(), true);
    // Zero asks DocumentJob for the number of copies kept in the document.
    job->NbExemplaires = 0;
    PrintRequest request;
    request.endCode = endCode;
    request.pdfPath = outputPath;
    return PrintOne(*job, key, request);
}

bool PrintPieces(const std::vector<int32_t>& positions, int endCode, const Chaine& outputPath) {
    CPiece pieces;
    // The first document must be readable because it gives the starting model. A later one that is
    // not simply plays nothing.
    if (positions.empty() || !pieces.IsPosValide(positions.front()))
        return false;
    std::unique_ptr<SPrintPiece> job = StartJob(pieces.GetBuffer(), positions.size() == 1);
    job->NbExemplaires = 0;
    PrintRequest request;
    request.endCode = endCode;
    request.pdfPath = outputPath;
    return PrintSelection(*job, positions, request, tx::core::ResourceText(ids::kImpressionPieces));
}

bool PrintPiecesBatch(const SPrintPiece& model, const std::vector<int32_t>& positions, int endCode,
                      const Chaine& outputPath, const Chaine& title) {
    if (positions.empty())
        return false;
    PrintRequest request;
    request.endCode = endCode;
    request.pdfPath = outputPath;
    // A preview of the batch leaves the documents unmarked; a print still marks them.
    request.previewMarks = false;
    return PrintSelection(model, positions, request,
                          title.IsEmpty() ? tx::core::ResourceText(ids::kImpressionPieces) : title);
}

void PrintPiece(int kind, const Chaine& prefix, uint32_t number, int copies, const Chaine& model,
                int printerId, std::shared_ptr<tx::report::PrintEndNotification> end) {
    sPieceKey key;
    key.type = int8_t(kind);
    key.SetPrefixe(prefix.c_str());
    key.numero = int32_t(number);
    CPiece pieces;
    const int32_t position = pieces.GetEqualPiece(key);
    // The notification is told of the failure, so a caller waiting for the end of the print is not
    // left without an answer.
    if (position < 0) {
        if (end)
            end->OnPrintEnd(false);
        return;
    }
    std::unique_ptr<SPrintPiece> job = StartJob(pieces.GetBuffer(), true);
    // Anything below 1 becomes 0, which stands for the document's own number: -1 and 0 both print
    // the 3 copies of a document that keeps 3.
    job->NbExemplaires = int16_t(copies < 1 ? 0 : copies);
    // Has to follow StartJob: a bare model name is looked for in the family StartJob has put in
    // the job.
    ChooseRequestedModel(*job, model);
    job->SetPrintEndNotification(std::move(end));
    PrintRequest request;
    request.endCode = kEndPrint;
    // A value of -1 leaves the choice to the document's kind.
    request.printer = printerId;
    PrintSelection(*job, {position}, request, tx::core::ResourceText(ids::kImpressionPieces));
}

bool PrintInvoicesOfDay(const Chaine& folder, int daysBack) {
    EDate day;
    day.Today();
    // 0 gives today's invoices and 1 yesterday's.
    day.AddDays(-daysBack);
    char date[16];
    // Dashes, because the date goes into a file name, where slashes would be read as folders. The
    // fifth of March 2024 gives 05-03-2024.
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", day.day, day.month, day.year);
    Chaine name;
    name.FormatRes(ids::kFacturesDu, date);
    const Chaine path = JoinPath(folder, name + ".pdf");
    CPiece pieces;
    const unsigned char kind = tx::documents::kFacture;
    // Key 0 begins with the kind, so one byte as both bounds limits the reading to invoices. The
    // day is then compared record by record.
    pieces.SetKeyRange(0, &kind, 1, &kind, 1);
    std::vector<int32_t> positions;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
        if (pieces.Rec().DatePiece() == day)
            positions.push_back(pos);
    // A day without invoices gives an empty list, on which PrintPieces returns false before any
    // output is started.
    return PrintPieces(positions, kEndPdf, path);
}

void InstallDocumentPrint() {
    // The documents lists print their selection through the document print dialog.
    RegisterListPrinter(tx::rec::Piece::kTable, [](const std::vector<int32_t>& positions, bool) {
        CPiece pieces;
        if (positions.empty() || !pieces.IsPosValide(positions.front()))
            return;
        // A copy, so that the record given to the print does not depend on the cursor it was read
        // with.
        const std::vector<unsigned char> record(pieces.GetBuffer(),
                                                pieces.GetBuffer() + Piece::kBufferLength);
        // There is no window behind a list, so `source` is null and nothing is saved before the
        // print.
        PrintPieces(nullptr, record.data(), &positions, nullptr, kModePrint);
    });
}

} // namespace tx::print
