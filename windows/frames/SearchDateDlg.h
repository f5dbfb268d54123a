// The date group of a search pane: a period combo at the top and the start and end dates
// below it ("Du :", "Au :"), stretching with the pane. The combo sets both dates, the saved
// period's as the group is made; a date typed by the user switches it to the custom period;
// each change reaches the searched view (2125).
#pragma once

#include "core/Chaine.h"
#include "env/Date.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"
#include "windows/frames/SearchPanel.h"

// What the period combo of the group is set up with.
struct SearchPeriodSetup {
    Chaine subKey;      // the settings of the group's period ("" keeps nothing)
    uint32_t table = 0; // the listed table ("Toutes"), 0 for none
    uint8_t kind = 0;   // the kind that leads the table's key 0
    const void* low = nullptr;
    const void* high = nullptr;
    int rangeMode = 0;
    bool lastInventoryAllowed = false;
    sDate lastInventory;
    int warehouseCount = 1;
};

class CSearchDateDlg : public CSearchPanelDlg {
    DECLARE_DYNAMIC(CSearchDateDlg)
public:
    enum : UINT { IDD = 4700, kStartId = 25265, kEndId = 25267, kPeriodId = 25379 };
    // The left edge of the combo and the dates, from the dialog's left edge.
    static constexpr int kIndent = 25;

    // Creates the modeless group dialog in `parent`.
    BOOL Create(CWnd* parent, const SearchPeriodSetup& setup);
    BOOL OnInitDialog() override;

    const sDate& GetStartDate() const { return m_startDate; }
    const sDate& GetEndDate() const { return m_endDate; }
    CDateEdit& StartEdit() { return m_startEdit; }
    CDateEdit& EndEdit() { return m_endEdit; }
    EComboDefaultDate& PeriodCombo() { return m_period; }
    // A document written on `date`: with the period's first entry chosen ("Toutes", every
    // document), an end before that date moves to it, shown at once. True when it moved.
    bool ExtendEndTo(const sDate& date);

protected:
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void PlaceControls(int width);

    CDateEdit m_startEdit;
    CDateEdit m_endEdit;
    EComboDefaultDate m_period;
    sDate m_startDate;
    sDate m_endDate;
    SearchPeriodSetup m_setup;
};
