// The due-dates tab's grid handler.
#include "entry/tabs/EcheancesPieceMsg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/ModeRegl.h"
#include "documents/ConditionReglement.h"
#include "documents/ReglementsCopie.h"
#include "entry/tabs/EcheancesTabView.h"
#include "entry/tabs/ModeReglSaisi.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/ChoiceList.h"
#include "tables/payments/CModeRegl.h"
#include "windows/controls/EGrid.h"

#include <cfloat>
#include <cstring>

namespace {
using tx::rec::GEcheance;

// The terms typed out of range go back to 1.
constexpr int kJoursMaximum = 365;
constexpr int kJourDuMoisMaximum = 31;

// The payment method of code `code`, read into `modes`; false when the dossier has none.
bool LitModeEcheance(CModeRegl& modes, std::string_view code) {
    // The key is zero-filled to the field's full width and keeps its last byte zero. An empty code
    // returns false without a read.
    char cle[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
    code.copy(cle, sizeof cle - 1);
    return cle[0] != 0 && modes.GetEqual(0, cle, int(sizeof cle)) >= 0;
}
} // namespace

// The rate is taken at the document's date, so the same amount converts alike whatever day it is
// typed.
double CEcheancesPieceMsg::Taux(const CFactureDoc& doc) {
    const tx::rec::Piece p = doc.Copie().Rec();
    return m_devises.GetTauxConversion(TexteChamp(p.CodeDevise()), AppTables::Get().DeviseDossier(),
                                       p.DatePiece(), false);
}

bool CEcheancesPieceMsg::IsEditCol(uint32_t column) {
    // The share of the total due follows the amount.
    return column != kColPart;
}

// Prepares the new line in the due-date table's own buffer, which `e` gives access to. `next` is
// the line below the insertion point, null when the line goes at the end.
void CEcheancesPieceMsg::BeforeInsertLine(const unsigned char* previous,
                                          const unsigned char* next) {
    CFactureDoc* doc = Doc();
    EGrid* grille = GetGrid();
    if (doc == nullptr || grille == nullptr)
        return;
    CPieceTemp& copie = doc->Copie();
    const tx::rec::Piece p = copie.Rec();
    CGEcheanceTemp& echeances = doc->Reglements().Echeances();
    GEcheance e = echeances.Rec();
    // A due date's record begins with the key of its document; copying those bytes ties the new
    // line to it.
    std::memcpy(echeances.GetBuffer(), copie.GetBuffer(), sizeof(sPieceKey));
    if (next != nullptr) {
        // Before a line: its number, ordered between it and the line above when both share it.
        const GEcheance apres(const_cast<unsigned char*>(next));
        e.SetNumEcheance(apres.NumEcheance());
        const bool memeNumero =
            previous != nullptr &&
            GEcheance(const_cast<unsigned char*>(previous)).NumEcheance() == apres.NumEcheance();
        // The order falls halfway between the neighbours. With 4 above and 8 below under one
        // number, the line gets 4 / 2 + 8 / 2 = 6. When the line above has another number it
        // counts as 0, and the result is 4.
        const double avant =
            memeNumero ? GEcheance(const_cast<unsigned char*>(previous)).Ordre() : 0.0;
        e.SetOrdre(avant / 2 + apres.Ordre() / 2);
    } else {
        // At the end of the list the table itself gives the next number.
        echeances.SetNextNumLigne(p.TypePiece(), true);
    }
    e.SetDatePiece(p.DatePiece());
    // A due date typed is due on the document's date by its method unless told otherwise.
    e.SetDateEcheance(p.DatePiece());
    e.SetCodeModeRegl(p.CodeModeRegl());
    e.SetCodeTiers(p.CodeTiers());
    e.SetCodeDevise(p.CodeDevise());
    e.SetDeviseReglement(p.CodeDevise());
    e.SetCote(IsCoteFournisseur(p.TypePiece()) ? 2 : 0);
    echeances.SetTotalPiece(&copie);
}

// False keeps the line from being written. An unknown payment method is told to the user; an
// amount that rounds to zero is turned down without a message.
bool CEcheancesPieceMsg::BeforeWriteLine() {
    CFactureDoc* doc = Doc();
    if (doc == nullptr)
        return false;
    const GEcheance e = doc->Reglements().Echeances().Rec();
    if (!tx::entry::ModeReglExiste(Chaine(std::string(e.CodeModeRegl()).c_str()))) {
        TaskMessageBox(&m_vue, tx::core::ResourceText(tx::entry::kModeReglIncorrect), kTaskOk,
                       nullptr, TaskIcon::Error, 0);
        return false;
    }
    return tx::montants::Arrondi(e.Montant()) != 0;
}

// Passes the document the former and the new amount, so its total moves by the difference: a line
// changed from 100 to 150 gives (100, 150), a new line of 150 gives (0, 150). The balance is shown
// afterwards, from the updated total.
void CEcheancesPieceMsg::AfterWriteLine() {
    CFactureDoc* doc = Doc();
    EGrid* grille = GetGrid();
    if (doc == nullptr || grille == nullptr)
        return;
    // A line written before had its number; a new one was all zeros.
    const GEcheance avant(const_cast<unsigned char*>(grille->GetOldBufferLine()));
    const double ancien = avant.NumEcheance() != 0 ? avant.Montant() : 0;
    doc->EcheanceSaisie(ancien, doc->Reglements().Echeances().Rec().Montant());
    m_vue.MajSolde();
}

void CEcheancesPieceMsg::AfterDeleteLine() {
    CFactureDoc* doc = Doc();
    if (doc == nullptr)
        return;
    doc->SetModifiedFlag(TRUE);
    // The table's buffer still holds the line just deleted, and its amount leaves the total.
    // Nothing may move the table before this read.
    doc->EcheanceSaisie(doc->Reglements().Echeances().Rec().Montant(), 0);
    m_vue.MajSolde();
}

// Always counted from the document's date and not from the due date shown, so repeated changes of
// a term do not add up.
void CEcheancesPieceMsg::DateDuTerme(CFactureDoc& doc) {
    GEcheance e = doc.Reglements().Echeances().Rec();
    tx::documents::Terme terme;
    terme.jours = e.NbJours();
    terme.finDeMois = e.FinDeMois();
    terme.jourDuMois = e.JourDuMois();
    terme.reglage = e.Reglage();
    e.SetDateEcheance(tx::documents::DateDuTerme(doc.Copie().Rec().DatePiece(), terme));
}

// The new value is read from the due-date buffer, not from the argument, so it must already be
// there when this runs. The fields that depend on the column are then worked out again.
bool CEcheancesPieceMsg::OnModifyControl(uint32_t column, const Chaine&) {
    CFactureDoc* doc = Doc();
    if (doc == nullptr)
        return false;
    doc->SetModifiedFlag(TRUE);
    GEcheance e = doc->Reglements().Echeances().Rec();
    const int decimales = tx::montants::Decimales();
    switch (column) {
    case kColMode: {
        // A method with terms gives them to the due date.
        CModeRegl modes;
        // A method that is unknown or carries no terms leaves the typed terms and the due date as
        // they are.
        if (!LitModeEcheance(modes, e.CodeModeRegl()) || modes.Rec().Echeance() == 0)
            break;
        // A method may hold several terms, but a grid line is one due date: it takes the first.
        const tx::documents::Terme terme =
            tx::documents::ConditionReglement::FromModeRegl(modes.Rec()).termes[0];
        e.SetNbJours(terme.jours);
        e.SetFinDeMois(tx::documents::TypeDuTerme(terme));
        e.SetJourDuMois(terme.jourDuMois);
        e.SetReglage(terme.reglage);
        DateDuTerme(*doc);
        break;
    }
    case kColJours:
    case kColCondition:
    case kColJourDuMois:
        // Both limits are checked whichever of the three columns changed, and before the date is
        // computed. 400 days become 1, not 365; 365 itself is kept.
        if (e.NbJours() > kJoursMaximum)
            e.SetNbJours(1);
        if (e.JourDuMois() > kJourDuMoisMaximum)
            e.SetJourDuMois(1);
        DateDuTerme(*doc);
        break;
    case kColMontant:
    case kColMontantConverti: {
        // The side typed is the source and the other is computed: at a rate of 1.1, an amount of
        // 100 gives 110 converted, and 110 typed as converted gives 100.
        double montant = e.Montant(), converti = e.MontantDevise();
        if (column == kColMontant)
            MultiplyRound(montant, converti, Taux(*doc), decimales);
        else
            DivideRound(converti, montant, Taux(*doc), decimales);
        e.SetMontant(montant);
        e.SetMontantDevise(converti);
        // Without a total there is nothing to divide by, and the share stays as it was. Otherwise
        // it is rounded to a whole percent: 50 of 300 is 16.67, plus 0.5 is 17.17, stored as 17.
        if (e.TotalDuPiece() != 0)
            e.SetPartDuTotal(uint8_t(int(montant * 100 / e.TotalDuPiece() + 0.5)));
        break;
    }
    default:
        break;
    }
    return true;
}

// The payment method is the column whose list is filled here; false for the others.
bool CEcheancesPieceMsg::GetDropDownList(uint32_t column, ChoiceList& list) {
    if (column != kColMode)
        return false;
    CModeRegl::FillComboCodes(list);
    return true;
}
