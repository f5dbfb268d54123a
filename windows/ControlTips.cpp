#include "windows/ControlTips.h"

#include "platform/ui/Text.h"
#include "platform/ui/Wnd.h"

#include <QWidget>

namespace tx::windows {

void SetItemTip(CWnd& parent, unsigned id, uint32_t text) {
    if (CWnd* item = parent.GetDlgItem(int(id)); item != nullptr && item->GetWidget() != nullptr)
        item->GetWidget()->setToolTip(tx::ui::LoadText(text));
}

void SetItemTips(CWnd& parent, std::initializer_list<ItemTip> tips) {
    for (const ItemTip& tip : tips)
        SetItemTip(parent, tip.id, tip.text);
}

} // namespace tx::windows
