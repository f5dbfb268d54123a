// Page "Styles conditionnels" of the grid property sheet: a style for the rows that meet a
// saved filter of the grid's table. The filters are listed by priority (those with a highlight
// first, by order, then the others), each one's highlight enabled or not, with its font and
// colours; the list order, changed by dragging or the list's move buttons, is the priority.
// On OK, when something changed, the enabled highlights replace the saved ones, in list order.
#pragma once

#include "lists/grid/GridCtrl.h"
#include "platform/ui/PropertySheet.h"
#include "windows/controls/DragListBox.h"

#include <map>
#include <vector>

class CGridSettings;

class CGridPropertyHighlights : public CPropertyPage {
public:
    static constexpr UINT kTemplate = 4783;
    enum : UINT {
        IDC_HIGHLIGHT_LIST = 28157,
        IDC_HIGHLIGHT_ENABLED = 28149,
        IDC_HIGHLIGHT_FONT = 25044,
        IDC_HIGHLIGHT_TEXT = 25043,
        IDC_HIGHLIGHT_BACK = 25046,
        IDC_HIGHLIGHT_SAMPLE = 25045,
        IDC_HIGHLIGHT_EDIT_FILTERS = 28150,
    };

    CGridPropertyHighlights(CGridCtrl& ctrl, CGridSettings& settings);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    // The filter ids in list order.
    const std::vector<int32_t>& GetOrder() const { return m_order; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelectFilter();
    void OnEnable();
    void OnFont();
    void OnTextColor();
    void OnBackColor();
    // "Modifier les filtres": the filter list of the table, then the list and the grid's
    // conditions read again.
    void OnEditFilters();
    LRESULT OnItemMoved(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The filters listed again: with a highlight first, by order, then the others.
    void FillList();
    // The list's order read back after the user moved an entry.
    void ReadOrder();
    // The highlight of the selected filter, made (disabled) when it has none; null without one.
    sHighlightStyle* Selected();
    void ShowSelected();
    void Changed();

    CGridCtrl& m_ctrl;
    CGridSettings& m_settings;
    std::map<int32_t, sHighlightStyle> m_highlights; // by filter id
    std::map<int32_t, Chaine> m_names;
    std::vector<int32_t> m_order;
    GDragListBox m_list;
    CButton m_enabled;
    CStatic m_sample;
};
