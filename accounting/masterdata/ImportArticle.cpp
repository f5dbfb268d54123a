// The item import's wizard and pages (see ImportArticle.h).
#include "accounting/masterdata/ImportArticle.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/items/EcoMobilier.h"
#include "tables/reference/ImportOptions.h"

#include <cstdlib>

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

enum : unsigned {
    IDC_IMPART_FAMILLE = 26713,
    IDC_IMPART_CODE_AUTO = 25566,
    IDC_IMPART_MAJ_TARIFS = 25568,
    IDC_IMPART_GROUPE = 25502,
    IDC_IMPART_HT = 27062,
    IDC_IMPART_TTC = 27051,
    IDC_IMPART_ACHAT = 27053,
    IDC_IMPART_COEFF = 27070,
    IDC_IMPART_RECOPIE = 25919,
    IDC_IMPART_TEXTE = 27254,
    IDC_IMPART_TARIF = 27045,
    IDC_IMPART_ORGANISME = 26241,
};

constexpr int kImpArtNbTarifs = 5;
constexpr uint32_t kImpArtCodeFamilleWidth = 9;

// The integer value of a named value of the import, 0 when it is absent.
bool ImportNamedFlag(const EAuxImport& aux, const char* name) {
    const auto found = aux.m_texts.find(Chaine(name));
    return found != aux.m_texts.end() && std::atoi(found->second.c_str()) != 0;
}

// The name of price list k (1 to 5), or its number when it has none.
Chaine NomTarifImport(int k) {
    CSociete company;
    Chaine name;
    if (company.ReadSociete() >= 0)
        name = company.NomTarif(k - 1);
    if (name.IsEmpty())
        name.Format("%d", k);
    return name;
}

bool AskImport(CWnd* parent, const Chaine& text) {
    return ::TaskMessageBox(parent, text, kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) !=
           kResultNo;
}

