// The stock availability print ("Disponibilité du stock"): for every stocked item, its stock over
// the twelve months that end with an expected delivery date, then the open customer-order and
// supplier-order lines due by that date, each with the quantity that stays available after it
// (the stock less what customers await, plus what suppliers will deliver), and the item's order
// totals; for the whole firm or warehouse by warehouse, the items grouped under their generic
// item when the order is the item code.
#pragma once

#include "platform/engine/EDate.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/RangePrintTable.h"
#include "print/options/RangeValuesPages.h"
#include "print/options/SelectionPages.h"
#include "windows/controls/DateEdits.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tx::print::stats {

class SPrintDispoStock : public SPrintOption {
public:
    SPrintDispoStock();

    // The options record as the models read it ("Articles!Dispo"): the expected delivery date,
    // the item bounds, then the quantities of the item or order line being printed.
    std::vector<unsigned char> Record;
    EDate Delivery;
    CItemRangeTable Items;
    bool DepotMode = false;
    Chaine DepotFrom, DepotTo;
};

// "Général": the expected delivery date (kept as the report's "Date Fin"), the order and the
// model.
class COptionStockDispo : public CPrintDefaultPage {
public:
    static constexpr UINT kTemplate = 4330;
    enum : UINT { IDC_DELIVERY = 25267 };
    COptionStockDispo() : CPrintDefaultPage(kTemplate) {}
    // Binds the date edit to `date`, which takes the date kept under `keyName` (today without
    // one). Called once the page exists.
    void SetDate(sDate* date, const Chaine& keyName);
    // Keeps the date under the key for the next print.
    void SaveDate() const;

protected:
    BOOL OnInitDialog() override;

private:
    CDateEdit m_dateEdit;
    sDate* m_date = nullptr;
    Chaine m_dateKey;
};

class CPrintDisponibiliteStock : public CPrintDlg {
public:
    explicit CPrintDisponibiliteStock(SPrintDispoStock* job);
    bool ValidateOptions() override;

protected:
    BOOL OnInitDialog() override;

private:
    SPrintDispoStock* m_dispo;
    COptionStockDispo m_general;
    COptionArticle m_items;
    std::unique_ptr<COptionArticleGenerique> m_generics; // in a dossier with ranges
    std::unique_ptr<COptionPrintDepots> m_depots;
};

// Command 20084: the dialog, then the report; false when the dialog was cancelled.
bool PrintDisponibilite();

// The report's play over the job.
uint32_t ReportDispoStock(tx::report::SReport* context);

} // namespace tx::print::stats
