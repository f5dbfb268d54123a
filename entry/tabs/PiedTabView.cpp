// The footer tabs: the totals, the footer amounts, the payment taken at entry and the terms.
#include "entry/tabs/PiedTabView.h"

#include "core/ResourceText.h"
#include "dictionary/rec/GEcheance.h"
#include "documents/ReglementsCopie.h"
#include "lists/browse/methods/AnotherChoices.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/StdControls.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"
#include "windows/ControlTips.h"

// Only the two concrete footers can be created by the framework. Each gives its form to
// PiedPieceView, whose message map and code they share.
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
ON_COMMAND(PiedPieceView::kCmdRemiseTTC, OnRemiseTTC)
ON_UPDATE_COMMAND_UI(PiedPieceView::kCmdRemiseTTC, OnUpdateRemiseTTC)
ON_WM_DESTROY()
ON_COMMAND(tx::entry::kCmdAffecteAffaire, OnAffecteAffaire)
ON_UPDATE_COMMAND_UI(tx::entry::kCmdAffecteAffaire, OnUpdateAffecteAffaire)
END_MESSAGE_MAP()

namespace {
using tx::rec::Piece;
using P = PiedPieceView;

// The form's id is also what tells a purchase footer from a sales one, in IsAchat.
constexpr UINT kPiedVente = 4218, kPiedAchat = 4233;
// The limits themselves are accepted: 365 days or day 31 stay, while 366 or 32 becomes 1 in
// OnChampModifie.
constexpr uint16_t kJoursMax = 365;
constexpr uint8_t kJourDuMoisMax = 31;

// The totals each footer shows, as the document table computed them.
struct Total {
    UINT id;
    double (Piece::*valeur)() const;
};
// Refresh reads each total through its getter, so a further total needs only a row here. In
// TTC-discount mode, MajModeTTC then writes other amounts over kTotalHT and kNetCommercial.
constexpr Total kTotaux[] = {
    {P::kTotalHT, &Piece::TotalHT},
    {P::kNetCommercial, &Piece::NetCommercialHT},
    {P::kMontantEscompte, &Piece::MontantEscompte},
    {P::kNetFinancier, &Piece::NetFinancierHT},
    {P::kTotalTaxes, &Piece::TotalTaxes},
    {P::kTotalEcheances, &Piece::TotalEcheances},
    {P::kPaiementAffiche, &Piece::TotalPaiements},
};

// The figures shown as the dictionary formats their fields (the net weight has its own display
// on each footer).
struct Affichage {
    UINT id;
    const char* champ;
};
constexpr Affichage kAffichages[] = {
    {P::kVolume, "Volume"},           {P::kPoidsBrut, "PoidsBrut"},
    {P::kPoidsNet, "PoidsNet"},       {P::kPoidsNetAchat, "PoidsNet"},
    {P::kColis, "NbColis"},           {P::kTotalTVA, "TotalTVA"},
    {P::kTotalTPF, "TotalTPF"},       {P::kTotalTVASurTPF, "TotalTVASurTPF"},
    {P::kTauxTVAPort, "TauxTVAPort"}, {P::kTVAPort, "TVAPort"},
    {P::kMarge, "MargeApresRemises"}, {P::kTauxMarge, "TauxMargeNet"},
};
// LieControles goes through this table and m_affichages with the same index, so a row added here
// needs its control there. The assertion stops a build where the count no longer agrees.
static_assert(std::size(kAffichages) == P::kNbAffichages);

// The lines TTC-discount mode leaves out: the second discount, the cash discount and the net
// financier.
constexpr UINT kHorsRemiseTTC[] = {P::kRemiseSuppEnTaux,
                                   P::kTauxRemiseSupp,
                                   25786,
                                   P::kRemiseSuppEnMontant,
                                   P::kMontantRemiseSupp,
                                   25101,
                                   25096,
                                   P::kNetFinancier,
                                   27160,
                                   P::kTauxEscompte,
                                   P::kMontantEscompte};
// What a till document does not show: the cash discount, the net financier, the net to pay
// and the deposits already accounted.
constexpr UINT kHorsTicket[] = {P::kTauxEscompte,
                                P::kMontantEscompte,
                                25101,
                                25096,
                                P::kNetFinancier,
                                27160,
                                P::kNetAPayer,
                                27162,
                                27191,
                                P::kAcomptes};

bool EstTicket(const Piece& p) {
    return p.TypePiece() == tx::documents::kTicket;
}

// The first discount's mode flags: as a rate both are clear; as an amount the one of the mode
// (including tax in TTC-discount mode) is set and the other cleared.
void ModeRemise1(Piece& p, bool montant) {
    // An amount gives flags 1 and 0 without the TTC mode, 0 and 1 with it; a rate gives 0 and 0 in
    // both. The two flags are thus never set together.
    const bool ttc = p.RemiseSurTTC() != 0;
    p.SetRemise1EnMontant(montant && !ttc ? 1 : 0);
    p.SetRemiseTTCEnMontant(montant && ttc ? 1 : 0);
}

// The payment terms an invoice edits while it has no payment and at most one due date; past
// that, the terms zone sums up the due dates and names the default payment method.
constexpr UINT kTermesEditables[] = {
    P::kLibelleModeTermes, P::kModeTermes,        P::kJours,       26811, P::kCondition, 26815,
    P::kJourDuMois,        P::kLibelleDateTermes, P::kDateEcheance};
constexpr UINT kResumeTermes[] = {25286, P::kTotalEcheances, 25287, P::kModeTermesAffiche};

void Montre(CWnd& form, std::span<const UINT> ids, bool show) {
    // Ids the form does not have are skipped, so one list can serve the sales and the purchase
    // footer.
    for (UINT id : ids)
        if (CWnd* control = form.GetDlgItem(int(id)))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// The label of the payment method `code`; empty when there is none of that code.
std::string LibelleModeRegl(std::string_view code) {
    CModeRegl modes;
    const std::string key = KeyText(code, tx::rec::ModeRegl::kCodeModeReglWidth);
    return !code.empty() && modes.GetEqual(0, key.data(), int(key.size())) >= 0
               ? std::string(modes.Rec().Libelle())
               : std::string();
}

// The records of a table within its range; `dernier` receives the last one's position.
int Nombre(EDataTable& table, int32_t& dernier) {
    // The caller sets the key and the range first. An empty range leaves `dernier` untouched,
    // which is why callers start it at -1. The walk ends past the last record, so a caller must go
    // back with RePos before it reads or updates one.
    int nombre = 0;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext(), ++nombre)
        dernier = pos;
    return nombre;
}
int NombreEcheances(const CFactureDoc& doc, int32_t& derniere) {
    CGEcheanceTemp& echeances = doc.Reglements().Echeances();
    // The range limits the count to this document's due dates, and it stays set on the shared
    // temporary table after the call; OnTermes then repositions in that same table.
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
    // Each control is tied to a named field in the working copy's buffer, so a typed value and a
    // recalculated one meet in the same record. The bindings hold this address.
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
    for (size_t i = 0; i < std::size(kAffichages); ++i)
        m_champs.Lie(*this, m_affichages[i], kAffichages[i].id, kAffichages[i].champ, rec);
    m_champs.Lie(*this, m_netTTC, kTotalTTC, "NetTTC", rec);
    m_champs.Lie(*this, m_netAPayer, kNetAPayer, "NetAPayer", rec);
    // The condition combo is bound only when the form has one. It is attached before it is filled,
    // since the list goes into the control itself.
    if (GetDlgItem(kCondition) != nullptr) {
        ChoiceList termes;
        CModeRegl::FillComboTermes(termes);
        m_champs.Lie(*this, m_condition, kCondition, "EchFinDeMois", rec);
        FillAnotherCombo(&m_condition, termes);
    }
}

void PiedPieceView::OnInitialUpdate() {
    CFactureDoc* doc = GetPieceDoc();
    // Two controls are tested so that a form having either of them is still bound only once when
    // the initial update comes again.
    if (doc != nullptr && !m_paiement.IsWindow() && !m_montantRemise.IsWindow()) {
        // A due date not yet set is the document date's.
        Piece p = doc->Copie().Rec();
        // The default date goes straight into the working copy before the fields are bound, and
        // this method does not mark the document modified for it.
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
                {kLienAcompte, ids::kTipFicheModeRegl},
                {kLienDEEE, ids::kDetailTVADEEE},
                {kLienEcoMobilier, ids::kDetailTVAEcoMobilier}});
}

