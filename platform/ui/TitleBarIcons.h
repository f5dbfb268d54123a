// The title-bar icons of the application's style (minimise, maximise, restore, close, the
// window menu, the dock panes' buttons) loaded once per application and shared by every window,
// instead of read from their files again for each window made.
#pragma once

namespace tx::ui {

// Wraps the application's style, same look, with the shared icons; once per application.
void ShareTitleBarIcons();

} // namespace tx::ui
