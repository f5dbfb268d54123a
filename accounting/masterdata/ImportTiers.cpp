// The customer, supplier and contact imports (see ImportTiers.h).
#include "accounting/masterdata/ImportTiers.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/parties/CStatut.h"
#include "tables/reference/ImportOptions.h"

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// Supplies the option pages and the final checks of the customer, supplier and contact imports. A
// page reads its three flags from the format's free text when it is shown; when it is left, it
// writes them back and copies them, with any default codes, into the wizard's auxiliary data. The
// wizards' CanImport then relies on that data: the automatic code flag stored by the page decides
// whether the code or the name must be associated. A page must therefore have been left before its
// check means anything.
enum : unsigned {
    IDC_IMPTIERS_FAMILLE = 26713,
    IDC_IMPTIERS_MODE_REGL = 25205,
    IDC_IMPTIERS_REPRESENTANT = 25207,
    IDC_IMPTIERS_CLASSIFICATION = 26236,
    IDC_IMPTIERS_COPIE_ADRESSE = 25561,
    IDC_IMPTIERS_CODE_AUTO = 25566,
    IDC_IMPTIERS_COMPTE_AUTO = 25567,
    IDC_IMPCONTACT_NOM_PRENOM = 28149,
    IDC_IMPCONTACT_INTERLOCUTEUR = 28150,
    IDC_IMPCONTACT_EMAIL = 25946,
};

// The width handed to every code lookup of the customer and supplier pages.
constexpr uint32_t kImpTiersCodeWidth = 7;

// The cast is unchecked: the caller must name the very options type the wizard holds as auxiliary
// data.
template <class Options> Options& TiersOptionsOf(ImportWizard& sheet) {
    return *static_cast<Options*>(sheet.GetAuxData());
}

