/*
 * Paints a progress notice by hand before running the blocking load, then drops it when the
 * function returns.
 */
#include "shell/app/ChargerModeles.h"

#include <QWidget>

void CChargerModeles::Pendant(CWnd* main, const Chaine& title, const std::function<void()>& load) {
    CChargerModeles notice;
    if (main != nullptr && notice.Create(main)) {
        notice.SetCaption(title.c_str());
        notice.GetWidget()->show();
        notice.GetWidget()->repaint();
    }
    load();
}
