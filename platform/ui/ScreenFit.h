// Windows sized to what they show, within the screen they open on.
//
// A dialog built from a template places its controls by hand, so the toolkit cannot work out
// how much room it needs: without help a sheet of such pages opens at the size of its buttons.
// A sheet's pages take their template's size, within ScreenRoom, and a window is grown to its
// content's size, never past the screen's free area, just before it is first shown
// (FitToScreen).
#pragma once

class QSize;
class QWidget;

namespace tx::ui {

// The free area of the screen `near` opens on (the primary screen when unknown).
QSize ScreenRoom(const QWidget* near);
// Grows the window to the size its content and its whole title ask for, within the screen's
// free area.
void FitToScreen(QWidget* window);

} // namespace tx::ui
