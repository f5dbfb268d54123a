// The check of restricted operations and the refusal told to the user.
#include "platform/ui/RestrictedAccess.h"

#include "core/ResourceText.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"

namespace tx::ui {

namespace {
RestrictedAccessCheck& Check() {
    static RestrictedAccessCheck check;
    return check;
}
} // namespace

void SetRestrictedAccessCheck(RestrictedAccessCheck check) {
    Check() = std::move(check);
}

bool CanEnterRestrictedAccess(const char* operation) {
    if (Check() && Check()(operation))
        return true;
    AfxMessageBox(tx::core::ResourceText(tx::res::ids::kAccesInterdit).c_str(),
                  MB_OK | MB_ICONERROR);
    return false;
}

} // namespace tx::ui
