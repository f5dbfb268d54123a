// The device send wizard's own pages, and its sheet.
#include "exchange/webshop/WizXMLExportPDA.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "exchange/webshop/DeviceCompanion.h"
#include "platform/engine/EDataTable.h"
#include "platform/os/RegKey.h"
#include "platform/webshop/EActiveSyncDevice.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"

#include <cstring>
#include <initializer_list>

namespace {

namespace ids = tx::res::ids;

// Where the devices' address of the mobile mode is kept.
constexpr const char* kPdaCle = "Email ";
constexpr const char* kPdaValeur = "PDA";
// The same limit cuts the stored address, the typed text and the address book's choice: of 130
// characters, the last 3 go.
constexpr int kPdaAdresseMax = 127;
// The wizard's pictures: the watermark of its first page, the header of the others.
constexpr UINT kWatermarkPDA = 6873, kBandeauPDA = 6880;

} // namespace

// ----- 4672: the mode, the address, the representatives and what to send -----

BEGIN_MESSAGE_MAP(CWizXMLExportPDA1, CWizPropertyPage)
ON_MESSAGE(tx::windows::kMsgLookupValueSet, OnLookupChanged)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnLookupChanged)
END_MESSAGE_MAP()

CWizXMLExportPDA1::CWizXMLExportPDA1(CWizXMLExportPDA& sheet)
    : CPageXMLExportPDA(sheet, IDD_XMLEXPORTPDA_ENVOI) {
    WithoutHelp();
}

BOOL CWizXMLExportPDA1::OnInitDialog() {
    CPageXMLExportPDA::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_carnet, *this, kCarnet);
    // Once the lookup is bound, it is given its table's first record, so that the cradle mode
    // opens with a representative already chosen.
    if (tx::windows::LieCodeLookup(*this, m_commercial, kCommercial, tx::windows::kRepresentantsPDA,
                                   LookupEnd::kPlain, m_attente))
        m_commercial.SetData(m_commercial.GetTable()->GetFirst());
    // Called directly, as if the lookup had sent its message, to fill the label before the user
    // touches anything; it has to come after the first record is set.
    OnLookupChanged(kCommercial, 0);
    // The box is ticked only when the mobile mode is offered; the sheet's own m_tousCommerciaux is
    // left as it was.
    const bool offert = ReadDeviceCompanionOptions().mobileMode;
    Coche(kTousCommerciaux, offert && m_sheet.m_tousCommerciaux);
    SetDlgItemText(kAdresse, m_sheet.m_adresseAppareil.c_str());
    // EM_LIMITTEXT restrains what the user types or pastes, not text set by the program, which is
    // why the sheet's constructor has already cut the stored address.
    GetDlgItem(kAdresse)->SendMessage(tx::ui::EM_LIMITTEXT, kPdaAdresseMax);
    Dispose();
    return TRUE;
}

// Run when the page opens and again after each change of mode. The two groups of controls exclude
// each other: the mobile mode shows the choice between all representatives and a range, the cradle
// mode shows the single lookup, its label and kTousVoientTous.
void CWizXMLExportPDA1::Dispose() {
    Montre(kModeMobile, ReadDeviceCompanionOptions().mobileMode);
    const bool mobile = m_sheet.m_modeAppareil == CWizXMLExportPDA::kModeMobile;
    for (const UINT id : {kGroupeCommerciaux, kTousCommerciaux, kSelectionCommerciaux})
        Montre(id, mobile);
    for (const UINT id : {kGroupeCommercial, kCommercial, kLibelleCommercial, kTousVoientTous})
        Montre(id, !mobile);
    // The address controls stay in view in both modes and are only greyed in the cradle mode.
    Active(kCarnet, mobile);
    Active(kAdresse, mobile);
}

// Next needs at least one of the two kinds of data. With both boxes clear the mask is 0, which
// also suits a first page that has no Back. Every command that changes either box must call this
// again.
void CWizXMLExportPDA1::ActiveSuivant() {
    const CWizEnvoiCatalogue::Choix& c = m_sheet.m_choix;
    Boutons(c.envoiArticles || c.envoiContacts ? DWORD(PSWIZB_NEXT) : DWORD(0));
}

BOOL CWizXMLExportPDA1::OnSetActive() {
    ActiveSuivant();
    return TRUE;
}

