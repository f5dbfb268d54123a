/*
 * Turns off Qt's automatic exclusivity for all radio buttons below a window, nested ones included.
 */
#include "doclists/periodic/PeriodicControls.h"

#include <QRadioButton>
#include <QWidget>

namespace tx::doclists::periodic {

void UngroupRadios(CWnd& parent) {
    if (QWidget* widget = parent.GetWidget())
        for (QRadioButton* radio : widget->findChildren<QRadioButton*>())
            radio->setAutoExclusive(false);
}

} // namespace tx::doclists::periodic
