/*
 * Works through pointers to the caller's nine flags: opening the dialog sets the boxes from them,
 * and OK writes the boxes back before deciding the answer.
 */
#include "cards/items/CDlgMajArticles.h"

#include "core/Chaine.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDlgMajArticles, GDialog)

CDlgMajArticles::CDlgMajArticles(const std::string& masterCode, const std::array<bool*, 9>& flags,
                                 CWnd* parent)
    : GDialog(kTemplate, parent), m_code(masterCode), m_flags(flags) {
    *m_flags[5] = false;
}

BOOL CDlgMajArticles::OnInitDialog() {
    GDialog::OnInitDialog();
    for (size_t i = 0; i < kBoxes.size(); ++i)
        if (CWnd* box = GetDlgItem(int(kBoxes[i]))) {
            box->SendMessage(BM_SETCHECK, WPARAM(*m_flags[i] ? 1 : 0));
            // A kind that did not change shows an unticked, disabled box, so the user can drop a
            // kind but not add one.
            box->EnableWindow(*m_flags[i]);
        }
    if (CWnd* vignette = GetDlgItem(int(kVignette)))
        vignette->ShowWindow(SW_HIDE);
    Chaine text;
    text.FormatChecked(GetDlgItemText(int(kText)).c_str(), m_code.c_str());
    SetDlgItemText(int(kText), text.c_str());
    return TRUE;
}

void CDlgMajArticles::OnOK() {
    for (size_t i = 0; i < kBoxes.size(); ++i)
        if (CWnd* box = GetDlgItem(int(kBoxes[i])))
            *m_flags[i] = box->SendMessage(BM_GETCHECK) == 1;
    // A flag whose box is absent keeps its incoming value and still counts here.
    const bool any = std::any_of(m_flags.begin(), m_flags.end(), [](bool* f) { return *f; });
    EndDialog(any ? IDOK : IDCANCEL);
}