// Answers the template number of the page to open, so pages that do not apply are skipped. Mobile
// with a selection goes to 4671; otherwise items go to 4673, and contacts alone to 4677. The last
// case can take contacts for granted because ActiveSuivant offers no Next with nothing chosen.
LRESULT CWizXMLExportPDA1::OnWizardNext() {
    if (m_sheet.m_modeAppareil == CWizXMLExportPDA::kModeMobile && !m_sheet.m_tousCommerciaux)
        return IDD_XMLEXPORTPDA_COMMERCIAUX;
    return m_sheet.m_choix.envoiArticles ? IDD_XMLEXPORTPDA_OPTIONS : IDD_XMLEXPORTPDA_CLIENTS;
}

// The code is read from the start of the current record's raw buffer, where it has a fixed width.
// A code that fills the width has no NUL after it, hence the bounded strnlen: with a width of 4,
// "AB" and two NULs give "AB", and "ABCD" gives all four characters. Without a table the answer is
// empty.
std::string CWizXMLExportPDA1::Commercial() const {
    if (m_commercial.GetTable() == nullptr)
        return {};
    const char* record = reinterpret_cast<const char*>(m_commercial.GetTable()->GetBuffer());
    return std::string(record, strnlen(record, tx::windows::kRepresentantsPDA.codeWidth));
}

// Serves both lookup messages; wParam holds the control's number, and any other than kCommercial
// leaves the label alone.
LRESULT CWizXMLExportPDA1::OnLookupChanged(WPARAM wParam, LPARAM) {
    if (UINT(wParam) == kCommercial)
        SetDlgItemText(
            kLibelleCommercial,
            tx::windows::LibelleLookup(m_commercial, tx::windows::kRepresentantsPDA).c_str());
    return -1;
}

// Only the first recipient counts, and an empty choice keeps the current address. The button's
// list is then rebuilt from the sheet's address, which drops any further recipients.
void CWizXMLExportPDA1::ChoisitAdresse() {
    const std::vector<MailRecipient> chosen = m_carnet.GetRecipients();
    if (!chosen.empty() && !chosen.front().address.IsEmpty()) {
        m_sheet.m_adresseAppareil = chosen.front().address.Left(kPdaAdresseMax);
        // Setting the text makes the edit control send EN_CHANGE, so OnCommand stores the address
        // a second time; both stores hold the same cut text.
        SetDlgItemText(kAdresse, m_sheet.m_adresseAppareil.c_str());
    }
    m_carnet.SetRecipients({MailRecipient{Chaine(), m_sheet.m_adresseAppareil}});
}

// Each choice goes into the sheet as soon as it is made, so OnWizardNext and PrecedenteOptions can
// decide from the sheet without reading the controls.
BOOL CWizXMLExportPDA1::OnCommand(WPARAM wParam, LPARAM lParam) {
    CWizEnvoiCatalogue::Choix& c = m_sheet.m_choix;
    const UINT id = LOWORD(wParam);
    switch (id) {
    case kModeMobile:
        m_sheet.m_modeAppareil =
            Coche(kModeMobile) ? CWizXMLExportPDA::kModeMobile : CWizXMLExportPDA::kModeSocle;
        // The mode must be stored first: Dispose works from the sheet, not from the box.
        Dispose();
        ActiveSuivant();
        return TRUE;
    case kTousCommerciaux:
    case kSelectionCommerciaux:
        CocheSeul({kTousCommerciaux, kSelectionCommerciaux}, id);
        m_sheet.m_tousCommerciaux = id == kTousCommerciaux;
        return TRUE;
    case kArticles:
        c.envoiArticles = Coche(kArticles);
        ActiveSuivant();
        return TRUE;
    case kClients:
        c.envoiContacts = Coche(kClients);
        // Unticking only greys the option; m_tousVoientTous keeps its value for when contacts are
        // ticked again.
        Active(kTousVoientTous, c.envoiContacts);
        ActiveSuivant();
        return TRUE;
    case kTousVoientTous:
        m_sheet.m_tousVoientTous = Coche(kTousVoientTous);
        return TRUE;
    case CButtonAdrBook::kCmdRecipientsChosen:
        ChoisitAdresse();
        return TRUE;
    case kAdresse:
        // The edit control also reports focus changes and the like under this number; those are
        // taken as handled and store nothing.
        if (HIWORD(wParam) == EN_CHANGE)
            m_sheet.m_adresseAppareil =
                Chaine(GetDlgItemText(kAdresse).c_str()).Left(kPdaAdresseMax);
        return TRUE;
    default:
        return CPageXMLExportPDA::OnCommand(wParam, lParam);
    }
}

