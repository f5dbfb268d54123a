// The command line's own help: `tarlenix --help` (or -h) prints the verbs and what they take,
// `tarlenix --version` the program's version, as a Linux program answers them, and neither
// starts the program.
#pragma once

namespace tx::shell {

// The exit code once the help or the version was printed; -1 when the command line asks
// neither.
int PrintHelpOrVersion(int argc, char** argv);

} // namespace tx::shell
