/*
 * Registers the label edit classes for dynamic creation and gives range pages the two ends of
 * their work: binding an edit to a bound, then reading the label back. InitRangeEdit first binds
 * as text, since the table and key are known once the lookup is bound, and binds again when that
 * key starts with a number. RangeLabel repeats the same key test, so it reads a number or a text
 * just as the edit was bound. The caller owns the RangeBound, whose bytes serve both forms.
 */
#include "print/options/LabelEdits.h"

#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

#include <cstring>

IMPLEMENT_DYNCREATE(EEditLibAffaire, GEditCombo)
IMPLEMENT_DYNCREATE(EEditDesigArt, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibBanque, GEditCombo)
IMPLEMENT_DYNCREATE(EEditRsCli, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibRemise, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibCondLiv, GEditCombo)
IMPLEMENT_DYNCREATE(EEditCodeCondLiv, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibDepart, EEditComboDepart)
IMPLEMENT_DYNCREATE(EEditLibDepot, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibDevises, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibFraisPort, GEditCombo)
IMPLEMENT_DYNCREATE(EEditFamCliLib, GEditCombo)
IMPLEMENT_DYNCREATE(EEditFamFrnLib, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibFam, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibLocal, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibModeRegl, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibModeTrans, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibNatureTrans, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibNAF, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibPromo, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibUnites, GEditCombo)
IMPLEMENT_DYNCREATE(EEditLibGT, GEditCombo)
IMPLEMENT_DYNCREATE(EEditNomRepr, GEditCombo)

namespace tx::print {

bool InitRangeEdit(GEditCombo& edit, RangeBound& bound, LookupRef ref, LookupEnd end,
                   int16_t country) {
    std::memset(bound.text, 0, sizeof bound.text);
    // The length given is 127 of the 128 bytes, which leaves the last zeroed byte outside it.
    if (!edit.Bind(kTypeZString, bound.text, int(sizeof bound.text) - 1) ||
        !BindLookup(edit, ref, end, country))
        return false;
    EDataTable& table = *edit.GetTable();
    if (!KeyLeadsWithNumber(table, edit.GetKey()))
        return true;
    // The number the key begins with is the bound value, shown as a number.
    const DVariable& code =
        *table.GetRubric()->GetKey(edit.GetKey())->GetSegments().front().variable;
    // The same bytes now hold a binary number, so any text the first binding put there must go or
    // it would be read as part of the value.
    std::memset(bound.text, 0, sizeof bound.text);
    if (!edit.Bind(int16_t(code.GetTypeCode()), bound.text, int(code.GetWidth())))
        return false;
    // The buffer was cleared for the second binding, so a "to" edit is handed the table's current
    // record again; a "from" edit stays at 0, which RangeLabel turns into an empty label.
    if (end == LookupEnd::kShowLast)
        edit.SetData(table.GetCurrent());
    return true;
}

Chaine RangeLabel(const GEditCombo& edit) {
    if (edit.GetTable() != nullptr && KeyLeadsWithNumber(*edit.GetTable(), edit.GetKey())) {
        const ErBuffer* value = edit.GetValue();
        const int64_t number = value != nullptr ? value->AsInt64() : 0;
        return number != 0 ? Chaine().Format("%lld", static_cast<long long>(number)) : Chaine();
    }
    // A text is read straight from the bound field, and requires a table as well as a field.
    const auto* text = static_cast<const char*>(edit.GetField());
    return text != nullptr && edit.GetTable() != nullptr ? Chaine(text) : Chaine();
}

} // namespace tx::print
