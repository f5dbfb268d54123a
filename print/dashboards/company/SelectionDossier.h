// "Sélection des dossiers" (4080): the dossiers the program knows, the open one left out, with
// those chosen for the open dossier's company dashboard checked; OK keeps the checked ones in
// "Tableaub.ini" (none checked: the file is deleted).
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "print/dashboards/company/TableauBordDossiers.h"

#include <vector>

class CSelectionDossier : public CDialog {
public:
    enum : UINT { kTemplate = 4080, kListe = 26107 };
    explicit CSelectionDossier(CWnd* parent);

    CCheckListBox& Liste() { return m_liste; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void LoadSelection();
    void SaveSelection();

    CCheckListBox m_liste;
    std::vector<tx::print::dashboards::TableauBordDossier> m_dossiers; // the lines, in order
    uint64_t m_openKey = 0;
};
