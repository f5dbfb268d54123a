/*
 * Turns four radios, tested in a fixed order, into one mode number and greys the control groups to
 * match: modes 2 and 3 leave just the minimal days usable, mode 4 just the thresholds.
 */
#include "windows/controls/NiveauRelanceRadios.h"

#include "platform/ui/Controls.h"

namespace tx::windows {

int32_t AppliqueModeRelance(const NiveauRelanceRadios& r) {
    int32_t mode = 2;
    if (r.indique.GetCheck())
        mode = 1;
    else if (r.ficheClient.GetCheck())
        mode = 3;
    else if (r.joursDepasse.GetCheck())
        mode = 4;
    else
        r.increment.SetCheck(1);
    for (CWnd* control : r.niveau)
        control->EnableWindow(mode == 1);
    for (CWnd* control : r.seuils)
        control->EnableWindow(mode == 4);
    for (CWnd* control : r.joursMin)
        control->EnableWindow(mode != 4);
    return mode;
}

} // namespace tx::windows