std::span<const UINT> PiedPieceView::Links() const {
    // The array is static because the caller gets a span on it, not a copy.
    static constexpr UINT kLiens[] = {kNomTiers,    kLienPort, kLienReglement,
                                      kLienAcompte, kLienDEEE, kLienEcoMobilier};
    return kLiens;
}

void PiedPieceView::Refresh(LPARAM) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    const Piece p = doc->Copie().Rec();
    SetDlgItemDataText(kNomTiers, TexteChamp(p.NomTiers()).c_str());
    // This loop has to run before MajModeTTC, which replaces two of these texts in TTC-discount
    // mode.
    for (const Total& total : kTotaux)
        SetDlgItemText(int(total.id), tx::entry::TexteMontant((p.*total.valeur)()).c_str());
    // The two nets and the amounts typed read with the document's currency; the nets in the
    // colour of their sign.
    const std::string& devise = AffichageDevise(p.CodeDevise());
    // The two nets keep a bare pointer to the symbol. That works because `devise` refers to a
    // string held by the view; a local copy would leave them pointing at freed memory.
    for (ECurrencyStatic* net : {&m_netTTC, &m_netAPayer})
        net->currencySymbol = devise.empty() ? nullptr : devise.c_str();
    for (ECurrencyEdit* amount :
         {&m_montantRemise, &m_montantRemiseSupp, &m_port, &m_divers, &m_acomptes, &m_paiement})
        amount->SetCurrencySymbol(devise.c_str());
    RetitreSiSigneChange(*doc, p.NetAPayer());
    MajModeTTC(*doc);
    // The fields are read again only after MajModeTTC, which may have just tied the first
    // discount's amount to another field of the record.
    m_champs.Relit();
    for (const auto& [net, montant] :
         {std::pair{&m_netTTC, p.NetTTC()}, std::pair{&m_netAPayer, p.NetAPayer()}})
        if (net->IsWindow())
            tx::ui::SetTextColour(net->GetWidget(), GetCouleurMontant(montant));
    MajModesRemise(*doc);
    ShowZones(*doc);
    MajTaxes(*doc);
    MajBlocsEco(*doc);
}

