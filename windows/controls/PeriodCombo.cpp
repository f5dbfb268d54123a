/*
 * Fills a list of periods and turns the selected one into two dates that belong to the caller.
 * SetTable, when used, comes before Init; after that a user's choice or Init's posted message
 * reaches OnSelChange, which has ApplyPeriod compute and show the dates, then posts a notice. The
 * date pointers are kept, not copied, and are read again when the window is destroyed, so the
 * dates must outlive it.
 */
#include "windows/controls/PeriodCombo.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "env/DateFmt.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/controls/DateEdits.h"

#include <QComboBox>
#include <cstring>

using tx::core::ResourceText;
using tx::period::Entry;

IMPLEMENT_DYNAMIC(EComboDefaultDate, CComboBox)
IMPLEMENT_DYNAMIC(EComboDefaultMonth, EComboDefaultDate)

BEGIN_MESSAGE_MAP(EComboDefaultDate, CComboBox)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// "Toutes" reads the dates of documents (and of the table with their layout) at the document
// date, those of lines and the other tables at the line date.
constexpr uint32_t kDocumentsLayoutTable = 17678;
// The documents' key of their kind then their date.
constexpr int kDocumentsByDate = 1;
constexpr uint32_t kDocumentDateOffset = 9, kLineDateOffset = 120;

// Item data of the entries that are not months (months carry their number, 1 to 12).
constexpr DWORD_PTR kEntryData = 100;
// Holds for a list without a table: today 0, yesterday 1, twelve months 2. With a table "Toutes"
// shifts it to 3, but the default is then 0.
constexpr int kTwelveMonths = 2; // index of "Douze derniers mois" in the full list
// The longest list has 1 + 2 + 2 + 12 + 1 + 1 = 19 entries, so its last index is 18.
constexpr int kLastPeriod = 18;
constexpr int kShortList = 14; // a list of this many entries or fewer ignores typed dates
// Names of the kept values (Windows-1252).
const char* const kPeriodValue = "P\xE9riode";
// The literal is split because "b" is a hexadecimal digit: written in one piece, the escape would
// run on into "but".
const char* const kStartValue = "Date D\xE9"
                                "but";
const char* const kEndValue = "Date Fin";

// The base of 100 keeps these values clear of the month numbers; EntryAt undoes the sum, reading 3
// as March and 100 or more as an entry.
DWORD_PTR DataOf(Entry entry) {
    return kEntryData + DWORD_PTR(entry);
}

// Settings dates are written in one technical form, whatever the user's language.
DateFmt SettingsDateForm() {
    return DateFmt(Chaine("yyyy-MM-dd"), DateFmt::kTechnicalLocale);
}

ERegKey SettingsKey(const Chaine& subKey) {
    return ERegKey(kRegAppUser, subKey);
}

} // namespace

// activated is emitted for a user's choice, not when code changes the selection, so SetCurSel does
// not recompute the dates. OnSelChange is virtual, so the monthly combo runs its own.
QWidget* EComboDefaultDate::CreateWidget(QWidget* parent) {
    QWidget* widget = CComboBox::CreateWidget(parent);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        QObject::connect(combo, &QComboBox::activated, combo, [this] { OnSelChange(); });
    return widget;
}

