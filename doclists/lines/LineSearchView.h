// The line search window: the article lines of one document kind at a time (a row of twelve
// kind tabs), across all documents of that kind, over the lines table's indexes; the search
// pane of its frame chooses the order and narrows it (period, item code beginning, document
// prefix and number). Enter or double click opens the document of the selected line; the
// print (57607) prints the lines found or the selected ones. There is one line search window:
// asking for it again brings it forward on the kind asked for.
#pragma once

#include "doclists/lines/COpenLigne.h"
#include "doclists/lines/LineSearch.h"
#include "lists/browse/BrowseView.h"

#include <memory>
#include <vector>

class CLigSearchPanel;

class CRechercheLigPiecesView : public CBrowseView {
    DECLARE_DYNCREATE(CRechercheLigPiecesView)
public:
    // "Nouveau Filtre..." of the grid's menu: the saved filters, under the right of 6200.
    static constexpr UINT kNewLinesFilter = 6201;

    CRechercheLigPiecesView();
    ~CRechercheLigPiecesView() override;

    uint8_t GetKind() const { return m_kind; }
    COpenLigne& Table() { return *m_table; }
    // Shows the lines of `kind`, its tab selected; a kind without a tab changes nothing.
    void SelectKindTab(uint8_t kind);
    // Reads the panel again and shows the lines from the first one.
    void Refresh();

    void OnInitialUpdate() override;
    // A heading clicked: the pane's group that searches on the field is opened and the lines
    // shown in its order; a field no group offers sorts as in any list.
    bool SortByVariable(uint32_t id) override;

protected:
    std::unique_ptr<CBrowseGridMethod> CreateMethod() override;
    // 57607: the found lines, or the selected ones, to the print.
    void PrintSelection(uint32_t tableId, const std::vector<int32_t>& positions) override;
    // 2125: a tab, the period, the item code, the number or the open group changed.
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowPickedTab(WPARAM wParam, LPARAM lParam);
    void OnOpenLine();
    void OnUpdateOpenLine(CCmdUI* pCmdUI);
    // 6200, 6201: the saved filters of the lines, then the choice of the pane applied again.
    void OnSavedFilters();
    void OnUpdateSavedFilters(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()

private:
    CLigSearchPanel* Panel() const;
    void FillKindTabs();
    // The panel's values and order into the controller, the lines shown from the first one.
    void ApplySearch();
    // The saved filter chosen in the pane becomes the lines' condition; the lines shown again.
    void ApplySavedFilter();

    uint8_t m_kind;
    tx::doclists::LineSearch m_search;
    std::unique_ptr<COpenLigne> m_table;
    // The changes the panel sends while it is being set up do not search.
    bool m_armed = false;
};
