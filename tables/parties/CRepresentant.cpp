// Sales representatives and their commissions.
#include "tables/parties/CRepresentant.h"

#include "core/Rounding.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"

#include <cmath>
#include <cstring>

using tx::rec::Formule;
using tx::rec::Piece;

namespace {

// What a formula's bounds are tested against. The first three are read from the line or document
// itself; the last two need the document's payments, which CalcCommissionReglee looks up.
enum Base { kQuantite = 1, kMarge = 2, kNet = 3, kPiecesReglees = 4, kMontantRegle = 5 };
// A formula with another scope value applies to every line.
enum Portee { kArticle = 2, kFamille = 3, kGenerique = 4 };
// Other values mean a percentage of the margin: see the default case in CalcCommission.
enum Mode { kFixe = 1, kPourcentageNet = 2 };

double Arrondi(double v, int n) {
    RoundDecimals(v, n);
    return v;
}

int Montants() {
    return AppContext::Get().precisions.montant;
}

// Without a company record, shipping stays in the commission basis.
bool PortHorsCommissions() {
    const CSociete* societe = AppTables::Get().societe;
    return societe != nullptr && societe->Rec().PortHorsCommissions() != 0;
}

// The document's net financier, less shipping when the company leaves shipping out.
double NetPiece(const Piece& p) {
    return p.NetFinancierHT() - (PortHorsCommissions() ? p.MontantPortHT() : 0);
}

// A null code differs from everything, even from an empty field, so a formula limited to a family
// does not apply to a line given without one.
bool Differe(std::string_view champ, const char* code) {
    return code == nullptr || champ != std::string_view(code);
}

} // namespace

CRepresentant::CRepresentant() : GDataTable(kTable) {}

void CRepresentant::InitBuffer() {
    GDataTable::InitBuffer();
    for (int i = 0; i < tx::rec::Representant::kOptionsCount; ++i)
        Rec().SetOptions(i, 1);
}

void CRepresentant::CalcExtensions() {
    GDataTable::CalcExtensions();
    tx::rec::Representant r = Rec();
    r.SetDeux(2);
    // The pointers lead straight into the record's buffer, one per address line,
    // kAdresseLignesWidth bytes apart, so the split fills the record itself.
    char* lignes[3];
    for (int i = 0; i < 3; ++i)
        lignes[i] = reinterpret_cast<char*>(GetBuffer() + r.kAdresseLignesOffset +
                                            r.kAdresseLignesWidth * i);
    tx::parties::SplitLignesAdresse(r.Adresse(), lignes);
}

// Tests `x` against the formula's bounds, then works out the amount by the commission mode. A
// value out of bounds returns without touching the commission field, which is why the callers in
// this file reset it first.
void CRepresentant::CalcCommission(double x, const Formule& formule, const unsigned char* ligne,
                                   const unsigned char* piece, bool sansConversion,
                                   ResultatCommission& resultat) {
    const Piece p(const_cast<unsigned char*>(piece));
    const int base = formule.TypeBase();
    const int decimales = AppContext::Get().precisions.formules;
    // For an amount paid, the caller has already put the basis in `resultat.base` and the
    // percentage below uses it, so it must survive. For the other bases a zero tells that the
    // formula gave nothing.
    if (base != kMontantRegle)
        resultat.base = 0;
    const bool convertir =
        !sansConversion && p.TauxDevise() != 0 &&
        Chaine(std::string(p.CodeDevise()).c_str()) != AppTables::Get().DeviseDossier();
    // Copies: converting the formula's own bounds would compound at each use of the formula.
    double de = formule.BorneDe(), a = formule.BorneA();
    // Quantities are not money: their bounds are neither converted nor rounded. Elsewhere the
    // value and both bounds are rounded to the same decimals, so that a value equal to a bound is
    // not lost to a floating-point residue.
    if (base != kQuantite) {
        if (convertir) {
            MultiplyRound(formule.BorneDe(), de, p.TauxDevise(), Montants());
            MultiplyRound(formule.BorneA(), a, p.TauxDevise(), Montants());
        }
        x = Arrondi(x, decimales);
        de = Arrondi(de, decimales);
        a = Arrondi(a, decimales);
    }
    // Both bounds are included and the sign is ignored: with bounds 100 and 1000, a value of -500
    // passes and 1000.01 does not.
    if (std::fabs(x) < de || std::fabs(x) > a)
        return;
    // Without a line the whole document is always the basis. The null `ligne` is then wrapped
    // below but never read, since both lambdas test this flag first.
    const bool niveauPiece = formule.bCommissionGlobale() != 0 || ligne == nullptr;
    const tx::rec::Ligne l(const_cast<unsigned char*>(ligne));
    const auto net = [&] { return niveauPiece ? NetPiece(p) : l.NetHTApresRemises(); };
    const auto marge = [&] { return niveauPiece ? p.MargeApresRemises() : l.MargeApresRemises(); };
    double commission = 0;
    switch (formule.TypeCommission()) {
    case kFixe:
        commission = formule.ValeurCommission();
        // A fixed commission does not depend on this basis, which is only reported to the caller.
        if (base == kMarge)
            resultat.base = marge();
        else if (base >= kQuantite && base <= kPiecesReglees)
            resultat.base = net();
        // The fixed amount is converted like the bounds. Percentages need no conversion, as their
        // basis is already in the document's currency.
        if (convertir)
            MultiplyRound(commission, commission, p.TauxDevise(), Montants());
        // The fixed amount takes the sign of the value: 50 on a margin of -200 gives -50.
        // Percentages get their sign from their basis.
        if (x < 0)
            commission = -commission;
        break;
    case kPourcentageNet:
        if (base != kMontantRegle)
            resultat.base = net();
        // For example, 5 on a basis of 1200 gives 60.
        commission = formule.ValeurCommission() * resultat.base / 100;
        break;
    default:
        resultat.base = marge();
        commission = formule.ValeurCommission() * resultat.base / 100;
        break;
    }
    Rec().SetCommission(Arrondi(commission, Montants()));
}

