// The table of the application's menu commands.
#include "shell/app/MenuCommands.h"

#include "resources/StringIds.h"

#include <algorithm>

namespace tx::shell {

namespace {

namespace ids = tx::res::ids;
using F = CommandForm;

// A contact list's argument is its table times ten plus the parties it shows (0 customers,
// 2 suppliers). The list commands need no waiting part: the list windows say so themselves.
constexpr MenuCommand kCommands[] = {
    {5579, F::TableList, 1190, true, 0},
    {5595, F::TableList, 1427, true, 0},
    {5596, F::TableList, 1116, true, 0},
    {20383, F::TableList, 19744, true, 0},
    {5588, F::TableList, 1902, true, 0},
    {5601, F::TableList, 1161, true, 0},
    {5597, F::TableList, 2118, true, 0},
    {20010, F::TableList, 2104, true, 0},
    {20745, F::TableList, 27017, true, 0},
    {5585, F::TableList, 2145, false, 0},
    {5586, F::TableList, 1349, false, 0},
    {5587, F::TableList, 1991, false, 0},
    {20130, F::TableList, 14086, false, 0},
    {5589, F::TableList, 1522, false, 0},
    {5592, F::TableList, 1379, false, 0},
    {20042, F::TableList, 2132, false, 0},
    {20520, F::TableList, 1362, false, 0},
    {20028, F::TableList, 1878, false, 0},
    {20408, F::TableList, 20023, false, 0},
    {20410, F::TableList, 20002, false, 0},
    {20411, F::TableList, 20009, false, 0},
    {20412, F::TableList, 20016, false, 0},
    {20421, F::TableList, 21606, false, 0},
    {20266, F::TableList, 16654, false, 0},
    {20191, F::TableList, 15023, false, 0},
    {6166, F::TableList, 4761, false, 0},
    {6289, F::TableList, 10059, false, 0},
    {20215, F::TableList, 16020, false, 0},
    {20217, F::TableList, 16094, false, 0},
    {20224, F::TableList, 16128, false, 0},
    {6225, F::TableList, 7392, false, 0},
    {6189, F::TableList, 7933, false, 0},
    {20579, F::TableList, 24520, false, 0},
    {20029, F::TableList, 1338, false, 0},
    {20076, F::TableList, 9006, false, 0},
    {20077, F::TableList, 9034, false, 0},
    {20208, F::TableList, 15431, false, 0},
    {20462, F::TableList, 22613, false, 0},
    {20793, F::TableList, 27941, false, 0},
    {20796, F::TableList, 28045, false, 0},
    {20152, F::TableList, 14565, false, 0},
    {20153, F::TableList, 14631, false, 0},
    {20281, F::TableList, 16473, false, 0},
    {6428, F::ContactList, 14979 * 10 + 0, false, 0},
    {20468, F::ContactList, 22765 * 10 + 0, false, 0},
    {20186, F::ContactList, 14979 * 10 + 2, false, 0},
    {6214, F::SalesList, 20, false, 0},
    {6215, F::SalesList, 21, false, 0},
    {6216, F::SalesList, 22, false, 0},
    {6217, F::SalesList, 23, false, 0},
    {6233, F::PurchaseList, 10, false, 0},
    {6234, F::PurchaseList, 11, false, 0},
    {6236, F::PurchaseList, 12, false, 0},
    {5738, F::StockList, 13, true, 0},
    {5739, F::StockList, 25, true, 0},
    {6290, F::StockList, 9, true, 0},
    {20530, F::StockList, 26, true, 0},
    {20528, F::StockList, 27, true, 0},
    {6218, F::NewDocument, 20, false, ids::kWaitsDocumentEntry},
    {6219, F::NewDocument, 21, false, ids::kWaitsDocumentEntry},
    {6213, F::NewDocument, 22, false, ids::kWaitsDocumentEntry},
    {6212, F::NewDocument, 23, false, ids::kWaitsDocumentEntry},
    {6238, F::NewDocument, 10, false, ids::kWaitsDocumentEntry},
    {6239, F::NewDocument, 11, false, ids::kWaitsDocumentEntry},
    {6240, F::NewDocument, 12, false, ids::kWaitsDocumentEntry},
    {5541, F::NewSalesDocument, 0, false, ids::kWaitsDocumentEntry},
    {6228, F::NewPurchaseDocument, 0, false, ids::kWaitsDocumentEntry},
    {6251, F::NewStockDocument, 0, false, ids::kWaitsStockEntry},
    {20392, F::LineSearch, 23, false, ids::kWaitsLineSearch},
    {20393, F::LineSearch, 12, false, ids::kWaitsLineSearch},
    {20394, F::LineSearch, 9, false, ids::kWaitsLineSearch},
    {5740, F::ListMode, kCustomersList, false, 0},
    {6264, F::ListMode, kSuppliersList, false, 0},
    {20252, F::ListMode, kCustomersList, false, 0},
    {20033, F::CloseAll, 0, false, 0},
    {57601, F::OpenDossier, 0, false, 0},
    {57664, F::About, 0, false, 0},
    {20400, F::Archive, 0, false, 0},
    {20401, F::Archive, 1, false, 0},
    {5748, F::Waits, 0, false, ids::kWaitsRemittances},
    {6300, F::Waits, 0, false, ids::kWaitsRemittances},
    {4170, F::Waits, 0, false, ids::kWaitsTradeDeclaration},
    {6437, F::Waits, 0, false, ids::kWaitsAgenda},
    {20088, F::Waits, 0, false, ids::kWaitsDashboard},
    {20496, F::Waits, 0, false, ids::kWaitsEventsLog},
    {57600, F::Waits, 0, false, ids::kWaitsDossierWizard},
    {6525, F::Welcome, 0, false, 0},
    {57606, F::Waits, 0, false, ids::kWaitsPrints},
    {6199, F::Waits, 0, false, ids::kWaitsPrints},
    {5629, F::Waits, 0, false, ids::kWaitsPrints},
    {20774, F::Waits, 0, false, ids::kWaitsTransferMaintenance},
    {20811, F::Waits, 0, false, ids::kWaitsOnlineReports},
    {20182, F::Waits, 0, false, ids::kWaitsExchange},
    {6299, F::Waits, 0, false, ids::kWaitsOfficeFilters},
    {6495, F::Frame, 35001, false, 0},
    {57666, F::Waits, 0, false, ids::kWaitsHelp},
    {20611, F::Waits, 0, false, ids::kWaitsUpdates},
    {20612, F::Waits, 0, false, ids::kWaitsUpdates},
    {3817, F::Waits, 0, false, ids::kWaitsUpdates},
    {6307, F::Waits, 0, false, ids::kWaitsPointOfSale},
    {6316, F::Waits, 0, false, ids::kWaitsWebShop},
    {6317, F::Waits, 0, false, ids::kWaitsWebShop},
    {6318, F::Waits, 0, false, ids::kWaitsWebShop},
    {2372, F::Waits, 0, false, ids::kWaitsReferenceReset},
    {2373, F::Waits, 0, false, ids::kWaitsReferenceReset},
    {2382, F::Waits, 0, false, ids::kWaitsReferenceReset},
    {6197, F::Waits, 0, false, ids::kWaitsBackup},
    {6198, F::Waits, 0, false, ids::kWaitsBackup},
    {6311, F::WebPage, 1, false, ids::kWaitsWebPages},
    {4709, F::WebPage, 1, false, ids::kWaitsWebPages},
    {6312, F::WebPage, 2, false, ids::kWaitsWebPages},
    {20207, F::WebPage, 4, false, ids::kWaitsWebPages},
    {20506, F::WebPage, 5, false, ids::kWaitsWebPages},
    {20205, F::WebPage, 11, false, ids::kWaitsWebPages},
    {2758, F::WebPage, 16, false, ids::kWaitsWebPages},
    {7222, F::WebPage, 17, false, ids::kWaitsWebPages},
    {7466, F::WebPage, 23, false, ids::kWaitsWebPages},
    {2753, F::WebPage, 9, false, ids::kWaitsWebPages},
    {2754, F::WebPage, 1, false, ids::kWaitsWebPages},
    {20812, F::WebPage, 24, false, ids::kWaitsWebPages},
    {7467, F::WebPage, 29, false, ids::kWaitsWebPages},
    {20125, F::WebPage, 9999, false, ids::kWaitsWebPages},
};

} // namespace

std::span<const MenuCommand> MenuCommands() {
    return kCommands;
}

const MenuCommand* FindMenuCommand(unsigned id) {
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [id](const MenuCommand& command) { return command.id == id; });
    return found == std::end(kCommands) ? nullptr : found;
}

} // namespace tx::shell
