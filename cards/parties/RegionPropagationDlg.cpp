/*
 * Takes a range of customer families, and on OK compares the representative's former and current
 * departments and passes the result to the propagation routine, run under a progress window. The
 * two family edits belong to the dialog but are driven through m_families, which is set up once
 * the dialog's controls exist and refreshed on each change message.
 */
#include "cards/parties/RegionPropagationDlg.h"

#include "cards/parties/FamilyPropagationDlg.h"
#include "resources/StringIds.h"
#include "tables/parties/FamilyPropagation.h"
#include "windows/CardView.h"
#include "windows/controls/TitleStyle.h"

#include <vector>

namespace tx::parties {

BEGIN_MESSAGE_MAP(CModifFicheClient, CDialog)
ON_MESSAGE(tx::windows::kMsgLookupValueSet, OnFamilyChanged)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFamilyChanged)
END_MESSAGE_MAP()

CModifFicheClient::CModifFicheClient(std::string representative, RegionDepartments former,
                                     RegionDepartments current, CWnd* parent)
    : CDialog(IDD, parent), m_representative(std::move(representative)),
      m_former(std::move(former)), m_current(std::move(current)),
      m_families(m_firstFamily, m_lastFamily, kFirstFamily, kLastFamily, kFirstLabel, kLastLabel,
                 tx::windows::kFamillesClients) {}

BOOL CModifFicheClient::OnInitDialog() {
    CDialog::OnInitDialog();
    tx::windows::StyleTitles(*this, {kFirstTitle, kLastTitle});
    m_families.Init(*this);
    return TRUE;
}

LRESULT CModifFicheClient::OnFamilyChanged(WPARAM wParam, LPARAM) {
    m_families.Refresh(unsigned(wParam));
    return 0;
}

void CModifFicheClient::OnOK() {
    // A department left is a line (code and country) the representative no longer has.
    std::vector<std::string> departments, dropped;
    for (const auto& department : m_current)
        departments.push_back(department.first);
    // With former 01 and 02 and current 02 and 03, all of one country, departments holds 02 and 03
    // and dropped holds only 01.
    for (const auto& department : m_former)
        if (!m_current.contains(department))
            dropped.push_back(department.first);
    m_changed =
        RunPropagation(*this, tx::res::ids::kFichesClientModifiees, [&](IProgressDlg& progress) {
            return PropagateRepresentativeRegion(m_representative, departments, dropped,
                                                 m_families.De(), m_families.A(), &progress);
        });
    // The dialog closes with IDOK whatever the run returned, so a caller must read Changed() to
    // learn of a cancelled run.
    EndDialog(IDOK);
}

} // namespace tx::parties
