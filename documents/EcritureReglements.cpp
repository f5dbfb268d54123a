// Payments and due dates written from a document's working copy.
#include "documents/EcritureReglements.h"

#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Societe.h"
#include "documents/CPiece.h"
#include "documents/ConditionReglement.h"
#include "documents/GenerationEcheances.h"
#include "documents/ReglementsCopie.h"
#include "documents/SuppressionReglements.h"
#include "dossier/AppContext.h"
#include "platform/engine/RecordViews.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"

#include <cstring>
#include <set>
#include <utility>

using tx::engine::CopyRecord;

namespace tx::documents {

namespace {

using tx::montants::Arrondi;
using tx::montants::Decimales;
using tx::rec::GEcheance;
using tx::rec::Paiement;
using tx::rec::Piece;

// The customer block of a document: identity, addresses and the fields up to 723 included.
constexpr uint32_t kBlocTiers = 13, kFinBlocTiers = 723;

// Decides whether payments and due dates are kept together: only for customer and supplier
// invoices whose due dates are not frozen. For other documents the payments are written without
// due dates or links.
bool EcheancesGerees(const Piece& p) {
    return (p.TypePiece() == kFacture || p.TypePiece() == kFactureFournisseur) &&
           p.EcheancesFigees() == 0;
}

uint8_t CoteEcheance(int kind) {
    return IsCoteFournisseur(kind) ? 2 : 0;
}

// True for a down payment that names no deposit invoice yet, neither by prefix nor by number.
bool AttendFacture(const Paiement& r) {
    return r.Acompte() != 0 && r.PrefixeAcompte().empty() && r.NumeroAcompte() == 0;
}

// The deposit invoices the working copy's payments still name.
std::set<std::pair<std::string, int32_t>> FacturesGardees(CPieceTemp& copie) {
    // A down payment still waiting for its invoice adds an empty prefix with number 0. That entry
    // is harmless, since the deletion looks up only payments that name an invoice.
    std::set<std::pair<std::string, int32_t>> gardees;
    const TableDe<CPaiement> paiements = PaiementsDe(copie);
    paiements->SetCurKey(0);
    copie.SetKeyRangePaiements(&*paiements);
    for (int32_t pos = paiements->GetFirst(); pos >= 0; pos = paiements->GetNext())
        if (paiements->Rec().Acompte() != 0)
            gardees.emplace(std::string(paiements->Rec().PrefixeAcompte()),
                            paiements->Rec().NumeroAcompte());
    return gardees;
}

// The document's payments go; so do the deposit invoices no payment of the working copy names
// any more. The stored identity of a payment is what ties a deposit invoice to it: a payment
// kept in the working copy keeps its deposit invoice.
bool SupprimePaiements(CPiece& piece, CPieceTemp& copie) {
    // Read before anything is deleted, because it decides which deposit invoices survive.
    const auto gardees = FacturesGardees(copie);
    CPaiement paiements;
    paiements.SetReadLinks(false);
    paiements.SetCurKey(0);
    piece.SetKeyRangePaiements(&paiements);
    EDeleteGuard guard(&paiements);
    // A view on the table's buffer, so it shows whichever record was read last.
    const Paiement r = paiements.Rec();
    // Starts again at the first record each time, because the current one has just been deleted.
    // The loop ends when the range is empty.
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetFirst()) {
        const bool facture =
            r.Acompte() != 0 && (!r.PrefixeAcompte().empty() || r.NumeroAcompte() != 0);
        if (facture && !gardees.count({std::string(r.PrefixeAcompte()), r.NumeroAcompte()})) {
            FacturesAcompte* factures = FacturesAcompte::Installees();
            GDataTable pieces(tx::rec::Piece::kTable);
            const sPieceKey cle = CleFactureAcompte(r);
            // A deposit invoice that no longer exists does not block the deletion. One that exists
            // must be deleted by the installed service; without a service, or when it refuses, the
            // whole operation fails.
            if (pieces.GetEqual(0, &cle, sizeof cle) >= 0 &&
                (factures == nullptr || !factures->SupprimePiece(cle)))
                return false;
        }
        if (!paiements.GDataTable::DeleteOne(pos))
            return false;
    }
    return true;
}

// Copies each payment of the working copy into the document. On an invoice with managed due dates,
// each payment also gets an identity, a matched due date and a link between the two.
bool EcritPaiements(CPiece& piece, const DecisionsAcompte& decisions, CPieceTemp& copie) {
    Piece p = piece.Rec();
    p.SetTotalPaiements(0);
    const TableDe<CPaiement> tableSource = PaiementsDe(copie);
    CPaiement& source = *tableSource;
    source.SetReadLinks(false);
    source.SetCurKey(0);
    copie.SetKeyRangePaiements(&source);
    CPaiement paiements;
    CGEcheance echeances;
    CEchLink liens;
    CPaiementID identites;
    Paiement r = paiements.Rec();
    size_t k = 0;
    // `k` is the payment's position in the working copy. It has to advance for every payment, in
    // the same key order as PrepareFacturesAcompte, or a decision would apply to the wrong
    // payment.
    for (int32_t pos = source.GetFirst(); pos >= 0; pos = source.GetNext(), ++k) {
        paiements.InitBuffer();
        std::memcpy(paiements.GetBuffer(), source.GetBuffer(), Paiement::kStoredLength);
        p.SetTotalPaiements(p.TotalPaiements() + r.Montant());
        // The customer or supplier and the document's key come from the document, since the
        // working copy may carry other values.
        r.SetCodeTiers(p.CodeTiers());
        piece.CopyPrefixeNumero(paiements.GetBuffer() + Paiement::kPrefixeOffset);
        r.SetTypePiece(p.TypePiece());
        const uint8_t cote = SidePaiement(p.TypePiece());
        if (EcheancesGerees(p)) {
            // The matching number is taken before the payment is inserted, so the stored payment
            // already carries it.
            r.SetNumLettrage(echeances.GetNextPointage(std::string(p.CodeTiers()).c_str(),
                                                       CoteEcheance(p.TypePiece())));
        } else if (p.RefExterne1() != 0 || p.RefExterne2() != 0) {
            r.SetTexte(p.TextePaiement());
        } else if (r.Texte().empty() && p.EcheancesFigees() == 0) {
            r.SetTexte(Chaine()
                           .FormatRes(tx::res::ids::kAcompteSur, piece.GetTitreTexte().c_str())
                           .c_str());
        }
        // The deposit invoice is created only when it was chosen, and before the payment is
        // inserted, because it writes its prefix and number into the payment. If it was not chosen
        // or could not be created, the payment is kept as an ordinary one, without down payment
        // mark or VAT.
        if (AttendFacture(r) && (k >= decisions.creer.size() || !decisions.creer[k] ||
                                 !CreeFactureAcompte(piece, paiements))) {
            r.SetAcompte(0);
            r.SetCodeTVAAcompte(0);
            r.SetTauxTVAAcompte(0);
        }
        if (!r.DatePaiement().IsValid()) {
            EDate today;
            today.Today();
            r.SetDatePaiement(today);
        }
        r.SetCote(cote);
        paiements.SetNextNumLigne(false);
        if (paiements.InsertPaiement(true) < 0)
            return false;
        if (!EcheancesGerees(p))
            continue;
        // The payment, its due date and then the link are written in this order, as the link is
        // built from the buffers of both.
        if (identites.AddPaiement(paiements.GetBuffer()) < 0)
            return false;
        EcheanceDuPaiement(echeances, piece, paiements.GetBuffer());
        // Counts the payment as covered, so that the instalments are not generated for it again.
        p.SetTotalEcheances(p.TotalEcheances() + r.Montant());
        if (echeances.InsertPourPiece(&piece) < 0 ||
            liens.InsertLien(cote, paiements.GetBuffer(), echeances.GetBuffer(), true) < 0)
            return false;
    }
    // Change given back is not part of what was paid: payments of 50 and 60 with 10 returned leave
    // a total of 100.
    p.SetTotalPaiements(Arrondi(p.TotalPaiements() - p.RenduMonnaie()));
    return true;
}

// The working copy's unmatched due dates, written into the document.
bool EcritEcheancesCopie(CPiece& piece, CPieceTemp& copie) {
    Piece p = piece.Rec();
    Piece c = copie.Rec();
    if (c.TotalEcheances() == 0)
        return true;
    c.SetMontantEchelonne(0);
    const TableDe<CGEcheance> tableSource = EcheancesDe(copie);
    CGEcheance& source = *tableSource;
    source.SetReadLinks(false);
    source.SetCurKey(0);
    source.SetKeyRange(0, copie.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    CGEcheance echeances;
    const GEcheance s = source.Rec();
    for (int32_t pos = source.GetFirst(); pos >= 0; pos = source.GetNext()) {
        // Matched due dates belong to payments, and EcritPaiements has already written new ones
        // for those.
        if (s.NumLettrage() != 0)
            continue;
        echeances.InitBuffer();
        CopyRecord<GEcheance>(echeances, source);
        // The copied record still has the working copy's key; the document's own key replaces it.
        std::memcpy(echeances.GetBuffer(), p.Data(), sizeof(sPieceKey));
        GEcheance e = echeances.Rec();
        // A due date without a match has nothing paid on it, whatever the copied record held.
        e.SetRegle(0);
        e.SetRegleDevise(0);
        p.SetTotalEcheances(p.TotalEcheances() + e.Montant());
        // A due date that is a share of the total but has no payment mode takes the mode, term and
        // date of the condition's first instalment. Without a mode in the condition it stays as
        // copied.
        if (e.CodeModeRegl().empty() && s.PartDuTotal() != 0) {
            LoadConditionsReglement(copie, false);
            const ConditionReglement cond =
                ConditionReglement::FromBloc(copie.GetBuffer() + Piece::kCondJoursOffset);
            if (!cond.codeModeRegl.empty()) {
                e.SetCodeModeRegl(cond.codeModeRegl);
                CopieTerme(echeances.GetBuffer(), cond.termes[0]);
                e.SetDateEcheance(DateDuTerme(p.DatePiece(), cond.termes[0]));
            }
        }
        echeances.SetNextNumLigne(p.TypePiece(), false);
        if (echeances.InsertPourPiece(&piece) < 0)
            return false;
    }
    return true;
}

// The instalments of the payment condition for what the due dates do not cover yet.
bool EcritInstalments(CPiece& piece, CPieceTemp& copie) {
    Piece p = piece.Rec();
    const Piece c = copie.Rec();
    // The document's due dates already include its payments, so the payments are added back. With
    // 70 net to pay, 30 paid and one unmatched due date of 20, the rest is 70 - 50 + 30 = 50.
    // Rounding makes a fully covered document give exactly 0.
    const double reste = Arrondi(c.NetAPayer() - p.TotalEcheances() + c.TotalPaiements());
    // Only 0 stops here; a negative rest is spread over instalments as well.
    if (reste == 0)
        return true;
    // The condition is loaded from the working copy, or from the document when the copy names no
    // customer or supplier.
    CPiece& porteur = c.CodeTiers().empty() ? piece : static_cast<CPiece&>(copie);
    LoadConditionsReglement(porteur, false);
    const ConditionReglement cond =
        ConditionReglement::FromBloc(porteur.GetBuffer() + Piece::kCondJoursOffset);
    CGEcheance echeances;
    if (!InsereInstalments(echeances, piece, cond, reste, false))
        return false;
    p.SetMontantEchelonne(p.MontantEchelonne() + reste);
    return true;
}

bool Ecrit(CPiece& piece, CPieceTemp& copie, bool existe, const DecisionsAcompte& decisions) {
    Piece p = piece.Rec();
    // The later steps add to these totals, so they have to start from 0 on a rewritten document.
    p.SetTotalEcheances(0);
    p.SetMontantEchelonne(0);
    // Old payments and due dates go first, and only for a document that was already stored. Till
    // receipts skip the deletion of due dates.
    if (existe && (!SupprimePaiements(piece, copie) ||
                   (p.TypePiece() != kTicket && !SupprimeEcheancesPiece(piece))))
        return false;
    // Payments come before due dates and instalments, because the rest to spread is worked out
    // from the total they leave.
    if (!EcritPaiements(piece, decisions, copie))
        return false;
    if (!EcheancesGerees(p))
        return true;
    if (!EcritEcheancesCopie(piece, copie))
        return false;
    const double etale = copie.Rec().MontantEchelonne();
    if (!EcritInstalments(piece, copie))
        return false;
    p.SetMontantEchelonne(p.MontantEchelonne() + etale);
    return true;
}

} // namespace

// Gives `decisions.creer` one entry per payment, false by default, and collects the payments that
// wait for a deposit invoice so that the question is asked once for all of them. False when a
// payment's date fails the numbering order check.
bool PrepareFacturesAcompte(CPieceTemp& copie, ChoixFacturesAcompte* question,
                            DecisionsAcompte& decisions) {
    decisions.creer.clear();
    const TableDe<CPaiement> table = PaiementsDe(copie);
    CPaiement& paiements = *table;
    paiements.SetCurKey(0);
    copie.SetKeyRangePaiements(&paiements);
    CSociete societe;
    societe.ReadSociete();
    std::vector<std::vector<unsigned char>> listes;
    std::vector<size_t> index;
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
        const size_t k = decisions.creer.size();
        decisions.creer.push_back(false);
        if (!AttendFacture(paiements.Rec()))
            continue;
        if (!societe.CheckChronologiePiece(nullptr, kFactureAcompte, paiements.Rec().DatePaiement(),
                                           "FAC", nullptr, false))
            return false;
        // The record is copied because the table reuses its buffer for the next payment. `index`
        // remembers which payment each row of the question stands for.
        listes.emplace_back(paiements.GetBuffer(), paiements.GetBuffer() + Paiement::kStoredLength);
        index.push_back(k);
    }
    // Without a question every entry stays false, and EcritPaiements then turns the waiting down
    // payments into ordinary ones.
    if (listes.empty() || question == nullptr)
        return true;
    const std::vector<bool> choix = question->Choisit(listes);
    // If payments 1 and 2 wait, `index` holds 1 and 2, and the answers false, true set only entry
    // 2. An answer shorter than the question leaves the remaining entries false.
    for (size_t i = 0; i < index.size() && i < choix.size(); ++i)
        decisions.creer[index[i]] = choix[i];
    return true;
}