void PiedPieceView::ShowZones(const CFactureDoc& doc) {
    const Piece p = doc.Copie().Rec();
    const int kind = p.TypePiece();
    const bool ticket = EstTicket(p);
    const bool facture =
        kind == tx::documents::kFacture || kind == tx::documents::kFactureFournisseur;
    int32_t derniere = -1;
    // The terms can be edited with no payment and no or one due date. Two due dates, or a payment
    // of 50 with a single one, give the summary instead. The due dates are not counted when there
    // is a payment.
    const bool editables = p.TotalPaiements() == 0 && NombreEcheances(doc, derniere) <= 1;
    Montre(*this, std::array{UINT(kGroupeTermes)}, facture);
    Montre(*this, kTermesEditables, facture && editables);
    Montre(*this, kResumeTermes, facture && !editables);
    if (facture && !editables)
        SetDlgItemText(kModeTermesAffiche, LibelleModeRegl(p.CodeModeRegl()).c_str());

    // One payment is entered here unless it made a deposit invoice; more than one is entered
    // on the payments tab, and only there, and this tab shows their total.
    CPaiementTemp& paiements = doc.Reglements().Paiements();
    // The key is chosen before the range is set on it, and both must be in place before the
    // payments are counted.
    paiements.SetCurKey(0);
    doc.Copie().SetKeyRangePaiements(&paiements);
    int32_t dernier = -1;
    // A till document counts none and shows no payment control at all: each of the lines below
    // also tests `ticket`, directly or through `ici`.
    const int nombre = ticket ? 0 : Nombre(paiements, dernier);
    bool ici = !ticket && nombre <= 1;
    // Counting left the table past its last record, so the single payment has to be found again by
    // its position. A deposit invoice's prefix or number on it takes the entry fields away.
    if (ici && nombre == 1 && paiements.RePos(dernier) >= 0) {
        const tx::rec::Paiement paiement = paiements.Rec();
        ici = paiement.PrefixeAcompte().empty() && paiement.NumeroAcompte() == 0;
    }
    Montre(*this, std::array{UINT(kModePaiement), UINT(kPaiement)}, ici);
    // With one ordinary payment, an invoice shows the fields and the payment link; another
    // document shows the deposit link, provided no deposit was invoiced. With two payments the
    // fields give way to the total, labelled as payments on an invoice and as deposits elsewhere.
    Montre(*this, std::array{UINT(kLienReglement)}, ici && facture);
    Montre(*this, std::array{UINT(kLienAcompte)}, ici && !facture && p.AcomptesFactures() == 0);
    Montre(*this, std::array{UINT(kTotalReglements)}, !ticket && !ici && facture);
    Montre(*this, std::array{UINT(kTotalAcomptes)}, !ticket && !ici && !facture);
    Montre(*this, std::array{UINT(kPaiementAffiche)}, !ticket && !ici);
}

