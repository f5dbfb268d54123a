/*
 * The pages turn what their controls show into plain members while their windows still exist,
 * because the answers are read after the wizard has closed. The type page does so on Next and on
 * Finish, the customer and representative pages whenever they lose activation, the period page on
 * Finish. Each page sets the sheet's buttons on becoming active, and the type page also updates
 * them as its controls change. The selection pages build on the print option pages, whose own
 * fields are collected through kMsgApplyOptions, TakeRange and GetCondition.
 */
#include "crm/cartography/wizard/WizCartablePages.h"

#include "core/ResourceText.h"
#include "crm/cartography/CartoSettings.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/Piece.h"
#include "platform/dictionary/DDico.h"
#include "platform/ui/FolderDialog.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "tables/parties/CHistAction.h"
#include "tables/parties/CStatut.h"

#include <algorithm>

namespace {

namespace ids = tx::res::ids;

constexpr int kCartoWizActionTypes = 7;

std::string CartoWizText(const CWnd& control) {
    // A control that has no window reads as an empty text.
    return control.IsWindow() ? control.GetWindowText() : std::string();
}

// The pages that stand under the wizard's header: its title and subtitle.
void SetCartoWizHeader(CPropertyPage& page, uint32_t title, uint32_t subtitle) {
    page.m_strHeaderTitle = tx::core::ResourceText(title).c_str();
    page.m_strHeaderSubTitle = tx::core::ResourceText(subtitle).c_str();
}

tx::carto::CartoRange CartoWizRange(const Chaine& from, const Chaine& to) {
    return {std::string(from.c_str()), std::string(to.c_str())};
}

} // namespace

CWizCartableType::CWizCartableType(const Chaine& dossierFolder)
    : CWizPropertyPage(kTemplate), m_dossierFolder(dossierFolder) {
    // The header is hidden for this page, which is why it sets no title or subtitle as the other
    // three do.
    m_bHideHeader = TRUE;
}

void CWizCartableType::DoDataExchange(CDataExchange* pDX) {
    CWizPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kPartiel, m_partiel);
    DDX_Control(pDX, kComplet, m_complet);
    DDX_Control(pDX, kDossier, m_dossier);
}

BOOL CWizCartableType::OnInitDialog() {
    CWizPropertyPage::OnInitDialog();
    // The checks are set before the folder text, because a change of the text can send EN_CHANGE
    // and so reach UpdateButtons, which reads them.
    m_partiel.SetCheck(1);
    m_complet.SetCheck(0);
    // The last export folder of the dossier while it still exists, else the dossier's.
    const Chaine last = tx::carto::LastExportPath(m_dossierFolder);
    m_dossier.SetWindowText(
        !last.IsEmpty() && last.IsExistingDirectory() ? last.c_str() : m_dossierFolder.c_str());
    return TRUE;
}

BOOL CWizCartableType::OnSetActive() {
    GetSheet()->SetWizardButtons(PSWIZB_NEXT);
    // Replaces the plain Next just set by what the folder and the kind of export allow.
    UpdateButtons();
    return CWizPropertyPage::OnSetActive();
}

Chaine CWizCartableType::TypedFolder() const {
    return Chaine(CartoWizText(m_dossier).c_str());
}

void CWizCartableType::UpdateButtons() {
    const Chaine folder = TypedFolder();
    // A folder that does not exist yet passes only when it equals the default one. With the
    // dossier in "C:\D" and the subfolder "Carto", "C:\D\Carto" is accepted before it exists,
    // while a missing "C:\D\Other" is not.
    const bool valid =
        (!folder.IsEmpty() && folder.IsExistingDirectory()) ||
        (!folder.IsEmpty() && folder == tx::carto::DefaultExportFolder(m_dossierFolder));
    const bool complete = m_complet.GetCheck() != 0;
    // With "Complet" an unusable folder still shows Finish, but greyed; with "Partiel" the 0
    // leaves Next disabled.
    if (complete)
        GetSheet()->SetWizardButtons(valid ? PSWIZB_FINISH : PSWIZB_DISABLEDFINISH);
    else
        GetSheet()->SetWizardButtons(valid ? DWORD(PSWIZB_NEXT) : DWORD(0));
}

