// The handlers of the payments windows' grid.
#include "payments/GridReglementsMsg.h"

#include "core/AppServices.h"
#include "core/BankIdentifiers.h"
#include "core/Chaine.h"
#include "core/Loc.h"
#include "core/NumberText.h"
#include "core/ResourceText.h"
#include "payments/PaymentMenus.h"
#include "payments/PaymentTexts.h"
#include "payments/ReglementsView.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/LignesReglements.h"
#include "tables/payments/PaiementSaisie.h"
#include "tables/reference/CDevises.h"
#include "windows/controls/EGrid.h"

#include <algorithm>
#include <cstring>

using tx::rec::Paiement;

namespace {

// The cell whose change moves the line's amounts.
CelluleReglement CelluleDe(uint32_t column) {
    switch (column) {
    case CGridReglementsMsg::kDate:
        return CelluleReglement::Date;
    case CGridReglementsMsg::kMontantDevise:
        return CelluleReglement::MontantDevise;
    case CGridReglementsMsg::kDevise:
        return CelluleReglement::Devise;
    case CGridReglementsMsg::kMontant:
        return CelluleReglement::Montant;
    case CGridReglementsMsg::kTaux:
        return CelluleReglement::Taux;
    default:
        return CelluleReglement::Autre;
    }
}

// A typed amount is a number, nothing after it, and not below zero; an empty cell is a zero
// amount, which the line's check refuses in its turn.
bool MontantSaisiValide(const Chaine& texte) {
    if (Chaine(texte).TrimLeft(' ').IsEmpty())
        return true;
    const char* fin = nullptr;
    const double montant = ParseDecimal(texte.c_str(), &fin);
    while (fin != nullptr && *fin == ' ')
        ++fin;
    return fin != nullptr && fin != texte.c_str() && *fin == 0 && montant >= 0;
}

} // namespace

CPaiement& CGridReglementsMsg::Lignes() {
    return m_vue.m_paiements;
}

bool CGridReglementsMsg::IsEditCol(uint32_t column) {
    const Paiement p = Lignes().Rec();
    // The identity, pointing, remittance and deposit of a line are never typed.
    static constexpr uint32_t kJamais[] = {kNumero,         kLettrage,      kPrefixeRemise,
                                           kNumeroRemise,   kRemisEnBanque, kAcompte,
                                           kPrefixeAcompte, kNumeroAcompte};
    if (std::find(std::begin(kJamais), std::end(kJamais), column) != std::end(kJamais) ||
        p.RemisEnBanque() != 0)
        return false;
    // A pointed line, or one the accounting holds, keeps its amounts; a pointed one its
    // currency too.
    if (p.NumLettrage() != 0 || TransfereeCompta(p))
        return column == kDate || column == kMode || (column == kDevise && p.NumLettrage() == 0);
    return true;
}

bool CGridReglementsClientMsg::IsEditCol(uint32_t column) {
    if (!CGridReglementsMsg::IsEditCol(column))
        return false;
    // A mandate belongs to a direct debit only.
    return (column != kMandatRum && column != kMandatDate) || ModePrelevement(Lignes().Rec());
}

void CGridReglementsMsg::BeforeInsertLine(const unsigned char* previous,
                                          const unsigned char* next) {
    // Only lines listed by number and order have a place between two others; listed by date
    // or by pointing, a new line goes after the last.
    const bool parLigne = !m_vue.GetTriParDate() && m_vue.GetOnglet() != kOngletPointes &&
                          m_vue.GetOnglet() != kOngletNonPointes;
    PrepareLigneInseree(Lignes(), m_vue.GetFenetre(), parLigne ? previous : nullptr,
                        parLigne ? next : nullptr);
}

bool CGridReglementsMsg::BeforeWriteLine() {
    Paiement p = Lignes().Rec();
    if (!p.DatePaiement().IsValid()) {
        EDate aujourdhui;
        aujourdhui.Today();
        p.SetDatePaiement(aujourdhui);
    }
    if (p.CodeDeviseRef().empty())
        p.SetCodeDeviseRef(m_vue.GetFenetre().devise);
    // A zero amount or an unknown method leaves the line in the grid, unwritten, and the user
    // is told why (unless the window is closing).
    const RefusLigne refus = VerifieLigne(Lignes());
    if (refus != RefusLigne::Aucun && !m_vue.m_fermeture)
        TaskMessageBox(&m_vue,
                       tx::core::ResourceText(refus == RefusLigne::ModeInconnu
                                                  ? tx::payments::kModeReglIncorrect
                                                  : tx::payments::kMontantReglementNul),
                       kTaskOk, nullptr, TaskIcon::Information, 0);
    return refus == RefusLigne::Aucun;
}

