// The recurrence dialog over a pattern's rule, first date and end.
#include "crm/agenda/CalendarRecurrenceDlg.h"

#include "core/AppServices.h"
#include "core/LanguageInfos.h"
#include "core/ResourceText.h"
#include "crm/agenda/CalendarDialogControls.h"
#include "platform/ui/calendar/Recurrence.h"
#include "resources/StringIds.h"

#include <QString>

#include <algorithm>

namespace tx::crm {

namespace {

namespace ids = tx::res::ids;
namespace cal = tx::ui::calendar;
using Pattern = cal::RecurrencePattern;

// The rules the dialog offers, in the order of its list.
struct RecurrenceRule {
    // Both daily rules share one type and differ only by workDaysOnly, so a type alone does not
    // identify a row.
    int32_t type;
    bool workDaysOnly;
    uint32_t text;
};
// The index of a row here is the item data of the kRule list. UpdateControlsState and OnOK use it
// to come back to the row.
constexpr RecurrenceRule kRecurrenceRules[] = {
    {cal::kRecurDaily, false, ids::kAgendaRecQuotidienne},
    {cal::kRecurDaily, true, ids::kAgendaRecJoursOuvres},
    {cal::kRecurWeekly, false, ids::kAgendaRecHebdomadaire},
    {cal::kRecurMonthly, false, ids::kAgendaRecMensuelle},
    {cal::kRecurMonthNth, false, ids::kAgendaRecMensuelleNieme},
    {cal::kRecurYearly, false, ids::kAgendaRecAnnuelle},
    {cal::kRecurYearNth, false, ids::kAgendaRecAnnuelleNieme},
};
// The stored value is the position plus one: 1 for the first text, 5 for the last one. Reordering
// these texts would change the meaning of saved patterns.
constexpr uint32_t kRecurrenceWhichTexts[] = {ids::kAgendaRecPremier, ids::kAgendaRecDeuxieme,
                                              ids::kAgendaRecTroisieme, ids::kAgendaRecQuatrieme,
                                              ids::kAgendaRecDernier};
struct RecurrenceEnd {
    int32_t method;
    uint32_t text;
};
// Here the item data is the end method itself, not the row index, so the order only affects the
// display.
constexpr RecurrenceEnd kRecurrenceEnds[] = {
    {Pattern::kNoEndDate, ids::kAgendaRecSansFin},
    {Pattern::kEndAfterOccurrences, ids::kAgendaRecFinApres},
    {Pattern::kEndByDate, ids::kAgendaRecFinLe},
};

bool RuleUses(int32_t type, std::initializer_list<int32_t> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

// The pattern is held by reference and must outlive the dialog. It is read in OnInitDialog and
// written only at the end of OnOK, once all values have been checked.
CCalendarRecurrenceDlg::CCalendarRecurrenceDlg(Pattern& pattern, CWnd* parent)
    : CDialog(kTemplate, parent), m_pattern(pattern) {}

CComboBox* CCalendarRecurrenceDlg::Combo(UINT id) {
    return DialogControl(kRecurrenceComboIds, m_combos, id);
}

void CCalendarRecurrenceDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    BindDialogControls(pDX, kRecurrenceComboIds, m_combos);
    BindDialogControls(pDX, kCalendarDayBoxes, m_dayBoxes);
}

// Gives the item data of the selected row, or -1 when none is selected. OnOK counts on that -1
// failing its "greater than 0" tests for the month, the rank and the kind of day.
int32_t CCalendarRecurrenceDlg::SelectedData(UINT combo) {
    const int item = Combo(combo)->GetCurSel();
    return item < 0 ? -1 : int32_t(Combo(combo)->GetItemData(item));
}

// Searches by item data, not by position. A value that no row carries leaves the selection as it
// was.
void CCalendarRecurrenceDlg::SelectData(UINT combo, int32_t data) {
    CComboBox* box = Combo(combo);
    for (int item = 0; item < box->GetCount(); ++item)
        if (int32_t(box->GetItemData(item)) == data) {
            box->SetCurSel(item);
            return;
        }
}

// Empty, non-numeric or overflowing text gives 0, because toInt returns 0 on failure. OnOK refuses
// 0 wherever the rule needs the number.
int32_t CCalendarRecurrenceDlg::Number(UINT edit) const {
    return QString::fromStdString(GetDlgItemText(int(edit))).trimmed().toInt();
}

BOOL CCalendarRecurrenceDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which binds the lists and day boxes; nothing below could
    // reach them before it.
    CDialog::OnInitDialog();
    // The data is set on the index AddString returns, so it stays with its text even if the list
    // sorts its rows.
    const auto add = [this](UINT combo, const Chaine& text, int32_t data) {
        Combo(combo)->SetItemData(Combo(combo)->AddString(text.c_str()), DWORD_PTR(data));
    };
    for (size_t i = 0; i < std::size(kRecurrenceRules); ++i)
        add(kRule, tx::core::ResourceText(kRecurrenceRules[i].text), int32_t(i));
    for (size_t i = 0; i < std::size(kRecurrenceWhichTexts); ++i)
        add(kWhich, tx::core::ResourceText(kRecurrenceWhichTexts[i]), int32_t(i + 1));
    add(kDayKind, tx::core::ResourceText(ids::kAgendaRecJour), cal::kAnyDayMask);
    add(kDayKind, tx::core::ResourceText(ids::kAgendaRecJourOuvre), cal::kWorkDayMask);
    add(kDayKind, tx::core::ResourceText(ids::kAgendaRecJourWeekEnd), cal::kWeekendDayMask);
    const ELanguageInfos language;
    const auto& days = language.DayNames(false); // Monday first
    // The names start on Monday but bit 0 of a day mask is Sunday, hence the shift by one: Monday
    // (0) gives 1 << 1 = 2, Saturday (5) gives 64, and Sunday (6) wraps round to 1.
    for (int day = 0; day < 7; ++day)
        add(kDayKind, days[day], 1 << ((day + 1) % 7));
    const auto& months = language.MonthNames(false);
    for (int month = 0; month < 12; ++month)
        add(kMonth, months[month], month + 1);
    for (const RecurrenceEnd& end : kRecurrenceEnds)
        add(kEndMethod, tx::core::ResourceText(end.text), end.method);

