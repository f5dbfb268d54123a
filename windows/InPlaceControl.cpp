#include "windows/InPlaceControl.h"

#include "platform/ui/Wnd.h"

#include <QRect>
#include <QWidget>

namespace tx::windows {

void CreateInPlaceOf(CWnd& control, CWnd& dialog, unsigned id, bool keepText) {
    CWnd* place = dialog.GetDlgItem(int(id));
    const QRect r = place != nullptr ? place->GetWidget()->geometry() : QRect(7, 7, 150, 150);
    const std::string text = place != nullptr && keepText ? place->GetWindowText() : std::string();
    if (place != nullptr) {
        place->ShowWindow(SW_HIDE);
        place->SetDlgCtrlID(0);
    }
    control.Create(nullptr, text.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                   CRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, &dialog, id);
}

} // namespace tx::windows