// The commission is reset before the scope is checked, so a formula meant for another item, family
// or generic item leaves 0 in the record. `resultat` is not touched in that case.
void CRepresentant::CalcCommissionLigne(const Formule& formule, const unsigned char* ligne,
                                        const char* article, const unsigned char* piece,
                                        bool sansConversion, const PeriodeCommission& periode,
                                        ResultatCommission& resultat, const char* famille,
                                        const char* generique) {
    ResetCommission();
    switch (formule.TypePortee()) {
    case kFamille:
        if (Differe(formule.CodeFamille(), famille))
            return;
        break;
    case kArticle:
        if (Differe(formule.CodeArticle(), article))
            return;
        break;
    case kGenerique:
        if (Differe(formule.CodeMaster(), generique))
            return;
        break;
    default:
        break;
    }
    // Only a commission on paid documents sets a date again; with the other bases it stays empty.
    resultat.date = EDate();
    const tx::rec::Ligne l(const_cast<unsigned char*>(ligne));
    double x = 0;
    switch (formule.TypeBase()) {
    case kQuantite:
        x = l.Quantite();
        break;
    case kMarge:
        x = l.MargeApresRemises();
        break;
    case kNet:
        x = l.NetHTApresRemises();
        break;
    case kPiecesReglees:
        CalcCommissionReglee(formule, piece, ligne, periode, sansConversion, resultat, false);
        return;
    // The amount paid is known per document, not per line: CalcCommissionPiece handles that basis.
    default:
        return;
    }
    CalcCommission(x, formule, ligne, piece, sansConversion, resultat);
}

// A formula based on quantity gives 0 here, as it only applies to lines.
void CRepresentant::CalcCommissionPiece(const Formule& formule, const unsigned char* piece,
                                        bool sansConversion, const PeriodeCommission& periode,
                                        ResultatCommission& resultat) {
    ResetCommission();
    const Piece p(const_cast<unsigned char*>(piece));
    switch (formule.TypeBase()) {
    case kMarge:
        CalcCommission(p.MargeApresRemises(), formule, nullptr, piece, sansConversion, resultat);
        break;
    case kNet:
        CalcCommission(NetPiece(p), formule, nullptr, piece, sansConversion, resultat);
        break;
    case kPiecesReglees:
    case kMontantRegle:
        CalcCommissionReglee(formule, piece, nullptr, periode, sansConversion, resultat,
                             formule.TypeBase() == kMontantRegle);
        break;
    default:
        break;
    }
}

