/*
 * Moves the listed radio buttons of a window into one new button group, whose exclusivity then
 * replaces the one they had through their shared parent; without a window nothing happens.
 */
#include "platform/ui/RadioGroup.h"

#include "platform/ui/Wnd.h"

#include <QButtonGroup>
#include <QRadioButton>

void GroupRadioButtons(CWnd& parent, std::initializer_list<unsigned> ids) {
    QWidget* window = parent.GetWidget();
    if (window == nullptr)
        return;
    // Parented to the window: the group goes with it.
    auto* group = new QButtonGroup(window);
    for (const unsigned id : ids) {
        CWnd* control = parent.GetDlgItem(int(id));
        if (auto* radio =
                control != nullptr ? qobject_cast<QRadioButton*>(control->GetWidget()) : nullptr)
            group->addButton(radio);
    }
}