const std::string& PiedPieceView::AffichageDevise(std::string_view code) {
    // The currency is read again only when the document changes it, not at every refresh.
    if (code != m_codeDevise) {
        m_codeDevise = code;
        m_affichageDevise = CDevises::Affichage(code);
    }
    return m_affichageDevise;
}

void PiedPieceView::RetitreSiSigneChange(CFactureDoc& doc, double net) {
    // Zero has no sign: going from 120 to -50 is a change, going from 0 to -50 is not. The net is
    // remembered at each refresh, even when the title is not rebuilt.
    const bool signeChange = (m_netAffiche > 0 && net < 0) || (m_netAffiche < 0 && net > 0);
    m_netAffiche = net;
    if (signeChange && doc.IsModified() && doc.IsStored() &&
        doc.Copie().Rec().TypePiece() == tx::documents::kFacture)
        doc.RebuildTitle();
}

void PiedPieceView::MajModeTTC(const CFactureDoc& doc) {
    namespace ids = tx::res::ids;
    using tx::core::ResourceText;
    const Piece p = doc.Copie().Rec();
    const bool ttc = p.RemiseSurTTC() != 0;
    const bool ticket = EstTicket(p);
    SetDlgItemText(kLibelleBrut, ResourceText(ttc ? ids::kBrutTTC : ids::kBrutHT).c_str());
    SetDlgItemText(kLibelleNetCommercial, ResourceText(ttc      ? ids::kNetTTCRemise
                                                       : ticket ? ids::kNetHT
                                                                : ids::kNetCommercialHT)
                                              .c_str());
    // These two replace the amounts excluding tax that Refresh has just written in the same
    // controls.
    if (ttc) {
        SetDlgItemText(kTotalHT, tx::entry::TexteMontant(p.TotalTTCBrut()).c_str());
        SetDlgItemText(kNetCommercial, tx::entry::TexteMontant(p.NetTTCAvantPort()).c_str());
    }
    // One control serves two fields of the record. It is tied again only when the mode differs
    // from the one remembered, so an ordinary refresh leaves the binding alone.
    if (m_montantRemise.IsWindow() && ttc != m_montantRemiseTTC) {
        m_montantRemiseTTC = ttc;
        m_champs.Relie(m_montantRemise, ttc ? "MontantRemiseTTC" : "MontantRemise1",
                       doc.Copie().GetBuffer());
    }
    if (!ticket || ttc)
        Montre(*this, kHorsRemiseTTC, !ttc);
    // The till's controls are hidden last, so that nothing done above can leave one of them
    // visible.
    if (ticket) {
        Montre(*this, kHorsTicket, false);
        SetDlgItemText(kCadreTiers, ResourceText(ids::kAccountsCash).c_str());
    }
}

