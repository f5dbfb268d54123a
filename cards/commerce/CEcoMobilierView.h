// The card of an item code of the furniture levy: the code, its collecting body and the body's
// scale it falls under, and its label. A scale chosen brings its body with it.
#pragma once

#include "cards/parties/ReferenceCard.h"
#include "windows/controls/GEditCombo.h"

#include <functional>

class EComboBox;

namespace tx::cards::commerce {

// The scale lookup tells when it took a scale.
class ScaleLookup : public GEditCombo {
public:
    std::function<void(unsigned char* scale)> onTaken;
    void SetData(int32_t pos) override;
};

} // namespace tx::cards::commerce

class CEcoMobilierView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CEcoMobilierView)
public:
    enum : UINT { kCode = 25262, kLabel = 25264, kBody = 26241, kScale = 28331 };

    CEcoMobilierView();
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;
    BOOL ValidateRecord() override { return CheckCode(); }

private:
    // The record takes the body of the scale chosen.
    void TakeScaleBody(unsigned char* scale);

    tx::cards::commerce::ScaleLookup* m_scale = nullptr;
    EComboBox* m_body = nullptr;
};
