// The gallery's print dialogs of each family of option pages, every page of each shown in turn
// over a throw-away dossier: the sales journal (period, customers, representatives, document
// numbers and subtotals, currencies), the purchase journal (suppliers), the item sales history
// (items, generic items), the customers' sales history, the stock movements and the stock state,
// the replenishment and the stock availability, and the dunning letters (due dates and dunning).
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintServices.h"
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
#include "tests/support/BenchDossier.h"

#include <QSize>
#include <QWidget>

#include <string>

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

} // namespace

void PrintFamilyDialogs(Save save) {
    using namespace tx::print;
    tx::bench::Dossier dossier;
    PrintHost host;
    host.dossierFolder = [&dossier] { return Chaine(dossier.folder.c_str()); };
    InstallPrintHost(host);
    RegisterOptionPageTemplates();

    SPrintJal sales(SalesJournalSide());
    CDlgPrintJournal salesJournal(&sales);
    SaveEachPage(salesJournal, "print-family-sales-journal", save);
    SPrintJal purchases(PurchaseJournalSide());
    CDlgPrintJournal purchaseJournal(&purchases);
    SaveEachPage(purchaseJournal, "print-family-purchase-journal", save);

    SPrintHistoArticle itemHistory(ItemSalesSide(), false);
    CDlgPrintHistoArticle items(&itemHistory, "Impression Historique des ventes par article");
    SaveEachPage(items, "print-family-item-history", save);
    SPrintHistoTiers customerHistory(CustomerHistorySide(), false);
    CDlgPrintHistoTiers customers(&customerHistory, "Impression Historique des ventes par client");
    SaveEachPage(customers, "print-family-customer-history", save);

    SPrintMouvements movementsJob;
    CDlgPrintMouvements movements(&movementsJob);
    SaveEachPage(movements, "print-family-stock-movements", save);
    SPrintInventaire stockJob;
    CDlgPrintInventaire stock(&stockJob);
    SaveEachPage(stock, "print-family-stock-state", save);
    SPrintReappro replenishmentJob;
    CDlgPrintReappro replenishment(&replenishmentJob);
    SaveEachPage(replenishment, "print-family-replenishment", save);
    SPrintDispoStock availabilityJob;
    CPrintDisponibiliteStock availability(&availabilityJob);
    SaveEachPage(availability, "print-family-availability", save);

    CPrintRelances dunningJob;
    CDlgPrintRelances dunning(&dunningJob, false);
    SaveEachPage(dunning, "print-family-dunning", save);
    InstallPrintHost(PrintHost());
}
