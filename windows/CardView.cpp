// Finding the card view above a page or sheet.
#include "windows/CardView.h"

#include "platform/ui/Wnd.h"

namespace tx::windows {

CWnd* CardViewAbove(const CWnd* wnd, int levels) {
    const CWnd* w = wnd;
    for (int i = 0; i < levels && w; ++i)
        w = w->GetParent();
    if (!w)
        return nullptr;
    const CRuntimeClass* cardView = CRuntimeClass::FromName("CFichiersView");
    return cardView && w->IsKindOf(cardView) ? const_cast<CWnd*>(w) : nullptr;
}

} // namespace tx::windows
