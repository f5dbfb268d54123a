/*
 * Keeps one process-wide opener that each installation replaces and every dialog request goes
 * through; installing an empty function makes requests return false again.
 */
#include "windows/controls/LookupDialog.h"

#include <utility>

namespace tx::windows {

namespace {
LookupDialogOpener& Opener() {
    static LookupDialogOpener opener;
    return opener;
}
} // namespace

void SetLookupDialogOpener(LookupDialogOpener opener) {
    Opener() = std::move(opener);
}

bool OpenLookupDialog(GEditCombo& edit, CWnd* parent) {
    if (!Opener())
        return false;
    Opener()(edit, parent);
    return true;
}

} // namespace tx::windows
