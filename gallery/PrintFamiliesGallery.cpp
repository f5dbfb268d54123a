// The gallery's print dialogs of each family of option pages, every page of each shown in turn
// over the print dialogs' throw-away dossier (PrintDialogsGallery.cpp): the sales journal (period,
// customers, representatives, document numbers and subtotals, currencies), the purchase journal
// (suppliers), the item sales history (items, generic items), the customers' sales history, the
// stock movements and the stock state, the replenishment and the stock availability, and the
// dunning letters (due dates and dunning).
#include "print/framework/PrintDlg.h"
#include "print/framework/lists/ItemHistory.h"
#include "print/framework/lists/JournalDialog.h"
#include "print/framework/lists/JournalJob.h"
#include "print/framework/lists/PartyHistory.h"
#include "print/framework/lists/StockMovements.h"
#include "print/payments/DlgPrintRelances.h"
#include "print/payments/RelancesJob.h"
#include "print/stats/AvailabilityPrint.h"
#include "print/stats/ReplenishmentPrint.h"
#include "print/stats/StockStatePrint.h"

#include <QSize>
#include <QWidget>

#include <string>
#include <utility>

namespace {

using Save = void (*)(CWnd&, const char*, QSize);

// Each page of `dialog`, shown in turn, saved as "<name>-<position>".
void SaveEachPage(CPrintDlg& dialog, const std::string& name, Save save) {
    dialog.Create(CPrintDlg::kTemplate, nullptr);
    for (int i = 0; i < dialog.GetSheet().GetPageCount(); ++i) {
        dialog.GetSheet().SetActivePage(i);
        save(dialog, (name + "-" + std::to_string(i)).c_str(), dialog.GetWidget()->size());
    }
    dialog.DestroyWindow();
}

// The dialog of class `Dialog` over a new job of class `Job` (made of `args`), page by page.
template <class Dialog, class Job, class... Args>
void SaveDialogOf(const std::string& name, Save save, Args&&... args) {
    Job job(std::forward<Args>(args)...);
    Dialog dialog(&job);
    SaveEachPage(dialog, name, save);
}

} // namespace

void PrintFamilyDialogs(Save save) {
    using namespace tx::print;
    using namespace tx::print::stats;
    SaveDialogOf<CDlgPrintJournal, SPrintJal>("print-family-sales-journal", save,
                                              SalesJournalSide());
    SaveDialogOf<CDlgPrintJournal, SPrintJal>("print-family-purchase-journal", save,
                                              PurchaseJournalSide());
    SPrintHistoArticle itemHistory(ItemSalesSide(), false);
    CDlgPrintHistoArticle items(&itemHistory, "Impression Historique des ventes par article");
    SaveEachPage(items, "print-family-item-history", save);
    SPrintHistoTiers customerHistory(CustomerHistorySide(), false);
    CDlgPrintHistoTiers customers(&customerHistory, "Impression Historique des ventes par client");
    SaveEachPage(customers, "print-family-customer-history", save);
    SaveDialogOf<CDlgPrintMouvements, SPrintMouvements>("print-family-stock-movements", save);
    SaveDialogOf<CDlgPrintInventaire, SPrintInventaire>("print-family-stock-state", save);
    SaveDialogOf<CDlgPrintReappro, SPrintReappro>("print-family-replenishment", save);
    SaveDialogOf<CPrintDisponibiliteStock, SPrintDispoStock>("print-family-availability", save);
    CPrintRelances dunningJob;
    CDlgPrintRelances dunning(&dunningJob, false);
    SaveEachPage(dunning, "print-family-dunning", save);
}
