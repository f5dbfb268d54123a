// The card of a promotion: its code and label, its period and its discount (a percentage or a
// value), above three editable grids of what it reaches, each line with its own discount: items,
// item families and, where the dossier has ranges, master items. The lines are edited in working
// copies loaded when a promotion is shown and written back, replacing the stored ones, once the
// promotion is saved.
#pragma once

#include "cards/parties/GridCodeLookup.h"
#include "cards/parties/ReferenceCard.h"
#include "tables/items/PromosRemises.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/EGridMsg.h"

#include <string>
#include <vector>

class CPromoView;

namespace tx::cards::commerce {

// The handler of one of the promotion's grids (items, families or master items).
class PromoLinesMsg : public EGridMsg {
public:
    PromoLinesMsg(CPromoView& card, uint8_t kind) : m_card(card), m_kind(kind) {}

    void BeforeInsertLine(const unsigned char* previous, const unsigned char* next) override;
    // An empty code is refused without a word; a code not in its table with the kind's message.
    bool BeforeWriteLine() override;
    void AfterWriteLine() override;
    void AfterDeleteLine() override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    // The code column is looked up in the list of the kind's table.
    bool HasLookup(uint32_t column) override;
    void OnOpenList(uint32_t column, const Chaine& text) override;
    // The heading's menu: the display properties; the lines' menu: delete, apply the
    // promotion's discount to every line, the display properties.
    void OnMenu(int zone, CPoint point) override;

private:
    CPromoView& m_card;
    uint8_t m_kind;
};

} // namespace tx::cards::commerce

class CPromoView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CPromoView)
public:
    enum : uint8_t { kItemLines = 0, kFamilyLines = 1, kMasterLines = 2 };
    static constexpr uint8_t kKinds = 3;
    enum : UINT {
        kPercentage = 26206,
        kValue = 26121,
        kDiscount = 26209,
        kPercentSign = 26214,
        kApplyToAll = 20409,
        kDeleteItemLine = 20193,
        kDeleteFamilyLine = 20194,
        kDeleteMasterLine = 20460,
        kItemGridProperties = 20195,
        kFamilyGridProperties = 6431,
        kMasterGridProperties = 20459,
    };

    CPromoView();
    ~CPromoView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;
    void OnRecordSaved() override;

    EGrid& Grid(uint8_t kind) { return m_grids[kind]; }
    CPromItemTemp& WorkingLines(uint8_t kind) { return m_lines[kind]; }
    // The dictionary number of the line field `name`.
    static uint32_t LineVariable(const char* name);
    // The table whose codes the lines of `kind` name.
    static uint32_t CodeTable(uint8_t kind);
    std::string Code();
    // Whether the dossier has ranges, and so master-item lines.
    bool HasMasterLines() const { return m_masters; }
    // The card enters edit mode for a change of its lines.
    void TellLinesChanged();
    void OpenCodeList(uint8_t kind, const Chaine& text);
    // A line for each record at `positions` of the list of `kind`, inserted where the user
    // stands in its grid.
    void AddLines(uint8_t kind, const std::vector<int32_t>& positions);
    // Every line of the three lists takes the promotion's discount.
    void OnApplyToAll();
    bool CanApplyToAll();

protected:
    LRESULT OnPromoFieldModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnCodesChosen(WPARAM wParam, LPARAM lParam);
    void OnDiscountKind(UINT id);
    void OnDeleteLine(UINT id);
    void OnGridProperties(UINT id);
    void OnUpdateApplyToAll(CCmdUI* pCmdUI);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void LoadLines();
    void RestrictLines();
    // The radios, the "%" sign, the discount's decimals and the line discount's titles follow
    // the promotion's kind.
    void ShowKind();
    // The three groups share the width: items to 30%, families to 60%, master items the rest.
    void PlaceGrids();

    CPromItemTemp m_lines[kKinds];
    tx::cards::commerce::PromoLinesMsg m_msgs[kKinds] = {
        {*this, kItemLines}, {*this, kFamilyLines}, {*this, kMasterLines}};
    EGrid m_grids[kKinds];
    tx::parties::GridCodeLookup m_codeLookups[kKinds];
    tx::parties::PageEdit* m_discount = nullptr;
    bool m_masters = false;
    // The code of the promotion whose lines the working copies hold.
    std::string m_linesCode;
};
