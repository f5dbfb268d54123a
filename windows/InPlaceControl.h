// Controls made by code in place of a dialog template's place-holder.
#pragma once

class CWnd;

namespace tx::windows {

// Makes `control` in place of the dialog's place-holder `id` (which stays, hidden, without id),
// with that id.
void CreateInPlaceOf(CWnd& control, CWnd& dialog, unsigned id);

} // namespace tx::windows
