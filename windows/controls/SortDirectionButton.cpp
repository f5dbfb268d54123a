#include "windows/controls/SortDirectionButton.h"

#include <QAbstractButton>

void CSortDirectionButton::SetAscending(bool ascending) {
    SetCheck(ascending ? 1 : 0);
    ShowDirection();
}

void CSortDirectionButton::ShowDirection() {
    SetIconId(IsAscending() ? kIconAscending : kIconDescending);
    // The box was laid out for its caption alone: it widens to the right for the arrow.
    if (auto* box = qobject_cast<QAbstractButton*>(GetWidget()))
        if (box->width() < box->sizeHint().width())
            box->resize(box->sizeHint().width(), box->height());
}
