// The command line's help and version (see Usage.h).
#include "shell/Usage.h"

#include "shell/Version.h"

#include <cstdio>
#include <cstring>

namespace tx::shell {

namespace {

// One literal printed as it stands, not as a format, so a percent sign in it needs no doubling.
// The verbs themselves are run elsewhere: a change to their arguments must be repeated here by
// hand.
constexpr const char* kHelp =
    "Usage: tarlenix [<dossier file>]\n"
    "       tarlenix create <folder> <name>\n"
    "       tarlenix open <dossier file>\n"
    "       tarlenix copy-dossier <from> <to>\n"
    "       tarlenix --help | --version\n"
    "\n"
    "Without a command, the program opens its main window on the dossier file given (a .tdf),\n"
    "else on the last dossier opened (none while Shift is held); its first start makes a\n"
    "demonstration dossier in $XDG_DATA_HOME/tarlenix (~/.local/share/tarlenix).\n"
    "\n"
    "Commands (they open no window and print what they did):\n"
    "  create <folder> <name>    make a new dossier <name>.tdf in <folder> (made when missing),\n"
    "                            with the program's reference data, and open it once\n"
    "  open <dossier file>       open a dossier, upgrading it when an earlier version made it,\n"
    "                            and print its company and the tables opened\n"
    "  copy-dossier <from> <to>  copy a dossier's tables and saved filters between two\n"
    "                            storages, and check the copy: a data folder (the KRWZ.0 beside\n"
    "                            the dossier file) or a server schema pgsql:<service>/<schema>\n"
    "  --help, -h                print this help\n"
    "  --version                 print the program's version\n"
    "\n"
    "Without a display the program runs off-screen once: it runs the menu command\n"
    "$TARLENIX_COMMAND when one is given, writes a picture of its main window to\n"
    "$TARLENIX_PICTURE (else tarlenix.png) and prints what it opened.\n";

// The whole word must match, case included: "--Help" and "--helpme" are not "--help".
bool Is(const char* argument, const char* word) {
    return std::strcmp(argument, word) == 0;
}

} // namespace

int PrintHelpOrVersion(int argc, char** argv) {
    // The option counts only when it is alone: "tarlenix --help open" gives -1, and the caller
    // treats the line like any other.
    if (argc != 2)
        return -1;
    if (Is(argv[1], "--help") || Is(argv[1], "-h")) {
        // The help was asked for, so it goes to the standard output, where it can be piped to a
        // pager.
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (Is(argv[1], "--version")) {
        std::printf("tarlenix %s\n", kVersion);
        return 0;
    }
    // A single argument that is neither option, such as a dossier file, ends here.
    return -1;
}

} // namespace tx::shell