    // The pattern's own values; the rest of the dialog follows the first date.
    const QDate first = m_pattern.patternStart.date();
    // The meaning of the slots depends on the type in o[0]. o[1] is the interval, or the month for
    // the yearly rules. o[2] is the working-days flag, the weekly day mask, the day of the month
    // or the rank. o[3] is the day mask of the "nth" rules. Each read below therefore tests the
    // type first. OnOK writes the same layout.
    const int32_t* o = m_pattern.options;
    // Type 0 is a pattern with no rule yet; the dialog then proposes a weekly one on the weekday
    // of the first date.
    const int32_t type = o[0] == 0 ? cal::kRecurWeekly : o[0];
    // The flag counts only for the daily type: daily with o[2] = 1 selects row 1, while a weekly
    // mask in o[2] must not be taken for it.
    for (size_t i = 0; i < std::size(kRecurrenceRules); ++i)
        if (kRecurrenceRules[i].type == type &&
            kRecurrenceRules[i].workDaysOnly == (type == cal::kRecurDaily && o[2] != 0))
            Combo(kRule)->SetCurSel(int(i));
    const bool yearly = RuleUses(type, {cal::kRecurYearly, cal::kRecurYearNth});
    const bool nth = RuleUses(type, {cal::kRecurMonthNth, cal::kRecurYearNth});
    // For a yearly rule o[1] is a month, so March would otherwise show as an interval of 3.
    const int32_t interval = o[0] != 0 && !yearly ? o[1] : 1;
    SetDlgItemText(kInterval, std::to_string(std::max(1, interval)).c_str());
    // Fields the current rule does not use get a value from the first date, so that switching to
    // another rule starts from sensible entries.
    const int32_t dayOfMonth =
        RuleUses(type, {cal::kRecurMonthly, cal::kRecurYearly}) && o[2] > 0 ? o[2] : first.day();
    SetDlgItemText(kDayOfMonth, std::to_string(dayOfMonth).c_str());
    SelectData(kMonth, yearly && o[1] > 0 ? o[1] : first.month());
    SelectData(kWhich, nth && o[2] > 0 ? o[2] : 1);
    SelectData(kDayKind, nth && o[3] > 0 ? o[3] : cal::DayMaskBit(first));
    // An empty mask falls back to the weekday of the first date. The box index is the bit number:
    // a mask of 10 (2 + 8) checks boxes 1 and 3, Monday and Wednesday.
    const int32_t mask = type == cal::kRecurWeekly && o[2] != 0 ? o[2] : cal::DayMaskBit(first);
    for (int bit = 0; bit < 7; ++bit)
        m_dayBoxes[bit].SetCheck((mask >> bit) & 1);
    ShowDialogDate(*this, kPatternStart, first);
    SelectData(kEndMethod, m_pattern.endMethod);
    SetDlgItemText(kOccurrences, std::to_string(std::max(1, m_pattern.occurrences)).c_str());
    ShowDialogDate(*this, kPatternEnd,
                   m_pattern.patternEnd.isValid() ? m_pattern.patternEnd.date() : first);
    // Comes last because it reads the rule and end method selected above.
    UpdateControlsState();
    return TRUE;
}

// Enables just the fields the selected rule and end method read. Disabled fields keep their
// contents, which is harmless because OnOK picks its values by type.
void CCalendarRecurrenceDlg::UpdateControlsState() {
    const int32_t rule = SelectedData(kRule);
    // With no rule selected, type 0 matches none of the lists below and the rule's fields are all
    // disabled.
    const int32_t type = rule < 0 ? 0 : kRecurrenceRules[rule].type;
    const bool workDays = rule >= 0 && kRecurrenceRules[rule].workDaysOnly;
    GetDlgItem(kInterval)->EnableWindow(!workDays &&
                                        RuleUses(type, {cal::kRecurDaily, cal::kRecurWeekly,
                                                        cal::kRecurMonthly, cal::kRecurMonthNth}));
    GetDlgItem(kDayOfMonth)->EnableWindow(RuleUses(type, {cal::kRecurMonthly, cal::kRecurYearly}));
    GetDlgItem(kMonth)->EnableWindow(RuleUses(type, {cal::kRecurYearly, cal::kRecurYearNth}));
    for (UINT id : {UINT(kWhich), UINT(kDayKind)})
        GetDlgItem(int(id))->EnableWindow(
            RuleUses(type, {cal::kRecurMonthNth, cal::kRecurYearNth}));
    for (CButton& box : m_dayBoxes)
        box.EnableWindow(type == cal::kRecurWeekly);
    const int32_t end = SelectedData(kEndMethod);
    GetDlgItem(kOccurrences)->EnableWindow(end == Pattern::kEndAfterOccurrences);
    GetDlgItem(kPatternEnd)->EnableWindow(end == Pattern::kEndByDate);
}

BOOL CCalendarRecurrenceDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    // Closes with kRemove as the result and leaves the pattern untouched; dropping the recurrence
    // is up to the caller.
    case kRemove:
        EndDialog(kRemove);
        return TRUE;
    case kRule:
    case kEndMethod:
        UpdateControlsState();
        break;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CCalendarRecurrenceDlg::OnOK() {
    // No selection counts as row 0, which keeps the table index valid.
    const int32_t rule = std::max(0, SelectedData(kRule));
    const int32_t type = kRecurrenceRules[rule].type;
    // Rebuilds the mask with the same numbering OnInitDialog used: box n is bit n.
    int32_t mask = 0;
    for (int bit = 0; bit < 7; ++bit)
        if (m_dayBoxes[bit].GetCheck() == 1)
            mask |= 1 << bit;
    // Slots the rule does not use stay 0, so nothing from a previous rule survives in the pattern.
    int32_t options[4] = {type, 0, 0, 0};
    switch (type) {
    case cal::kRecurDaily:
        // The interval field is disabled for working days, so its text is ignored and 1 is stored.
        options[1] = kRecurrenceRules[rule].workDaysOnly ? 1 : Number(kInterval);
        options[2] = kRecurrenceRules[rule].workDaysOnly ? 1 : 0;
        break;
    case cal::kRecurWeekly:
        options[1] = Number(kInterval);
        options[2] = mask;
        break;
    case cal::kRecurMonthly:
        options[1] = Number(kInterval);
        options[2] = Number(kDayOfMonth);
        break;
    case cal::kRecurMonthNth:
        options[1] = Number(kInterval);
        options[2] = SelectedData(kWhich);
        options[3] = SelectedData(kDayKind);
        break;
    case cal::kRecurYearly:
        options[1] = SelectedData(kMonth);
        options[2] = Number(kDayOfMonth);
        break;
    // The one type of the table left here is kRecurYearNth.
    default:
        options[1] = SelectedData(kMonth);
        options[2] = SelectedData(kWhich);
        options[3] = SelectedData(kDayKind);
        break;
    }
    const QDate first = DialogDate(*this, kPatternStart);
    const QDate last = DialogDate(*this, kPatternEnd);
    const int32_t end = SelectedData(kEndMethod);
    const int32_t occurrences = Number(kOccurrences);
    // Every value the rule reads must give occurrences: a count, an interval, a day, a month.
    const bool valid =
        first.isValid() && options[1] > 0 && (type == cal::kRecurDaily || options[2] > 0) &&
        (!RuleUses(type, {cal::kRecurMonthNth, cal::kRecurYearNth}) || options[3] > 0) &&
        (!RuleUses(type, {cal::kRecurMonthly, cal::kRecurYearly}) || options[2] <= 31) &&
        (end != Pattern::kEndAfterOccurrences || occurrences > 0) &&
        (end != Pattern::kEndByDate || (last.isValid() && last >= first));
    // A weekly rule with no day checked has a mask of 0 and is refused, as is day 32 of a month. A
    // daily rule may have 0 in options[2], since that means every day. The dialog stays open with
    // the entries kept and the pattern unchanged.
    if (!valid) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kAgendaRecIllisible), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    std::copy(std::begin(options), std::end(options), m_pattern.options);
    m_pattern.patternStart = QDateTime(first, QTime(0, 0));
    m_pattern.endMethod = end;
    // With another end method the pattern keeps its earlier count, which the dialog shows again
    // next time.
    if (end == Pattern::kEndAfterOccurrences)
        m_pattern.occurrences = occurrences;
    // A null date stands for no end date; OnInitDialog then shows the first date in that field.
    m_pattern.patternEnd = end == Pattern::kEndByDate ? QDateTime(last, QTime(0, 0)) : QDateTime();
    CDialog::OnOK();
}

} // namespace tx::crm
