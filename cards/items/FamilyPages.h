// The pages of the item-family card that edit the family record: its general settings (lookup
// codes, packing, item state and flags, stock valuation, label printing), its taxes (sale VAT
// of each price level, parafiscal tax and its basis, purchase VAT, eco-taxes), the coefficient
// and rounding flag of each price level, and its accounts with their analytic breakdown.
#pragma once

#include "cards/items/AccountEdits.h"
#include "cards/items/FamilyRoundingRows.h"
#include "cards/parties/ClientPage.h"
#include "dictionary/rec/Famille.h"
#include "platform/ui/Controls.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/EGridMsg.h"

#include <array>

class CFamilleView;

namespace tx::cards::items {

// The dictionary number of the family field `name`.
uint32_t FamilyVariable(const char* name);

class FamilyPage : public tx::parties::RecordPage {
public:
    FamilyPage(CFamilleView& card, UINT templateId);

protected:
    tx::rec::Famille Family() const;
    // The page changed the record itself (control `id`): the card enters edit mode.
    void TellCard(UINT id);

    CFamilleView& m_card;
};

class CFamGeneralites : public FamilyPage {
public:
    enum : UINT { kNotStocked = 25376, kTimeBilling = 25726, kState = 26230 };

    explicit CFamGeneralites(CFamilleView& card);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Reload() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;

protected:
    void OnValuation(UINT id);
    void OnLabels(UINT id);
    void OnState();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateTimeBilling();

    CComboBox m_state;
};

class CFamTVATPF : public FamilyPage {
public:
    enum : UINT { kTpf = 27013, kPurchaseVat = 27011, kDeee = 27633, kFurnitureLevy = 27663 };
    static constexpr UINT kSaleVat[5] = {27010, 27012, 27014, 27015, 27016};
    static constexpr UINT kBases[5] = {27006, 25033, 25034, 25035, 25036};

    explicit CFamTVATPF(CFamilleView& card);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Reload() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;

protected:
    void OnBasis(UINT id);
    void OnRateChosen(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // The combo of control `id` and the family byte it chooses.
    struct RateCombo {
        UINT id;
        CComboBox combo;
    };
    std::array<RateCombo, 7> m_rates{};
};

class CFamArrondi;

// The rounding grid's handler: its rows titled by the company's price levels, a typed value
// carried to the family at once, the rounding flags read-only while the family calculates its
// prices including VAT, and the grid's properties on its menu.
class CGridFamArrondiMsg : public EGridMsg {
public:
    explicit CGridFamArrondiMsg(CFamArrondi& page) : m_page(page) {}
    Chaine GetTitleLine(int row) override;
    bool IsEditCol(uint32_t column) override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    void OnMenu(int zone, CPoint point) override;

private:
    CFamArrondi& m_page;
};

class CFamArrondi : public FamilyPage {
public:
    enum : UINT { kTtcFlag = 27578, kCoefficients = 25887, kSalePrices = 25889 };
    enum : UINT { kGridPlace = 25042, kGridMenu = 4466, kProperties = 5584 };
    // The name the grid's columns are kept under.
    static constexpr const char* kLayout = "Grilles/Famille Article/Arrondi";

    explicit CFamArrondi(CFamilleView& card);
    ~CFamArrondi() override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Reload() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    // Whether the page has been shown for the card's records.
    bool WasShown() const { return m_shown; }
    EGrid& Grid() { return m_grid; }
    // The row being edited, written into its level of the family: the card enters edit mode.
    void StoreRow(uint32_t column);
    bool CalculatesIncludingVat() const;
    // The grid's columns are kept for the next card.
    void SaveLayout();

protected:
    void OnRecompute(UINT id);
    void OnProperties();
    DECLARE_MESSAGE_MAP()

private:
    // The two columns titled, the flags drawn as check boxes, once the stored layout is shown.
    void SetUpColumns();
    void OnTtcFlag();

    FamilyRoundingRows m_rows;
    CGridFamArrondiMsg m_msg;
    EGrid m_grid;
    bool m_shown = false;
};

class CFamComptes : public FamilyPage {
public:
    enum : UINT { kSales = 27001, kPurchases = 27003, kByPost = 25609, kByGrid = 25613 };

    explicit CFamComptes(CFamilleView& card);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Reload() override;
    bool ShowsPurchases() const { return m_purchases; }
    // Whether the breakdown controls can be used: the accounting link is on and the analytic
    // transfer goes by item family.
    static bool AnalyticAvailable();

protected:
    void OnSide(UINT id);
    void OnMode(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void BindSide(bool purchases);
    void UpdateBreakdown();

    AccountEditRow m_accounts;
    std::array<EEditPostes, 3> m_posts;
    std::array<EEditGrilles, 3> m_grids;
    // The filter of each axis's grids lookup.
    std::array<std::array<unsigned char, 4>, 3> m_axisGrids{};
    bool m_purchases = false;
};

} // namespace tx::cards::items
