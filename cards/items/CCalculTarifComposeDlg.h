// The choice of how a kit's price is recomputed from its components: from their purchase
// prices, or from their sale prices excluding or including VAT, on one price level or all.
#pragma once

#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

namespace tx::cards::items {

class CCalculTarifComposeDlg : public GDialog {
    DECLARE_DYNAMIC(CCalculTarifComposeDlg)
public:
    enum : UINT { kTemplate = 4010, kPurchase = 25324, kExclVat = 25325, kInclVat = 25326 };
    enum : UINT { kLevel = 25309 };

    explicit CCalculTarifComposeDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    bool m_purchase = false, m_exclVat = false, m_inclVat = false;
    // 0 every level, else the level's number from 1.
    int m_level = 0;

protected:
    void OnOK() override;
    void OnMode();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_levels;
    int m_mode = 0; // the radio chosen: purchase, excluding VAT, including VAT
};

} // namespace tx::cards::items
