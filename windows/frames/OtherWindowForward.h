// Windows kept to one of a kind: a second request brings the open one forward instead.
#pragma once

class CDocument;

namespace tx::windows {

// Activates the window of another open document of `doc`'s template; false when there is none.
bool BringOtherWindowForward(CDocument& doc);

} // namespace tx::windows