// The folder typed, without its trailing separators; the dossier folder itself stands for the
// default export folder.
void CWizCartableType::TakeFolder() {
    Chaine folder = TypedFolder();
    // A root keeps its separator, since "C:" alone means the current folder of that drive.
    if (!folder.IsPathRoot())
        folder.RemoveTrailingSeparators();
    Chaine dossier = m_dossierFolder;
    dossier.RemoveTrailingSeparators();
    // Typing "C:\D\" for the dossier "C:\D" matches once the separators are gone, and gives
    // "C:\D\Carto" when "ExportFolder" is "Carto", or "C:\D" when none is named.
    m_folder = folder == dossier ? tx::carto::DefaultExportFolder(m_dossierFolder) : folder;
    m_complete = m_complet.GetCheck() != 0;
}

// A partial export leaves this page by Next and a complete one by Finish, so both handlers must
// take the folder.
LRESULT CWizCartableType::OnWizardNext() {
    TakeFolder();
    return CWizPropertyPage::OnWizardNext();
}

BOOL CWizCartableType::OnWizardFinish() {
    TakeFolder();
    return CWizPropertyPage::OnWizardFinish();
}

void CWizCartableType::Browse() {
    CFolderDialog dialog(tx::core::ResourceText(ids::kCartoDossierExport).c_str(),
                         CartoWizText(m_dossier), this);
    // The choice goes only into the edit box, whose change brings UpdateButtons through OnCommand;
    // a cancel leaves the text alone.
    if (dialog.DoModal() == IDOK)
        m_dossier.SetWindowText(dialog.GetPathName().c_str());
}

BOOL CWizCartableType::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id == kParcourir && HIWORD(wParam) == BN_CLICKED) {
        Browse();
        return TRUE;
    }
    // The base class handles the message first; the buttons are then refreshed whatever it
    // answered, and its answer is passed on.
    const BOOL handled = CWizPropertyPage::OnCommand(wParam, lParam);
    if (((id == kPartiel || id == kComplet) && HIWORD(wParam) == BN_CLICKED) ||
        (id == kDossier && HIWORD(wParam) == EN_CHANGE))
        UpdateButtons();
    return handled;
}

CWizCartableClient::CWizCartableClient() : COptionClient(kTemplate, false) {
    SetCartoWizHeader(*this, ids::kCartoClients, ids::kCartoClientsDetail);
}

void CWizCartableClient::DoDataExchange(CDataExchange* pDX) {
    COptionClient::DoDataExchange(pDX);
    DDX_Control(pDX, kClassification, m_classification);
    DDX_Control(pDX, kFamilleDe, m_familleDe);
    DDX_Control(pDX, kFamilleA, m_familleA);
    DDX_Control(pDX, kCodePostalDe, m_codePostalDe);
    DDX_Control(pDX, kCodePostalA, m_codePostalA);
}

BOOL CWizCartableClient::OnInitDialog() {
    // The filters offered are those saved for the customers.
    SetDicoTable(tx::rec::Client::kTable);
    COptionClient::OnInitDialog();
    const ModeStatuts mode = ModeStatuts::Societe();
    CStatut statuses;
    // Each line carries its status value as item data, and OnKillActive reads that value back
    // instead of the line's position.
    for (const CStatut::Entree& entry : statuses.EntreesCombo(mode, true))
        m_classification.SetItemData(m_classification.AddString(entry.libelle.c_str()),
                                     DWORD_PTR(entry.valeur));
    m_classification.SetCurSel(0);
    m_classification.EnableWindow(mode.mode != 0);
    return TRUE;
}

BOOL CWizCartableClient::OnSetActive() {
    GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return COptionClient::OnSetActive();
}

BOOL CWizCartableClient::OnKillActive() {
    // SendMessage returns only once the message is handled, so the base page has applied its
    // options before TakeRange and GetCondition read them.
    SendMessage(tx::print::kMsgApplyOptions);
    const tx::print::RecordRange range = TakeRange();
    m_selection.codes = CartoWizRange(range.codeFrom, range.codeTo);
    m_selection.names = CartoWizRange(range.labelFrom, range.labelTo);
    m_selection.families = {CartoWizText(m_familleDe), CartoWizText(m_familleA)};
    m_selection.postalCodes = {CartoWizText(m_codePostalDe), CartoWizText(m_codePostalA)};
    const int at = m_classification.GetCurSel();
    // GetCurSel gives -1 when no line is selected; the classification is then 0 and no item data
    // is asked for.
    m_selection.classification = at >= 0 ? int(m_classification.GetItemData(at)) : 0;
    m_selection.filter = GetCondition();
    return COptionClient::OnKillActive();
}

