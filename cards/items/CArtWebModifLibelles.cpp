/*
 * Edits a copy of the labels in a modal dialog: opening fills the edits from the copy, and OK
 * reads them back, saves them and lets the caller refresh its page.
 */
#include "cards/items/CArtWebModifLibelles.h"

#include "platform/ui/Controls.h"

namespace tx::cards::items {

IMPLEMENT_DYNAMIC(CArtWebModifLibelles, GDialog)

CArtWebModifLibelles::CArtWebModifLibelles(const WebReasonLabels& labels, CWnd* parent)
    : GDialog(kTemplate, parent), m_labels(labels) {}

BOOL CArtWebModifLibelles::OnInitDialog() {
    GDialog::OnInitDialog();
    for (size_t i = 0; i < m_labels.size(); ++i) {
        // Label 0 goes to control 28140, label 1 to 28141, so the edits' ids must stay
        // consecutive.
        const int id = int(kFirstEdit + i);
        if (CWnd* control = GetDlgItem(id))
            control->SendMessage(tx::ui::EM_LIMITTEXT, WPARAM(kMaxLength));
        // The edit's limit holds back typing only, not text set by code, so a longer stored label
        // is cut here.
        SetDlgItemText(id, m_labels[i].Left(kMaxLength).c_str());
    }
    return TRUE;
}

void CArtWebModifLibelles::OnOK() {
    for (size_t i = 0; i < m_labels.size(); ++i) {
        const Chaine text(GetDlgItemText(int(kFirstEdit + i)).c_str());
        m_labels[i] = text.Left(kMaxLength);
    }
    SaveWebReasonLabels(m_labels);
    EndDialog(IDOK);
}

void EditWebReasonTexts(CWnd& page, CWnd* parent) {
    CArtWebModifLibelles dialog(LoadWebReasonLabels(), parent);
    // The edits are gone once DoModal returns; the texts come from the dialog's member, and a
    // cancel leaves the page as it was.
    if (dialog.DoModal() == IDOK)
        ShowWebReasonTexts(page, dialog.Labels());
}

} // namespace tx::cards::items
