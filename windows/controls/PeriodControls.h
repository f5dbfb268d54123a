// The period trio of a wizard page: a period combo and its two date edits, created in place of
// the page's placeholders, bound to the caller's dates and linked so that a chosen period fills
// both edits and a typed date switches the combo to its custom entry.
#pragma once

class CWnd;
class CDateEdit;
class EComboDefaultDate;
struct sDate;

namespace tx::windows {

// Nothing is kept in the settings and "Dernier Inventaire" is not offered.
void CreatePeriodControls(CWnd& page, EComboDefaultDate& combo, unsigned comboId,
                          CDateEdit& startEdit, unsigned startId, CDateEdit& endEdit,
                          unsigned endId, sDate* start, sDate* end);

} // namespace tx::windows
