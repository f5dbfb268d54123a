/*
 * Shows arrivals or dispatches in one set of six edits, each moved between two offsets of the
 * company record. kDebFlowFields gives the type, width and both offsets of each edit, and BindFlow
 * applies one side of it. The radios reach BindFlow through their handlers, and the sheet reaches
 * it through ShowFlow when it wants a given field in view. Nothing is copied back on a switch,
 * since the edits work on the record.
 */
#include "preferences/PrefDEB.h"

#include "fields/ErBuffer.h"
#include "platform/ui/DataExchange.h"
#include "windows/RadioGroups.h"
#include "windows/bound/EEdit.h"

IMPLEMENT_DYNAMIC(CNewPrefDEB, PrefPage)

BEGIN_MESSAGE_MAP(CNewPrefDEB, PrefPage)
ON_BN_CLICKED(CNewPrefDEB::kIntroduction, OnIntroduction)
ON_BN_CLICKED(CNewPrefDEB::kExpedition, OnExpedition)
END_MESSAGE_MAP()

using tx::rec::Societe;

namespace {

// A field of a flow's block: arrivals from the first offset, dispatches from the second.
struct DebFlowField {
    UINT id;
    int16_t type;
    uint32_t arrival;
    uint32_t dispatch;
    // In bytes, and it must agree with the type: 2 for kTypeInt16, 4 for kTypeInt32.
    int width;
};

// Same order as m_flowEdits. OnInitDialog relies on the delivery terms' number being at index 4.
const DebFlowField kDebFlowFields[] = {
    {CNewPrefDEB::kRegime, kTypeInt16, Societe::kReglFournNbJoursOffset,
     Societe::kReglCliNbJoursOffset, 2},
    {CNewPrefDEB::kRegimeAvoirs, kTypeInt16, Societe::kReglFournFinMoisOffset,
     Societe::kReglCliFinMoisOffset, 2},
    {CNewPrefDEB::kNature, kTypeInt16, Societe::kReglFournJourDuMoisOffset,
     Societe::kReglCliJourDuMoisOffset, 2},
    {CNewPrefDEB::kConditions, kTypeZString, Societe::kReglFournCodeOffset,
     Societe::kReglCliCodeOffset, int(Societe::kReglCliCodeWidth)},
    {CNewPrefDEB::kConditionNumber, kTypeInt32, Societe::kReglFournValeur1Offset,
     Societe::kReglCliValeur1Offset, 4},
    {CNewPrefDEB::kTransport, kTypeInt32, Societe::kDefautFournisseurOffset,
     Societe::kDefautClientOffset, 4},
};

} // namespace

void CNewPrefDEB::DoDataExchange(CDataExchange* pDX) {
    PrefPage::DoDataExchange(pDX);
    DDX_Control(pDX, kConditionSpin, m_spin);
}

BOOL CNewPrefDEB::OnInitDialog() {
    PrefPage::OnInitDialog();
    tx::windows::GroupRadios(*this, {kIntroduction, kExpedition});
    for (size_t i = 0; i < m_flowEdits.size(); ++i) {
        const DebFlowField& f = kDebFlowFields[i];
        m_flowEdits[i] = BindCompanyEdit(f.id, f.type, f.arrival, f.width);
    }
    // The approval and the next declaration number are common to both flows, so BindFlow leaves
    // them alone.
    BindCompanyEdit(kHabilitation, kTypeStr, Societe::kCodeEmetteurDEBOffset,
                    int(Societe::kCodeEmetteurDEBWidth));
    BindCompanyEdit(kNextDeclaration, kTypeInt32, Societe::kCompteurIntracomOffset, 4);
    // The arrows go with the edit at index 4; moving that row of the table would attach them to
    // another field.
    if (EEdit* number = m_flowEdits[4])
        tx::ui::SetSpinBuddy(m_spin.GetWidget(), number->GetWidget());
    m_spin.SetRange(0, 2);
    ChooseRadio(kIntroduction, kExpedition);
    MarkShown();
    return TRUE;
}

// Edits that could not be bound are null and stay untouched.
void CNewPrefDEB::BindFlow(bool dispatch) {
    for (size_t i = 0; i < m_flowEdits.size(); ++i)
        if (EEdit* edit = m_flowEdits[i]) {
            const DebFlowField& f = kDebFlowFields[i];
            RebindCompany(*edit, f.type, dispatch ? f.dispatch : f.arrival, f.width);
        }
}

void CNewPrefDEB::OnIntroduction() {
    BindFlow(false);
}

void CNewPrefDEB::OnExpedition() {
    BindFlow(true);
}

void CNewPrefDEB::ShowFlow(bool dispatch, UINT focus) {
    if (dispatch)
        ChooseRadio(kExpedition, kIntroduction);
    else
        ChooseRadio(kIntroduction, kExpedition);
    // Binds explicitly, after the radio and before the focus, so the field that gets the focus
    // already shows the requested flow.
    BindFlow(dispatch);
    if (CWnd* edit = GetDlgItem(int(focus)))
        edit->SetFocus();
}

void CNewPrefDEB::OnCompanyFieldChanged(CWnd&) {
    m_modified = true;
}
