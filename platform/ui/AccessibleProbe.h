// What the windows on screen show to assistive technologies, told to the journey tests that
// drive the program from outside: each visible window's title and, through the toolkit's
// accessibility tree, every visible element's role, name, value, place on screen and states.
// It only reads: nothing it answers acts on the program, which the tests drive with the X
// server's keys and clicks alone.
#pragma once

namespace tx::ui {

// Listens on the local socket named by $TARLENIX_SCREEN_PROBE, when it is set: each connection
// that writes a line gets the tree of the windows on screen as one JSON document, then is
// closed. Does nothing without the variable.
void StartAccessibleProbe();

} // namespace tx::ui
