// The period combos: a list of named periods that sets two dates of the caller and shows them
// in two date edits, remembers the chosen period and the custom dates per dialog in the
// settings, and tells its parent of a new period (2125). EComboDefaultMonth is the monthly
// variant: a shorter list and dates on the first of their month.
#pragma once

#include "core/Chaine.h"
#include "env/Date.h"
#include "platform/ui/Controls.h"
#include "windows/controls/PeriodDates.h"

class CDateEdit;

class EComboDefaultDate : public CComboBox {
    DECLARE_DYNAMIC(EComboDefaultDate)
public:
    // Fills the list and selects the saved period (or the default); the dates are then
    // computed as for a choice of the user, through a posted selection change. subKey names
    // the settings of this dialog (nullptr: nothing kept). The "Dernier Inventaire" entry is
    // offered when allowed, the warehouse list has at most 2 entries and `lastInventory` is a
    // valid date.
    void Init(CDateEdit* startEdit, CDateEdit* endEdit, sDate* start, sDate* end,
              const char* subKey, bool lastInventoryAllowed, const sDate& lastInventory,
              int warehouseCount);
    // The table the host lists, given before Init: the list then starts with "Toutes", whose
    // dates are those of the table's first and last records (SetDatesFromTable). `kind` leads
    // key 0 of the records taken; for the lines in range mode 1, key 0 lies between the key
    // values at `low` and `high` instead (key 0's length each, kept by the host).
    void SetTable(uint32_t table, uint8_t kind, const void* low = nullptr,
                  const void* high = nullptr, int mode = 0);
    // "Toutes": the start date becomes the first record's date and the end date the last
    // one's; a date stays as it was when there is no record. Only with a table and while
    // "Toutes" is chosen.
    virtual void SetDatesFromTable();
    // A date the user typed in one of the linked date edits: a list of more than 14 entries
    // selects "Personnalisée", or "Dernier Inventaire" when offered and the date is the last
    // inventory date; the dates are not computed again. A shorter list is left alone.
    void TakeTypedDate(const sDate& date);
    // Sets the dates for the selected entry; false without dates or selection.
    virtual bool ApplyPeriod();
    virtual void OnSelChange();
    // Writes the period and the valid dates to the settings (when kept).
    void SaveSettings() const;
    // The date kept under `subKey` as `value` ("Date Début", "Date Fin"); false when absent or
    // not a valid date.
    static bool ReadSavedDate(const Chaine& subKey, const char* value, sDate& date);
    // Keeps `date` under `subKey` as `value`, as ReadSavedDate reads it.
    static void SaveDate(const Chaine& subKey, const char* value, const sDate& date);

    bool m_saveSettings = true;
    bool m_notifyAtInit = true;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The period chosen is kept as the window goes, while its list can still be read.
    void OnDestroy();
    // The entry of a list index and, for a month, its month number.
    tx::period::Entry EntryAt(int index, int& month) const;
    void ShowDates();
    // The control id that the change notice carries.
    int NoticeId() const;

    CDateEdit* m_startEdit = nullptr;
    CDateEdit* m_endEdit = nullptr;
    sDate* m_start = nullptr;
    sDate* m_end = nullptr;
    Chaine m_subKey;
    sDate m_lastInventory;
    bool m_shortList = false;
    bool m_firstSelection = true;
    uint32_t m_table = 0;
    uint8_t m_kind = 0;
    const void* m_low = nullptr;
    const void* m_high = nullptr;
    int m_rangeMode = 0;

    DECLARE_MESSAGE_MAP()
};

class EComboDefaultMonth : public EComboDefaultDate {
    DECLARE_DYNAMIC(EComboDefaultMonth)
public:
    EComboDefaultMonth() { m_shortList = true; }
    void OnSelChange() override;
};
