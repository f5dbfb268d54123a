#include "preferences/rates/TauxEuro.h"

#include "preferences/PrefPage.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CHistDev.h"

IMPLEMENT_DYNAMIC(CTauxEuro, GDialog)

CTauxEuro::CTauxEuro(CSociete& company, bool dossierVide, CWnd* parent)
    : GDialog(IDD, parent), m_company(company), m_dossierVide(dossierVide) {}

BOOL CTauxEuro::OnInitDialog() {
    GDialog::OnInitDialog();
    CDevises devises;
    devises.LoadListeDevises();
    // Only currencies with a rate, and none that the list marks as left out.
    CDevises::FillComboDevises(m_devises, TexteChamp(m_company.Rec().CodeDevise()).c_str(), false,
                               false);
    m_combo.SubclassDlgItem(kDevise, this);
    PrefPage::FillCombo(m_combo, m_devises);
    m_combo.SetCurSel(m_devises.GetCurSel());
    m_combo.EnableWindow(m_dossierVide);
    return TRUE;
}

// A record that cannot be read, or no currency chosen, writes nothing; the dialog closes in
// every case.
void CTauxEuro::OnOK() {
    if (m_combo.IsWindowEnabled() && m_company.ReadSociete(this) >= 0) {
        m_devises.SetCurSel(m_combo.GetCurSel());
        char code[CDevises::kCodeLength] = {};
        CDevises devises;
        if (devises.GetSelComboDevise(m_devises, code)) {
            m_company.Rec().SetCodeDevise(code);
            if (m_company.Update(-1) >= 0) {
                CHistDev rates;
                rates.InitTaux(Chaine(code));
            }
        }
    }
    EndDialog(IDOK);
}
