// What the style pages of the grid property sheet share: a sample text drawn with a line style,
// and the font and colour choices made on a style through the standard dialogs.
#pragma once

#include "lists/grid/GridCtrl.h"

class CWnd;

namespace tx::lists {

// The sample control shows its text in the style's font and colours.
void ShowStyleSample(CWnd& sample, const sLineStyle& style);
// The font dialog on the style's font and text colour; true when both were taken.
bool ChooseStyleFont(sLineStyle& style, CWnd* parent);
// The colour dialog on `color`; true when a colour was taken.
bool ChooseStyleColor(COLORREF& color, CWnd* parent);

} // namespace tx::lists