bool EcritReglementsDepuisCopie(CPiece& piece, CPieceTemp& copie, bool existe,
                                const DecisionsAcompte& decisions) {
    // The steps change the totals in the document's buffer as they go. The transaction covers the
    // tables, so the record in memory is saved here and put back by hand on failure.
    const std::vector<unsigned char> avant(piece.GetBuffer(),
                                           piece.GetBuffer() + piece.GetSizeBuffer());
    const bool ok = EnUneTransaction(piece, [&] { return Ecrit(piece, copie, existe, decisions); });
    if (!ok)
        std::memcpy(piece.GetBuffer(), avant.data(), avant.size());
    return ok;
}

// Builds and inserts a deposit invoice for one payment, and ties the two together by writing the
// invoice's prefix and number into the payment's buffer. The caller still has to store the
// payment.
bool CreeFactureAcompte(CPiece& piece, CPaiement& paiements) {
    const Piece p = piece.Rec();
    Paiement r = paiements.Rec();
    CPiece facture;
    facture.InitBuffer();
    Piece f = facture.Rec();
    f.SetTypePiece(kFactureAcompte);
    f.SetDatePiece(r.DatePaiement());
    CSociete societe;
    if (societe.ReadSociete() < 0)
        return false;
    // The company setting chooses the source of the number: the next one is taken directly and
    // copied in, or the numbering works on the invoice record, whose kind and date are already
    // set.
    if (societe.Rec().NumeroteAvantClient() != 0) {
        sNumeroPiece numero;
        if (!societe.GetNextNumPiece(nullptr, kFactureAcompte, &numero, false))
            return false;
        std::memcpy(facture.GetBuffer() + Piece::kPrefixeOffset, &numero, sizeof numero);
    } else if (!societe.NumeroterPiece(nullptr, facture, "FAC")) {
        return false;
    }
    // The deposit invoice points to the document it was paid for, by kind, prefix and number.
    f.SetTypePieceSuite(p.TypePiece());
    piece.CopyPrefixeNumero(facture.GetBuffer() + Piece::kPrefixeSuiteOffset);
    // Copies 711 bytes, offsets 13 to 723 inclusive, which is why 1 is added to the last offset.
    std::memcpy(facture.GetBuffer() + kBlocTiers, piece.GetBuffer() + kBlocTiers,
                kFinBlocTiers + 1 - kBlocTiers);
    // Both contact blocks, which follow one another.
    static_assert(Piece::kContact1Offset + Piece::kContact1Width == Piece::kContact2Offset);
    std::memcpy(facture.GetBuffer() + Piece::kContact1Offset,
                piece.GetBuffer() + Piece::kContact1Offset,
                Piece::kContact1Width + Piece::kContact2Width);
    // Currency and payment mode follow the payment, not the document it pays.
    f.SetCodeDevise(r.CodeDevise());
    f.SetCodeModeRegl(r.CodeModeRegl());
    f.SetCodeModeReglCond(r.CodeModeRegl());
    f.SetCodeModeReglPremier(r.CodeModeRegl());
    // What it invoices: the amount received, with its VAT.
    facture.Totaux().CalcFactureAcompte(r.CodeTVAAcompte(), r.TauxTVAAcompte(), r.MontantDevise());
    // This identity is what FacturesGardees later reads to keep the deposit invoice when the
    // document is rewritten.
    r.SetPrefixeAcompte(f.Prefixe());
    r.SetNumeroAcompte(f.Numero());
    return facture.Insert() >= 0;
}

} // namespace tx::documents
