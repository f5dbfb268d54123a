#include "print/documents/PrintPieces.h"

#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPieceTxt.h"
#include "documents/TableauxReglements.h"
#include "lists/program/ListPrint.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDate.h"
#include "platform/engine/ESchema.h"
#include "print/documents/PieceModels.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "tables/company/PieceKey.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CMemos.h"

#include <cstring>

namespace tx::print {

namespace ids = tx::res::ids;
using tx::rec::Piece;

namespace {

int PrinterOfKind(int kind, int current) {
    switch (kind) {
    case 20:
        return tx::report::kPrinterDevis;
    case 21:
        return tx::report::kPrinterCommande;
    case 22:
        return tx::report::kPrinterBL;
    case 23:
        return tx::report::kPrinterFacture;
    default:
        return current;
    }
}

void Bind(EDataTable& table, SPrintOption* job) {
    if (table.GetRubric() != nullptr)
        tx::report::AddRubricToReport(table.GetRubric()->GetName(), table.GetBuffer(),
                                      job->ActivePrint());
}

// The tables a document's report reads, bound under their dictionary names.
struct DocumentTables {
    CModeRegl modes;
    CArticle items;
    CComposant components;
    CMemos memos;
    CPieceTxt texts;
    CFourn suppliers;
    CArtFourn supplierItems;
    CDepot depots;

    void BindAll(CPiece& pieces, SPrintOption* job) {
        Bind(pieces, job);
        Bind(*pieces.Lignes(), job);
        Bind(modes, job);
        Bind(items, job);
        Bind(components, job);
        Bind(memos, job);
        Bind(texts, job);
        Bind(suppliers, job);
        Bind(supplierItems, job);
        Bind(*pieces.LignesComp(), job);
        Bind(pieces.Paiements(), job);
        Bind(depots, job);
    }
};

// Sets the job's output from the dialog's end code.
void SetOutput(SPrintPiece& job, int endCode, const Chaine& outputPath, int kind) {
    job.EndCode = endCode;
    if (endCode == kEndPdf) {
        job.OutputKind = tx::report::kOutputPdf;
        job.PrinterId = tx::report::kPrinterPdf;
        job.SetPrefOutputPathName(outputPath);
    } else if (endCode == kEndExport) {
        job.OutputKind = tx::report::kOutputExport;
        job.SetPrefOutputPathName(outputPath);
    } else {
        job.PrinterId = PrinterOfKind(kind, job.PrinterId);
    }
}

// A job for the document at `position` of `pieces`, with its kind's model; null when the
// document cannot be read.
std::unique_ptr<SPrintPiece> DocumentJob(CPiece& pieces, int32_t position, int endCode,
                                         const Chaine& outputPath) {
    if (position < 0 || !pieces.IsPosValide(position))
        return nullptr;
    auto job = std::make_unique<SPrintPiece>();
    Piece rec = pieces.Rec();
    uint64_t ids[8];
    std::memcpy(ids, pieces.GetBuffer() + Piece::kModeleDevisHTOffset, sizeof ids);
    GetPieceModel(rec.TypePiece(), rec.ModeTTC() != 0, *job, ids, false);
    job->ModelPath = GetModelPath(job->ReportName, job->Model);
    job->NumRecord = position;
    job->NbExemplaires = rec.NbExemplaires() > 0 ? rec.NbExemplaires() : 1;
    job->Copies = job->NbExemplaires;
    job->Title = pieces.GetTitre(false);
    SetOutput(*job, endCode, outputPath, rec.TypePiece());
    // A print to the printer marks the document printed.
    if (endCode == kEndPrint && rec.Imprime() == 0) {
        rec.SetImprime(1);
        pieces.Update(position);
    }
    return job;
}

tx::report::PreviewTarget* NewPreview(int endCode, const Chaine& title) {
    const PrintHost& host = GetPrintHost();
    return !IsDirectOutput(endCode) && endCode != kEndExport && host.newPreview
               ? host.newPreview(title)
               : nullptr;
}

} // namespace

SPrintPiece::SPrintPiece() : Pieces(std::make_unique<CPiece>()) {}

SPrintPiece::~SPrintPiece() = default;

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

