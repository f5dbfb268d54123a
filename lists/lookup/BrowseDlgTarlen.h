// The lookup dialog of the program's tables: the list's controller is the one of its table
// (restricted by party, kind, country...), with the label of its another combo for the
// parties (their classification) and for the departments and towns (their country). A field
// restricts the list to what it may take (an address or contact field to its party). Price
// grids, workstations and journal codes offer no saved filters. When the list has tabs (items
// and master items), picking one shows that table's list in the same dialog.
#pragma once

#include "lists/lookup/BrowseDlg.h"

#include <cstdint>
#include <vector>

class CBrowseDlgTarlen : public CBrowseDlg {
    DECLARE_DYNAMIC(CBrowseDlgTarlen)
public:
    CBrowseDlgTarlen(uint32_t table, CWnd* parent);
    CBrowseDlgTarlen(GEditCombo* field, CWnd* parent);
    ~CBrowseDlgTarlen() override;

    BOOL OnInitDialog() override;

protected:
    std::unique_ptr<CBrowseGridMethod> MakeMethod() override;
    void InitGridMethod(bool saveLayout) override;
    void OnTableChanged() override;
    // The switch waits for the tab strip's own handling to end (2375).
    void OnTabChanging(UINT controlId, int previousTab) override;
    LRESULT OnRebuildTab(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // A list restricted to one party: the sort choices again without the orders searching the
    // variable named `excluded`, the list in its saved order, then sorted by `sortVariable`
    // (0: none).
    void RestrictSortChoices(const char* excluded, uint32_t sortVariable);
    // The listed table's variable of that name, 0 when it has none.
    uint32_t VariableId(const char* name) const;
    void AdaptToParty();
    // Empties the search again, positioned on the field's text, in the order now chosen.
    void ClearSearchAgain();
};
