// The weekly tasks tree over the agenda's columns.
#include "crm/agenda/CalendarTreeTasks.h"

#include "core/LanguageInfos.h"
#include "core/ResourceText.h"
#include "crm/agenda/CalendarEventTexts.h"
#include "crm/agenda/CalendarGlobals.h"
#include "platform/ui/Icons.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"

#include <QDateTime>

namespace tx::crm {

namespace {

// The icons of users, days and events, in image order.
constexpr UINT kWeeklyTaskIcons[] = {6984, 4730, 4056};

// The program's texts are Windows-1252.
QString TreeText(const char* text) {
    // Every text put in the tree is converted here first, since QString holds Unicode and an
    // accented Windows-1252 byte taken as UTF-8 would show wrongly.
    return tx::ui::FromCp1252(text);
}

// A null parent makes a top-level item. Either way the item belongs to the tree through Qt's
// ownership, so callers keep the pointer without deleting it. `image` indexes kWeeklyTaskIcons
// unchecked and must stay within 0 to 2, as the Image enum does.
QTreeWidgetItem* AddTaskItem(QTreeWidget& tree, QTreeWidgetItem* parent, const QString& text,
                             int image) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
    item->setText(0, text);
    item->setIcon(0, tx::ui::ImageResource(kWeeklyTaskIcons[image]));
    return item;
}

} // namespace

CCalendarTreeTasks::CCalendarTreeTasks(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 16));
}

void FillWeeklyTasks(CCalendarTreeTasks& tree) {
    FillWeeklyTasks(tree, QDateTime::currentDateTimeUtc().date());
}

void FillWeeklyTasks(CCalendarTreeTasks& tree, const QDate& today) {
    const ELanguageInfos language;
    // The language numbers its first day of the week from 0 for Monday.
    const int firstDay = language.FirstDayOfWeek() % 7 + 1;
    // Qt numbers days from 1 for Monday to 7 for Sunday, and the added 7 keeps the remainder from
    // going negative. With a week starting on Sunday (7) and today a Wednesday (3), (3 - 7 + 7) %
    // 7 = 3, so the week starts three days back, on Sunday.
    const QDate weekStart = today.addDays(-((today.dayOfWeek() - firstDay + 7) % 7));
    const auto resources = CCalendarGlobals::GetCalendarResources(false);
    // Clearing deletes the items of the previous fill, so no item pointer may be kept from one
    // fill to the next.
    tree.clear();
    bool listed = false;
    for (const auto& resource : resources->All()) {
        QTreeWidgetItem* user = nullptr;
        QTreeWidgetItem* todayItem = nullptr;
        for (QDate day = weekStart; day < weekStart.addDays(7); day = day.addDays(1)) {
            QTreeWidgetItem* dayItem = nullptr;
            for (const auto& event : resource->RetrieveDayEvents(day)) {
                // An event over several days is listed on its first day only.
                if (event->start.date() < day)
                    continue;
                // The agenda's branch, like the day's below, is made at its first listed event, so
                // an agenda or a day without any gets no branch.
                if (user == nullptr)
                    user = AddTaskItem(tree, nullptr, TreeText(resource->GetName().c_str()),
                                       CCalendarTreeTasks::kUserImage);
                if (dayItem == nullptr) {
                    dayItem = AddTaskItem(
                        tree, user, TreeText(language.DayNames(false)[day.dayOfWeek() - 1].c_str()),
                        CCalendarTreeTasks::kDayImage);
                    if (day == today)
                        todayItem = dayItem;
                }
                AddTaskItem(tree, dayItem,
                            event->start.toString("HH:mm") + " : " +
                                TreeText(GetCalendarEventTitle(*event).c_str()),
                            CCalendarTreeTasks::kEventImage);
                listed = true;
                // A leaf shows only when its day and its agenda are both open, so both are
                // expanded. Agendas with nothing listed today stay closed.
                if (todayItem != nullptr) {
                    user->setExpanded(true);
                    todayItem->setExpanded(true);
                }
            }
        }
    }
    // Reached with an empty tree, when no agenda had an event to list; the message is then its
    // single item.
    if (!listed)
        AddTaskItem(tree, nullptr,
                    TreeText(tx::core::ResourceText(tx::res::ids::kAgendaAucuneTache).c_str()),
                    CCalendarTreeTasks::kUserImage);
}

} // namespace tx::crm
