// Refusals of the users' dialogs.
#include "users/UserMessages.h"

#include "platform/ui/TaskDialog.h"

namespace tx::users {

void SayRefusal(uint32_t id, const Chaine& argument) {
    Chaine text;
    text.FormatMessageRes(id, argument.c_str());
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

} // namespace tx::users
