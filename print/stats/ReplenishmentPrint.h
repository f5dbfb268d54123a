// The replenishment print ("Etat de réapprovisionnement"): every stocked item whose projected
// stock asks for an order, with the quantity to order, for the whole firm or warehouse by
// warehouse; a footer after each family, main supplier or location when the order begins with
// it. The quantity is the items' own replenishment proposal, from the orders the user counts
// and, when asked, the sales of a period.
#pragma once

#include "platform/engine/EDate.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/CollectionPage.h"
#include "print/options/OptionPeriode.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/RangePrintTable.h"
#include "print/options/RangeValuesPages.h"
#include "print/options/SelectionPages.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tx::print::stats {

class SPrintReappro : public SPrintOption {
public:
    SPrintReappro();

    // Whether the item passes the supplier and collection pages, when they were opened.
    bool FromSuppliers(const char* itemCode);
    bool InCollections(const char* collectionCode);
    // Whether an item of that state (1 usual, 0 non-billable, 2 sleeping) is taken.
    bool TakesState(int16_t state) const;

    CItemRangeTable Items;
    CRangePrintTable Suppliers;
    CRangePrintTable Collections;
    bool SupplierFilter = false;
    bool CollectionFilter = false;
    // How the stock is projected (0 to 6, as the items' replenishment proposal takes it).
    int Mode = 0;
    bool SalesPeriod = false, NonBillable = false, Sleeping = false;
    EDate Start, End;
    // The warehouses each printed on its own, from the first code to the last; otherwise one
    // pass for the whole firm.
    bool DepotMode = false;
    Chaine DepotFrom, DepotTo;
};

// "Général": the orders the projection counts, the sales period, the items of the other states,
// the order and the model.
class COptionReappro : public COptionPeriode {
public:
    static constexpr UINT kTemplate = 4261;
    enum : UINT {
        IDC_VIRTUAL_STOCK = 25528,
        IDC_CUSTOMER_ORDERS = 25529,
        IDC_SUPPLIER_ORDERS = 25530,
        IDC_CURRENT_STOCK = 25531,
        IDC_SALES_PERIOD = 27519,
        IDC_SLEEPING = 27517,
        IDC_NON_BILLABLE = 26540,
    };
    COptionReappro() : COptionPeriode(kTemplate) {}
    // The orders counted: 0 customers' and suppliers', 1 customers', 2 suppliers', 3 none.
    int Orders() const;
    bool SalesPeriod() const { return m_salesPeriod.GetCheck() != 0; }
    bool Sleeping() const { return m_sleeping.GetCheck() != 0; }
    bool NonBillable() const { return m_nonBillable.GetCheck() != 0; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnSalesPeriod();
    DECLARE_MESSAGE_MAP()

private:
    void EnablePeriod();

    std::array<CButton, 4> m_orders;
    CButton m_salesPeriod, m_sleeping, m_nonBillable;
};

class CDlgPrintReappro : public CPrintDlg {
public:
    explicit CDlgPrintReappro(SPrintReappro* job);
    bool ValidateOptions() override;

protected:
    BOOL OnInitDialog() override;

private:
    SPrintReappro* m_reappro;
    COptionReappro m_general;
    COptionArticle m_items;
    std::unique_ptr<COptionArticleGenerique> m_generics; // in a dossier with ranges
    COptionFournisseur m_suppliers;
    std::unique_ptr<COptionCollection> m_collections;
    std::unique_ptr<COptionPrintDepots> m_depots;
};

// Command 20041: the dialog, then the report; false when the dialog was cancelled.
bool PrintReappro();

// The report's play over the job.
uint32_t ReportReappro(tx::report::SReport* context);

} // namespace tx::print::stats
