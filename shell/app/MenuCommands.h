// The application's own menu commands: for each command, the form its handler takes and its
// argument (a table number, a document kind, a template, a web page), or the part of the
// program it waits for when that part has not come yet.
#pragma once

#include <cstdint>
#include <span>

namespace tx::shell {

enum class CommandForm : uint8_t {
    TableList,        // the list window of table `argument`
    ContactList,      // the contacts or addresses list `argument`, of customers or suppliers
    SalesList,        // the list of sales documents of kind `argument`
    PurchaseList,     // the list of purchase documents of kind `argument`
    StockList,        // the list of stock documents of kind `argument`
    NewDocument,      // a new sales or purchase document of kind `argument`
    NewSalesDocument, // a new sales document, its kind asked
    NewPurchaseDocument,
    NewStockDocument,
    LineSearch,  // the search on document lines of kind `argument`
    ListMode,    // a parties list opened to choose whose payments or relation to open
    CloseAll,    // "Tout fermer"
    OpenDossier, // a dossier file chosen in a file dialog
    WebPage,     // the maker's web page `argument`
    About,       // the program's name and version
    Archive,     // the dossier archived (`argument` 0) or one table exported (1)
    Backup,      // the dossier backed up (`argument` 0) or restored (1)
    Frame,       // the main frame's own command `argument`
    Welcome,     // the welcome screen with the list of dossiers
    PointOfSale, // the point-of-sale program started on the dossier
    Waits,       // the part of the program it opens has not come yet
};

struct MenuCommand {
    uint16_t id;
    CommandForm form;
    uint32_t argument;
    // Documents must be enterable before the command runs.
    bool checkPrerequisites;
    // The string naming the part of the program a waiting command needs.
    uint32_t waitsFor;
};

std::span<const MenuCommand> MenuCommands();
const MenuCommand* FindMenuCommand(unsigned id);

// The list commands' lists: customers or suppliers, and the list's payments command.
enum : uint32_t { kCustomersList = 5579, kSuppliersList = 5595 };
enum : unsigned { kPaymentsMode = 6268 };
// The commands that open the customers' and suppliers' lists to choose whose payments to enter.
enum : unsigned { kCustomerPaymentsCommand = 5740, kSupplierPaymentsCommand = 6264 };
// "Relation Client": the customers list, to choose whose action history to open.
enum : unsigned { kRelationCommand = 20252 };

} // namespace tx::shell
