// The due dates of one customer that the advanced dunning would dun, under the criteria of the
// last generation, with their amounts in the dossier's currency when the criteria ask for it.
#pragma once

#include "crm/dunning/EcheanceRelanceAvancee.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridData.h"
#include "lists/grid/GridSettings.h"
#include "tables/payments/RelanceAvancee.h"
#include "windows/frames/GDialog.h"

#include <memory>

class CBrowseGridMethod;

class CVisuEcheancesDlg : public GDialog {
public:
    enum : UINT { kTemplate = 4927, kGrille = 27207, kMenuGrille = 4153, kProprietes = 5584 };

    // `client` (a customer record) and `criteres` must outlive the dialog.
    CVisuEcheancesDlg(const unsigned char* client, const SRelanceAvancee& criteres, CWnd* parent);
    ~CVisuEcheancesDlg() override;

    BOOL OnInitDialog() override;
    tx::crm::CEcheanceRelanceAvancee& Echeances() { return m_echeances; }
    CGridData& Donnees() { return m_donnees; }

protected:
    void OnProprietes();
    LRESULT OnMenuGrille(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    const unsigned char* m_client;
    tx::crm::CEcheanceRelanceAvancee m_echeances;
    CGridCtrl m_grille;
    CGridData m_donnees;
    CGridSettings m_colonnes;
    std::unique_ptr<CBrowseGridMethod> m_methode;
};
