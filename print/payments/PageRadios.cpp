/*
 * Puts the radios named by `ids` into one button group, exclusive by Qt's default and owned by the
 * page's widget; an id without a control, or whose widget is not a button, is passed over.
 */
#include "print/payments/PageRadios.h"

#include "platform/ui/Wnd.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace tx::print {

void GroupPageRadios(CWnd& page, std::initializer_list<int> ids) {
    auto* group = new QButtonGroup(page.GetWidget());
    for (const int id : ids)
        if (CWnd* control = page.GetDlgItem(id))
            if (auto* radio = qobject_cast<QAbstractButton*>(control->GetWidget()))
                group->addButton(radio);
}

} // namespace tx::print