void PiedPieceView::OnRemiseTTC() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || doc->IsSaving())
        return;
    Piece p = doc->Copie().Rec();
    // The command needs a document in TTC, the right to modify, and a document that is modifiable
    // or whose header is ready. OnUpdateRemiseTTC enables the command on the same conditions, and
    // the two must stay in step.
    if (p.ModeTTC() == 0 || !doc->MayModify() || !(doc->IsModifiable() || doc->IsHeaderReady()))
        return;
    const bool active = p.RemiseSurTTC() == 0;
    // The mode is switched in the record first, since the recalculation below has to work with the
    // new one.
    p.SetRemiseSurTTC(active ? 1 : 0);
    bool escompte = false;
    // Only a sale has a customer to read the rate from. If the code is not found, the cash
    // discount stays as it is and is not recalculated.
    if (!active && doc->IsVente()) {
        // The mode cleared the cash discount: the customer's rate comes back.
        CClient clients;
        const auto code = tx::parties::CodeKey(p.CodeTiers());
        if (clients.GetEqual(0, code.data(), int(code.size())) >= 0) {
            p.SetEscompte(clients.Rec().TauxEscompte());
            escompte = true;
        }
    }
    // The first discount is counted again for the mode; in the mode the second discount and
    // the cash discount are cleared.
    doc->Copie().Totaux().CalcRemise(false, true);
    // The footer is recalculated as if the rate had been typed, then once more for the cash
    // discount if it came back. The due dates follow last, from the final amounts.
    doc->OnModifPied(kTauxRemise);
    if (escompte)
        doc->OnModifPied(kTauxEscompte);
    OnTermes(*doc, false);
    Refresh(tx::entry::kHintMontants);
}

void PiedPieceView::OnUpdateRemiseTTC(CCmdUI* ui) {
    const CFactureDoc* doc = GetPieceDoc();
    const bool ttc = doc != nullptr && doc->Copie().Rec().ModeTTC() != 0;
    // `ttc` is false without a document, and as it is tested first, `doc` is not used when it is
    // null.
    ui->Enable(ttc && doc->MayModify() && (doc->IsModifiable() || doc->IsHeaderReady()));
    ui->SetCheck(doc != nullptr && doc->Copie().Rec().RemiseSurTTC() != 0 ? 1 : 0);
}

void PiedPieceView::MajModesRemise(const CFactureDoc& doc) {
    const Piece p = doc.Copie().Rec();
    const auto coche = [this](UINT taux, UINT montant, bool enMontant) {
        for (const auto& [id, oui] : {std::pair{taux, !enMontant}, std::pair{montant, enMontant}})
            if (CWnd* radio = GetDlgItem(int(id)))
                radio->SendMessage(BM_SETCHECK, oui ? 1 : 0);
    };
    const bool ttc = p.RemiseSurTTC() != 0;
    // The first discount has one flag for each mode, and the flag to show depends on whether the
    // discount applies to the TTC amount. The second has a single flag.
    coche(kRemiseEnTaux, kRemiseEnMontant,
          (ttc ? p.RemiseTTCEnMontant() : p.Remise1EnMontant()) != 0);
    coche(kRemiseSuppEnTaux, kRemiseSuppEnMontant, p.Remise2EnMontant() != 0);
}

void PiedPieceView::OnModeRemise(UINT id) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || doc->IsSaving() ||
        (id != kRemiseEnTaux && id != kRemiseEnMontant && id != kRemiseSuppEnTaux &&
         id != kRemiseSuppEnMontant))
        return;
    if (!doc->IsModifiable() || !doc->MayModify()) {
        // The click has already moved the radio button, so the pair is set back from the record.
        MajModesRemise(*doc);
        return;
    }
    const bool supplementaire = id == kRemiseSuppEnTaux || id == kRemiseSuppEnMontant;
    const bool montant = id == kRemiseEnMontant || id == kRemiseSuppEnMontant;
    Piece p = doc->Copie().Rec();
    // The flag compared is the one in force: the second discount's own, or the first discount's
    // for the current mode. Clicking the option already chosen therefore neither marks the
    // document modified nor recalculates.
    const uint8_t actuel = supplementaire          ? p.Remise2EnMontant()
                           : p.RemiseSurTTC() != 0 ? p.RemiseTTCEnMontant()
                                                   : p.Remise1EnMontant();
    if (actuel != (montant ? 1 : 0)) {
        if (supplementaire)
            p.SetRemise2EnMontant(montant ? 1 : 0);
        else
            ModeRemise1(p, montant);
        doc->SetModifiedFlag(TRUE);
        // Going back to a rate changes the amounts at once, so the footer and the due dates are
        // recalculated. Going to an amount only sets the flag: the figures move when an amount is
        // typed.
        if (!montant) {
            doc->OnModifPied(supplementaire ? kTauxRemiseSupp : kTauxRemise);
            OnTermes(*doc, false);
        }
    }
    Refresh(tx::entry::kHintMontants);
}