void EComboDefaultDate::Init(CDateEdit* startEdit, CDateEdit* endEdit, sDate* start, sDate* end,
                             const char* subKey, bool lastInventoryAllowed,
                             const sDate& lastInventory, int warehouseCount) {
    m_startEdit = startEdit;
    m_endEdit = endEdit;
    m_start = start;
    m_end = end;
    m_subKey = subKey ? Chaine(subKey) : Chaine();
    m_lastInventory = lastInventory;
    ResetContent();
    auto add = [this](const Chaine& text, DWORD_PTR data) { SetItemData(AddString(text), data); };
    if (!m_shortList && m_table != 0)
        add(ResourceText(tx::res::ids::kPeriodAll), DataOf(Entry::All));
    if (!m_shortList) {
        add(ResourceText(tx::res::ids::kPeriodToday), DataOf(Entry::Today));
        add(ResourceText(tx::res::ids::kPeriodYesterday), DataOf(Entry::Yesterday));
    }
    add(ResourceText(tx::res::ids::kPeriodTwelveMonths), DataOf(Entry::TwelveMonths));
    add(ResourceText(tx::res::ids::kPeriodCurrentYear), DataOf(Entry::CurrentYear));
    sDate month;
    month.Today();
    // Day 1 exists in every month, so stepping back does not depend on today's day. Twelve months
    // in a row give each month number once, which lets the number alone identify the item.
    month.day = 1;
    const DateFmt monthForm(Chaine("MMMM yyyy"));
    for (int i = 0; i < 12; ++i, month.PreviousMonth())
        add(month.Format(monthForm), DWORD_PTR(month.month));
    add(ResourceText(tx::res::ids::kPeriodCustom), DataOf(Entry::Custom));
    if (lastInventoryAllowed && warehouseCount <= 2 && lastInventory.IsValid())
        add(ResourceText(tx::res::ids::kPeriodLastInventory), DataOf(Entry::LastInventory));

    int period = 0;
    if (m_subKey.GetLength() > 0) {
        // The saved value is a list index, so it is checked against the list just built. A saved
        // 18, the last inventory in a list with a table, becomes 0 when that entry is not offered
        // now.
        period = ERegValue(SettingsKey(m_subKey), kPeriodValue)
                     .Get(m_shortList || m_table != 0 ? 0 : kTwelveMonths);
        if (period < 0 || period > kLastPeriod || period >= GetCount())
            period = 0;
    }
    SetCurSel(period);
    // Posted rather than called, so the dates are computed after Init has returned; OnCommand
    // recognises the message by its own pointer in lParam. With m_notifyAtInit off, the dates stay
    // as the caller set them until a period is chosen.
    if (m_notifyAtInit)
        PostMessage(WM_COMMAND, MAKELONG(WORD(GetDlgCtrlID()), WORD(CBN_SELCHANGE)), LPARAM(this));
}

BOOL EComboDefaultDate::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == CBN_SELCHANGE && lParam == LPARAM(this)) {
        OnSelChange();
        return TRUE;
    }
    return CComboBox::OnCommand(wParam, lParam);
}

Entry EComboDefaultDate::EntryAt(int index, int& month) const {
    const DWORD_PTR data = GetItemData(index);
    month = 0;
    if (data < kEntryData) {
        month = int(data);
        return Entry::Month;
    }
    return Entry(data - kEntryData);
}

void EComboDefaultDate::ShowDates() {
    // Each edit reads its date again, whatever it showed before: an edit opened on no date
    // shows the period's first one.
    for (CDateEdit* edit : {m_startEdit, m_endEdit})
        if (edit && edit->IsBound())
            edit->ValueInString();
}

// The output date is written only on success, so a caller can pass one that already holds a
// fallback. An absent value reads as an empty text.
bool EComboDefaultDate::ReadSavedDate(const Chaine& subKey, const char* value, sDate& date) {
    sDate saved;
    if (!saved.Parse(ERegValue(SettingsKey(subKey), value).Get(""), SettingsDateForm()) ||
        !saved.IsValid())
        return false;
    date = saved;
    return true;
}

bool EComboDefaultDate::ApplyPeriod() {
    const int index = GetCurSel();
    if (!m_start || !m_end || index < 0)
        return false;
    int month = 0;
    const Entry entry = EntryAt(index, month);
    // The saved dates are read back for a host with a table, and just for the first period
    // applied. Later choices of the custom entry leave the settings alone, so they do not
    // overwrite dates changed since.
    if (entry == Entry::Custom && m_table != 0 && m_firstSelection && m_subKey.GetLength() > 0) {
        for (auto [date, name] : {std::pair{m_start, kStartValue}, {m_end, kEndValue}}) {
            sDate saved;
            if (ReadSavedDate(m_subKey, name, saved))
                *date = saved;
        }
    }
    sDate today;
    today.Today();
    tx::period::ApplyEntry(entry, month, today, m_lastInventory, m_shortList, *m_start, *m_end);
    // The table's dates replace what ApplyEntry set, and must come before ShowDates for the edits
    // to show them.
    if (entry == Entry::All)
        SetDatesFromTable();
    ShowDates();
    // Lowered after any period that was applied, not just the custom one.
    m_firstSelection = false;
    return true;
}

void EComboDefaultDate::SetTable(uint32_t table, uint8_t kind, const void* low, const void* high,
                                 int mode) {
    m_table = table;
    m_kind = kind;
    m_low = low;
    m_high = high;
    m_rangeMode = mode;
}

