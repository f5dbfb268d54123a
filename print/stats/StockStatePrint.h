// The stock state print ("Etat de stock"): item by item, the stock at the start of a period, its
// entries and exits and the final stock, month by month with a chart per item; a footer with its
// own chart after each family, generic item, main supplier or location when the order begins
// with it; when warehouses are chosen, each on its own pages with its header and footer; a grand
// total. The dialog opens on whole months; its advanced mode, once nobody else
// works on the dossier, takes any days. The models follow the period: "EtatdeStock!sur 12 Mois"
// when it covers twelve calendar months, "EtatdeStock!Périodique" otherwise.
#pragma once

#include "dictionary/rec/Article.h"
#include "print/options/CollectionPage.h"
#include "print/options/OptionPeriode.h"
#include "print/options/OptionPeriodeMensuelle.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/SelectionPages.h"
#include "print/stats/StatPrint.h"

#include <cstdint>
#include <memory>

namespace tx::print::stats {

class SPrintInventaire : public SPrintStat {
public:
    SPrintInventaire();
    // Whether the collection (supplier) page was opened: the items keep to its bounds.
    bool InCollections(const tx::rec::Article& item);
    bool FromSuppliers(const tx::rec::Article& item);

    CItemRangeTable Items;
    CRangePrintTable Suppliers;
    CRangePrintTable Collections;
    bool SupplierFilter = false;
    bool CollectionFilter = false;
    int32_t ZeroStock = 0;
    // The warehouses each printed on its own, from the first code to the last; otherwise the
    // stock of every warehouse together.
    bool DepotMode = false;
    Chaine DepotFrom, DepotTo;
};

// What both "Général" pages add: the items without stock, bound to their check box.
enum : UINT { IDC_ZERO_STOCK = 25291, IDC_ADVANCED_MODE = 27320 };

class COptionPeriodeEtatStockMensuelle : public COptionPeriodeMensuelle {
public:
    static constexpr UINT kTemplate = 4444;
    COptionPeriodeEtatStockMensuelle() : COptionPeriodeMensuelle(kTemplate) {}
    int ZeroStock = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // "Mode avancé...": once the dossier is had alone and the user agreed, the dialog turns to
    // the periodic mode.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class COptionPeriodeEtatStock : public COptionPeriode {
public:
    COptionPeriodeEtatStock() : COptionPeriode(COptionPeriodeEtatStockMensuelle::kTemplate) {}
    int ZeroStock = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The day edits' changes reach the dialog as the monthly page's do.
    LRESULT OnDateChanged(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

class CDlgPrintInventaire : public CPrintDlg {
public:
    // Posted by the monthly page when the user chose the advanced mode.
    static constexpr UINT kMsgAdvancedMode = UINT(WM_USER) + UINT(IDC_ADVANCED_MODE);
    explicit CDlgPrintInventaire(SPrintInventaire* job);
    bool ValidateOptions() override;
    bool IsMonthly() const { return m_monthly; }

protected:
    BOOL OnInitDialog() override;
    LRESULT OnPeriodChanged(WPARAM, LPARAM);
    LRESULT OnAdvancedMode(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void AddOptionPages();
    void SetPeriodDates();
    CPrintDefaultPage& PeriodPage();

    SPrintInventaire* m_inventaire;
    COptionPeriodeEtatStockMensuelle m_monthlyPage;
    COptionPeriodeEtatStock m_periodicPage;
    COptionArticle m_items;
    std::unique_ptr<COptionArticleGenerique> m_generics; // with ranges
    std::unique_ptr<COptionCollection> m_collections;
    COptionFournisseur m_suppliers;
    std::unique_ptr<COptionPrintDepots> m_depots;
    bool m_monthly = true;
};

// Command 20037: the dialog, then the report; false when the dialog was cancelled.
bool PrintEtatDeStock();

// The report's play over the job.
uint32_t ReportEtatStock(tx::report::SReport* context);

} // namespace tx::print::stats
