/*
 * Loads the dossier's own statuses into an editable list when the page opens and gives its lines
 * back as labels on request, without writing the status table itself.
 */
#include "preferences/strategy/StratStatut.h"

#include "preferences/strategy/StratTiers.h"
#include "preferences/strategy/StrategieStatuts.h"
#include "windows/InPlaceControl.h"

IMPLEMENT_DYNAMIC(CStratStatut, GResizablePage)

CStratStatut::CStratStatut(CStratTiers& sheet) : GResizablePage(IDD, 0), m_sheet(sheet) {}

BOOL CStratStatut::OnInitDialog() {
    GResizablePage::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_liste, *this, kListe);
    m_liste.SetMaxItems(tx::preferences::kMaxStatutsUtilisateur);
    for (const Chaine& libelle : tx::preferences::LibellesStatutsUtilisateur())
        m_liste.AddString(libelle);
    if (m_liste.GetCount() > 0)
        m_liste.SetCurSel(0);
    return TRUE;
}

BOOL CStratStatut::OnSetActive() {
    // Never cleared: CStratTiers::Run reads it after a Cancel to know whether the statuses must be
    // put back.
    m_visitee = true;
    // The statuses are written when the parameter page comes back, and OK waits for it.
    m_sheet.EnableOk(false);
    // Modes 2 and 3 are both advanced; under 0 and 1 the list is shown disabled.
    m_liste.EnableWindow(m_sheet.Mode() >= 2);
    return TRUE;
}

std::vector<Chaine> CStratStatut::Libelles() const {
    std::vector<Chaine> libelles;
    for (int i = 0; i < m_liste.GetCount(); ++i)
        libelles.push_back(m_liste.GetText(i));
    return libelles;
}
