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
    InstallListLayout(*parent, std::move(flags));
}