void PiedPieceView::OnCondition() {
    // The new value must be in the record before OnChampModifie runs, since that handler works
    // from the record. The combo then follows the same path as a typed field.
    if (m_condition.TakeSelection()) {
        m_condition.StoreValue();
        OnChampModifie(kCondition, LPARAM(static_cast<CWnd*>(&m_condition)));
    }
}

LRESULT PiedPieceView::OnChampModifie(WPARAM wParam, LPARAM control) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || doc->IsSaving())
        return 0;
    // The control's value is taken into the record first; the limits below and the recalculation
    // read it there.
    tx::entry::ChampsPiece::Valide(control);
    const UINT id = UINT(wParam);
    Piece p = doc->Copie().Rec();
    // Days beyond a year, or a day beyond the month's, fall back to 1.
    if (id == kJours && p.EchJours(0) > kJoursMax)
        p.SetEchJours(0, 1);
    if (id == kJourDuMois && p.EchJourDuMois(0) > kJourDuMoisMax)
        p.SetEchJourDuMois(0, 1);
    // This comes after the limits, so the recalculation does not see a value out of range.
    doc->OnModifPied(id);
    switch (id) {
    case kMontantRemise:
    case kTauxRemise:
        // Typing in one of the two fields also chooses the mode: an amount typed sets the amount
        // flag, a rate typed clears it, without a click on the radio buttons.
        ModeRemise1(p, id == kMontantRemise);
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
    // These change the amount due or the method, so the due dates are made again without holding
    // on to the previous date.
    case kPort:
    case kDivers:
    case kAcomptes:
    case kTauxEscompte:
    case kModeTermes:
        OnTermes(*doc, false);
        break;
    // These are the terms themselves, so the date now in the record is kept through the rebuild.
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
    // The refresh also shows what was corrected here, such as 400 days brought back to 1.
    Refresh(tx::entry::kHintMontants);
    return 0;
}

void PiedPieceView::OnTermes(CFactureDoc& doc, bool gardeDate) {
    Piece p = doc.Copie().Rec();
    // The date is read before the due dates are completed, because that step may put another in
    // the record; it is written back at the end.
    const EDate date = p.EchDate(0);
    p.SetTotalEcheances(0);
    doc.CompleteEcheances(false);
    if (!gardeDate)
        return;
    // A single due date is the terms' own: it takes the date the user gave them.
    int32_t seule = -1;
    // With two or more due dates none of them is altered, and only the record's own date is
    // restored below.
    if (NombreEcheances(doc, seule) == 1) {
        CGEcheanceTemp& echeances = doc.Reglements().Echeances();
        // The count has moved the table, so the record is found again before it is changed; Update
        // then writes the four values together.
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
    // The message goes out once the row and the record both hold the final date, so a tab that
    // reads them on receiving it finds them in agreement.
    doc.PostToEcheances(tx::entry::kMsgEcheances);
}

void tx::entry::ApresPaiementSaisi(CFactureDoc& doc, bool montant) {
    Piece p = doc.Copie().Rec();
    // Amount and method stand or fall together, and the field just typed decides. An amount of 0
    // clears the method; a method emptied beside an amount of 50 sets that amount to 0.
    if (montant && p.TotalPaiements() == 0)
        p.SetCodeModeReglPremier("");
    if (!montant && p.CodeModeReglPremier().empty())
        p.SetTotalPaiements(0);
    // The totals are brought up to date before the payments are recalculated and again afterwards,
    // so that they take in what the recalculation changed.
    doc.MajTotauxReglements();
    doc.CalcReglements(false);
    doc.MajTotauxReglements();
}
