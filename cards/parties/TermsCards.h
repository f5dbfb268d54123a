// Two small reference cards of one shape: a delivery term (code, label, flat rate of
// additional costs) and a scale of the furniture levy (code, collecting body, amount, per
// kilogram or not). Each asks its right before editing and requires a code; a delivery term is
// never deleted from its card.
#pragma once

#include "cards/parties/ReferenceCard.h"

class CCondLivView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CCondLivView)
public:
    CCondLivView();
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    BOOL ValidateRecord() override;

protected:
    DECLARE_MESSAGE_MAP()
};

class CBaremeEcoMobilierView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CBaremeEcoMobilierView)
public:
    CBaremeEcoMobilierView();
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    BOOL ValidateRecord() override;
};
