// What the agenda's dialogs share about their controls: the week's check boxes, the date
// pickers, the half hours of the time lists, and the controls a dialog binds from a list of ids and
// finds again by id.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <cstddef>
#include <string>

namespace tx::crm {

// The week's check boxes, in the order of the day-mask bits: Sunday, Monday ... Saturday.
inline constexpr UINT kCalendarDayBoxes[] = {1015, 1008, 1010, 1011, 1012, 1013, 1014};

// The time lists offer the day's half hours, 00:00 to 23:30.
inline constexpr int kCalendarHalfHours = 48;

// The half hour a time falls in, rounded up when it has minutes past (at most the last one).
inline int HalfHourOf(const QTime& time) {
    return std::min(kCalendarHalfHours - 1, time.hour() * 2 + (time.minute() > 0 ? 1 : 0));
}

inline QTime TimeOfHalfHour(int halfHour) {
    return QTime(0, 0).addSecs(halfHour * 1800);
}

// The time of day typed in a time field ("14:30", "14h30", "1430", "14"); invalid when the
// text is no time.
QTime ReadTypedTime(const std::string& text);
// The text of the editable `combo` selected whenever it is entered, by the mouse or the
// keyboard: what is typed there replaces what it showed.
void SelectTextWhenEntered(CComboBox& combo);

// The date of the picker `id` of `dialog`; an invalid date when there is no such picker.
QDate DialogDate(const CDialog& dialog, UINT id);
void ShowDialogDate(const CDialog& dialog, UINT id, const QDate& date);

// Binds each control of `controls` to the template control of the same place in `ids`.
template <class Control, size_t N>
void BindDialogControls(CDataExchange* pDX, const UINT (&ids)[N], Control (&controls)[N]) {
    for (size_t i = 0; i < N; ++i)
        DDX_Control(pDX, int(ids[i]), controls[i]);
}

// The control of `controls` bound to `id` (one of `ids`).
template <class Control, size_t N>
Control* DialogControl(const UINT (&ids)[N], Control (&controls)[N], UINT id) {
    return &controls[std::find(ids, ids + N, id) - ids];
}

} // namespace tx::crm
