// "Général" of the item labels: besides the selection, the order and the model, how many
// labels each item gets: its current stock ("&Stock Actuel", the choice the page opens on), a
// fixed number of copies ("&Nombre d'exemplaires :", 1 to 99, its edit greyed otherwise), or
// its packaging quantity ("Colisage", hidden unless a report offers it). The labels may show
// the discounted price of the promotions of a period or of a range of codes, and leave out the
// items outside them, or those in them; these choices are kept under the dialog's title.
#pragma once

#include "env/Date.h"
#include "print/options/LabelEdits.h"
#include "print/options/OptionEtiquettesCli.h"
#include "windows/controls/DateEdits.h"

#include <functional>

// The promotions whose discounted price the item labels show.
struct PromotionsEtiquettes {
    bool used = false;
    // The promotions active on the first or the last day of the period, else those of the codes.
    bool byPeriod = true;
    bool excludeOutside = false, excludeInside = false;
    sDate from, to;
    // The codes from one to the other; an empty first starts at the first promotion.
    Chaine firstCode, lastCode;
};

class COptionEtiquettes : public COptionEtiquettesCli {
    DECLARE_DYNCREATE(COptionEtiquettes)
public:
    static constexpr UINT kTemplate = 4298;
    enum : UINT {
        IDC_STOCK = 25996,
        IDC_FIXED_COPIES = 25997,
        IDC_PACKAGING = 28138,
        IDC_USE_PROMOTIONS = 27578,
        IDC_BY_PERIOD = 25381,
        IDC_BY_CODES = 25532,
        IDC_PROMOTIONS_FROM = 27299,
        IDC_PROMOTIONS_TO = 27300,
        IDC_FIRST_CODE = 26367,
        IDC_LAST_CODE = 26018,
        IDC_EXCLUDE_OUTSIDE = 26540,
        IDC_EXCLUDE_INSIDE = 26541,
    };
    enum class Count { kCopies, kStock, kPackaging };
    COptionEtiquettes();

    Count GetCount() const { return m_count; }
    // Told each count the page takes, from its opening on: the dialog adapts its other pages
    // (the warehouses serve the count by stock only).
    void SetOnCountChosen(std::function<void(Count)> told) { m_onCountChosen = std::move(told); }
    // The promotion choices as the page shows them.
    PromotionsEtiquettes TakePromotions() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnStock() { Choose(Count::kStock); }
    void OnFixedCopies() { Choose(Count::kCopies); }
    void OnPackaging() { Choose(Count::kPackaging); }
    // The count chosen; the copies edit and its spin serve the fixed number only.
    void Choose(Count count);
    void OnUsePromotions();
    void OnByPeriod() { ShowPromotionsBy(true); }
    void OnByCodes() { ShowPromotionsBy(false); }
    // An item cannot be left out both inside and outside the promotions: the other box clears.
    void OnExcludeOutside() { KeepOneExclusion(IDC_EXCLUDE_OUTSIDE, IDC_EXCLUDE_INSIDE); }
    void OnExcludeInside() { KeepOneExclusion(IDC_EXCLUDE_INSIDE, IDC_EXCLUDE_OUTSIDE); }
    void ShowPromotionsBy(bool period);
    void KeepOneExclusion(UINT ticked, UINT other);
    void EnablePromotions(bool enable);
    // The choices kept under the dialog's title, read at opening, written on confirmation.
    void ReadKept();
    LRESULT OnApplyEtiquettes(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    CButton m_stockRadio, m_copiesRadio, m_packagingRadio;
    Count m_count = Count::kStock;
    std::function<void(Count)> m_onCountChosen;
    PromotionsEtiquettes m_promotions;
    CDateEdit m_fromEdit, m_toEdit;
    EEditCodePromo m_firstCode, m_lastCode;
    tx::print::RangeBound m_firstBound, m_lastBound;
};
