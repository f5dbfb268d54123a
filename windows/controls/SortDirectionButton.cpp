#include "windows/controls/SortDirectionButton.h"

void CSortDirectionButton::SetAscending(bool ascending) {
    SetCheck(ascending ? 1 : 0);
    ShowDirection();
}

void CSortDirectionButton::ShowDirection() {
    SetIconId(IsAscending() ? kIconAscending : kIconDescending);
}