    // The options of the print as the models read them.
    const DDico* dico = Dictionary();
    const Chaine optionName = kind >= 19 ? "Pieces de Vente" : "Pieces d'achat";
    if (const DRubricTable* options =
            dico != nullptr ? dico->FindRubric(optionName.c_str()) : nullptr) {
        std::vector<unsigned char> record(options->GetBufferLength());
        record[0] = job->EuroRubrique;
        std::memcpy(record.data() + 1, &job->NbExemplaires, 2);
        std::memcpy(record.data() + 3, &job->NbExemplairesPiece2, 2);
        std::memcpy(record.data() + 5, &job->NbExemplairesAcompte, 2);
        tx::report::AddRubricToReport(optionName, job->KeepRecord(record.data(), record.size()),
                                      job->ActivePrint());
    }
    if (kind < 19) {
        const std::string code(rec.CodeTiers());
        tables.suppliers.GetEqual(0, code.c_str(), 11);
    }
    if (const std::string mode(rec.CodeModeRegl()); !mode.empty())
        tables.modes.GetEqual(0, mode.c_str(), 7);
    if (!IsStockKind(kind)) {
        pieces.CalcTotaux(inEuro);
        tx::documents::LoadEcheances(pieces, inEuro);
        tx::documents::LoadReglements(pieces, inEuro);
        pieces.CalcReglements(nullptr, inEuro);
    }
    if (report.Start() == 0)
        return 1;
    int result = 1;
    pieces.SetKeyRangeLignes(false);
    CLigne& lines = *pieces.Lignes();
    CLigneComp& components = *pieces.LignesComp();
    if (kind != tx::documents::kFactureAcompte) {
        if (!IsStockKind(kind))
            result = report.Play(0);
        double tva[10], tpf[10];
        for (int i = 0; i < 10; ++i) {
            tva[i] = rec.TauxTVA(i);
            tpf[i] = rec.TauxTPF(i);
        }
        for (int32_t pos = lines.GetFirst(); pos >= 0 && result != 0; pos = lines.GetNext()) {
            switch (lines.Rec().TypeLigne()) {
            case 1: {
                lines.CalcMontants(tva, tpf, rec.TauxDevise(), inEuro);
                const std::string item(lines.Rec().CodeArticle());
                tables.items.GetEqual(0, item.c_str(), 17);
                result = report.Play(1);
                if (kind >= 20)
                    for (int32_t c = components.GetFirstForLigne(lines.GetBuffer());
                         c >= 0 && result != 0; c = components.GetNext())
                        result = report.Play(5);
                break;
            }
            case 2:
                result = report.Play(3);
                break;
            case 3:
                result = report.Play(4);
                break;
            default:
                break;
            }
        }
        report.Play(kind >= 19 ? 14 : 10);
        GDataTable& payments = pieces.Paiements();
        pieces.SetKeyRangePaiements(&payments);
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
    return result == 0 ? 1 : 0;
}

bool PrintDocument(const sPieceKey& key, int endCode, const Chaine& outputPath) {
    CPiece pieces;
    const int32_t position = pieces.GetEqualPiece(key);
    std::unique_ptr<SPrintPiece> job = DocumentJob(pieces, position, endCode, outputPath);
    if (!job)
        return false;
    job->Document = NewPreview(endCode, job->Title);
    if (job->Document != nullptr)
        job->Document->SetTitle(job->Title);
    const Chaine title = job->Title;
    return LancerEtat(title, &PrintPiecesReport, job.release(), nullptr, endCode) != 0;
}

bool PrintPieces(const std::vector<int32_t>& positions, int endCode, const Chaine& outputPath) {
    if (positions.empty())
        return false;
    CPiece pieces;
    Chaine title = tx::core::ResourceText(ids::kImpressionPieces);
    if (positions.size() == 1 && pieces.IsPosValide(positions.front()))
        title = pieces.GetTitre(false);
    tx::report::CompositeDoc* composite = tx::report::CompositeDoc::StartNew(
        title, NewPreview(endCode, title), IsDirectOutput(endCode));
    int printed = 0;
    for (const int32_t position : positions) {
        std::unique_ptr<SPrintPiece> job = DocumentJob(pieces, position, endCode, outputPath);
        if (!job)
            continue;
        printed += LancerEtat(title, &PrintPiecesReport, job.release(), composite, endCode);
    }
    tx::report::CompositeDoc::Close(composite);
    return printed > 0;
}

bool PrintInvoicesOfDay(const Chaine& folder, int daysBack) {
    EDate day;
    day.Today();
    day.AddDays(-daysBack);
    char date[16];
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", day.day, day.month, day.year);
    Chaine name;
    name.Format(tx::core::ResourceText(ids::kFacturesDu).c_str(), date);
    const Chaine path = JoinPath(folder, name + ".pdf");
    CPiece pieces;
    const unsigned char kind = tx::documents::kFacture;
    pieces.SetKeyRange(0, &kind, 1, &kind, 1);
    std::vector<int32_t> positions;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
        if (pieces.Rec().DatePiece() == day)
            positions.push_back(pos);
    return PrintPieces(positions, kEndPdf, path);
}

void InstallDocumentPrint() {
    // The documents lists print their selection: the preview, from which the user prints or
    // saves the PDF.
    RegisterListPrinter(tx::rec::Piece::kTable, [](const std::vector<int32_t>& positions, bool) {
        PrintPieces(positions, kEndPreview);
    });
}

} // namespace tx::print
