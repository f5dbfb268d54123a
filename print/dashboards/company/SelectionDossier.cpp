/*
 * Fills a check list with the known dossiers other than the open one, and carries the checks to
 * and from the stored choice. OnInitDialog adds list lines and m_dossiers entries in the same
 * pass, and both LoadSelection and SaveSelection rely on line i being m_dossiers[i], so the list
 * must keep insertion order. The choice is written only through OnOK.
 */
#include "print/dashboards/company/SelectionDossier.h"

#include <algorithm>

namespace db = tx::print::dashboards;

CSelectionDossier::CSelectionDossier(CWnd* parent) : CDialog(kTemplate, parent) {}

void CSelectionDossier::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, int(kListe), m_liste);
}

BOOL CSelectionDossier::OnInitDialog() {
    CDialog::OnInitDialog();
    // Must be read before the loop, which skips this key, and before LoadSelection, which looks
    // the choice up under it.
    m_openKey = db::OpenDossierKey();
    m_liste.EnableChecks();
    for (const db::TableauBordDossier& dossier : db::KnownDossiers()) {
        if (dossier.key == m_openKey)
            continue;
        m_liste.AddString(dossier.companyName.c_str());
        m_dossiers.push_back(dossier);
    }
    LoadSelection();
    return TRUE;
}

void CSelectionDossier::LoadSelection() {
    // A chosen key without a line in the list checks nothing, and the next OK leaves it out.
    const std::vector<uint64_t> chosen =
        db::ReadChosenDossiers(db::TableauBordIniPath(), m_openKey);
    for (size_t i = 0; i < m_dossiers.size(); ++i)
        if (std::find(chosen.begin(), chosen.end(), m_dossiers[i].key) != chosen.end())
            m_liste.SetCheck(int(i), 1);
}

void CSelectionDossier::SaveSelection() {
    std::vector<uint64_t> chosen;
    for (size_t i = 0; i < m_dossiers.size(); ++i)
        if (m_liste.GetCheck(int(i)) != 0)
            chosen.push_back(m_dossiers[i].key);
    db::WriteChosenDossiers(db::TableauBordIniPath(), m_openKey, chosen);
}

void CSelectionDossier::OnOK() {
    SaveSelection();
    CDialog::OnOK();
}
