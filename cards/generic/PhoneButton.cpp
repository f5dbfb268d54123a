/*
 * Answers a click on the button by packing the edit's current text, the cursor position and the
 * parent frame's title into one request for the phone menu.
 */
#include "cards/generic/PhoneButton.h"

#include "platform/ui/Frame.h"
#include "windows/PhoneMenuRequest.h"

#include <QCursor>

namespace tx::cards {

IMPLEMENT_DYNAMIC(CardPhoneEdit, EEditBtn)

void CardPhoneEdit::OnClicked() {
    tx::windows::PhoneMenuRequest request;
    request.window = this;
    request.fromButton = true;
    const QPoint cursor = QCursor::pos();
    request.cursor = CPoint{cursor.x(), cursor.y()};
    request.number = Chaine(GetWindowText().c_str());
    // Outside a frame the request goes out with no party name set.
    if (CFrameWnd* frame = GetParentFrame())
        request.partyName = Chaine(frame->GetWindowText().c_str());
    tx::windows::ShowPhoneMenu(request);
}

} // namespace tx::cards
