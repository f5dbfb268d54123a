// CPrintEtiquettesMvt: the dialog of the item labels of documents: the number of copies of each
// label (0 to 99), the labels by package, the model of the item labels.
#pragma once

#include "platform/ui/SpinButtonCtrl.h"
#include "print/framework/DlgPrintDefault.h"

namespace tx::print {
class SPrintEtiquettesMvt;
}

class CPrintEtiquettesMvt : public CDlgPrintDefault {
    DECLARE_DYNAMIC(CPrintEtiquettesMvt)
public:
    static constexpr UINT kTemplate = 4280;
    enum : UINT { IDC_COPIES = 25289, IDC_COPIES_SPIN = 26782, IDC_BY_PACKAGE = 28138 };
    static constexpr UINT kLabelsPrintMenu = 6975;

    explicit CPrintEtiquettesMvt(tx::print::SPrintEtiquettesMvt* job, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    tx::print::SPrintEtiquettesMvt* m_labelsJob;
    CSpinButtonCtrl m_copiesSpin;
    int m_copies = 1;
    int m_byPackage = 0;
};
