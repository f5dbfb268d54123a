// The footer tabs: the totals, the footer amounts, the payment taken at entry and the terms.
#include "entry/tabs/PiedTabView.h"

#include "dictionary/rec/GEcheance.h"
#include "documents/ReglementsCopie.h"
#include "lists/browse/methods/AnotherChoices.h"
#include "platform/ui/RadioGroup.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/AppTables.h"
#include "tables/payments/CModeRegl.h"
#include "windows/CardView.h"
#include "windows/ControlTips.h"

IMPLEMENT_DYNCREATE(CPiedTabView, ETabFormView)
IMPLEMENT_DYNCREATE(CPiedFrnTabView, ETabFormView)

BEGIN_MESSAGE_MAP(PiedPieceView, ETabFormView)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnChampModifie)
ON_CBN_SELCHANGE(PiedPieceView::kCondition, OnCondition)
ON_COMMAND_RANGE(PiedPieceView::kRemiseEnTaux, PiedPieceView::kRemiseEnMontant, OnModeRemise)
ON_COMMAND_RANGE(PiedPieceView::kRemiseSuppEnTaux, PiedPieceView::kRemiseSuppEnMontant,
                 OnModeRemise)
ON_COMMAND_RANGE(PiedPieceView::kDetailTVA, PiedPieceView::kDetailTVASurTPF, OnDetailTaxes)
ON_BN_CLICKED(PiedPieceView::kLienDEEE, OnDetailDEEE)
ON_BN_CLICKED(PiedPieceView::kLienEcoMobilier, OnDetailEcoMobilier)
ON_WM_DESTROY()
ON_COMMAND(tx::entry::kCmdAffecteAffaire, OnAffecteAffaire)
ON_UPDATE_COMMAND_UI(tx::entry::kCmdAffecteAffaire, OnUpdateAffecteAffaire)
END_MESSAGE_MAP()

namespace {
using tx::rec::Piece;
using P = PiedPieceView;

constexpr UINT kPiedVente = 4218, kPiedAchat = 4233;
constexpr uint16_t kJoursMax = 365;
constexpr uint8_t kJourDuMoisMax = 31;

// The totals each footer shows, as the document table computed them.
struct Total {
    UINT id;
    double (Piece::*valeur)() const;
};
constexpr Total kTotaux[] = {
    {P::kTotalHT, &Piece::TotalHT},
    {P::kNetCommercial, &Piece::NetCommercialHT},
    {P::kMontantEscompte, &Piece::MontantEscompte},
    {P::kNetFinancier, &Piece::NetFinancierHT},
    {P::kTotalTaxes, &Piece::TotalTaxes},
    {P::kTotalTTC, &Piece::NetTTC},
    {P::kNetAPayer, &Piece::NetAPayer},
    {P::kTotalEcheances, &Piece::TotalEcheances},
};

// The controls of the terms zone, shown for an invoice only.
constexpr UINT kZoneTermes[] = {P::kGroupeTermes,
                                P::kModeTermes,
                                P::kJours,
                                26811,
                                P::kCondition,
                                26815,
                                P::kJourDuMois,
                                P::kDateEcheance,
                                25286,
                                P::kTotalEcheances};
// The controls of the payment taken at entry.
constexpr UINT kZonePaiement[] = {26319, P::kModePaiement, P::kPaiement};

// The records of a table within its range; `dernier` receives the last one's position.
int Nombre(EDataTable& table, int32_t& dernier) {
    int nombre = 0;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext(), ++nombre)
        dernier = pos;
    return nombre;
}
int NombreEcheances(const CFactureDoc& doc, int32_t& derniere) {
    CGEcheanceTemp& echeances = doc.Reglements().Echeances();
    doc.Copie().SetKeyRangeEcheances(echeances);
    return Nombre(echeances, derniere);
}
} // namespace

PiedPieceView::PiedPieceView(UINT form) : PieceTabView(form, tx::entry::kTabPied), m_form(form) {}

bool PiedPieceView::IsAchat() const {
    return m_form == kPiedAchat;
}

CPiedTabView::CPiedTabView() : PiedPieceView(kPiedVente) {}

CPiedFrnTabView::CPiedFrnTabView() : PiedPieceView(kPiedAchat) {}

