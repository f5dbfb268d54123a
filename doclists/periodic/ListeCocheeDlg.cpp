/*
 * Runs a list of records with check marks, leaving the records themselves to derived classes. They
 * fill the list through AjouteLigne; user actions then come back through Ecrit for a mark and
 * Supprime for a deletion. Mark changes end in EnableButtons, which recounts the list.
 */
#include "doclists/periodic/ListeCocheeDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "doclists/periodic/PeriodicControls.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CListeCocheeDlg, GDialog)

BEGIN_MESSAGE_MAP(CListeCocheeDlg, GDialog)
ON_CONTROL(CCheckListBox::CLBN_CHKCHANGE, CListeCocheeDlg::kListe, OnCheckChange)
ON_BN_CLICKED(CListeCocheeDlg::kTout, OnTout)
ON_BN_CLICKED(CListeCocheeDlg::kRien, OnRien)
ON_BN_CLICKED(CListeCocheeDlg::kSupprimer, OnSupprimer)
END_MESSAGE_MAP()

CListeCocheeDlg::CListeCocheeDlg(UINT templateId, CWnd* parent) : GDialog(templateId, parent) {}

void CListeCocheeDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListe, m_list);
}

// The index AddString returns is used for the data and the mark, so both stay with their text even
// if the list sorts its entries.
void CListeCocheeDlg::AjouteLigne(const char* text, int32_t pos, bool checked) {
    const int line = m_list.AddString(text);
    m_list.SetItemData(line, DWORD_PTR(pos));
    m_list.SetCheck(line, checked ? 1 : 0);
}

int CListeCocheeDlg::Coches() const {
    int checked = 0;
    for (int line = 0; line < m_list.GetCount(); ++line)
        checked += m_list.GetCheck(line) != 0 ? 1 : 0;
    return checked;
}

// An empty list disables all four buttons; with 2 of 3 lines checked, kTout, kRien and OK are all
// enabled.
void CListeCocheeDlg::EnableButtons() {
    const int checked = Coches();
    using tx::doclists::periodic::Enable;
    Enable(*this, kTout, checked < m_list.GetCount());
    Enable(*this, kRien, checked > 0);
    Enable(*this, IDOK, checked > 0);
    Enable(*this, kSupprimer, m_list.GetCurSel() >= 0);
}

void CListeCocheeDlg::OnCheckChange() {
    if (m_filling)
        return;
    // The handler is not told which line changed, so every mark is written again.
    for (int line = 0; line < m_list.GetCount(); ++line)
        Ecrit(line);
    EnableButtons();
}

void CListeCocheeDlg::Coche(bool on) {
    for (int line = 0; line < m_list.GetCount(); ++line) {
        m_list.SetCheck(line, on ? 1 : 0);
        Ecrit(line);
    }
    EnableButtons();
}

void CListeCocheeDlg::OnSupprimer() {
    const int line = m_list.GetCurSel();
    if (line < 0)
        return;
    const Chaine caption = GetWindowText().c_str();
    if (TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kConfirmeSuppression),
                       kTaskYes | kTaskNo, &caption, TaskIcon::Information, kTaskNo) != kResultYes)
        return;
    Supprime(line);
    // Line numbers may have shifted after the deletion, so the list is rebuilt. EnableButtons is
    // not called here, which leaves the button states to Remplit.
    Remplit();
}
