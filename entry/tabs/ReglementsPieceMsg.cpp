// The payments tab's grid handler.
#include "entry/tabs/ReglementsPieceMsg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Paiement.h"
#include "documents/GenerationEcheances.h"
#include "documents/ReglementsCopie.h"
#include "entry/tabs/ModeReglSaisi.h"
#include "entry/tabs/ReglementsTabView.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/LignesReglements.h"
#include "tables/payments/PaiementSaisie.h"
#include "tables/reference/CDevises.h"
#include "windows/controls/EGrid.h"

#include <algorithm>
#include <cstring>

namespace {
using tx::rec::Paiement;

// The deposit's invoice and the payment's own identity are never typed.
constexpr uint32_t kJamaisSaisis[] = {CReglementsPieceMsg::kColPrefixeAcompte,
                                      CReglementsPieceMsg::kColNumeroAcompte};

// The payments window's rules work on the document as on one party's window.
sFenetreReglements FenetreDe(const CFactureDoc& doc) {
    const tx::rec::Piece p = doc.Copie().Rec();
    sFenetreReglements f;
    f.cote = tx::documents::SidePaiement(p.TypePiece());
    f.code = std::string(p.CodeTiers());
    // A document without a currency of its own is in the dossier's.
    f.devise = p.CodeDevise().empty() ? std::string(AppTables::Get().DeviseDossier().c_str())
                                      : std::string(p.CodeDevise());
    return f;
}

// The cell whose change moves the payment's amounts.
CelluleReglement CelluleDuReglement(uint32_t column) {
    switch (column) {
    case CReglementsPieceMsg::kColDate:
        return CelluleReglement::Date;
    case CReglementsPieceMsg::kColMontantDevise:
        return CelluleReglement::MontantDevise;
    case CReglementsPieceMsg::kColDevise:
        return CelluleReglement::Devise;
    case CReglementsPieceMsg::kColMontant:
        return CelluleReglement::Montant;
    default:
        return CelluleReglement::Autre;
    }
}

// The payment's currency, read into `devises`; false when the dossier has none of that code.
bool LitDevise(CDevises& devises, const Paiement& p) {
    unsigned char cle[CDevises::kCodeLength] = {};
    std::memcpy(cle, p.Data() + Paiement::kCodeDeviseOffset,
                std::min<size_t>(Paiement::kCodeDeviseWidth, sizeof cle));
    return !p.CodeDevise().empty() && devises.GetEqual(0, cle, int(sizeof cle)) >= 0;
}

// A deposit asked in a foreign currency under another VAT regime than the national one is no
// longer a deposit with VAT.
void OteAcompte(Paiement p) {
    p.SetAcompte(0);
    p.SetTauxTVAAcompte(0);
    p.SetCodeTVAAcompte(0);
}

// After a payment came or went: the amounts to pay again, the due dates rebuilt from the
// payments and completed for what they leave.
void ApresReglementSaisi(CFactureDoc& doc) {
    doc.MajTotauxReglements();
    tx::documents::GenereEcheancesReglements(doc.Copie(), false, false);
    doc.CompleteEcheances(false);
}
} // namespace

bool CReglementsPieceMsg::IsReglementModifiable(const unsigned char* paiement) {
    const Paiement r(const_cast<unsigned char*>(paiement));
    const bool acompteFacture =
        r.Acompte() != 0 && (!r.PrefixeAcompte().empty() || r.NumeroAcompte() != 0);
    return r.RemisEnBanque() == 0 && !TransfereeCompta(r) && !acompteFacture;
}

bool CReglementsPieceMsg::IsEditCol(uint32_t column) {
    CFactureDoc* doc = Doc();
    if (doc == nullptr)
        return false;
    CPaiementTemp& paiements = doc->Reglements().Paiements();
    const Paiement p = paiements.Rec();
    if (!IsReglementModifiable(paiements.GetBuffer()) ||
        std::find(std::begin(kJamaisSaisis), std::end(kJamaisSaisis), column) !=
            std::end(kJamaisSaisis))
        return false;
    // Deposits are taken on customer orders; their VAT code once the payment is one.
    const bool commande = doc->GetKind() == tx::documents::kCommandeClient;
    if (column == kColAcompte)
        return commande;
    if (column == kColCodeTVAAcompte)
        return commande && p.Acompte() != 0;
    // A mandate belongs to a direct debit only.
    if (column == kColMandatRum || column == kColMandatDate)
        return ModePrelevement(p);
    return true;
}

void CReglementsPieceMsg::BeforeInsertLine(const unsigned char* previous,
                                           const unsigned char* next) {
    CFactureDoc* doc = Doc();
    if (doc == nullptr)
        return;
    CPaiementTemp& paiements = doc->Reglements().Paiements();
    PrepareLigneInseree(paiements, FenetreDe(*doc), previous, next);
    std::memcpy(paiements.GetBuffer() + Paiement::kTypePieceOffset, doc->Copie().GetBuffer(),
                sizeof(sPieceKey));
    paiements.Rec().SetTauxDevise(1);
}