void PiedPieceView::LieControles(CFactureDoc& doc) {
    unsigned char* rec = doc.Copie().GetBuffer();
    m_champs.Lie(*this, m_tauxRemise, kTauxRemise, "Remise1", rec);
    m_champs.Lie(*this, m_montantRemise, kMontantRemise, "MontantRemise1", rec);
    m_champs.Lie(*this, m_tauxRemiseSupp, kTauxRemiseSupp, "Remise2", rec);
    m_champs.Lie(*this, m_montantRemiseSupp, kMontantRemiseSupp, "MontantRemise2", rec);
    m_champs.Lie(*this, m_port, kPort, "MontantPortHT", rec);
    m_champs.Lie(*this, m_tauxEscompte, kTauxEscompte, "Escompte", rec);
    m_champs.Lie(*this, m_divers, kDivers, "MontantDiversTTC", rec);
    m_champs.Lie(*this, m_acomptes, kAcomptes, "AcomptesFactures", rec);
    m_champs.Lie(*this, m_modePaiement, kModePaiement, "CodeModeReglPremier", rec);
    m_champs.Lie(*this, m_paiement, kPaiement, "TotalPaiements", rec);
    m_champs.Lie(*this, m_modeTermes, kModeTermes, "CodeModeRegl", rec);
    m_champs.Lie(*this, m_jours, kJours, "EchJours", rec);
    m_champs.Lie(*this, m_jourDuMois, kJourDuMois, "EchJourDuMois", rec);
    m_champs.Lie(*this, m_dateEcheance, kDateEcheance, "EchDate", rec);
    if (GetDlgItem(kCondition) != nullptr) {
        ChoiceList termes;
        CModeRegl::FillComboTermes(termes);
        m_champs.Lie(*this, m_condition, kCondition, "EchFinDeMois", rec);
        FillAnotherCombo(&m_condition, termes);
    }
}

void PiedPieceView::OnInitialUpdate() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc != nullptr && !m_paiement.IsWindow() && !m_montantRemise.IsWindow()) {
        // A due date not yet set is the document date's.
        Piece p = doc->Copie().Rec();
        if (!p.EchDate(0).IsValid())
            p.SetEchDate(0, p.DatePiece());
        LieControles(*doc);
        GroupRadioButtons(*this, {kRemiseEnTaux, kRemiseEnMontant});
        GroupRadioButtons(*this, {kRemiseSuppEnTaux, kRemiseSuppEnMontant});
        InitTaxes();
        SetTips(*doc);
    }
    PieceTabView::OnInitialUpdate();
}

void PiedPieceView::SetTips(const CFactureDoc& doc) {
    namespace ids = tx::res::ids;
    tx::windows::SetItemTips(
        *this, {{kNomTiers, doc.IsVente() ? ids::kTipFicheClient : ids::kTipFicheFournisseur},
                {kLienPort, ids::kTipFicheFraisPort},
                {kLienReglement, ids::kTipFicheModeRegl},
                {kLienDEEE, ids::kDetailTVADEEE},
                {kLienEcoMobilier, ids::kDetailTVAEcoMobilier}});
}

std::span<const UINT> PiedPieceView::Links() const {
    static constexpr UINT kLiens[] = {kNomTiers, kLienPort, kLienReglement, kLienDEEE,
                                      kLienEcoMobilier};
    return kLiens;
}

void PiedPieceView::Refresh(LPARAM) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    const Piece p = doc->Copie().Rec();
    SetDlgItemText(kNomTiers, TexteChamp(p.NomTiers()).c_str());
    for (const Total& total : kTotaux)
        SetDlgItemText(int(total.id), tx::entry::TexteMontant((p.*total.valeur)()).c_str());
    m_champs.Relit();
    MajModesRemise(*doc);
    ShowZones(*doc);
    MajTaxes(*doc);
    MajBlocsEco(*doc);
}

void PiedPieceView::ShowZones(const CFactureDoc& doc) {
    const Piece p = doc.Copie().Rec();
    const int kind = p.TypePiece();
    const bool facture =
        kind == tx::documents::kFacture || kind == tx::documents::kFactureFournisseur;
    for (UINT id : kZoneTermes)
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(facture ? SW_SHOW : SW_HIDE);
    // More than one payment is entered on the payments tab, and only there.
    CPaiementTemp& paiements = doc.Reglements().Paiements();
    paiements.SetCurKey(0);
    doc.Copie().SetKeyRangePaiements(&paiements);
    int32_t dernier = -1;
    const bool ici = kind != tx::documents::kTicket && Nombre(paiements, dernier) <= 1;
    for (UINT id : kZonePaiement)
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(ici ? SW_SHOW : SW_HIDE);
}

void PiedPieceView::MajModesRemise(const CFactureDoc& doc) {
    const Piece p = doc.Copie().Rec();
    const auto coche = [this](UINT taux, UINT montant, bool enMontant) {
        for (const auto& [id, oui] : {std::pair{taux, !enMontant}, std::pair{montant, enMontant}})
            if (CWnd* radio = GetDlgItem(int(id)))
                radio->SendMessage(BM_SETCHECK, oui ? 1 : 0);
    };
    coche(kRemiseEnTaux, kRemiseEnMontant, p.Remise1EnMontant() != 0);
    coche(kRemiseSuppEnTaux, kRemiseSuppEnMontant, p.Remise2EnMontant() != 0);
}

