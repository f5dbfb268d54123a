#include "windows/RadioGroups.h"

#include "platform/ui/Wnd.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace tx::windows {

namespace {
QAbstractButton* RadioOfForm(CWnd& form, UINT id) {
    CWnd* control = form.GetDlgItem(int(id));
    return control != nullptr ? qobject_cast<QAbstractButton*>(control->GetWidget()) : nullptr;
}
} // namespace

void GroupRadios(CWnd& form, std::initializer_list<UINT> ids) {
    auto* group = new QButtonGroup(form.GetWidget());
    for (const UINT id : ids)
        if (QAbstractButton* radio = RadioOfForm(form, id))
            group->addButton(radio);
}

void SetRadioCheck(CWnd& form, UINT id, bool checked) {
    QAbstractButton* radio = RadioOfForm(form, id);
    if (radio == nullptr)
        return;
    // An exclusive group keeps one button checked: it is lifted for the change.
    QButtonGroup* group = radio->group();
    const bool autoExclusive = radio->autoExclusive();
    if (group != nullptr)
        group->setExclusive(false);
    radio->setAutoExclusive(false);
    radio->setChecked(checked);
    radio->setAutoExclusive(autoExclusive);
    if (group != nullptr)
        group->setExclusive(true);
}

} // namespace tx::windows
