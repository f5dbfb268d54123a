/*
 * Asks for a filter name and accepts it only if something other than spaces was typed.
 */
#include "windows/filters/FilterNameDlg.h"

#include "core/ResourceText.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"

void CFilterNameDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FILTER_NAME, m_name);
}

void CFilterNameDlg::OnOK() {
    Chaine name = Chaine(GetDlgItemText(IDC_FILTER_NAME).c_str());
    if (name.TrimLeft(' ').TrimRight(' ').IsEmpty()) {
        AfxMessageBox(tx::core::ResourceText(tx::res::ids::kFilterNoName).c_str(),
                      MB_OK | MB_ICONERROR);
        return;
    }
    CDialog::OnOK();
    // Set after the base OnOK, whose data exchange puts the edit's raw text into m_name.
    m_name = name;
}
