// The "Ordre croissant" box of the lists, consultations and print options: ticked for ascending
// order, it shows the ascending arrow, else the descending one.
#pragma once

#include "platform/ui/Controls.h"

class CSortDirectionButton : public CIconButton {
public:
    enum : UINT { kIconDescending = 4712, kIconAscending = 4713 };

    void SetAscending(bool ascending);
    bool IsAscending() const { return GetCheck() != 0; }
    // Shows the arrow of the box's state, once the user has ticked or cleared it.
    void ShowDirection();
};
