// The agenda window's weekly tasks: a tree of this week's appointments and tasks, one branch
// per agenda shown, one sub-branch per day, one leaf per event ("start : title"); today's day
// is opened. A week without events shows "Aucune tâche".
#pragma once

#include <QDate>
#include <QTreeWidget>

namespace tx::crm {

class CCalendarTreeTasks : public QTreeWidget {
public:
    enum Image : int { kUserImage = 0, kDayImage = 1, kEventImage = 2 };
    explicit CCalendarTreeTasks(QWidget* parent = nullptr);
};

// Rebuilds the tree for the week of today (the system clock's date in UTC).
void FillWeeklyTasks(CCalendarTreeTasks& tree);
// The same for the week of `today`.
void FillWeeklyTasks(CCalendarTreeTasks& tree, const QDate& today);

} // namespace tx::crm
