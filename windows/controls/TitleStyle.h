// The large titles of the selection pages and dialogs: extra-bold Arial 20 pixels high, in the
// window-frame colour on the button face.
#pragma once

#include <initializer_list>

class CWnd;

namespace tx::windows {

void StyleTitles(CWnd& dialog, std::initializer_list<unsigned> ids);

} // namespace tx::windows
