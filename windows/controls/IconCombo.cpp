/*
 * Sets icons on the Qt combo box under the control, at the index the base class returned, and
 * measures the entries on request to size the dropped list.
 */
#include "windows/controls/IconCombo.h"

#include "platform/ui/Icons.h"
#include "platform/ui/SystemMetrics.h"

#include <QComboBox>

#include <algorithm>

IMPLEMENT_DYNAMIC(CIconCombo, CComboBox)

int CIconCombo::AddString(const char* text, UINT icon) {
    const int index = CComboBox::AddString(text);
    if (index < 0)
        return index;
    if (auto* combo = qobject_cast<QComboBox*>(GetWidget()))
        combo->setItemIcon(index, tx::ui::ImageResource(icon));
    return index;
}

void CIconCombo::FitDroppedWidth() {
    // Stays 0 for an empty list, whose width is then the edges and the scroll bar alone.
    int widest = 0;
    for (int i = 0; i < GetCount(); ++i)
        widest = std::max(widest, GetTextWidth(GetLBText(i).c_str()));
    SetDroppedWidth(widest + 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL));
}
