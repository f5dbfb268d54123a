/*
 * Shows the operators of the landed cost formula as icon combos, each editing one byte that the
 * caller owns. CreateOperators makes the combos and their entries, then BindOperators points them
 * at the bytes and sets the icons. A user's choice is written to the byte before the parent is
 * told; a redisplay message reads the byte back.
 */
#include "cards/items/LandedCostFormula.h"

#include "core/ResourceText.h"
#include "platform/ui/Icons.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"

#include <QComboBox>
#include <iterator>

namespace tx::cards::items {

IMPLEMENT_DYNAMIC(EComboOperateur, CIconCombo)

BEGIN_MESSAGE_MAP(EComboOperateur, CIconCombo)
ON_MESSAGE(tx::windows::kMsgRedisplay, OnRecordLoaded)
END_MESSAGE_MAP()

namespace {

// The operators in the order of their codes: name and icon.
struct OperatorEntry {
    uint32_t name;
    UINT icon;
};
// An entry's position is the stored code and the combo index, so reordering would change the
// meaning of saved formulas: multiplication is stored as 2.
constexpr OperatorEntry kOperatorEntries[] = {
    {tx::res::ids::kOperateurAddition, 4104},
    {tx::res::ids::kOperateurSoustraction, 4103},
    {tx::res::ids::kOperateurMultiplication, 4102},
    {tx::res::ids::kOperateurDivision, 4105},
};

} // namespace

QWidget* EComboOperateur::CreateWidget(QWidget* parent) {
    QWidget* widget = CIconCombo::CreateWidget(parent);
    // Qt emits `activated` for a user's choice, not for a selection set by code, so showing a
    // record does not report a change.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        QObject::connect(combo, &QComboBox::activated, combo, [this] { OnSelChange(); });
    return widget;
}

void EComboOperateur::SetBuffer(uint8_t* op) {
    // The pointer is kept, not the value: the byte must outlive the binding, and null unbinds the
    // combo.
    m_op = op;
    OnRecordLoaded(0, 0);
    // Icons go on existing entries, so the strings must have been added before this call.
    if (auto* combo = qobject_cast<QComboBox*>(GetWidget()))
        for (int i = 0; i < combo->count() && i < int(std::size(kOperatorEntries)); ++i)
            combo->setItemIcon(i, tx::ui::ImageResource(kOperatorEntries[i].icon));
}

void EComboOperateur::OnSelChange() {
    const int index = GetCurSel();
    // Without a bound byte or a selection there is nothing to store, and the -1 of an empty
    // selection must not become 255.
    if (!m_op || index < 0)
        return;
    *m_op = uint8_t(index);
    if (CWnd* parent = GetParent())
        parent->SendMessage(tx::windows::kMsgFieldModified, WPARAM(GetDlgCtrlID()),
                            LPARAM(static_cast<CWnd*>(this)));
}

LRESULT EComboOperateur::OnRecordLoaded(WPARAM, LPARAM) {
    // A code outside the four operators selects nothing (the formula ignores that step).
    SetCurSel(m_op && *m_op < GetCount() ? int(*m_op) : -1);
    return 0;
}

void LandedCostControls::CreateOperators(CWnd& form) {
    for (int k = 0; k < kOperators; ++k) {
        EComboOperateur& combo = m_operators[size_t(k)];
        tx::windows::CreateInPlaceOf(combo, form, kOperatorIds[size_t(k)]);
        for (const OperatorEntry& entry : kOperatorEntries)
            combo.AddString(tx::core::ResourceText(entry.name).c_str());
    }
}

void LandedCostControls::BindOperators(uint8_t* operators) {
    // The operators are consecutive bytes, one per combo: combo 2 edits operators[2]. A null array
    // unbinds them all.
    for (int k = 0; k < kOperators; ++k)
        m_operators[size_t(k)].SetBuffer(operators ? operators + k : nullptr);
}

} // namespace tx::cards::items
