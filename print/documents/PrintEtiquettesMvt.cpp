/*
 * Prints item labels for the lines of one document or of a selection. PrintEtiquettesMvt runs the
 * dialog and picks the path: a single document goes straight to PrintEtiquettesMvtReport, while a
 * selection runs PrintEtiquettesMvtSelection, which starts that same report once a document and
 * gathers the results in one composite document. The report walks the lines, has LabelTables read
 * the records shown beside each, and plays as many labels as LabelsOfLine counts. Jobs are handed
 * over with release(), so the caller must not touch them afterwards.
 */
#include "print/documents/PrintEtiquettesMvt.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "platform/report/TReport.h"
#include "print/documents/DlgPrintEtiquettesMvt.h"
#include "print/documents/PrintPieces.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "tables/company/PieceKey.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CMemos.h"

#include <cmath>
#include <cstring>

namespace tx::print {

namespace ids = tx::res::ids;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

constexpr char kLabelsFamily[] = "Articles!Etiquettes";
constexpr int kItemLine = 1;
constexpr int kMemoOfItem = 4;
// This key holds the item code followed by a byte that is 1 for the main supplier, as ReadSupplier
// builds it.
constexpr int kSupplierItemsByMain = 2;

// Halves round up: 0.5 gives 1 and 2.5 gives 3. Anything lower than 0.5, negative quantities
// included, gives no label.
int RoundedLabels(double quantity) {
    return quantity < 0.5 ? 0 : int(std::lround(quantity));
}

bool IsPurchase(int kind) {
    using namespace tx::documents;
    return kind == kCommandeFournisseur || kind == kReception || kind == kFactureFournisseur;
}

// The tables a label shows beside its line: the item, its memo and its supplier.
struct LabelTables {
    // The report shows the item, the memo and the supplier, so Bind gives it those three; families
    // and supplierItems only serve lookups.
    CArticle items;
    CFamille families;
    CMemos memos;
    CArtFourn supplierItems;
    CFourn suppliers;

    void Bind(SPrintOption* job) {
        for (EDataTable* table :
             {static_cast<EDataTable*>(&items), static_cast<EDataTable*>(&memos),
              static_cast<EDataTable*>(&suppliers)})
            BindTableToReport(*table, job);
    }

    // Reads what the line's labels show; false when its item says it takes no label.
    bool ReadForLine(const Ligne& line, int kind) {
        const std::string code(line.CodeArticle());
        if (items.GetEqualCode(code) >= 0) {
            // The item has one label option for kinds from kFactureAcompte (19) up and another for
            // those below, such as the purchase kinds 10 to 12; zero in the one that applies means
            // no label.
            const uint8_t printed =
                items.Rec().Option(kind >= tx::documents::kFactureAcompte ? 1 : 2);
            if (printed == 0)
                return false;
        } else {
            // A line whose code matches no item still gets labels; resetting the buffer keeps the
            // previous line's item off them.
            items.InitBuffer();
        }
        memos.GetEqualMemo(kMemoOfItem, Chaine(code.c_str()));
        ReadSupplier(line, kind, code);
        return true;
    }

    // Purchase documents show their own supplier; the others the item's main supplier, else
    // its first one.
    void ReadSupplier(const Ligne& line, int kind, const std::string& item) {
        std::string supplier;
        if (IsPurchase(kind)) {
            supplier = std::string(line.CodeTiers());
        } else {
            // The key is 17 bytes of code padded with zeros, then the main supplier mark: "AB12"
            // gives 4 letters, 13 zeros and a 1.
            char key[18] = {};
            std::memcpy(key, item.data(), std::min<size_t>(item.size(), 17));
            key[17] = 1;
            // Without a main supplier the first one in the item's range is used, and without any
            // the buffer is reset, so no earlier item's supplier is picked up.
            if (supplierItems.GetEqual(kSupplierItemsByMain, key, int(sizeof key)) < 0) {
                supplierItems.SetRangeArticle(item);
                if (supplierItems.GetFirst() < 0)
                    supplierItems.InitBuffer();
            }
            supplier = std::string(supplierItems.Rec().CodeFournisseur());
        }
        char key[11] = {};
        std::memcpy(key, supplier.data(), std::min<size_t>(supplier.size(), sizeof key));
        if (suppliers.GetEqual(0, key, int(sizeof key)) < 0)
            suppliers.InitBuffer();
    }

