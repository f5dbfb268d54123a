// The company record sheet (see InfosSociete.h).
#include "maintenance/InfosSociete.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/os/EFolder.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "tables/company/CInfos.h"
#include "users/DossierPasswordDlg.h"

#include <cstring>
#include <utility>

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// Shows the open dossier's identity record in tabbed pages and stores the edits on OK. The pages
// edit m_infos, one copy held by the sheet, and each fills its controls when first shown.
// OnCommand sends OK to OnOK, which runs its checks, gathers the texts of the pages that were
// shown through Ecrit, then writes the record, the password hash and the company name. The
// protection page stands apart: it keeps its own flags, and OnOK asks it for a hash only when
// Change() holds.
Chaine StoredPasswordHash(const Chaine& dossierPath) {
    EFolder folder;
    Chaine hash;
    if (folder.Open(dossierPath))
        folder.GetPassword(hash);
    // A folder that does not open gives an empty hash, the value NouveauHash also uses for no
    // password.
    return hash;
}

// The identity record of the open dossier; zeros when it has none.
sInfos StoredIdentite() {
    sInfos record;
    GInfos infos;
    if (infos.RePos(kPositionIdentite) >= 0)
        std::memcpy(record.bytes.data(), infos.GetBuffer(), record.bytes.size());
    return record;
}

} // namespace

// ---- the pages over the record ----

CSocietePage::CSocietePage(CInfosSociete& sheet, UINT templateId, UINT comboId,
                           tx::maintenance::InfosFields fields)
    : CInfosPage(sheet.m_infos, templateId, 0, 0, comboId, std::move(fields)) {}

// TextesCombo is virtual, so it is asked for here and not in the constructor, where a derived
// page's override would not run yet.
BOOL CSocietePage::OnInitDialog() {
    CInfosPage::OnInitDialog();
    FillCombo(TextesCombo());
    return TRUE;
}

// OnOK reads only pages with this flag set. A page never activated leaves its fields in the copy
// as they were stored.
BOOL CSocietePage::OnSetActive() {
    m_vue = true;
    return TRUE;
}

// ---- identification ----

BEGIN_MESSAGE_MAP(CSocieteIndentPage, CPageAssistant)
ON_EN_CHANGE(CSocieteIndentPage::kSiret, OnSiretChanged)
END_MESSAGE_MAP()

CSocieteIndentPage::CSocieteIndentPage(CInfosSociete& sheet)
    : CSocietePage(sheet, IDD_SOCIETE_IDENTIFICATION, kStatut,
                   tx::maintenance::IdentificationFields()) {}

// The exchange ties m_pays to its control, so it must have run before OnInitDialog fills the
// country box.
void CSocieteIndentPage::DoDataExchange(CDataExchange* pDX) {
    CSocietePage::DoDataExchange(pDX);
    DDX_Control(pDX, kPays, m_pays);
}

std::vector<Chaine> CSocieteIndentPage::TextesCombo() const {
    return {ResourceText(ids::kNewFileStatutEirl), ResourceText(ids::kNewFileStatutEurl),
            ResourceText(ids::kNewFileStatutSarl), ResourceText(ids::kNewFileStatutSa)};
}

// The countries go in before ShowIdentification, because a country can be selected only when the
// box already has it.
BOOL CSocieteIndentPage::OnInitDialog() {
    CSocietePage::OnInitDialog();
    m_pays.FillPays(nullptr);
    tx::maintenance::ShowIdentification(*this, m_pays, kTvaIntra, m_infos);
    Montre(kNumeroTva, false);
    Montre(kNumeroTvaLibelle, false);
    return TRUE;
}

// A SIRET begins with the nine digits of the SIREN: 12345678900012 gives 123456789. A shorter text
// is copied whole, so the SIREN follows the typing from the first digit.
void CSocieteIndentPage::OnSiretChanged() {
    SetDlgItemText(kSiren, GetDlgItemText(kSiret).substr(0, 9).c_str());
}

// The upper-casing changes the controls themselves, so it must come before the base class reads
// them into the record. ReadIdentification then adds the capital and the VAT number.
void CSocieteIndentPage::Ecrit(sInfos& infos) {
    tx::maintenance::UpperCaseTexts(*this, {kSiret, kNaf});
    CSocietePage::Ecrit(infos);
    tx::maintenance::ReadIdentification(*this, m_pays, kTvaIntra, infos);
}

// ---- contact and address ----

CSocieteContactPage::CSocieteContactPage(CInfosSociete& sheet)
    : CSocietePage(sheet, IDD_SOCIETE_CONTACT, 26816, tx::maintenance::ContactFields()) {}