// ----- 4671: the range of representatives -----

CWizXMLExportPDA2::CWizXMLExportPDA2(CWizXMLExportPDA& sheet)
    : CPageDeFeuille(sheet, IDD_XMLEXPORTPDA_COMMERCIAUX, ids::kOxaExportCommerciauxTitre,
                     ids::kOxaExportCommerciauxSousTitre,
                     tx::windows::BornesPaire(sheet.m_commercialDe, sheet.m_commercialA, 27409,
                                              27411, 27410, 27412,
                                              tx::windows::kRepresentantsPDA)) {
    WithoutHelp();
}

BOOL CWizXMLExportPDA2::OnSetActive() {
    Boutons(PSWIZB_BACK | PSWIZB_NEXT);
    return TRUE;
}

// The same choice as the end of the first page's OnWizardNext; the two have to stay in step.
LRESULT CWizXMLExportPDA2::OnWizardNext() {
    return m_sheet.m_choix.envoiArticles ? IDD_XMLEXPORTPDA_OPTIONS : IDD_XMLEXPORTPDA_CLIENTS;
}

// ----- the sheet -----

CWizXMLExportPDA::CWizXMLExportPDA(CWnd* parent)
    : CWizEnvoiCatalogue(ids::kOxaEnvoiDonnees, parent,
                         {IDD_XMLEXPORTPDA_ENVOI, IDD_XMLEXPORTPDA_OPTIONS,
                          IDD_XMLEXPORTPDA_ARTICLES, IDD_XMLEXPORTPDA_FAMILLES,
                          IDD_XMLEXPORTPDA_FOURNISSEURS, IDD_XMLEXPORTPDA_CLIENTS,
                          IDD_XMLEXPORTPDA_CODES_CLIENTS, IDD_XMLEXPORTPDA_FAMILLES_CLIENTS}),
      m_adresseAppareil(ERegValue(ERegKey(kRegAppUser, Chaine(kPdaCle)), Chaine(kPdaValeur))
                            .Get("")
                            .Left(kPdaAdresseMax)),
      m_envoi(*this), m_commerciaux(*this), m_options(*this), m_contacts(*this) {
    SetTitle(tx::core::ResourceText(ids::kOxaExportPDA).c_str());
    SetWatermark(kWatermarkPDA);
    SetHeaderBitmap(kBandeauPDA);
    // The first page added is the one the wizard opens on. The others are reached through the
    // template numbers the pages answer, so a page left out here could not be opened by its
    // number.
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &m_envoi, &m_commerciaux, &m_options, &m_articles, &m_familles, &m_fournisseurs,
             &m_contacts, &m_clients, &m_famillesClients})
        AddPage(page);
}

CWizXMLExportPDA::~CWizXMLExportPDA() {
    // Has to name the same key and value as the constructor's initializer, or the address would
    // not come back next time.
    ERegValue(ERegKey(kRegAppUser, Chaine(kPdaCle)), Chaine(kPdaValeur)).Set(m_adresseAppareil);
}

// The way back from the options page, mirroring the first page's OnWizardNext: 4671 only if the
// range of representatives was visited, else 4672. A change to one needs the same change to the
// other.
LRESULT CWizXMLExportPDA::PrecedenteOptions() const {
    return m_modeAppareil == kModeSocle || m_tousCommerciaux ? IDD_XMLEXPORTPDA_ENVOI
                                                             : IDD_XMLEXPORTPDA_COMMERCIAUX;
}

// PeutTerminer relies on this answer. The mobile mode is tested first, so no device is looked for
// in that mode.
bool CWizXMLExportPDA::CheckDevice() {
    if (m_modeAppareil == kModeMobile || EActiveSyncDevice().IsConnected())
        return true;
    TaskMessageBox(this, tx::core::ResourceText(ids::kOxaPDAIntrouvable), kTaskOk, nullptr,
                   TaskIcon::Error, 0);
    return false;
}