void CGridReglementsMsg::WriteLineFailed() {
    // Even while the window closes: the payment typed would be lost without a word.
    TaskMessageBox(&m_vue, tx::core::ResourceText(tx::res::ids::kReglementEchoue), kTaskOk, nullptr,
                   TaskIcon::Error, 0);
}

void CGridReglementsMsg::AfterWriteLine() {
    const EGrid* grille = GetGrid();
    if (grille == nullptr)
        return;
    m_vue.LigneEcrite(grille->GetRowPosition(grille->GetFocusRow()));
}

bool CGridReglementsMsg::OnModifyControl(uint32_t column, const Chaine& value) {
    if ((column == kMontant || column == kMontantDevise) && !MontantSaisiValide(value)) {
        TaskMessageBox(&m_vue, ELoc::Instance().ValidationMessage(0), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        return false;
    }
    // The bank compares the reference with the signed mandate: it goes into the file unchanged.
    if (column == kMandatRum && !value.IsEmpty() && !IsMandateReference(value.c_str())) {
        TaskMessageBox(&m_vue, tx::core::ResourceText(kMandatRumInvalide), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        return false;
    }
    Paiement p = Lignes().Rec();
    if (column == kMode) {
        Chaine code(value);
        code.MakeUpper();
        p.SetCodeModeRegl(code.c_str());
        AppliqueModeRegl(Lignes(), m_vue.GetFenetre());
    }
    if (column == kDevise)
        AvertitDeviseRemplacee();
    RecalculeLigne(Lignes(), m_vue.GetFenetre(), CelluleDe(column));
    // The totals follow the line as it is typed, before it is written.
    const int size = Lignes().GetSizeBuffer();
    std::vector<unsigned char> avant(GetGrid()->GetOldBufferLine(),
                                     GetGrid()->GetOldBufferLine() + size);
    m_vue.AfficheTotauxEnSaisie(Lignes().Rec(), Paiement(avant.data()));
    return true;
}

void CGridReglementsMsg::OnCancel(int) {
    // The line given up leaves the totals as they were.
    m_vue.AfficheTotaux();
}

void CGridReglementsMsg::AvertitDeviseRemplacee() {
    const Paiement p = Lignes().Rec();
    CDevises devises;
    unsigned char cle[CDevises::kCodeLength] = {};
    std::memcpy(cle, p.Data() + Paiement::kCodeDeviseOffset,
                std::min<size_t>(Paiement::kCodeDeviseWidth, sizeof cle));
    // A currency the euro replaced stays on the line, with the warning.
    if (devises.GetEqual(0, cle, int(sizeof cle)) >= 0)
        devises.CheckDeviseEuro(&m_vue);
}

bool CGridReglementsMsg::GetDropDownList(uint32_t column, ChoiceList& list) {
    if (column != kMode && column != kDevise)
        return false;
    ChoixModeOuDevise(column == kMode, list);
    return true;
}

void CGridReglementsMsg::OnDblClick(int row) {
    if (row >= 0 && m_vue.PeutAffecter())
        m_vue.SendMessage(WM_COMMAND, CReglementsView::kEcheances);
}

void CGridReglementsMsg::OnMenu(int, CPoint point) {
    if (EGrid* grille = GetGrid())
        grille->ClientToScreen(&point);
    m_vue.AfficheMenu(point);
}

bool CGridReglementsMsg::OnKeyDown(UINT key) {
    if (key != VK_DELETE)
        return false;
    // A line never written, being typed or not yet started, stays as it is.
    if (const EGrid* grille = GetGrid(); grille != nullptr && grille->IsOnWrittenLine())
        m_vue.SendMessage(WM_COMMAND, CReglementsView::kSupprimer);
    return true;
}
