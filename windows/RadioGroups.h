// Radio buttons of a form that make one choice: they exclude one another whatever else the form
// holds beside them, and the program may still clear them all (a choice that does not apply).
#pragma once

#include "platform/ui/UiTypes.h"

#include <initializer_list>

class CWnd;

namespace tx::windows {

void GroupRadios(CWnd& form, std::initializer_list<UINT> ids);
// Checks or clears radio `id` of `form` without touching the others of its group.
void SetRadioCheck(CWnd& form, UINT id, bool checked);

} // namespace tx::windows
