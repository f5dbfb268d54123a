/*
 * Shows the generated documents and ends once they were opened or printed, leaving the work on the
 * list to ListeGenerees. The caller's caption serves both as the window's title and as the name
 * under which its placement is restored and saved.
 */
#include "doclists/transfers/PiecesGenereesDlg.h"

#include "lists/grid/EGridSettings.h"
#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CPiecesGenereesDlg, GDialog)

BEGIN_MESSAGE_MAP(CPiecesGenereesDlg, GDialog)
ON_CONTROL(CCheckListBox::CLBN_CHKCHANGE, CPiecesGenereesDlg::kListe, OnCheckChange)
ON_LBN_DBLCLK(CPiecesGenereesDlg::kListe, OnDoubleClick)
ON_BN_CLICKED(CPiecesGenereesDlg::kModifier, OnModify)
ON_BN_CLICKED(CPiecesGenereesDlg::kImprimer, OnPrint)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CPiecesGenereesDlg::CPiecesGenereesDlg(CWnd* parent, UINT templateId)
    : GDialog(templateId, parent) {}

void CPiecesGenereesDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListe, m_list);
}

const char* CPiecesGenereesDlg::PlacementName() const {
    return m_caption.IsEmpty() ? nullptr : m_caption.c_str();
}

BOOL CPiecesGenereesDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    if (!m_caption.IsEmpty())
        SetWindowText(m_caption.c_str());
    // The base call has to come first, as it binds m_list through DoDataExchange before the list
    // is filled. Null positions give an empty list.
    m_generees.Remplit(m_positions != nullptr ? *m_positions : std::vector<int32_t>{}, m_stock);
    EGridSettings settings(PlacementName());
    settings.RestoreWindowPlacement(this, PlacementName());
    return TRUE;
}

void CPiecesGenereesDlg::OnCheckChange() {
    m_generees.OnCheckChange();
}

void CPiecesGenereesDlg::OnDoubleClick() {
    if (m_ouvreAuDoubleClic)
        OnModify();
}

void CPiecesGenereesDlg::OnModify() {
    m_generees.Ouvre();
    // DoModal returns IDCANCEL here too, so its result does not tell opened documents from a plain
    // cancel.
    EndDialog(IDCANCEL);
}

void CPiecesGenereesDlg::OnPrint() {
    if (m_generees.Imprime())
        EndDialog(IDCANCEL);
}

void CPiecesGenereesDlg::OnDestroy() {
    EGridSettings settings(PlacementName());
    settings.SaveWindowPlacement(this, PlacementName());
    GDialog::OnDestroy();
}
