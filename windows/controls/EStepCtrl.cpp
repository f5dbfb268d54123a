// The list of a run's steps (see EStepCtrl.h).
#include "windows/controls/EStepCtrl.h"

#include <QApplication>
#include <QListWidget>
#include <QStyle>

IMPLEMENT_DYNAMIC(EStepCtrl, CListBox)

void EStepCtrl::SetSteps(const std::vector<Chaine>& labels) {
    // Clearing the list and m_current together matters: a current index left from the old steps
    // could point past the end of a shorter list.
    ResetContent();
    // The states are sized before the loop because Show writes m_states[index] without checking
    // the range.
    m_states.assign(labels.size(), State::Waiting);
    m_current = -1;
    for (size_t i = 0; i < labels.size(); ++i) {
        AddString(labels[i].c_str());
        Show(int(i), State::Waiting);
    }
}

void EStepCtrl::SetCurrent(const Chaine& label) {
    for (int i = 0; i < GetCount(); ++i)
        if (Chaine(GetText(i).c_str()) == label) {
            // A line is taken over only while it is still Current. Naming the line already in hand
            // just shows it again, a repeated label picks its first line, and a label found
            // nowhere changes nothing.
            if (m_current >= 0 && m_current != i && m_states[size_t(m_current)] == State::Current)
                Show(m_current, State::Waiting);
            m_current = i;
            Show(i, State::Current);
            SetCurSel(i);
            return;
        }
}

void EStepCtrl::Step() {
    if (m_current < 0)
        return;
    Show(m_current, State::Done);
    // With no line in hand, a second Step does nothing and the next SetCurrent leaves this tick
    // alone.
    m_current = -1;
}

EStepCtrl::State EStepCtrl::GetState(int index) const {
    return index >= 0 && size_t(index) < m_states.size() ? m_states[size_t(index)] : State::Waiting;
}

void EStepCtrl::Show(int index, State state) {
    // The state is recorded before the widget is looked up, so GetState answers correctly even
    // when there is no line to draw.
    m_states[size_t(index)] = state;
    auto* list = qobject_cast<QListWidget*>(GetWidget());
    QListWidgetItem* item = list != nullptr ? list->item(index) : nullptr;
    if (item == nullptr)
        return;
    QStyle* style = QApplication::style();
    // A waiting line keeps an empty picture, so that every label starts at the same place.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    item->setIcon(state == State::Done      ? style->standardIcon(QStyle::SP_DialogApplyButton)
                  : state == State::Current ? style->standardIcon(QStyle::SP_ArrowRight)
                                            : QIcon(blank));
    QFont font = item->font();
    font.setBold(state == State::Current);
    item->setFont(font);
}
