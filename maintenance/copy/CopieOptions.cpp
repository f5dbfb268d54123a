// The copy's summary (see CopieOptions.h).
#include "maintenance/copy/CopieOptions.h"

#include "resources/StringIds.h"

namespace {

namespace ids = tx::res::ids;

// One row pairs a counter with its text. Holding the counter as a pointer to member lets a single
// loop read all of them from any options record, so a new counter shows up in the summary once it
// has a row in the table below.
struct LigneResumeCopie {
    int32_t CopieOptions::*counter;
    uint32_t text;
};

// The summary's order, which is not the order of the copy.
constexpr LigneResumeCopie kLignesResumeCopie[] = {
    {&CopieOptions::NbTextes, ids::kCopiedTexts},
    {&CopieOptions::NbFraisPort, ids::kCopiedShippingCosts},
    {&CopieOptions::NbBanques, ids::kCopiedBanks},
    {&CopieOptions::NbModesRegl, ids::kCopiedPaymentMethods},
    {&CopieOptions::NbUnites, ids::kCopiedUnits},
    {&CopieOptions::NbCommerciaux, ids::kCopiedRepresentatives},
    {&CopieOptions::NbCodesRemises, ids::kCopiedDiscountCodes},
    {&CopieOptions::NbLocalisations, ids::kCopiedLocations},
    {&CopieOptions::NbFamillesArticles, ids::kCopiedItemFamilies},
    {&CopieOptions::NbFamillesClients, ids::kCopiedCustomerFamilies},
    {&CopieOptions::NbFamillesFourn, ids::kCopiedSupplierFamilies},
    {&CopieOptions::NbArticles, ids::kCopiedItems},
    {&CopieOptions::NbDepots, ids::kCopiedWarehouses},
    {&CopieOptions::NbCollections, ids::kCopiedCollections},
    {&CopieOptions::NbGammes, ids::kCopiedRanges},
    {&CopieOptions::NbCombiGammes, ids::kCopiedRangeCombinations},
    {&CopieOptions::NbFiltres, ids::kCopiedFilters},
    {&CopieOptions::NbClients, ids::kCopiedCustomers},
    {&CopieOptions::NbFournisseurs, ids::kCopiedSuppliers},
    {&CopieOptions::NbCodesPostaux, ids::kCopiedPostcodes},
    {&CopieOptions::NbDepartements, ids::kCopiedDepartments},
    {&CopieOptions::NbPays, ids::kCopiedCountries},
    {&CopieOptions::NbCommandesClient, ids::kCopiedCustomerOrders},
    {&CopieOptions::NbBL, ids::kCopiedDeliveryNotes},
    {&CopieOptions::NbFacturesClient, ids::kCopiedInvoices},
    {&CopieOptions::NbDevis, ids::kCopiedQuotes},
    {&CopieOptions::NbTickets, ids::kCopiedTillReceipts},
    {&CopieOptions::NbCommandesFourn, ids::kCopiedSupplierOrders},
    {&CopieOptions::NbReceptions, ids::kCopiedReceptions},
    {&CopieOptions::NbFacturesFourn, ids::kCopiedSupplierInvoices},
    {&CopieOptions::NbEntrees, ids::kCopiedStockEntries},
    {&CopieOptions::NbSorties, ids::kCopiedStockExits},
    {&CopieOptions::NbInventaires, ids::kCopiedInventories},
    {&CopieOptions::NbTransferts, ids::kCopiedTransfers},
    {&CopieOptions::NbOF, ids::kCopiedManufacturingOrders},
    {&CopieOptions::NbPaiementsClients, ids::kCopiedCustomerPayments},
    {&CopieOptions::NbPaiementsFourn, ids::kCopiedSupplierPayments},
    {&CopieOptions::TauxCopies, ids::kCopiedTaxRates},
    {&CopieOptions::PreferencesCopiees, ids::kCopiedPreferences},
    {&CopieOptions::NbDEB, ids::kCopiedDeclarations},
    {&CopieOptions::NbActions, ids::kCopiedActions},
    {&CopieOptions::NbNaturesTransaction, ids::kCopiedTransactionNatures},
    {&CopieOptions::NbPromotions, ids::kCopiedPromotions},
    {&CopieOptions::NbGrillesTarifs, ids::kCopiedPriceGrids},
    {&CopieOptions::NbCodesAffaires, ids::kCopiedDealCodes},
    {&CopieOptions::NbLibellesObjets, ids::kCopiedObjectLabels},
    {&CopieOptions::NbCondLiv, ids::kCopiedDeliveryTerms},
    {&CopieOptions::NbModesTransport, ids::kCopiedTransportModes},
    {&CopieOptions::NbFactPeriodiques, ids::kCopiedPeriodicInvoicing},
    {&CopieOptions::NbContactsAutres, ids::kCopiedOtherContacts},
    {&CopieOptions::NbStrategies, ids::kCopiedStrategies},
    {&CopieOptions::NbStatuts, ids::kCopiedStatuses},
    {&CopieOptions::NbArticlesSuppr, ids::kRemovedItems},
    {&CopieOptions::NbClientsSuppr, ids::kRemovedCustomers},
    {&CopieOptions::NbFournisseursSuppr, ids::kRemovedSuppliers},
    {&CopieOptions::NbCommerciauxSuppr, ids::kRemovedRepresentatives},
    {&CopieOptions::NbFamillesArticlesSuppr, ids::kRemovedItemFamilies},
    {&CopieOptions::NbFamillesClientsSuppr, ids::kRemovedCustomerFamilies},
    {&CopieOptions::NbFamillesFournSuppr, ids::kRemovedSupplierFamilies},
};

} // namespace

// Walks the table and appends one formatted text per counter that moved. The record is only read,
// so the summary can be built again at any time and reflects the counters as they stand.
Chaine CopieOptions::Resume(const Chaine& collections) const {
    Chaine resume;
    for (const LigneResumeCopie& line : kLignesResumeCopie) {
        const int32_t count = this->*line.counter;
        // A counter still at 0 gives no text at all. With 12 items, 0 banks and 3 customers
        // counted, the result holds two texts, items first because its row comes first.
        if (count == 0)
            continue;
        Chaine text;
        // The collections table carries a title the dossier chooses, so this row alone passes a
        // second argument. Its resource text has to take the count and then the title, while the
        // other texts take the count alone. Comparing the member pointer, not the row's position,
        // keeps the test right when rows are moved.
        if (line.counter == &CopieOptions::NbCollections)
            text.FormatRes(line.text, long(count), collections.c_str());
        else
            text.FormatRes(line.text, long(count));
        // The texts are joined with nothing between them, so any line break in the summary has to
        // come from the resource texts themselves.
        resume += text;
    }
    // Still empty when no counter moved, which lets a caller tell that nothing was copied or
    // removed.
    return resume;
}
