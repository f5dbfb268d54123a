#include "windows/bound/EStatic.h"

#include "windows/CardView.h"

using namespace tx::windows;

IMPLEMENT_DYNAMIC(EStatic, CStatic)

BEGIN_MESSAGE_MAP(EStatic, CStatic)
ON_MESSAGE(kMsgRedisplay, OnRedisplay)
END_MESSAGE_MAP()

void EStatic::ValueInString() {
    if (!IsBound())
        return; // an unbound static keeps whatever it shows
    EControl::ValueInString();
    if (!IsWindow()) {
        SetInitValue();
        return;
    }
    SetWindowText(Decorate(GetText()));
}

LRESULT EStatic::OnRedisplay(WPARAM, LPARAM) {
    ValueInString();
    return 1;
}
