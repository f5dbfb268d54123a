// Restricted operations: maintenance commands that undo work already done (unpointing every
// payment, unblocking a remittance...) ask, by the operation's name, whether the current user may
// enter them. The application installs the check; without one nothing is granted. A refusal is
// told to the user here, so callers only act on a granted answer.
#pragma once

#include <functional>

namespace tx::ui {

using RestrictedAccessCheck = std::function<bool(const char* operation)>;
void SetRestrictedAccessCheck(RestrictedAccessCheck check);

bool CanEnterRestrictedAccess(const char* operation);

} // namespace tx::ui
