// The one WindowAppState of the process.
#include "windows/WindowAppState.h"

namespace tx::windows {

WindowAppState& GetWindowAppState() {
    static WindowAppState state;
    return state;
}

} // namespace tx::windows
