// A control of the program made where a dialog template placed a plain one: the program's
// controls (bound edits, lists, grids) connect to their widget when they create it, so a window
// makes them over the template's place-holder rather than adopting it.
#pragma once

class CWnd;

namespace tx::windows {

// Makes `control` in place of the dialog's place-holder `id` (which stays, hidden, without id),
// with that id; with `keepText`, with the place-holder's text (a check box's caption).
void CreateInPlaceOf(CWnd& control, CWnd& dialog, unsigned id, bool keepText = false);
// The same, with `control` at the place-holder's turn in the keyboard's order: the template lays
// the dialog out, and a control made after it would otherwise come last.
void CreateInPlaceAtItsTurn(CWnd& control, CWnd& dialog, unsigned id, bool keepText = false);

} // namespace tx::windows
