// The controls of a landed-cost formula, shared by the item's dialog and the family's page:
// the purchase price, the unit weight and the packaging each combined with an operand by an
// operator, the lines chained by operators, then a constant. The four operands are bound edits;
// the six operators are combos bound to the record's operator bytes (0 addition, 1
// subtraction, 2 multiplication, 3 division).
#pragma once

#include "windows/bound/EEdit.h"
#include "windows/controls/IconCombo.h"

#include <array>
#include <cstdint>

namespace tx::cards::items {

// A combo choosing one operator, bound to its byte: a choice is stored at once and the parent
// hears of it (message 2125); the combo selects the byte's operator again when its parent shows
// a record (message 2129).
class EComboOperateur : public CIconCombo {
    DECLARE_DYNAMIC(EComboOperateur)
public:
    // Binds the combo to `op` (nothing when null), selects its operator and gives the entries
    // their icons.
    void SetBuffer(uint8_t* op);
    // The user chose an entry.
    void OnSelChange();

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    LRESULT OnRecordLoaded(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    uint8_t* m_op = nullptr;
};

class LandedCostControls {
public:
    static constexpr int kOperands = 4, kOperators = 6;
    static constexpr std::array<UINT, kOperands> kOperandIds = {25391, 25395, 25397, 25398};
    static constexpr std::array<UINT, kOperators> kOperatorIds = {25404, 25405, 25407,
                                                                  25409, 25411, 25413};

    // Makes the combos in place of `form`'s template controls, filled with the four operators.
    // The operand edits are the caller's to bind.
    void CreateOperators(CWnd& form);
    // Binds the combos to the six bytes at `operators` (none when null) and shows them.
    void BindOperators(uint8_t* operators);
    EComboOperateur& Operator(int index) { return m_operators[size_t(index)]; }

private:
    std::array<EComboOperateur, kOperators> m_operators;
};

} // namespace tx::cards::items
