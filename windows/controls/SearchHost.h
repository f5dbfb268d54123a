// What the search edits of a list window, a lookup dialog or a search panel ask of the window
// that holds them: which of the three it is, the window that takes the moving keys (the list,
// or the view the panel searches), choosing the current record and closing. A search edit in
// any other window leaves those keys alone.
#pragma once

#include "platform/ui/Wnd.h"

namespace tx::windows {

// Messages and commands the search edits send.
enum : unsigned {
    kMsgRunSearch = 2127,     // to the host: run the search of the typed value
    kMsgTakeFocusBack = 2366, // to a searched view: take the focus back
    kCmdOpenRecord = 5581,    // "Modification": open the selected record
    kCmdNewRecord = 5582,     // "Nouveau (Insert)": create a record
};

} // namespace tx::windows

class ISearchEditHost {
public:
    enum Kind { kListView, kLookupDialog, kSearchPanel };

    virtual ~ISearchEditHost() = default;
    virtual Kind GetSearchHostKind() const = 0;
    // The window that receives Page Up, Page Down, Up and Down typed in a search edit: the
    // list control, or the view a search panel searches.
    virtual CWnd* GetSearchKeyTarget() = 0;
    // Enter: a list view chooses its selection, a lookup dialog gives the focus to its list
    // and posts itself IDOK, a search panel has its view open the selected record.
    virtual void ChooseFromSearch() = 0;
    // Escape: a list view closes, a lookup dialog posts itself WM_CLOSE, a search panel closes
    // the window of its view.
    virtual void CloseFromSearch() = 0;
};

// A row of a search panel that holds a control: shown or hidden in place of the control.
class ISearchPanelItem {
public:
    virtual ~ISearchPanelItem() = default;
    virtual void SetItemVisible(bool visible) = 0;
    virtual bool IsItemVisible() const = 0;
};

// The host `wnd` is, when it is one.
inline ISearchEditHost* SearchHostOf(CWnd* wnd) {
    return dynamic_cast<ISearchEditHost*>(wnd);
}

// The common keys of a search edit: the host's window takes the focus, then Enter chooses,
// Escape closes and Page Up, Page Down, Up and Down go to the host's key target. False (nothing
// done) for any other key.
bool RouteSearchKey(CWnd& hostWnd, ISearchEditHost& host, UINT key);
