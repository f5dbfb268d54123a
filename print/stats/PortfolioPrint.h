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
#include "print/options/SelectionPages.h"
#include "tables/reference/CDevises.h"

#include <cstdint>
#include <memory>

namespace tx::print::stats {

enum class PortfolioKind : uint8_t { CustomerOrders, SupplierOrders, Quotes };

class SPrintPortefeuille;

// The document lines of a portfolio: with a job as filter context, the walks keep the lines
// that the job's choices select.
class CLignePortefeuille : public CLigne {
public:
    bool IsInFilter() override;

protected:
    virtual bool Selects(SPrintPortefeuille& job) = 0;
    // The tests every portfolio makes: document and delivery periods, currency and warehouse.
    bool WithinBounds(SPrintPortefeuille& job);
    // The order-state tests over the line's document (read into the job's documents); a line
    // without delivery date takes its document's, else the document date.
    bool OrderSelected(SPrintPortefeuille& job);
};

class CLigneEtatComCli final : public CLignePortefeuille {
protected:
    bool Selects(SPrintPortefeuille& job) override;
};

class CLigneEtatComFrn final : public CLignePortefeuille {
protected:
    bool Selects(SPrintPortefeuille& job) override;
};

class CLigneEtatDevis final : public CLignePortefeuille {
protected:
    bool Selects(SPrintPortefeuille& job) override;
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
    // Customers (orders from customers, quotes) or suppliers, and items, within the pages'
    // bounds once they were shown.
    CRangePrintTable Parties;
    CRangePrintTable Items;
    std::unique_ptr<CLignePortefeuille> Lines;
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
