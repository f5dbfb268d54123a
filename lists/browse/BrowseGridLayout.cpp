// The layout of a list's controls around its grid: tabs, filter, search box (or none when the
// window searches elsewhere).
#include "lists/browse/BrowseGridMethod.h"
#include "lists/browse/ListLayout.h"

#include "platform/ui/Dialog.h"

void CBrowseGridMethod::LayoutControls(CWnd* parent, UINT searchControlId) {
    if (parent == nullptr)
        return;
    ListLayoutInput flags;
    flags.dialog = dynamic_cast<CDialog*>(parent) != nullptr;
    flags.tabs = m_tabs;
    flags.filter = m_filters;
    flags.another = IsAnother();
    flags.searchId = searchControlId;
    // A window without a search box of its own searches elsewhere: no row above the grid.
    flags.topRow = searchControlId != 0;
    InstallListLayout(*parent, std::move(flags));
}