// Goes from the document's instalments to their links and on to the payments, keeping those dated
// within the period. In whole-document mode, the commission is due only if nothing remains to be
// paid and every instalment with a paid amount has a payment in the period.
void CRepresentant::CalcCommissionReglee(const Formule& formule, const unsigned char* piece,
                                         const unsigned char* ligne,
                                         const PeriodeCommission& periode, bool sansConversion,
                                         ResultatCommission& resultat, bool tousPaiements) {
    const Piece p(const_cast<unsigned char*>(piece));
    CGEcheance echeances;
    echeances.SetReadLinks(false);
    echeances.SetCurKey(0);
    // The range key is read from the start of `piece`, so a document record must begin with its
    // sPieceKey.
    echeances.SetKeyRange(0, piece, sizeof(sPieceKey), nullptr, 0);
    CEchLink liens;
    CPaiement paiements;
    // These three are views on the tables' buffers: each read in the loops below changes what they
    // show.
    const tx::rec::GEcheance e = echeances.Rec();
    const tx::rec::EchLink lien = liens.Rec();
    const tx::rec::Paiement pay = paiements.Rec();
    double regle = 0, reste = 0, paye = 0;
    for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext()) {
        if (e.NumLettrage() != 0) {
            // Link key: the side in byte 0, the party's code from byte 1, the document's prefix at
            // 12 and its number at 16. The first 12 bytes serve again to start the payment key.
            unsigned char cle[20] = {e.Cote()};
            const auto code = tx::parties::CodeKey(e.CodeTiers());
            std::memcpy(cle + 1, code.data(), code.size());
            std::memcpy(cle + 12, echeances.GetBuffer() + e.kPrefixeOffset, 4);
            const int32_t numero = e.Numero();
            std::memcpy(cle + 16, &numero, 4);
            liens.SetCurKey(1);
            liens.SetKeyRange(1, cle, sizeof cle, nullptr, 0);
            for (int32_t l = liens.GetFirst(); l >= 0; l = liens.GetNext()) {
                // The range covers the links of the whole document, so those of its other
                // instalments are passed over.
                if (lien.NumEcheance() != e.NumEcheance() || lien.OrdreEcheance() != e.Ordre())
                    continue;
                unsigned char clePaiement[24];
                std::memcpy(clePaiement, cle, 12);
                const int32_t numPaiement = lien.NumPaiement();
                const double ordre = lien.Ordre();
                std::memcpy(clePaiement + 12, &numPaiement, 4);
                std::memcpy(clePaiement + 16, &ordre, 8);
                if (paiements.GetEqual(3, clePaiement, sizeof clePaiement) < 0 ||
                    !pay.DatePaiement().IsBetween(periode.du, periode.au))
                    continue;
                regle += e.Regle();
                resultat.date = pay.DatePaiement();
                // One payment in the period is enough for the whole-document test; going on would
                // count the same instalment twice.
                if (!tousPaiements)
                    break;
            }
        }
        if (!tousPaiements)
            reste += e.Montant() - e.Regle();
        paye += e.Regle();
    }
    if (!tousPaiements) {
        reste = Arrondi(reste, Montants());
        // Gives zero when each paid instalment was counted above. With 600 and 400 both paid in
        // the period, 1000 - 1000 = 0; had the 400 been paid earlier, 600 - 1000 = -400 and no
        // commission is due.
        regle -= paye;
    } else if (PortHorsCommissions()) {
        regle -= p.MontantPortHT() + p.TVAPort();
    }
    // Rounded, like `reste`, before the comparisons with zero: sums of doubles can leave a tiny
    // residue that would fail an exact test.
    regle = Arrondi(regle, Montants());
    const bool niveauPiece = formule.bCommissionGlobale() != 0 || ligne == nullptr;
    const double net = niveauPiece
                           ? NetPiece(p)
                           : tx::rec::Ligne(const_cast<unsigned char*>(ligne)).NetHTApresRemises();
    if (!tousPaiements && reste == 0 && regle == 0) {
        resultat.base = net;
        CalcCommission(net, formule, ligne, piece, sansConversion, resultat);
    } else if (tousPaiements && regle > 0) {
        // Must be set before the call, because CalcCommission keeps the basis it finds when the
        // formula is on the amount paid.
        resultat.base = niveauPiece ? regle : net;
        CalcCommission(resultat.base, formule, ligne, piece, sansConversion, resultat);
    }
}
