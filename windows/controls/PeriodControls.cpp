/*
 * Creates the three controls first, then binds the dates, and only then passes pointers between
 * the controls, so each link refers to a control that has already been through creation.
 */
#include "windows/controls/PeriodControls.h"

#include "windows/InPlaceControl.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"

namespace tx::windows {

void CreatePeriodControls(CWnd& page, EComboDefaultDate& combo, unsigned comboId,
                          CDateEdit& startEdit, unsigned startId, CDateEdit& endEdit,
                          unsigned endId, sDate* start, sDate* end) {
    CreateInPlaceOf(combo, page, comboId);
    CreateInPlaceOf(startEdit, page, startId);
    CreateInPlaceOf(endEdit, page, endId);
    // The edits and the combo are given the same two date pointers.
    startEdit.BindDate(start);
    endEdit.BindDate(end);
    startEdit.SetComboPeriode(&combo);
    endEdit.SetComboPeriode(&combo);
    combo.Init(&startEdit, &endEdit, start, end, nullptr, false, sDate{}, 0);
}

} // namespace tx::windows
