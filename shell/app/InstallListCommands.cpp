/*
 * Registers commands that act on the records selected in a list, some with a condition on the
 * selection. It also installs two hooks that pass results back to the application: the refresh of
 * its default warehouse and the party for new documents. The conditions look only at the first
 * selected record, so they need a selection that is not empty.
 */
#include "shell/app/InstallListCommands.h"

#include "cards/commerce/CDepotView.h"
#include "cards/parties/RecopieFormuleDlg.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/Representant.h"
#include "lists/program/ListTables.h"
#include "lists/program/ProgramList.h"
#include "shell/app/TarlenApp.h"
#include "stock/assembly/CAssemblageDlg.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"

namespace tx::shell {

namespace {

enum : UINT { kAssemblageSelection = 6168, kRecopierFormules = 20765, kDepotParDefaut = 20523 };

// The first item selected is a composed item that moves stock.
bool IsStockedKit(const std::vector<int32_t>& positions) {
    CArticle items;
    items.SetReadLinks(false);
    // The record is read first, as the type and stock tests use the loaded record. A position that
    // cannot be read gives false.
    return items.RePos(positions.front()) >= 0 && items.Rec().TypeArticle() == 1 &&
           !items.IsNonStocke(false);
}

void Assemble(CWnd* parent, const std::vector<int32_t>& positions) {
    CAssemblageDlg dialog(positions, parent);
    dialog.DoModal();
}

bool IsNotDefault(const std::vector<int32_t>& positions) {
    CDepot warehouses;
    // False for the main warehouse itself and for a record that cannot be read.
    return warehouses.RePos(positions.front()) >= 0 && warehouses.Rec().bPrincipal() == 0;
}

// The selected warehouse becomes the main one, and what depends on it follows.
void SetDefaultWarehouse(CWnd*, const std::vector<int32_t>& positions) {
    CDepot warehouses;
    // The change of main warehouse comes first, so that the reloaded warehouse list and the
    // follow-up work see the new state.
    warehouses.SetDepotPrincipal(positions.front());
    warehouses.LoadListeDepots();
    AfterMainWarehouseChanged(nullptr);
}

} // namespace

void InstallListCommands() {
    SetDefaultWarehouseRefresh([] {
        if (CTarlenApp* app = TarlenApp())
            app->UpdateDefaultDepot();
    });
    // The record is taken by value and moved into the customer or the supplier field, replacing
    // what that field held. The other field is left alone.
    CBrowseViewTarlen::SetNewDocumentParty([](bool customer, std::vector<unsigned char> record) {
        if (CTarlenApp* app = TarlenApp())
            (customer ? app->m_newPieceCustomer : app->m_newPieceSupplier) = std::move(record);
    });
    // The last argument is the condition that goes with the command. The formula copy below is
    // registered without one.
    RegisterListSelectionCommand(tx::rec::Article::kTable, kAssemblageSelection, Assemble,
                                 IsStockedKit);
    RegisterListSelectionCommand(tx::rec::Representant::kTable, kRecopierFormules,
                                 &CRecopieFormuleDlg::CopyOntoSelected);
    RegisterListSelectionCommand(tx::rec::Depot::kTable, kDepotParDefaut, SetDefaultWarehouse,
                                 IsNotDefault);
}

} // namespace tx::shell