    // Whether the family of the item read counts its labels by the line's second quantity.
    bool CountsBySecondQuantity() {
        const std::string family(items.Rec().CodeFam());
        char key[9] = {};
        std::memcpy(key, family.data(), std::min<size_t>(family.size(), sizeof key));
        return !family.empty() && families.GetEqual(0, key, int(sizeof key)) >= 0 &&
               families.Rec().EtiquettesParNombre() != 0;
    }
};

// The labels job of the document at `position` in a run over several documents.
std::unique_ptr<SPrintEtiquettesMvt> DocumentLabelsJob(const SPrintEtiquettesMvt& run,
                                                       CPiece& pieces, int32_t position) {
    auto job = std::make_unique<SPrintEtiquettesMvt>();
    // Only the base part is assigned, which leaves the new job its own Pieces; the other settings
    // the report needs are copied one by one.
    static_cast<tx::report::SPrintBase&>(*job) = run;
    job->NbExemplaires = run.NbExemplaires;
    job->ParColisage = run.ParColisage;
    job->EndCode = run.EndCode;
    job->ConstructorValue = 1;
    job->OptionFlags &= ~1u;
    // At -1 the report returns without playing anything, so a position no longer valid costs only
    // its own labels.
    job->NumRecord = position >= 0 && pieces.IsPosValide(position) ? position : -1;
    // Printing the labels marks the document printed, as its print does.
    if (job->NumRecord >= 0 && run.EndCode == kEndPrint && pieces.Rec().Imprime() == 0 &&
        pieces.Lock(position, true)) {
        // Reached only for output to the printer, never for a preview or a PDF. If the lock fails,
        // the mark is left out and the labels are printed all the same.
        pieces.Rec().SetImprime(1);
        pieces.Update(position);
    }
    return job;
}

// The output of a run over several documents, gathered in one composite document (merged for a
// print or a PDF); null when it cannot start.
tx::report::CompositeDoc* StartSelectionOutput(const SPrintEtiquettesMvt& run,
                                               const Chaine& title) {
    tx::report::CompositeDoc::LockAll();
    tx::report::CompositeDoc* composite = tx::report::CompositeDoc::StartNew(
        title, run.Document, run.EndCode == kEndPrint || run.EndCode == kEndPdf);
    tx::report::CompositeDoc::UnlockAll();
    return composite;
}

} // namespace

SPrintEtiquettesMvt::SPrintEtiquettesMvt() : Pieces(std::make_unique<CPiece>()) {}

SPrintEtiquettesMvt::~SPrintEtiquettesMvt() = default;

// The composite is closed with the job, so it stays open for the reports of the selection as long
// as the job lives.
SPreparePrintEtiquettesMvt::~SPreparePrintEtiquettesMvt() {
    tx::report::CompositeDoc::Close(CompositeDoc);
}

// Packages win over the second quantity, and that one over the ordered quantity. The second
// quantity is rounded down: 3.7 gives 3 and 0.6 gives 0, while an ordered 3.7 gives 4. A second
// quantity of exactly zero falls back to the ordered one.
int LabelsOfLine(bool byPackage, bool bySecondQuantity, double ordered, float packages,
                 double secondQuantity) {
    if (byPackage)
        return RoundedLabels(packages);
    if (bySecondQuantity && secondQuantity != 0)
        return secondQuantity < 1 ? 0 : int(std::floor(secondQuantity));
    return RoundedLabels(ordered);
}

