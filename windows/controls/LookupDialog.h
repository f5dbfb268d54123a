// The program's lookup dialog for a lookup edit, opened modally by the windows that do not
// host a list of their own (search panels, reference edits over a table of their own). The
// dialog belongs to the lists library, which installs the opener when the program starts.
#pragma once

#include <functional>

class CWnd;
class GEditCombo;

namespace tx::windows {

using LookupDialogOpener = std::function<void(GEditCombo& edit, CWnd* parent)>;

void SetLookupDialogOpener(LookupDialogOpener opener);
// Runs the dialog for `edit`; false when no opener is installed.
bool OpenLookupDialog(GEditCombo& edit, CWnd* parent);

} // namespace tx::windows
