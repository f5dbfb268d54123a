// The landed-cost formula of an item, in a dialog over the item card (or the master-item card,
// for a variant): its operands and operators are edited in the item record. OK closes only when
// the formula gives a cost price that is not below the purchase price; Cancel gives the record
// its formula back.
#pragma once

#include "cards/items/LandedCostFormula.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CArticleView;
class CCalculPrix;

namespace tx::cards::items {

// Computes the cost price and landed costs of `record` by its formula; false, after telling the
// user over `parent` (the prices kept rounded), when the cost price is below the purchase price.
bool CheckLandedCostFormula(CWnd& parent, unsigned char* record, CCalculPrix& prices);

class CDlgFraisApproche : public GDialog {
    DECLARE_DYNAMIC(CDlgFraisApproche)
public:
    enum : UINT { kTemplate = 4024 };

    explicit CDlgFraisApproche(CArticleView& card);
    // Over `parent`, on the item record `record` whose prices `prices` works out.
    CDlgFraisApproche(CWnd& parent, unsigned char* record, CCalculPrix& prices);

    BOOL OnInitDialog() override;
    // Computes the record's cost price and landed costs; false (the user told, the prices
    // shown rounded) when the cost price is below the purchase price.
    bool VerifierFormule();
    // Whether a field was changed while the dialog was open.
    bool IsModified() const { return m_modified; }
    EEdit& Operand(int index) { return m_operands[size_t(index)]; }
    EComboOperateur& Operator(int index) { return m_controls.Operator(index); }

protected:
    void OnOK() override;
    void OnCancel() override;
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The calculator of the record: the card's item table makes its own anew as it computes.
    CCalculPrix& Prices();

    unsigned char* m_record;
    CArticleView* m_card = nullptr;
    CCalculPrix* m_prices = nullptr;
    std::array<EEdit, LandedCostControls::kOperands> m_operands;
    LandedCostControls m_controls;
    // The record as it was when the dialog opened.
    std::vector<unsigned char> m_before;
    bool m_modified = false;
};

} // namespace tx::cards::items
