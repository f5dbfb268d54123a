// The program's style: the application's own style (same look) with two changes. Its title-bar
// icons (minimise, maximise, restore, close, the window menu, the dock panes' buttons) are
// loaded once per application and shared by every window, instead of read from their files
// again for each window made. Its scroll bars draw their thumb darker than the track it slides
// in, so that the thumb of a long list is not taken for the track and the track for the thumb.
#pragma once

namespace tx::ui {

// Wraps the application's style in the program's; once per application.
void InstallProgramStyle();

} // namespace tx::ui