bool CReglementsPieceMsg::Refuse(uint32_t message) {
    const CFactureDoc* doc = Doc();
    const Chaine devise =
        doc != nullptr ? TexteChamp(doc->Reglements().Paiements().Rec().CodeDevise()) : Chaine();
    TaskMessageBox(&m_vue, Chaine().FormatRes(message, devise.c_str()), kTaskOk, nullptr,
                   TaskIcon::Error, 0);
    return false;
}

bool CReglementsPieceMsg::BeforeWriteLine() {
    CFactureDoc* doc = Doc();
    if (doc == nullptr)
        return false;
    CPaiementTemp& paiements = doc->Reglements().Paiements();
    Paiement p = paiements.Rec();
    if (!p.DatePaiement().IsValid()) {
        EDate aujourdhui;
        aujourdhui.Today();
        p.SetDatePaiement(aujourdhui);
    }
    switch (VerifieLigne(paiements)) {
    case RefusLigne::ModeInconnu:
        return Refuse(tx::entry::kModeReglIncorrect);
    case RefusLigne::MontantNul:
        return false;
    case RefusLigne::Aucun:
        break;
    }
    // The dossier's own currency is always known; another must be one of the dossier's.
    CDevises devises;
    const bool connue = LitDevise(devises, p);
    if (!connue && TexteChamp(p.CodeDevise()) != AppTables::Get().DeviseDossier())
        return Refuse(tx::res::ids::kCodeDeviseIncorrect);
    // A currency the euro replaced is told, and kept.
    if (connue)
        devises.CheckDeviseEuro(&m_vue);
    if (p.TauxDevise() == 0)
        return Refuse(tx::res::ids::kCoursDeviseNonRenseigne);
    return true;
}

void CReglementsPieceMsg::AfterWriteLine() {
    CFactureDoc* doc = Doc();
    EGrid* grille = GetGrid();
    if (doc == nullptr || grille == nullptr)
        return;
    CPaiementTemp& paiements = doc->Reglements().Paiements();
    // A payment written before comes out as it was; a new one was all zeros.
    std::vector<unsigned char> avant(grille->GetOldBufferLine(),
                                     grille->GetOldBufferLine() + paiements.GetSizeBuffer());
    if (Paiement(avant.data()).NumPaiement() != 0)
        doc->AjouteReglement(avant.data(), false);
    doc->Copie().Rec().SetCodeModeReglPremier(paiements.Rec().CodeModeRegl());
    paiements.CalcExtensions();
    doc->AjouteReglement(paiements.GetBuffer(), true);
    doc->SetModifiedFlag(TRUE);
    ApresReglementSaisi(*doc);
}

bool CReglementsPieceMsg::BeforeDeleteLine() {
    const CFactureDoc* doc = Doc();
    return doc != nullptr && IsReglementModifiable(doc->Reglements().Paiements().GetBuffer());
}

void CReglementsPieceMsg::AfterDeleteLine() {
    CFactureDoc* doc = Doc();
    if (doc == nullptr)
        return;
    CPaiementTemp& paiements = doc->Reglements().Paiements();
    doc->SetModifiedFlag(TRUE);
    paiements.CalcExtensions();
    doc->AjouteReglement(paiements.GetBuffer(), false);
    ApresReglementSaisi(*doc);
}

bool CReglementsPieceMsg::OnModifyControl(uint32_t column, const Chaine& value) {
    CFactureDoc* doc = Doc();
    if (doc == nullptr)
        return false;
    CPaiementTemp& paiements = doc->Reglements().Paiements();
    Paiement p = paiements.Rec();
    const tx::rec::Piece piece = doc->Copie().Rec();
    const sFenetreReglements fenetre = FenetreDe(*doc);
    if (p.CodeDevise().empty())
        p.SetCodeDevise(fenetre.devise);
    if (column == kColMode) {
        Chaine code(value);
        code.MakeUpper();
        p.SetCodeModeRegl(code.c_str());
        AppliqueModeRegl(paiements, fenetre);
    }
    if (column == kColDevise && piece.RegimeTVA() != 0)
        OteAcompte(p);
    if (column == kColCodeTVAAcompte)
        p.SetTauxTVAAcompte(piece.TauxTVA(std::min<int>(p.CodeTVAAcompte(), 9)));
    RecalculeLigne(paiements, fenetre, CelluleDuReglement(column));
    doc->SetModifiedFlag(TRUE);
    return true;
}

bool CReglementsPieceMsg::GetDropDownList(uint32_t column, ChoiceList& list) {
    if (column != kColMode && column != kColDevise)
        return false;
    ChoixModeOuDevise(column == kColMode, list);
    return true;
}
