// The card of an item code of the furniture levy: the code, its collecting body and the body's
// scale it falls under, and its label. A scale chosen brings its body with it.
#pragma once

#include "cards/parties/ReferenceCard.h"

class GEditCombo;

class CEcoMobilierView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CEcoMobilierView)
public:
    enum : UINT { kCode = 25262, kLabel = 25264, kBody = 26241, kScale = 28331 };

    CEcoMobilierView();
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;
    BOOL ValidateRecord() override { return CheckCode(); }

protected:
    LRESULT OnEcoFieldModified(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The record takes the body of the scale it now names, when that scale exists.
    void TakeScaleBody();

    GEditCombo* m_scale = nullptr;
    CWnd* m_body = nullptr;
};