// The result is always false, so a check can show its message and refuse in a single expression.
bool RefuseTiersImport(CWnd* parent, uint32_t id) {
    ::TaskMessageBox(parent, ResourceText(id), kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

// The check of the customers and suppliers: the code, or with automatic codes the name (and
// the question whether automatic codes are really wanted).
bool CanImportTiers(ImportWizard& wizard, bool codeAuto, const char* code, const char* name,
                    uint32_t codeAbsent) {
    // With codes given by the file, only the code is required; the message appears only if the
    // field is missing, as the right side of the "or" is not evaluated otherwise.
    if (!codeAuto)
        return wizard.IsFieldImported(Chaine(code)) || RefuseTiersImport(&wizard, codeAbsent);
    if (!wizard.IsFieldImported(Chaine(name)))
        return RefuseTiersImport(&wizard, ids::kImpTiersRaisonSociale);
    // Only the answer No stops the import here. The question comes after the name check, so it is
    // not asked for an import that would be refused anyway.
    return ::TaskMessageBox(&wizard, ResourceText(ids::kImpTiersCodifAuto), kTaskYes | kTaskNo,
                            nullptr, TaskIcon::Information, 0) != kResultNo;
}

} // namespace

// ----- the pages' flags -----

void PImpDrapeauxPage::LitDrapeaux(std::initializer_list<unsigned> boxes) {
    // The flags are matched to the boxes by position, so LitDrapeaux and EcritDrapeaux must be
    // given the same ids in the same order, and at most three. For example true, false, true
    // checks the first and third boxes and clears the second.
    const std::array<bool, 3> flags = tx::accounting::LitDrapeaux(m_sheet.GetFormatUserChaine());
    size_t i = 0;
    for (unsigned box : boxes)
        Coche(box, flags[i++]);
}

// Fewer than three boxes leave the remaining flags false. The result is both stored in the
// format's text and returned, so the page can fill its options without reading the boxes twice.
std::array<bool, 3> PImpDrapeauxPage::EcritDrapeaux(std::initializer_list<unsigned> boxes) {
    std::array<bool, 3> flags{};
    size_t i = 0;
    for (unsigned box : boxes)
        flags[i++] = Coche(box);
    m_sheet.SetFormatUserChaine(tx::accounting::EcritDrapeaux(flags));
    return flags;
}

// ----- customers -----

PImpClient::PImpClient(ImportWizard& sheet)
    : PImpDrapeauxPage(sheet, IDD_IMP_CLIENT),
      m_famille(LookupRef::FamilleClient, kImpTiersCodeWidth),
      m_modeRegl(LookupRef::ModeRegl, kImpTiersCodeWidth),
      m_representant(LookupRef::Representant, kImpTiersCodeWidth) {}

// The lookups are bound here and not in the constructor, because the controls exist only once the
// dialog is created.
BOOL PImpClient::OnInitDialog() {
    PImpDrapeauxPage::OnInitDialog();
    m_famille.Init(*this, IDC_IMPTIERS_FAMILLE);
    m_modeRegl.Init(*this, IDC_IMPTIERS_MODE_REGL);
    m_representant.Init(*this, IDC_IMPTIERS_REPRESENTANT);
    m_classification.SubclassDlgItem(IDC_IMPTIERS_CLASSIFICATION, this);
    const ModeStatuts mode = ModeStatuts::Societe();
    // In mode 0 the classification combo is disabled and left empty; OnKillActive then finds no
    // selection and stores -1.
    if (mode.mode == 0) {
        Active(IDC_IMPTIERS_CLASSIFICATION, false);
        return TRUE;
    }
    CStatut statuts;
    // Prospect is preselected when the mode offers it. Otherwise nothing is selected, which also
    // ends as -1 unless the user chooses.
    for (const CStatut::Entree& entree : statuts.EntreesCombo(mode, false)) {
        const int index = m_classification.AddString(entree.libelle.c_str());
        // The status value travels as the entry's data, so what is stored does not depend on where
        // the combo placed the text.
        m_classification.SetItemData(index, DWORD_PTR(entree.valeur));
        if (entree.valeur == CStatut::kProspect)
            m_classification.SetCurSel(index);
    }
    return TRUE;
}

// The boxes are set again on each activation, so a format loaded after going back to the first
// page is taken into account.
BOOL PImpClient::OnSetActive() {
    PImpDrapeauxPage::OnSetActive();
    LitDrapeaux({IDC_IMPTIERS_COPIE_ADRESSE, IDC_IMPTIERS_CODE_AUTO, IDC_IMPTIERS_COMPTE_AUTO});
    TiersOptionsOf<EClientAuxImport>(m_sheet).ImportAuto = false;
    return TRUE;
}

// The codes, flags and classification reach the options only here, whichever way the page is left.
// CodeAuto is the flag CanImport later tests.
BOOL PImpClient::OnKillActive() {
    auto& options = TiersOptionsOf<EClientAuxImport>(m_sheet);
    options.CodeFamilleDefaut = m_famille.Code();
    options.CodeModeReglDefaut = m_modeRegl.Code();
    options.CodeRepresentantDefaut = m_representant.Code();
    const std::array<bool, 3> flags = EcritDrapeaux(
        {IDC_IMPTIERS_COPIE_ADRESSE, IDC_IMPTIERS_CODE_AUTO, IDC_IMPTIERS_COMPTE_AUTO});
    options.CopieAdresse = flags[0];
    options.CodeAuto = flags[1];
    options.CompteAuto = flags[2];
    options.ImportAuto = false;
    const int chosen = m_classification.GetCurSel();
    options.Classification =
        chosen < 0 ? int16_t(-1) : static_cast<int16_t>(m_classification.GetItemData(chosen));
    return TRUE;
}

// ----- suppliers -----

PImpFournisseur::PImpFournisseur(ImportWizard& sheet)
    : PImpDrapeauxPage(sheet, IDD_IMP_FOURNISSEUR),
      m_famille(LookupRef::FamilleFourn, kImpTiersCodeWidth),
      m_modeRegl(LookupRef::ModeRegl, kImpTiersCodeWidth) {}

BOOL PImpFournisseur::OnInitDialog() {
    PImpDrapeauxPage::OnInitDialog();
    m_famille.Init(*this, IDC_IMPTIERS_FAMILLE);
    m_modeRegl.Init(*this, IDC_IMPTIERS_MODE_REGL);
    return TRUE;
}

BOOL PImpFournisseur::OnSetActive() {
    PImpDrapeauxPage::OnSetActive();
    LitDrapeaux({IDC_IMPTIERS_COPIE_ADRESSE, IDC_IMPTIERS_CODE_AUTO, IDC_IMPTIERS_COMPTE_AUTO});
    return TRUE;
}

// Same path as for customers, without a representative or a classification.
BOOL PImpFournisseur::OnKillActive() {
    auto& options = TiersOptionsOf<EFournisseurAuxImport>(m_sheet);
    options.CodeFamilleDefaut = m_famille.Code();
    options.CodeModeReglDefaut = m_modeRegl.Code();
    const std::array<bool, 3> flags = EcritDrapeaux(
        {IDC_IMPTIERS_COPIE_ADRESSE, IDC_IMPTIERS_CODE_AUTO, IDC_IMPTIERS_COMPTE_AUTO});
    options.CopieAdresse = flags[0];
    options.CodeAuto = flags[1];
    options.CompteAuto = flags[2];
    return TRUE;
}

// ----- contacts -----

PImpContact::PImpContact(ImportWizard& sheet) : PImpDrapeauxPage(sheet, IDD_IMP_CONTACT) {}

// The three boxes choose the criteria for duplicates, kept in the format's text in this order.
BOOL PImpContact::OnSetActive() {
    PImpDrapeauxPage::OnSetActive();
    LitDrapeaux({IDC_IMPCONTACT_NOM_PRENOM, IDC_IMPCONTACT_INTERLOCUTEUR, IDC_IMPCONTACT_EMAIL});
    TiersOptionsOf<EContactAuxImport>(m_sheet).ImportAuto = false;
    return TRUE;
}

// The order name and first name, contact person, e-mail must match the one in OnSetActive.
BOOL PImpContact::OnKillActive() {
    auto& options = TiersOptionsOf<EContactAuxImport>(m_sheet);
    const std::array<bool, 3> flags = EcritDrapeaux(
        {IDC_IMPCONTACT_NOM_PRENOM, IDC_IMPCONTACT_INTERLOCUTEUR, IDC_IMPCONTACT_EMAIL});
    options.DoublonNomPrenom = flags[0];
    options.DoublonInterlocuteur = flags[1];
    options.DoublonEMail = flags[2];
    return TRUE;
}

// ----- the wizards -----

ImportClient::ImportClient(CWnd* parent) : ImportWizard(ids::kImportClientTitre, parent) {}

// CodeAuto was stored by PImpClient when it was left: false asks for "sCliCode", true for
// "sCliRaisonSoc" and then a confirmation.
bool ImportClient::CanImport() {
    return CanImportTiers(*this, TiersOptionsOf<EClientAuxImport>(*this).CodeAuto, "sCliCode",
                          "sCliRaisonSoc", ids::kImpClientCodeAbsent);
}

ImportFournisseur::ImportFournisseur(CWnd* parent)
    : ImportWizard(ids::kImportFournisseurTitre, parent) {}

bool ImportFournisseur::CanImport() {
    return CanImportTiers(*this, TiersOptionsOf<EFournisseurAuxImport>(*this).CodeAuto, "sFrnCode",
                          "sFrnRaisonSoc", ids::kImpFournCodeAbsent);
}

ImportContact::ImportContact(CWnd* parent) : ImportWizard(ids::kImportContactTitre, parent) {}

// A contact's owner type has no automatic substitute, so this one field is required whatever the
// page's options.
bool ImportContact::CanImport() {
    return IsFieldImported(Chaine("TypeTiers")) ||
           RefuseTiersImport(this, ids::kImpContactTypeTiers);
}
