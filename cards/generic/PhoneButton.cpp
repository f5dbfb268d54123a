#include "cards/generic/PhoneButton.h"

#include "platform/ui/Frame.h"

#include <utility>

namespace tx::cards {

namespace {
PhoneMenuOpener& Opener() {
    static PhoneMenuOpener opener;
    return opener;
}
} // namespace

void SetPhoneMenuOpener(PhoneMenuOpener opener) {
    Opener() = std::move(opener);
}

IMPLEMENT_DYNAMIC(CardPhoneEdit, EEditBtn)

void CardPhoneEdit::OnClicked() {
    if (!Opener())
        return;
    PhoneRequest request{Chaine(GetWindowText().c_str()), Chaine(), this};
    if (CFrameWnd* frame = GetParentFrame())
        request.name = Chaine(frame->GetWindowText().c_str());
    Opener()(request);
}

} // namespace tx::cards
