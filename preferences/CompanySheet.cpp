/*
 * Routes the OK and Cancel commands of a sheet that edits the company buffer directly; the
 * constructor copies kBufferLength bytes of it, and Cancel writes that copy over whatever the
 * pages changed.
 */
#include "preferences/CompanySheet.h"

#include "tables/company/CSociete.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CCompanySheet, CPropertySheet)

CCompanySheet::CCompanySheet(UINT caption, CSociete& company, bool tree, CWnd* parent,
                             UINT selectPage)
    : CPropertySheet(caption, parent, selectPage), m_company(company),
      m_snapshot(company.GetBuffer(), company.GetBuffer() + tx::rec::Societe::kBufferLength) {
    if (tree)
        m_layout = Layout::Tree;
}

BOOL CCompanySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case IDOK:
        if (OnOK())
            EndSheet(IDOK);
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return CPropertySheet::OnCommand(wParam, lParam);
    }
}

void CCompanySheet::OnCancel() {
    // The restore comes before OnCancelled, so a derived sheet's override already finds the old
    // record.
    std::memcpy(m_company.GetBuffer(), m_snapshot.data(), m_snapshot.size());
    OnCancelled();
    EndSheet(IDCANCEL);
}
