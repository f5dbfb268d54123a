// The dialog of the dossier put on a server (see ServerPlacementDlg.h).
#include "maintenance/ServerPlacementDlg.h"

#include "core/AppServices.h"
#include "dossier/ServerPlacement.h"
#include "platform/engine/PgServices.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

namespace {

namespace ids = tx::res::ids;
using tx::dossier::PlacementRefusal;

} // namespace

// Proposes a service and a schema, then has the pair checked before it lets OK close the dialog.
// UpdateData moves both values between the controls and m_service and m_schema, which OnOK trims
// and checks. A refusal leaves the dialog open with the focus on the field to correct.
CServerPlacementDlg::CServerPlacementDlg(const Chaine& dossierName, CWnd* parent)
    : CDialog(IDD, parent), m_schema(tx::dossier::SchemaForDossier(dossierName).c_str()) {}

BOOL CServerPlacementDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const std::string& service : tx::engine::KnownPgServices())
        m_services.AddString(service.c_str());
    if (m_services.GetCount() > 0) {
        m_services.SetCurSel(0);
        m_service = m_services.GetLBText(0).c_str();
    }
    // Shows the service and schema set so far; without it the first service would be selected in
    // the list but m_service would not have gone through the exchange.
    UpdateData(FALSE);
    return TRUE;
}

void CServerPlacementDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kService, m_services);
    DDX_CBString(pDX, kService, m_service);
    DDX_Text(pDX, kSchema, m_schema);
}

void CServerPlacementDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    m_service.TrimLeft(' ').TrimRight(' ');
    m_schema.TrimLeft(' ').TrimRight(' ');
    struct Told {
        PlacementRefusal refusal;
        uint32_t text;
        bool aboutSchema;
    };
    static constexpr Told kTold[] = {
        {PlacementRefusal::BadSchema, ids::kPlacementSchemaInvalide, true},
        {PlacementRefusal::NoService, ids::kPlacementServiceInconnu, false},
        {PlacementRefusal::Unreachable, ids::kPlacementServeurMuet, false},
        {PlacementRefusal::SchemaTaken, ids::kPlacementSchemaPris, true},
    };
    const PlacementRefusal refusal =
        tx::dossier::CheckServerPlacement(m_service.c_str(), m_schema.c_str(), m_location);
    // A refusal is recognised by its row in kTold. A value with no row passes through the loop and
    // closes the dialog as accepted, so a new refusal needs a row here.
    for (const Told& told : kTold)
        if (told.refusal == refusal) {
            Chaine text;
            text.FormatRes(told.text, (told.aboutSchema ? m_schema : m_service).c_str());
            ::TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Error, 0);
            if (CWnd* field = GetDlgItem(int(told.aboutSchema ? kSchema : kService)))
                field->SetFocus();
            return;
        }
    EndDialog(IDOK);
}