bool RefuseImport(CWnd* parent, uint32_t id) {
    ::TaskMessageBox(parent, ResourceText(id), kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

Chaine ImportWithListName(uint32_t id, int k) {
    Chaine text;
    text.FormatRes(id, NomTarifImport(k).c_str());
    return text;
}

} // namespace

namespace tx::accounting {

Chaine ChampPxVenteHT(int k) {
    return Chaine().Format("PxVenteHT%d", k - 1);
}

Chaine ChampPxVenteTTC(int k) {
    return Chaine().Format("PxVenteTTC%d", k - 1);
}

Chaine ChampCoeff(int k) {
    return Chaine().Format("Coeff%d", k - 1);
}

} // namespace tx::accounting

// ----- first page -----

BEGIN_MESSAGE_MAP(PImpArticle, CWizPropertyPage)
ON_BN_CLICKED(IDC_IMPART_MAJ_TARIFS, OnMiseAJour)
ON_COMMAND_RANGE(IDC_IMPART_HT, IDC_IMPART_HT, OnChampImporte)
ON_COMMAND_RANGE(IDC_IMPART_TTC, IDC_IMPART_TTC, OnChampImporte)
ON_COMMAND_RANGE(IDC_IMPART_ACHAT, IDC_IMPART_ACHAT, OnChampImporte)
ON_COMMAND_RANGE(IDC_IMPART_COEFF, IDC_IMPART_COEFF, OnChampImporte)
END_MESSAGE_MAP()

PImpArticle::PImpArticle(ImportArticle& sheet)
    : CPageDeFeuille<ImportArticle>(sheet, IDD_IMP_ARTICLE),
      m_famille(LookupRef::Famille, kImpArtCodeFamilleWidth) {}

BOOL PImpArticle::OnInitDialog() {
    CPageDeFeuille<ImportArticle>::OnInitDialog();
    m_famille.Init(*this, IDC_IMPART_FAMILLE);
    OnChampImporte(IDC_IMPART_HT);
    m_tarifs.SubclassDlgItem(IDC_IMPART_TARIF, this);
    m_tarifs.AddString(ResourceText(ids::kMajTarifsTous).c_str());
    CSociete company;
    if (company.ReadSociete() >= 0) {
        ChoiceList names;
        company.FillComboTarifs(names);
        for (const ChoiceList::Item& item : names.Items())
            m_tarifs.AddString(item.text.c_str());
    }
    m_tarifs.SetCurSel(0);
    m_organismes.SubclassDlgItem(IDC_IMPART_ORGANISME, this);
    ChoiceList organismes;
    CBaremeEcoMobilier::FillComboOrganismes(organismes);
    for (const ChoiceList::Item& item : organismes.Items())
        m_organismes.AddString(item.text.c_str());
    m_organismes.SetCurSel(-1);
    return TRUE;
}

void PImpArticle::AppliqueEtat() {
    const bool maj = Coche(IDC_IMPART_MAJ_TARIFS);
    const bool achat = Coche(IDC_IMPART_ACHAT);
    for (unsigned id :
         {IDC_IMPART_GROUPE, IDC_IMPART_HT, IDC_IMPART_TTC, IDC_IMPART_ACHAT, IDC_IMPART_COEFF})
        Active(id, maj);
    Active(IDC_IMPART_TEXTE, maj && !achat);
    Active(IDC_IMPART_TARIF, maj && !achat);
    Active(IDC_IMPART_RECOPIE, maj);
    Montre(IDC_IMPART_RECOPIE, achat);
}

void PImpArticle::OnMiseAJour() {
    AppliqueEtat();
}

void PImpArticle::OnChampImporte(UINT id) {
    CocheSeul({IDC_IMPART_HT, IDC_IMPART_TTC, IDC_IMPART_ACHAT, IDC_IMPART_COEFF}, id);
    AppliqueEtat();
}

BOOL PImpArticle::OnSetActive() {
    CPageDeFeuille<ImportArticle>::OnSetActive();
    EArticleAuxImport& options = m_sheet.Options();
    options.CodeAuto = ImportNamedFlag(options, "CodeAuto");
    options.MajTarifs = ImportNamedFlag(options, "MajTarifs");
    Coche(IDC_IMPART_CODE_AUTO, options.CodeAuto);
    Coche(IDC_IMPART_MAJ_TARIFS, options.MajTarifs);
    AppliqueEtat();
    return TRUE;
}

BOOL PImpArticle::OnKillActive() {
    EArticleAuxImport& options = m_sheet.Options();
    options.CodeFamilleDefaut = m_famille.Code();
    options.CodeAuto = Coche(IDC_IMPART_CODE_AUTO);
    options.MajTarifs = Coche(IDC_IMPART_MAJ_TARIFS);
    options.ImportPxVenteTTC = Coche(IDC_IMPART_TTC);
    options.ImportPxAchat = Coche(IDC_IMPART_ACHAT);
    options.RecopiePxAchatFournPrincipal = Coche(IDC_IMPART_RECOPIE);
    options.ImportCoeff = Coche(IDC_IMPART_COEFF);
    options.ImportPxVenteHT = Coche(IDC_IMPART_HT);
    const int tarif = m_tarifs.GetCurSel();
    options.NumTarifMaj = static_cast<uint8_t>(tarif < 0 ? 0 : tarif);
    options.OrganismeEco = m_organismes.GetCurSel();
    options.m_texts[Chaine("CodeAuto")] = Chaine(options.CodeAuto ? "1" : "0");
    options.m_texts[Chaine("MajTarifs")] = Chaine(options.MajTarifs ? "1" : "0");
    // Without the update every price field takes part again (the second page drops them).
    if (!options.MajTarifs)
        m_sheet.ResetFields();
    return TRUE;
}

LRESULT PImpArticle::OnWizardNext() {
    return Coche(IDC_IMPART_MAJ_TARIFS) ? LRESULT(IDD_IMP_ARTICLE_TARIFS)
                                        : ImportWizard::ReconciliationPage();
}

LRESULT PImpArticle::OnWizardBack() {
    return ImportWizard::LastSchemaPage();
}

// ----- second page -----

BEGIN_MESSAGE_MAP(PImpArticle1, CWizPropertyPage)
ON_COMMAND_RANGE(IDC_IMPART_HT, IDC_IMPART_HT, OnRecalcul)
ON_COMMAND_RANGE(IDC_IMPART_ACHAT, IDC_IMPART_ACHAT, OnRecalcul)
ON_COMMAND_RANGE(IDC_IMPART_COEFF, IDC_IMPART_COEFF, OnRecalcul)
END_MESSAGE_MAP()

PImpArticle1::PImpArticle1(ImportArticle& sheet)
    : CPageDeFeuille<ImportArticle>(sheet, IDD_IMP_ARTICLE_TARIFS) {}

BOOL PImpArticle1::OnInitDialog() {
    CPageDeFeuille<ImportArticle>::OnInitDialog();
    OnRecalcul(IDC_IMPART_HT);
    return TRUE;
}

void PImpArticle1::OnRecalcul(UINT id) {
    CocheSeul({IDC_IMPART_HT, IDC_IMPART_ACHAT, IDC_IMPART_COEFF}, id);
}

BOOL PImpArticle1::OnSetActive() {
    const EArticleAuxImport& options = m_sheet.Options();
    // The page only follows a price update: without one, back to the first page.
    if (!options.MajTarifs) {
        m_sheet.SetActiveUserPage(IDD_IMP_ARTICLE);
        return FALSE;
    }
    CPageDeFeuille<ImportArticle>::OnSetActive();
    const uint32_t nature = options.ImportPxVenteHT    ? ids::kColonnePrixVenteHT
                            : options.ImportPxVenteTTC ? ids::kColonnePrixVenteTTC
                            : options.ImportPxAchat    ? ids::kTitrePrixAchat
                            : options.ImportCoeff      ? ids::kTitreCoefficient
                                                       : 0;
    Chaine tarif;
    if (!options.ImportPxAchat)
        tarif = options.NumTarifMaj != 0
                    ? ImportWithListName(ids::kImpArtPourTarif, options.NumTarifMaj)
                    : ResourceText(ids::kImpArtPourTous);
    Chaine texte;
    texte.FormatRes(ids::kImpArtChoixFait, nature != 0 ? ResourceText(nature).c_str() : "",
                    tarif.c_str());
    SetDlgItemText(IDC_IMPART_TEXTE, texte.c_str());
    const bool ventes = !options.ImportPxVenteHT && !options.ImportPxVenteTTC;
    Active(IDC_IMPART_HT, ventes);
    Active(IDC_IMPART_ACHAT, !options.ImportPxAchat);
    Active(IDC_IMPART_COEFF, !options.ImportCoeff);
    // The value recalculated cannot be the one the file brings.
    if (!ventes && Coche(IDC_IMPART_HT))
        OnRecalcul(IDC_IMPART_COEFF);
    else if (options.ImportPxAchat && Coche(IDC_IMPART_ACHAT))
        OnRecalcul(IDC_IMPART_COEFF);
    else if (options.ImportCoeff && Coche(IDC_IMPART_COEFF))
        OnRecalcul(IDC_IMPART_HT);
    return TRUE;
}

BOOL PImpArticle1::OnKillActive() {
    EArticleAuxImport& options = m_sheet.Options();
    if (!options.MajTarifs)
        return TRUE;
    options.RecalcPxVenteHT = Coche(IDC_IMPART_HT);
    options.RecalcPxAchat = Coche(IDC_IMPART_ACHAT);
    options.RecalcCoeff = Coche(IDC_IMPART_COEFF);
    // Only the prices the update brings take part in the run.
    m_sheet.ResetFields();
    const auto kept = [&](bool imported, int k) {
        return imported && (options.NumTarifMaj == 0 || options.NumTarifMaj == k);
    };
    for (int k = 1; k <= kImpArtNbTarifs; ++k) {
        if (!kept(options.ImportPxVenteHT, k))
            m_sheet.RemoveField(tx::accounting::ChampPxVenteHT(k));
        if (!kept(options.ImportPxVenteTTC, k))
            m_sheet.RemoveField(tx::accounting::ChampPxVenteTTC(k));
        if (!kept(options.ImportCoeff, k))
            m_sheet.RemoveField(tx::accounting::ChampCoeff(k));
    }
    if (!options.ImportPxAchat)
        m_sheet.RemoveField(Chaine("PxAchat"));
    return TRUE;
}

LRESULT PImpArticle1::OnWizardNext() {
    return ImportWizard::ReconciliationPage();
}

LRESULT PImpArticle1::OnWizardBack() {
    return IDD_IMP_ARTICLE;
}

// ----- the wizard -----

ImportArticle::ImportArticle(CWnd* parent)
    : ImportWizard(ids::kImportArticlesTitre, parent), m_page(*this), m_pageTarifs(*this) {}

EArticleAuxImport& ImportArticle::Options() const {
    return *static_cast<EArticleAuxImport*>(GetAuxData());
}

bool ImportArticle::CanImport() {
    const EArticleAuxImport& options = Options();
    const int k = options.NumTarifMaj;
    // Whether the prices of the chosen lists are all associated.
    const auto associated = [&](Chaine (*champ)(int)) {
        if (k != 0)
            return IsFieldImported(champ(k));
        for (int n = 1; n <= kImpArtNbTarifs; ++n)
            if (!IsFieldImported(champ(n)))
                return false;
        return true;
    };
    const auto ask = [&](Chaine (*champ)(int), uint32_t all, uint32_t one) {
        if (associated(champ))
            return true;
        return AskImport(this, k == 0 ? ResourceText(all) : ImportWithListName(one, k));
    };
    if (options.MajTarifs) {
        bool go = true;
        if (options.ImportPxVenteTTC)
            go = ask(tx::accounting::ChampPxVenteTTC, ids::kImpArtTtcTous, ids::kImpArtTtcTarif);
        else if (options.ImportPxAchat)
            go = IsFieldImported(Chaine("PxAchat")) ||
                 AskImport(this, ResourceText(ids::kImpArtAchat));
        else if (options.ImportCoeff)
            go = ask(tx::accounting::ChampCoeff, ids::kImpArtCoeffTous, ids::kImpArtCoeffTarif);
        else if (options.ImportPxVenteHT)
            go = ask(tx::accounting::ChampPxVenteHT, ids::kImpArtHtTous, ids::kImpArtHtTarif);
        if (!go)
            return false;
    }
    if (!options.CodeAuto)
        return IsFieldImported(Chaine("Code")) || RefuseImport(this, ids::kImpArtCodeAbsent);
    if (!IsFieldImported(Chaine("Designation")))
        return RefuseImport(this, ids::kImpArtDesignationAbsente);
    return !options.MajTarifs || AskImport(this, ResourceText(ids::kImpArtCodifAutoMaj));
}