void PiedPieceView::OnModeRemise(UINT id) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || doc->IsSaving() ||
        (id != kRemiseEnTaux && id != kRemiseEnMontant && id != kRemiseSuppEnTaux &&
         id != kRemiseSuppEnMontant))
        return;
    if (!doc->IsModifiable() || !doc->MayModify()) {
        MajModesRemise(*doc);
        return;
    }
    const bool supplementaire = id == kRemiseSuppEnTaux || id == kRemiseSuppEnMontant;
    const bool montant = id == kRemiseEnMontant || id == kRemiseSuppEnMontant;
    Piece p = doc->Copie().Rec();
    if ((supplementaire ? p.Remise2EnMontant() : p.Remise1EnMontant()) != (montant ? 1 : 0)) {
        if (supplementaire)
            p.SetRemise2EnMontant(montant ? 1 : 0);
        else
            p.SetRemise1EnMontant(montant ? 1 : 0);
        doc->SetModifiedFlag(TRUE);
        if (!montant) {
            doc->OnModifPied(supplementaire ? kTauxRemiseSupp : kTauxRemise);
            OnTermes(*doc, false);
        }
    }
    Refresh(tx::entry::kHintMontants);
}

void PiedPieceView::OnCondition() {
    if (m_condition.TakeSelection()) {
        m_condition.StoreValue();
        OnChampModifie(kCondition, LPARAM(static_cast<CWnd*>(&m_condition)));
    }
}

LRESULT PiedPieceView::OnChampModifie(WPARAM wParam, LPARAM control) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || doc->IsSaving())
        return 0;
    tx::entry::ChampsPiece::Valide(control);
    const UINT id = UINT(wParam);
    Piece p = doc->Copie().Rec();
    // Days beyond a year, or a day beyond the month's, fall back to 1.
    if (id == kJours && p.EchJours(0) > kJoursMax)
        p.SetEchJours(0, 1);
    if (id == kJourDuMois && p.EchJourDuMois(0) > kJourDuMoisMax)
        p.SetEchJourDuMois(0, 1);
    doc->OnModifPied(id);
    switch (id) {
    case kMontantRemise:
        p.SetRemise1EnMontant(1);
        OnTermes(*doc, false);
        break;
    case kTauxRemise:
        p.SetRemise1EnMontant(0);
        OnTermes(*doc, false);
        break;
    case kMontantRemiseSupp:
        p.SetRemise2EnMontant(1);
        OnTermes(*doc, false);
        break;
    case kTauxRemiseSupp:
        p.SetRemise2EnMontant(0);
        OnTermes(*doc, false);
        break;
    case kPort:
    case kDivers:
    case kAcomptes:
    case kTauxEscompte:
    case kModeTermes:
        OnTermes(*doc, false);
        break;
    case kJours:
    case kJourDuMois:
    case kCondition:
    case kDateEcheance:
        OnTermes(*doc, true);
        break;
    case kModePaiement:
    case kPaiement:
        tx::entry::ApresPaiementSaisi(*doc, id == kPaiement);
        break;
    default:
        break;
    }
    Refresh(tx::entry::kHintMontants);
    return 0;
}

void PiedPieceView::OnTermes(CFactureDoc& doc, bool gardeDate) {
    Piece p = doc.Copie().Rec();
    const EDate date = p.EchDate(0);
    p.SetTotalEcheances(0);
    doc.CompleteEcheances(false);
    if (!gardeDate)
        return;
    // A single due date is the terms' own: it takes the date the user gave them.
    int32_t seule = -1;
    if (NombreEcheances(doc, seule) == 1) {
        CGEcheanceTemp& echeances = doc.Reglements().Echeances();
        if (echeances.RePos(seule) >= 0) {
            tx::rec::GEcheance e = echeances.Rec();
            e.SetDateEcheance(date);
            e.SetNbJours(uint16_t(p.EchJours(0)));
            e.SetFinDeMois(p.EchFinDeMois(0));
            e.SetJourDuMois(p.EchJourDuMois(0));
            echeances.Update(seule);
        }
    }
    p.SetEchDate(0, date);
    doc.PostToEcheances(tx::entry::kMsgEcheances);
}

void tx::entry::ApresPaiementSaisi(CFactureDoc& doc, bool montant) {
    Piece p = doc.Copie().Rec();
    if (montant && p.TotalPaiements() == 0)
        p.SetCodeModeReglPremier("");
    if (!montant && p.CodeModeReglPremier().empty())
        p.SetTotalPaiements(0);
    doc.MajTotauxReglements();
    doc.CalcReglements(false);
    doc.MajTotauxReglements();
}