void EComboDefaultDate::SetDatesFromTable() {
    int month = 0;
    const int index = GetCurSel();
    // Tested again here because the method is public and can be called outside ApplyPeriod.
    if (m_table == 0 || !m_start || !m_end || index < 0 || EntryAt(index, month) != Entry::All)
        return;
    EDataTable records(m_table);
    if (!records.IsOpen() || records.GetRubric()->GetKeys().empty())
        return;
    const bool documents = m_table == tx::rec::Piece::kTable || m_table == kDocumentsLayoutTable;
    if (m_table == tx::rec::Ligne::kTable && m_rangeMode == 1 && m_low && m_high) {
        const int length = int(records.GetRubric()->GetKeys().front()->GetLength());
        records.SetKeyRange(0, m_low, length, m_high, length);
    } else {
        // Documents are walked by date (a kind's prefixes do not follow the calendar).
        const int key = m_table == tx::rec::Piece::kTable ? kDocumentsByDate : 0;
        records.SetCurKey(key);
        // The range is the one-byte kind as a key prefix, so the first and last records are those
        // of that kind.
        records.SetKeyRange(key, &m_kind, 1, nullptr, 0);
    }
    const uint32_t offset = documents ? kDocumentDateOffset : kLineDateOffset;
    auto dateOf = [&](int32_t pos, sDate& date) {
        // A negative position means no record, and the date keeps its value, as it does when the
        // record is too short to hold one. The copy goes through memcpy because an offset such as
        // 9 is not aligned.
        if (pos >= 0 && offset + sizeof(sDate) <= uint32_t(records.GetSizeBuffer()))
            std::memcpy(&date, records.GetBuffer() + offset, sizeof(sDate));
    };
    // The buffer holds the record last reached, so each date is copied before the table moves
    // again.
    dateOf(records.GetFirst(), *m_start);
    dateOf(records.GetLast(), *m_end);
}

// Only the selection moves, and the typed date stays as it is. A last inventory date falls back to
// the custom entry when its own entry is not in the list.
void EComboDefaultDate::TakeTypedDate(const sDate& date) {
    if (GetCount() <= kShortList)
        return;
    const bool inventory = m_lastInventory.IsValid() && date == m_lastInventory;
    int custom = -1, inventoryIndex = -1;
    for (int index = 0, month = 0; index < GetCount(); ++index) {
        const Entry entry = EntryAt(index, month);
        if (entry == Entry::Custom)
            custom = index;
        else if (entry == Entry::LastInventory)
            inventoryIndex = index;
    }
    const int chosen = inventory && inventoryIndex >= 0 ? inventoryIndex : custom;
    if (chosen >= 0)
        SetCurSel(chosen);
}

// The notice carries the start edit's id while that edit has a window, so the parent sees a period
// change as a change of that field.
int EComboDefaultDate::NoticeId() const {
    return m_startEdit && m_startEdit->IsWindow() ? m_startEdit->GetDlgCtrlID() : GetDlgCtrlID();
}

void EComboDefaultDate::OnSelChange() {
    if (!ApplyPeriod())
        return;
    if (CWnd* parent = GetParent())
        parent->PostMessage(tx::windows::kMsgFieldModified, WPARAM(NoticeId()), 0);
}

void EComboDefaultDate::SaveDate(const Chaine& subKey, const char* value, const sDate& date) {
    ERegValue(SettingsKey(subKey), value).Set(date.Format(SettingsDateForm()));
}

// Both dates are kept whatever the period. An invalid date is skipped, which leaves the value
// saved earlier in place.
void EComboDefaultDate::SaveSettings() const {
    const int period = GetCurSel();
    if (!m_saveSettings || m_subKey.GetLength() == 0 || period < 0)
        return;
    const ERegKey key = SettingsKey(m_subKey);
    ERegValue(key, kPeriodValue).Set(int32_t(period));
    const DateFmt form = SettingsDateForm();
    if (m_start && m_start->IsValid())
        ERegValue(key, kStartValue).Set(m_start->Format(form));
    if (m_end && m_end->IsValid())
        ERegValue(key, kEndValue).Set(m_end->Format(form));
}

void EComboDefaultDate::OnDestroy() {
    SaveSettings();
    CComboBox::OnDestroy();
}

// The dates are applied even when no notice follows. The notice carries the combo's own id, though
// it still needs the start edit to have a window.
void EComboDefaultMonth::OnSelChange() {
    if (!ApplyPeriod() || !m_startEdit || !m_startEdit->IsWindow())
        return;
    CWnd* up = GetParent();
    // Two more steps after the parent: the notice goes to the third window up, and nowhere when
    // the chain is shorter.
    for (int level = 1; up && level < 3; ++level)
        up = up->GetParent();
    if (up)
        up->PostMessage(tx::windows::kMsgFieldModified, WPARAM(GetDlgCtrlID()), 0);
}
