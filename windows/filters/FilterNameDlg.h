// The name of a saved filter, asked when one is made or renamed.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Dialog.h"

class CFilterNameDlg : public CDialog {
public:
    static constexpr UINT kTemplate = 31502;
    enum : UINT { IDC_FILTER_NAME = 31520 };

    CFilterNameDlg(const Chaine& name, CWnd* parent) : CDialog(kTemplate, parent), m_name(name) {}
    const Chaine& GetName() const { return m_name; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // An empty name is refused.
    void OnOK() override;

private:
    Chaine m_name;
};
