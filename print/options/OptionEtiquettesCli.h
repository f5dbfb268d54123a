// "Général" of the label prints: the selection, the order, the model and the number of labels
// printed per record ("&Nombre d'exemplaires :", 1 to 99).
#pragma once

#include "platform/ui/SpinButtonCtrl.h"
#include "print/framework/PrintDefaultPage.h"

#include <cstdint>

class COptionEtiquettesCli : public CPrintDefaultPage {
    DECLARE_DYNCREATE(COptionEtiquettesCli)
public:
    static constexpr UINT kTemplate = 20469;
    enum : UINT { IDC_COPIES = 25289, IDC_COPIES_SPIN = 26782 };
    COptionEtiquettesCli() : CPrintDefaultPage(kTemplate) {}

    int32_t GetCopies() const { return m_copies; }

protected:
    // A page of another template holding the same copies edit and spin.
    explicit COptionEtiquettesCli(UINT templateId) : CPrintDefaultPage(templateId) {}
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CSpinButtonCtrl m_spin;
    int m_copies = 1;
};
