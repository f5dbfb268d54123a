/*
 * Runs the sales and purchase document lists through the journals' job and report callback. The
 * two public functions differ only in the journal side, the first document kind and the title they
 * pass on. The dialog's pages work on the job's List, which must therefore be seeded before the
 * dialog is built. Once the user confirms, the job leaves this code's ownership and runs in the
 * dialog's sort order.
 */
#include "print/framework/lists/DocumentListPrint.h"

#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "print/framework/lists/JournalDialog.h"
#include "print/framework/lists/JournalJob.h"
#include "print/framework/lists/JournalReport.h"
#include "print/options/OptionListePieces.h"
#include "resources/StringIds.h"

#include <memory>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;

// The journal's dialog over the list's pages: the kind and states chosen go to the job.
class CPrintListePieces : public CDlgPrintJournal {
public:
    CPrintListePieces(SPrintJal* job, const Chaine& title)
        : CDlgPrintJournal(job, std::make_unique<COptionPeriodeListePieces>(),
                           std::make_unique<COptionListePieces>(job->Side.sales), title) {
        General().SetChoice(&job->List);
        Options().SetChoice(&job->List);
    }

    bool ValidateOptions() override {
        General().TakeChoice();
        // States are taken only from an activated page; otherwise those already in the job's List
        // stand.
        if (Options().IsActivated())
            Options().TakeStates();
        return CDlgPrintJournal::ValidateOptions();
    }

protected:
    BOOL OnInitDialog() override {
        CDlgPrintJournal::OnInitDialog();
        General().RestoreChoice(GetReportTitle());
        return TRUE;
    }

private:
    COptionPeriodeListePieces& General() {
        // The unchecked cast relies on the page type the constructor creates; change both
        // together.
        return static_cast<COptionPeriodeListePieces&>(*m_period);
    }
    COptionListePieces& Options() { return static_cast<COptionListePieces&>(*m_pieces); }
};

bool PrintListePieces(const JournalSide& side, int8_t firstKind, uint32_t titleId) {
    auto job = std::make_unique<SPrintJal>(side);
    job->List.kind = firstKind;
    job->Summaries = false;
    job->ReportName = DocumentListFamily(side.sales, firstKind);
    const Chaine title = tx::core::ResourceText(titleId);
    CPrintListePieces dialog(job.get(), title);
    job->EndCode = dialog.DoModal();
    // On this early return the unique_ptr still owns the job and frees it.
    if (!SetOutputForEndCode(*job, title))
        return false;
    const EIxIndex* index = dialog.GetSortIndex();
    // Built before release(), which leaves job null.
    const Chaine runTitle = RunTitle(job->EndCode, title);
    job.release()->Run(&PrintJournalCallback, runTitle, nullptr, index);
    return true;
}

} // namespace

bool PrintListePiecesVente() {
    return PrintListePieces(SalesJournalSide(), tx::documents::kDevis, ids::kListePiecesVente);
}

bool PrintListePiecesAchat() {
    return PrintListePieces(PurchaseJournalSide(), tx::documents::kCommandeFournisseur,
                            ids::kListePiecesAchat);
}

} // namespace tx::print
