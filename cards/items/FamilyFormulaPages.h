// The item-family card's two formula pages: the landed-cost formula its items take by default,
// and the multiplying-coefficient formula, tried on test values of A, B and C that the page
// holds (1 each when the card opens) and never stores.
#pragma once

#include "cards/items/FamilyPages.h"
#include "cards/items/FormulaPad.h"
#include "cards/items/LandedCostFormula.h"

#include <array>
#include <string_view>

namespace tx::cards::items {

class CFamFraisApproche : public FamilyPage {
public:
    enum : UINT { kTemplate = 4027 };

    explicit CFamFraisApproche(CFamilleView& card);
    BOOL OnInitDialog() override;
    void Reload() override;
    // Changes are the card's once the page has shown the record: those made while it loads
    // it are not.
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    EEdit& Operand(int index) { return *m_operands[size_t(index)]; }
    EComboOperateur& Operator(int index) { return m_controls.Operator(index); }

private:
    std::array<EEdit*, LandedCostControls::kOperands> m_operands{};
    LandedCostControls m_controls;
    bool m_initialised = false;
};

class CFamFormulaEditor : public FamilyPage {
public:
    explicit CFamFormulaEditor(CFamilleView& card);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void Reload() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    // Evaluates the family's formula on the test values and shows the coefficient or the error.
    void Evaluer();
    // Puts `text` in place of the formula's selection; the card enters edit mode.
    void InsererTexte(std::string_view text);
    FormulaPad& Pad() { return m_pad; }

protected:
    void OnPadKey(UINT id);
    LRESULT OnInsertVariable(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    FormulaPad m_pad;
    std::array<double, 3> m_values{1.0, 1.0, 1.0};
};

} // namespace tx::cards::items