// One resource string holds the whole list: "A;B" would give the two entries A and B.
std::vector<Chaine> CSocieteContactPage::TextesCombo() const {
    return tx::maintenance::SplitInfosTexts(ResourceText(ids::kInfosSocieteCivilitesContact));
}

CSocieteAdresse::CSocieteAdresse(CInfosSociete& sheet)
    : CSocietePage(sheet, IDD_SOCIETE_ADRESSE, 26816, tx::maintenance::AdresseFields()) {}

std::vector<Chaine> CSocieteAdresse::TextesCombo() const {
    return tx::maintenance::SplitInfosTexts(ResourceText(ids::kInfosSocieteCivilitesAdresse));
}

// Upper case first, since the base class stores the text the control holds at that moment.
void CSocieteAdresse::Ecrit(sInfos& infos) {
    tx::maintenance::UpperCaseTexts(*this, {26822});
    CSocietePage::Ecrit(infos);
}

// ---- the dossier ----

CSocieteProprietes::CSocieteProprietes(CInfosSociete& sheet, const Chaine& dossierPath)
    : CSocietePage(sheet, IDD_SOCIETE_PROPRIETES, 0, {}), m_chemin(dossierPath) {}

// The name comes from the record copy, which takes the pages' edits only in OnOK. A name being
// edited on the address page is therefore not seen here yet.
BOOL CSocieteProprietes::OnInitDialog() {
    CSocietePage::OnInitDialog();
    SetDlgItemText(kNom, m_infos.Text(infos::kRaisonSociale).c_str());
    SetDlgItemText(kChemin, m_chemin.c_str());
    return TRUE;
}

// ---- the protection ----

BEGIN_MESSAGE_MAP(CSocieteSecurite, CPageAssistant)
ON_BN_CLICKED(CSocieteSecurite::kProtege, OnProtege)
ON_EN_CHANGE(CSocieteSecurite::kMotDePasse, OnMotDePasseChange)
ON_EN_CHANGE(CSocieteSecurite::kConfirmation, OnMotDePasseChange)
END_MESSAGE_MAP()

CSocieteSecurite::CSocieteSecurite(const Chaine& dossierPath)
    : CPageAssistant(IDD_SOCIETE_SECURITE), m_password(StoredPasswordHash(dossierPath)) {}

BOOL CSocieteSecurite::OnInitDialog() {
    CPageAssistant::OnInitDialog();
    // The password is kept only as its hash: the edits start empty.
    m_miseAJour = true;
    // The box starts ticked when a password is stored. m_miseAJour is up around the call so that
    // OnProtege does not take it for a click and ask for the password.
    Coche(kProtege, m_password.Exists());
    m_miseAJour = false;
    return TRUE;
}

// The edits and their labels are enabled only while the box is ticked. This overload hides the
// base class's Active(id, bool), hence the qualified call in the loop.
void CSocieteSecurite::Active() {
    const bool protege = Coche(kProtege);
    for (const UINT id : {kMotDePasse, kConfirmation, kMotDePasseLibelle, kConfirmationLibelle})
        CPageAssistant::Active(id, protege);
}

// Clearing the edits would reach OnMotDePasseChange as if the user had typed, so m_miseAJour
// covers the whole update.
BOOL CSocieteSecurite::OnSetActive() {
    m_vue = true;
    m_miseAJour = true;
    Active();
    if (!Coche(kProtege)) {
        SetDlgItemText(kMotDePasse, "");
        SetDlgItemText(kConfirmation, "");
    }
    m_miseAJour = false;
    return TRUE;
}

// Once m_confirme is true it stays so, and later changes pass without a dialog. A cancelled dialog
// leaves it false, and the next change asks again.
bool CSocieteSecurite::ConfirmCurrentPassword() {
    if (!m_password.Exists() || m_confirme) {
        m_confirme = true;
        return true;
    }
    CDossierPasswordDlg dialog(
        ResourceText(ids::kInfosSocieteMotDePasseActuel),
        [this](const Chaine& typed) { return m_password.Matches(typed); }, this);
    m_confirme = dialog.DoModal() == IDOK;
    return m_confirme;
}

// m_modifie is set only after the confirmation. Without it Change() stays false and OnOK leaves
// the stored hash alone.
void CSocieteSecurite::OnProtege() {
    if (m_miseAJour || !ConfirmCurrentPassword())
        return;
    m_modifie = true;
    m_miseAJour = true;
    Active();
    m_miseAJour = false;
}

void CSocieteSecurite::OnMotDePasseChange() {
    if (!m_miseAJour && ConfirmCurrentPassword())
        m_modifie = true;
}

