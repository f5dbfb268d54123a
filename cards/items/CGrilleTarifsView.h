// The price-grid card: the grid's code and label, whether its prices are rounded excluding or
// including VAT and whether its discounts are percentages or values, above two editable grids,
// the item lines and the family lines. The lines are edited in two working copies loaded when a
// grid is shown and written back, all stored lines of the grid replaced, when it is saved.
#pragma once

#include "cards/parties/GridCodeLookup.h"
#include "cards/parties/ReferenceCard.h"
#include "tables/items/GrillesTarifs.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/EGridMsg.h"

#include <memory>
#include <string>
#include <vector>

class CGrilleTarifsView;

namespace tx::cards::items {

// The handler of one of the card's grids: item lines (kind 0) or family lines (kind 1).
class PriceGridLinesMsg : public EGridMsg {
public:
    PriceGridLinesMsg(CGrilleTarifsView& card, uint8_t kind) : m_card(card), m_kind(kind) {}

    bool IsEditCol(uint32_t column) override;
    void BeforeInsertLine(const unsigned char* previous, const unsigned char* next) override;
    bool BeforeWriteLine() override;
    void AfterWriteLine() override;
    void AfterDeleteLine() override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    // The code column is looked up in the list of items or of families.
    bool HasLookup(uint32_t column) override;
    void OnOpenList(uint32_t column, const Chaine& text) override;
    // The heading's menu: the display properties; the lines' menu: delete the line, take or
    // leave the items' prices, the display properties.
    void OnMenu(int zone, CPoint point) override;

private:
    CGTArtFam& Lines();

    CGrilleTarifsView& m_card;
    uint8_t m_kind;
};

} // namespace tx::cards::items

class CGrilleTarifsView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CGrilleTarifsView)
public:
    enum : uint8_t { kItemLines = 0, kFamilyLines = 1 };
    enum : UINT {
        kExcludingVat = 25582,
        kIncludingVat = 25583,
        kPercentage = 26206,
        kValue = 26121,
        kTakeItemPrices = 20406,
        kKeepOwnPrices = 20407,
        kDeleteItemLine = 20269,
        kDeleteFamilyLine = 20270,
        kItemGridProperties = 20267,
        kFamilyGridProperties = 20268,
    };

    CGrilleTarifsView();
    ~CGrilleTarifsView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override { return CheckCode(); }
    void OnRecordSaved() override;

    EGrid& Grid(uint8_t kind) { return kind == kItemLines ? m_itemGrid : m_familyGrid; }
    CGTArtFam& WorkingLines(uint8_t kind) {
        return kind == kItemLines ? m_itemLines : m_familyLines;
    }
    // The dictionary number of the line field `name`.
    static uint32_t LineVariable(const char* name);
    bool RoundsIncludingVat();
    // The grid's code as the card shows it.
    std::string Code();
    // The card enters edit mode for a change of its lines.
    void TellLinesChanged();
    // The list of items (item lines) or of families (family lines) for the code column,
    // `text` typed in the cell so far.
    void OpenCodeList(uint8_t kind, const Chaine& text);
    // A line for each record at `positions` of the list of `kind`, inserted where the user
    // stands in its grid; records already in the grid are left out.
    void AddLines(uint8_t kind, const std::vector<int32_t>& positions);

protected:
    LRESULT OnPriceGridFieldModified(WPARAM wParam, LPARAM lParam);
    // Several records picked in the list of the code column (their positions, the lookup).
    LRESULT OnCodesChosen(WPARAM wParam, LPARAM lParam);
    void OnRounding(UINT id);
    void OnDiscountKind(UINT id);
    void OnItemPrices(UINT id);
    void OnDeleteLine(UINT id);
    void OnGridProperties(UINT id);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The working copies hold the stored lines of the grid shown.
    void LoadLines();
    void RestrictLines();
    // The discount columns say " (%)" while discounts are percentages.
    void UpdateDiscountTitles();
    // The threshold kind and the VAT code are chosen in lists, the item's price taken or not
    // in a check box, the threshold shown with the decimals of either kind (again after the
    // user chose the grid's columns).
    void SetColumnEditing(uint8_t kind);

    CGTArtFamTemp m_itemLines, m_familyLines;
    tx::cards::items::PriceGridLinesMsg m_itemMsg{*this, kItemLines};
    tx::cards::items::PriceGridLinesMsg m_familyMsg{*this, kFamilyLines};
    EGrid m_itemGrid, m_familyGrid;
    tx::parties::GridCodeLookup m_codeLookups[2];
    // The code of the grid whose lines the working copies hold.
    std::string m_linesCode;
};
