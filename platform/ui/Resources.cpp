// First-use registration of the compiled window resources.
#include "platform/ui/Resources.h"

namespace tx::ui::detail {

void EnsureCompiledResources() {
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterCompiledResources();
}

} // namespace tx::ui::detail
