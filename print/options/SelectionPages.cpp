#include "print/options/SelectionPages.h"

#include "print/framework/PrintDlg.h"
#include "tables/base/ChoiceList.h"
#include "tables/parties/CStatut.h"

BEGIN_MESSAGE_MAP(COptionClient, CPrintDefaultPage)
ON_CBN_SELCHANGE(IDC_CLASSIFICATION, OnClassification)
END_MESSAGE_MAP()

COptionClient::COptionClient(UINT templateId)
    : TRangeOptionPage(templateId, LookupRef::Client, LookupRef::LibClient,
                       {25067, 25068, 25070, 25073}) {
    SetChoice(IDC_CLASSIFICATION, 0);
}

BOOL COptionClient::OnInitDialog() {
    TRangeOptionPage::OnInitDialog();
    // A dossier that does not classify its customers offers no classification.
    if (ModeStatuts::Societe().mode == 0)
        for (const UINT id : {IDC_CLASSIFICATION, IDC_CLASSIFICATION_LABEL})
            if (CWnd* control = GetDlgItem(int(id)))
                control->EnableWindow(FALSE);
    return TRUE;
}

void COptionClient::FillChoiceList(ChoiceList& statuses) {
    const ModeStatuts mode = ModeStatuts::Societe();
    if (mode.mode == 0)
        return;
    CStatut table;
    for (const CStatut::Entree& entry : table.EntreesCombo(mode, false))
        statuses.AddItem(entry.libelle, entry.valeur);
}

void COptionClient::OnClassification() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(int(IDC_CLASSIFICATION)));
    CPrintDlg* dialog = GetPrintDlg();
    if (combo == nullptr || combo->GetCurSel() < 0 || dialog == nullptr)
        return;
    auto* first = dynamic_cast<CPrintDefaultPage*>(dialog->GetPage(0));
    if (first != nullptr && first->GetSortVariableCombo() != nullptr)
        first->GetSortVariableCombo()->SetEtat(int16_t(combo->GetItemData(combo->GetCurSel())));
}
