/*
 * Reads the bound value and writes its text, passed through Decorate, to the window, both on a
 * direct call and on the redisplay message.
 */
#include "windows/bound/EStatic.h"

#include "windows/CardView.h"

using namespace tx::windows;

IMPLEMENT_DYNAMIC(EStatic, CStatic)

BEGIN_MESSAGE_MAP(EStatic, CStatic)
ON_MESSAGE(kMsgRedisplay, OnRedisplay)
END_MESSAGE_MAP()

void EStatic::ValueInString() {
    if (ReadForDisplay(IsWindow())) // an unbound static keeps whatever it shows
        SetWindowDataText(Decorate(GetText()).c_str());
}

LRESULT EStatic::OnRedisplay(WPARAM, LPARAM) {
    ValueInString();
    return 1;
}
