// The label edits of the range pages: lookup edits that bound a print by the names,
// designations or labels of a table instead of its codes. Each is a lookup edit of one table,
// ordered and searched by the table's label key; it accepts only a label the table has (a
// label typed that matches nothing opens the table's list, and when none is chosen there the
// edit goes back to the record it held). The range reads the label of the record an edit
// holds; a "from" edit starts empty, a "to" edit on the table's last record.
#pragma once

#include "core/Chaine.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/LookupEdits.h"

#define TX_LABEL_EDIT(name, base)                                                                  \
    class name : public base {                                                                     \
        DECLARE_DYNCREATE(name)                                                                    \
    };
TX_LABEL_EDIT(EEditLibAffaire, GEditCombo)
TX_LABEL_EDIT(EEditDesigArt, GEditCombo)
TX_LABEL_EDIT(EEditLibBanque, GEditCombo)
TX_LABEL_EDIT(EEditRsCli, GEditCombo)
TX_LABEL_EDIT(EEditLibRemise, GEditCombo)
TX_LABEL_EDIT(EEditLibCondLiv, GEditCombo)
// The delivery terms' codes, looked up as plainly as their labels.
TX_LABEL_EDIT(EEditCodeCondLiv, GEditCombo)
TX_LABEL_EDIT(EEditLibDepart, EEditComboDepart)
TX_LABEL_EDIT(EEditLibDepot, GEditCombo)
TX_LABEL_EDIT(EEditLibDevises, GEditCombo)
TX_LABEL_EDIT(EEditLibFraisPort, GEditCombo)
TX_LABEL_EDIT(EEditFamCliLib, GEditCombo)
TX_LABEL_EDIT(EEditFamFrnLib, GEditCombo)
TX_LABEL_EDIT(EEditLibFam, GEditCombo)
TX_LABEL_EDIT(EEditLibLocal, GEditCombo)
TX_LABEL_EDIT(EEditLibModeRegl, GEditCombo)
TX_LABEL_EDIT(EEditLibModeTrans, GEditCombo)
TX_LABEL_EDIT(EEditLibNatureTrans, GEditCombo)
TX_LABEL_EDIT(EEditLibNAF, GEditCombo)
TX_LABEL_EDIT(EEditLibPromo, GEditCombo)
TX_LABEL_EDIT(EEditLibUnites, GEditCombo)
TX_LABEL_EDIT(EEditLibGT, GEditCombo)
TX_LABEL_EDIT(EEditNomRepr, GEditCombo)
#undef TX_LABEL_EDIT

namespace tx::print {

// The text a range edit is bound to: the label of the record it holds, as shown.
struct RangeBound {
    char text[128] = {};
};

// Binds `edit` to `bound` and to the table and label key of `ref` (LibArticle, LibClient ...):
// the plain form for a "from" edit, kShowLast for a "to" edit. Towns and departments keep to
// `country`. A key that begins with a number (transport modes, transaction natures) binds the
// edit to a number, shown and typed as such. False when the table or key does not exist.
bool InitRangeEdit(GEditCombo& edit, RangeBound& bound, LookupRef ref, LookupEnd end,
                   int16_t country = 0);
// The label of the record the edit holds: empty for a plain edit never changed; a number's
// decimal text, empty for 0.
Chaine RangeLabel(const GEditCombo& edit);

} // namespace tx::print