uint32_t PrintEtiquettesMvtReport(tx::report::SReport* context) {
    auto* job = static_cast<SPrintEtiquettesMvt*>(context->job);
    tx::report::TReport report(context);
    CPiece& pieces = *job->Pieces;
    if (job->NumRecord < 0 || !pieces.IsPosValide(job->NumRecord))
        return 0;
    AddRecordToReport(job, nullptr);
    LabelTables tables;
    CLigne& lines = *pieces.Lignes();
    BindTableToReport(lines, job);
    tables.Bind(job);
    pieces.SetKeyRangeLignes(false);
    if (report.Start() == 0)
        return 1;
    const int kind = Piece(pieces.GetBuffer()).TypePiece();
    // Starting at 1 lets a document without a single label end normally through End.
    int played = 1;
    for (int32_t pos = lines.GetFirst(); pos >= 0 && played != 0; pos = lines.GetNext()) {
        const Ligne line = lines.Rec();
        // Lines flagged HorsStatistiques take no labels, except in a manufacturing order.
        if (line.TypeLigne() != kItemLine ||
            (line.HorsStatistiques() != 0 && kind != tx::documents::kOrdreFabrication))
            continue;
        if (!tables.ReadForLine(line, kind))
            continue;
        // When packages decide, the family is not even looked up.
        const int labels =
            LabelsOfLine(job->ParColisage, !job->ParColisage && tables.CountsBySecondQuantity(),
                         line.Quantite(), line.NbColis(), line.QuantiteBase());
        // Every label of the line is played; the last one decides whether the walk goes on.
        for (int n = 0; n < labels; ++n)
            played = report.Play(0);
    }
    if (played == 0)
        return 1;
    report.End();
    return 0;
}

uint32_t PrintEtiquettesMvtSelection(tx::report::SReport* context) {
    auto& run = *static_cast<SPreparePrintEtiquettesMvt*>(context->job);
    tx::report::TReport report(context);
    report.SetProgressText(tx::core::ResourceText(ids::kFiltrePremiereEtiquette));
    CPiece pieces;
    if (!pieces.GetExclusiveCursor())
        return 0;
    for (const int32_t position : run.Selection) {
        // Leaving the loop rather than the function makes sure the exclusive cursor is given back
        // below.
        if (report.IsCanceled())
            break;
        std::unique_ptr<SPrintEtiquettesMvt> job = DocumentLabelsJob(run, pieces, position);
        LancerEtat(run.Title, &PrintEtiquettesMvtReport, job.release(), run.CompositeDoc,
                   run.EndCode);
    }
    pieces.GetExclusiveCursor(false);
    return 0;
}

bool PrintEtiquettesMvt(const unsigned char* record, const std::vector<int32_t>* selection,
                        PieceSource* source) {
    auto job = std::make_unique<SPreparePrintEtiquettesMvt>();
    Chaine title = tx::core::ResourceText(ids::kImpressionEtiquettes);
    job->ReportName = kLabelsFamily;
    job->ModelPath = GetModelPath(job->ReportName, job->Model);
    // A null selection and an empty one both lead to the print of the single document in `record`.
    if (selection != nullptr)
        job->Selection = *selection;
    job->PrinterId = tx::report::kPrinterEtiquettes;
    CPrintEtiquettesMvt dialog(job.get());
    job->EndCode = dialog.DoModal();
    job->Copies = job->NbExemplaires;
    // Kept in a local because the job is released in the call that still needs the code.
    const int endCode = job->EndCode;
    if (endCode != kEndPdf && endCode != kEndExport && endCode != kEndPrint &&
        endCode != kEndPreview)
        return false;
    // Every output but the PDF goes to the label printer.
    const auto setOutput = [&job, endCode](const Chaine& name) {
        if (!SetOutputForEndCode(*job, name))
            return false;
        // Set after SetOutputForEndCode, so the label printer holds whatever that call put in the
        // job.
        if (endCode != kEndPdf)
            job->PrinterId = tx::report::kPrinterEtiquettes;
        return true;
    };
    if (!job->Selection.empty()) {
        if (!setOutput(title))
            return false;
        tx::report::CompositeDoc* composite = StartSelectionOutput(*job, title);
        if (composite == nullptr)
            return false;
        job.release()->Run(&PrintEtiquettesMvtSelection, title, composite);
        return true;
    }
    sPieceKey key;
    // The record begins with its key, which is all that is read of it; without a selection it must
    // not be null.
    std::memcpy(&key, record, sizeof key);
    // Saving comes before the lookup, so the labels are made from the stored document; a refused
    // save stops the print.
    if (source != nullptr && !source->SaveBeforePrint(key))
        return false;
    job->NumRecord = job->Pieces->GetEqualPiece(key);
    if (job->NumRecord >= 0) {
        title = tx::core::ResourceText(ids::kApercuEtiquettesPiece) + " " +
                job->Pieces->GetTitre(false);
    }
    if (!setOutput(title))
        return false;
    LancerEtat(title, &PrintEtiquettesMvtReport, job.release(), nullptr, endCode);
    return false;
}

} // namespace tx::print
