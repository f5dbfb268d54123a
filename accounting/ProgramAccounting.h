// The accounting transfer's commands: "&QVX Sorbane..." (5755) opens the transfer dialog, the
// other formats offered when Ctrl is held as the command is chosen.
#pragma once

class CWnd;

namespace tx::accounting {

// Runs command `id`; false for a command the transfer does not handle.
bool RunAccountingCommand(unsigned id, CWnd* parent);

} // namespace tx::accounting