// With the box ticked, "ab" and "ab" pass, "ab" and an empty confirmation are refused, and two
// empty edits lead to the question below.
bool CSocieteSecurite::Validate() {
    if (!Coche(kProtege))
        return true;
    const std::string password = GetDlgItemText(kMotDePasse);
    if (password != GetDlgItemText(kConfirmation)) {
        ::TaskMessageBox(this, ResourceText(ids::kInfosSocieteConfirmationDifferente), kTaskOk,
                         nullptr, TaskIcon::Information, 0);
        return false;
    }
    if (!password.empty())
        return true;
    if (::TaskMessageBox(this, ResourceText(ids::kInfosSocieteMotDePasseVide), kTaskYes | kTaskNo,
                         nullptr, TaskIcon::Information, 0) == kResultYes) {
        if (CWnd* edit = GetDlgItem(kMotDePasse))
            edit->SetFocus();
        return false;
    }
    // Declining to type a password unticks the box, so NouveauHash then returns an empty hash.
    m_miseAJour = true;
    Coche(kProtege, false);
    Active();
    m_miseAJour = false;
    return true;
}

BOOL CSocieteSecurite::OnKillActive() {
    // Untouched, the page keeps the protection as it is: nothing to check.
    return !Change() || Validate();
}

// The two edits are not compared here, so call this only after Validate has returned true.
Chaine CSocieteSecurite::NouveauHash() {
    return Coche(kProtege) ? CCryptPassword::Hash(Chaine(GetDlgItemText(kMotDePasse).c_str()))
                           : Chaine();
}

// ---- the sheet ----

CInfosSociete::CInfosSociete(const Chaine& dossierPath, std::function<bool()> dossierAlone,
                             CWnd* parent)
    : CPropertySheet(ids::kInfosSocieteTitre, parent), m_identification(*this), m_contact(*this),
      m_adresse(*this), m_securite(dossierPath), m_proprietes(*this, dossierPath),
      m_infos(StoredIdentite()), m_dossierPath(dossierPath), m_stocke(m_infos),
      m_dossierAlone(std::move(dossierAlone)) {
    // The tabs follow the order of these calls. The pages are members built before m_infos: their
    // constructors may bind a reference to it but must not read it. m_stocke is copied from
    // m_infos and so must stay declared after it.
    AddPage(&m_identification);
    AddPage(&m_contact);
    AddPage(&m_adresse);
    AddPage(&m_securite);
    AddPage(&m_proprietes);
}

CInfosSociete::~CInfosSociete() {
    // The pages' windows go before the pages, which are members.
    DestroyWindow();
}

// OK does not reach the base class: the sheet closes only when OnOK returns true.
BOOL CInfosSociete::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) != IDOK)
        return CPropertySheet::OnCommand(wParam, lParam);
    if (OnOK())
        EndSheet(IDOK);
    return TRUE;
}

bool CInfosSociete::OnOK() {
    // The engine has no exclusive mode of its own: the dossier is the user's alone when no other
    // workstation has it open.
    if (!m_dossierAlone()) {
        ::TaskMessageBox(this, ResourceText(ids::kInfosSocieteAutresPostes), kTaskOk, nullptr,
                         TaskIcon::Error, 0);
        return false;
    }
    // The protection is validated here too, as its page may still be the active one when OK is
    // pressed. This comes before any write, so a refusal leaves the dossier unchanged.
    const bool motDePasse = m_securite.Change();
    if (motDePasse && !m_securite.Validate())
        return false;
    for (CSocietePage* page :
         {static_cast<CSocietePage*>(&m_identification), static_cast<CSocietePage*>(&m_contact),
          static_cast<CSocietePage*>(&m_adresse)})
        if (page->Vue())
            page->Ecrit(m_infos);
    // The company's name heads its documents and the accountant's files, some of which take no
    // entry without it.
    if (Chaine(m_infos.Text(infos::kRaisonSociale)).TrimLeft(' ').IsEmpty()) {
        ::TaskMessageBox(this, ResourceText(ids::kNewFileRaisonSocialeVide), kTaskOk, nullptr,
                         TaskIcon::Information, 0);
        SetActivePage(&m_adresse);
        return false;
    }
    // The buffer is overwritten only once RePos has found the record, and Update writes it back at
    // the same position.
    GInfos infos;
    if (infos.RePos(kPositionIdentite) >= 0) {
        std::memcpy(infos.GetBuffer(), m_infos.bytes.data(), m_infos.bytes.size());
        infos.Update(kPositionIdentite);
    }
    const Chaine nom = m_infos.Text(infos::kRaisonSociale);
    EFolder folder;
    const bool ouvert = folder.Open(m_dossierPath);
    if (ouvert && motDePasse)
        folder.SetPasswordHash(m_securite.NouveauHash());
    // The frame's title names the dossier file, not the company: only the dossier file learns
    // the new name.
    if (ouvert && !(nom == m_stocke.Text(infos::kRaisonSociale)))
        folder.SetRaisonSociale(nom);
    return true;
}