CWizCartableRepresentant::CWizCartableRepresentant() : COptionRepresentant(kTemplate) {
    SetCartoWizHeader(*this, ids::kCartoCommerciaux, ids::kCartoCommerciauxDetail);
}

BOOL CWizCartableRepresentant::OnSetActive() {
    GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return COptionRepresentant::OnSetActive();
}

BOOL CWizCartableRepresentant::OnKillActive() {
    SendMessage(tx::print::kMsgApplyOptions);
    const tx::print::RecordRange range = TakeRange();
    m_selection.codes = CartoWizRange(range.codeFrom, range.codeTo);
    m_selection.names = CartoWizRange(range.labelFrom, range.labelTo);
    // The page can be left several times, so a state chosen on an earlier visit is cleared before
    // the present choice, if there is one, is stored.
    m_selection.state.reset();
    if (range.choice)
        m_selection.state = int(*range.choice);
    m_selection.filter = GetCondition();
    return COptionRepresentant::OnKillActive();
}

CWizCartablePeriode::CWizCartablePeriode() : COptionPeriode(kTemplate) {
    SetCartoWizHeader(*this, ids::kCartoVentesRelations, ids::kCartoVentesRelationsDetail);
    m_from.Today();
    m_to.Today();
}

void CWizCartablePeriode::DoDataExchange(CDataExchange* pDX) {
    COptionPeriode::DoDataExchange(pDX);
    DDX_Control(pDX, kFiltreActions, m_filtreActions);
    DDX_Control(pDX, kTypesActions, m_types);
}

BOOL CWizCartablePeriode::OnInitDialog() {
    // The sales filters are those saved for the documents.
    SetDicoTable(tx::rec::Piece::kTable);
    COptionPeriode::OnInitDialog();
    // The page is given the addresses of m_from and m_to, not copies; From() and To() return these
    // same members after the wizard has closed.
    SetDates(&m_from, &m_to, Chaine(), false);
    m_types.EnableChecks();
    // The item data holds the type's number, 1 to 7, so a checked line is identified without
    // relying on its position.
    for (int type = 1; type <= kCartoWizActionTypes; ++type)
        m_types.SetItemData(m_types.AddString(CHistAction::LibelleType(type).c_str()),
                            DWORD_PTR(type));
    FillComboFiltresActions();
    m_filtreActions.SetCurSel(0);
    return TRUE;
}

// "Aucun", then the saved filters of the customer-relations actions.
void CWizCartablePeriode::FillComboFiltresActions() {
    const DDico* dico = tx::print::Dictionary();
    // Without a dictionary a null table is passed. OnWizardFinish repeats the same lookup, so that
    // Chosen works with the table the combo was filled from.
    m_actionFilters.Fill(m_filtreActions,
                         dico != nullptr ? dico->GetTable(tx::rec::HistAction::kTable) : nullptr);
}

BOOL CWizCartablePeriode::OnSetActive() {
    GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return COptionPeriode::OnSetActive();
}

BOOL CWizCartablePeriode::OnWizardFinish() {
    // Rebuilt from empty, so that a repeated Finish lists no type twice; with the lines of types 2
    // and 5 checked, the list holds 2 and 5.
    m_checkedTypes.clear();
    for (int at = 0; at < m_types.GetCount(); ++at)
        if (m_types.GetCheck(at) != 0)
            m_checkedTypes.push_back(int(m_types.GetItemData(at)));
    const DDico* dico = tx::print::Dictionary();
    // The chosen filter is read while the combo still exists; ActionsFilter() serves it once the
    // window is gone.
    m_actionsFilter = m_actionFilters.Chosen(
        m_filtreActions, dico != nullptr ? dico->GetTable(tx::rec::HistAction::kTable) : nullptr);
    SendMessage(tx::print::kMsgApplyOptions);
    return COptionPeriode::OnWizardFinish();
}
