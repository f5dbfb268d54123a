// The order and quote portfolios ("Portefeuille des commandes client", "... fournisseurs",
// "Portefeuille des devis Client"): the document lines still open in the order book, selected
// by their own line filter (kind, document and delivery periods, which orders, currencies,
// warehouses, parties and items), played by warehouse, by currency and by the variable of the
// order chosen, with a total at each break and at the end.
#pragma once

#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "platform/engine/EDate.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/OptionCommande.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/OptionPrintDevises.h"
#include "print/options/RangePrintTable.h"
#include "print/options/RangeValuesPages.h"
#include "print/options/SelectionPages.h"
#include "tables/reference/CDevises.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace tx::print::stats {

enum class PortfolioKind : uint8_t { CustomerOrders, SupplierOrders, Quotes };

class SPrintPortefeuille;

// What the portfolios' filters read of a document line or of a component line.
struct PortfolioLineFields {
    int kind = 0;
    sPieceKey document{};
    EDate date, delivery;
    double remaining = 0;
    std::string_view currency, depot;
};

// The document lines of a portfolio: with a job as filter context, the walks keep the lines
// that the job's choices select.
class CLignePortefeuille : public CLigne {
public:
    bool IsInFilter() override;

protected:
    virtual bool Selects(SPrintPortefeuille& job, PortfolioLineFields& line) = 0;
};

// The lines of the customer orders: the order open or settled as chosen, within the periods,
// currencies and warehouses, of a customer within the customer page's bounds. A line without
// a delivery date is taken (and printed) with its order's, else with the order's date.
class CLigneEtatComCli final : public CLignePortefeuille {
public:
    // Restricts the walks to the customer order lines of item `code` (key 7) and reads the
    // first; its position, or -1.
    int32_t GetFirstForArticle(std::string_view code);

protected:
    bool Selects(SPrintPortefeuille& job, PortfolioLineFields& line) override;
};

// The same tests on the component lines of the customer orders' kits.
class CLigneCompEtatComCli final : public CLigneComp {
public:
    bool IsInFilter() override;
    // Restricts the walks to the components of item `code` in customer orders (key 4) and
    // reads the first; its position, or -1.
    int32_t GetFirstForArticle(std::string_view code);
};

// The supplier orders' lines: as the customer orders', the supplier left to the report.
class CLigneEtatComFrn final : public CLignePortefeuille {
protected:
    bool Selects(SPrintPortefeuille& job, PortfolioLineFields& line) override;
};

// The quotes' lines: their kind, periods, currencies and warehouses only; the report reads
// their quote.
class CLigneEtatDevis final : public CLignePortefeuille {
protected:
    bool Selects(SPrintPortefeuille& job, PortfolioLineFields& line) override;
};

class SPrintPortefeuille : public SPrintOption {
public:
    explicit SPrintPortefeuille(PortfolioKind kind);

    const PortfolioKind Kind;
    int8_t DocumentKind;
    EDate PeriodStart, PeriodEnd, DeliveryStart, DeliveryEnd;
    PortfolioOrders Orders = PortfolioOrders::NotDelivered;
    bool PrintDetail = true;
    bool WithComponents = false;
    bool QuoteStateFilter = false;
    int32_t WantedQuoteState = 0;
    Chaine CurrencyLabelFrom, CurrencyLabelTo;
    Chaine DepotFrom, DepotTo;
    bool PartyPageShown = false, ItemPageShown = false;
    // The order read by begins with the document kind: the walk keeps to the portfolio's kind.
    bool KindLeads = false;
    // Customers (orders from customers, quotes) or suppliers, and items, within the pages'
    // bounds once they were shown.
    CRangePrintTable Parties;
    CItemRangeTable Items;
    std::unique_ptr<CLignePortefeuille> Lines;
    // The components of the customer orders' kit lines.
    CLigneCompEtatComCli Components;
    CPiece Documents;
    CDevises Currencies;
};

// "Impression Portefeuille ...": the first page of the portfolio, then the party, item,
// currency and (with more than two warehouses) warehouse pages.
class CEtatPortefeuille : public CPrintDlg {
public:
    bool ValidateOptions() override;

protected:
    CEtatPortefeuille(SPrintPortefeuille* job, uint32_t reportName);
    // Adds the first page, then the others; called by the dialog once its page exists.
    void AddPages(COptionPeriode& general, std::unique_ptr<CRangeOptionPage> parties);
    BOOL OnInitDialog() override;
    // The page's own choices into the job (which orders, quote state, detail).
    virtual void TakeGeneral(SPrintPortefeuille& job) = 0;
    // Binds the page's document and delivery dates to the job's, kept under the dialog's title.
    virtual void BindDates(SPrintPortefeuille& job) = 0;

    SPrintPortefeuille* m_portfolio;

private:
    COptionPeriode* m_general = nullptr;
    std::unique_ptr<CRangeOptionPage> m_parties;
    COptionArticle m_items;
    std::unique_ptr<COptionArticleGenerique> m_generics; // in a dossier with ranges
    COptionPrintDevises m_currencies{true};
    std::unique_ptr<COptionPrintDepots> m_depots;
};

class CEtatCommandes final : public CEtatPortefeuille {
public:
    explicit CEtatCommandes(SPrintPortefeuille* job);

protected:
    void TakeGeneral(SPrintPortefeuille& job) override;
    void BindDates(SPrintPortefeuille& job) override;

private:
    COptionCommandeClient m_page;
};

class CEtatCommandesFourn final : public CEtatPortefeuille {
public:
    explicit CEtatCommandesFourn(SPrintPortefeuille* job);

protected:
    void TakeGeneral(SPrintPortefeuille& job) override;
    void BindDates(SPrintPortefeuille& job) override;

private:
    COptionCommande m_page;
};

class CEtatDevis final : public CEtatPortefeuille {
public:
    explicit CEtatDevis(SPrintPortefeuille* job);

protected:
    void TakeGeneral(SPrintPortefeuille& job) override;
    void BindDates(SPrintPortefeuille& job) override;

private:
    COptionDevis m_page;
};

// Commands 20053, 20054 and 20136: the dialog, then the report; false when it was cancelled.
bool PrintPortefeuilleCommandesClients();
bool PrintPortefeuilleCommandesFourn();
bool PrintPortefeuilleDevis();

// The reports' play over the job.
uint32_t PlayPortefeuille(tx::report::SReport* context);

} // namespace tx::print::stats
