// Payment conditions and the split of an amount into instalments.
#include "documents/ConditionReglement.h"

#include "core/Rounding.h"
#include "dictionary/rec/ModeRegl.h"
#include "documents/DateEcheance.h"

#include <cstring>

namespace tx::documents {

namespace {
// Converts a payment condition between its stored block, a payment method's record and an array of
// terms, then cuts an amount into dated instalments. Echelonne drives the split: it calls
// CalcEcheance with rising indexes, and the remainder passed by reference carries the state from
// one call to the next. The offsets below leave ten slots per field: days fill bytes 0 to 19, two
// each, and the code fills bytes 60 to 66.
constexpr int kAtJours = 0, kAtType = 20, kAtJourDuMois = 30, kAtPourcentage = 40, kAtReglage = 50,
              kAtCode = 60, kConditionCodeWidth = 7;
} // namespace

uint8_t TypeDuTerme(const Terme& t) {
    return t.finDeMois == 0xFF ? 0 : t.finDeMois;
}

EDate DateDuTerme(const EDate& base, const Terme& t) {
    return CalcDateEcheance(base, t.jours, TypeDuTerme(t), t.jourDuMois, t.reglage != 0);
}

ConditionReglement ConditionReglement::Comptant() {
    ConditionReglement c;
    c.termes[0].pourcentage = 100;
    return c;
}

ConditionReglement ConditionReglement::FromBloc(const unsigned char* bloc) {
    ConditionReglement c;
    for (int i = 0; i < kTermes; ++i) {
        Terme& t = c.termes[size_t(i)];
        std::memcpy(&t.jours, bloc + kAtJours + 2 * i, 2);
        t.finDeMois = bloc[kAtType + i];
        t.jourDuMois = bloc[kAtJourDuMois + i];
        t.pourcentage = bloc[kAtPourcentage + i];
        t.reglage = bloc[kAtReglage + i];
    }
    // A code of the full seven bytes has no terminating zero, so the length is bounded by the
    // field width.
    c.codeModeRegl.assign(
        reinterpret_cast<const char*>(bloc + kAtCode),
        strnlen(reinterpret_cast<const char*>(bloc + kAtCode), kConditionCodeWidth));
    return c;
}

// Clearing first pads a short code with zeros; a longer one is cut to seven bytes. A term type of
// 0xFF is written back unchanged.
void ConditionReglement::ToBloc(unsigned char* bloc) const {
    std::memset(bloc, 0, kTailleBloc);
    for (int i = 0; i < kTermes; ++i) {
        const Terme& t = termes[size_t(i)];
        std::memcpy(bloc + kAtJours + 2 * i, &t.jours, 2);
        bloc[kAtType + i] = t.finDeMois;
        bloc[kAtJourDuMois + i] = t.jourDuMois;
        bloc[kAtPourcentage + i] = t.pourcentage;
        bloc[kAtReglage + i] = t.reglage;
    }
    std::memcpy(bloc + kAtCode, codeModeRegl.data(),
                std::min<size_t>(codeModeRegl.size(), kConditionCodeWidth));
}

ConditionReglement ConditionReglement::FromModeRegl(const tx::rec::ModeRegl& mode) {
    ConditionReglement c;
    for (int i = 0; i < kTermes; ++i) {
        Terme& t = c.termes[size_t(i)];
        t.jours = mode.NbJours(i);
        t.finDeMois = mode.TypeEcheance(i);
        t.jourDuMois = mode.JourDuMois(i);
        t.pourcentage = mode.Pourcentage(i);
        t.reglage = mode.Mois30Jours(i);
    }
    c.codeModeRegl = std::string(mode.CodeModeRegl());
    return c;
}

// For 99.99 split 33/33/34 at two decimals, the first two instalments are 33.00 each and the last
// takes the remaining 33.99, where its own share would give 34.00.
bool CalcEcheance(const ConditionReglement& condition, int i, double total, double& reste,
                  bool negatif, double taux, const EDate& datePiece, int decimales,
                  EcheanceCalculee& out) {
    if (i < 0 || i >= ConditionReglement::kTermes || total == 0 || reste == 0)
        return false;
    const auto& termes = condition.termes;
    if (i > 0 && termes[size_t(i)].pourcentage == 0)
        return false;
    // The index test comes first, so the slot after the tenth is never read. A first share of 0
    // still yields one instalment for the whole amount.
    const bool dernier = i == ConditionReglement::kTermes - 1 ||
                         termes[size_t(i) + 1].pourcentage == 0 || negatif ||
                         (i == 0 && termes[0].pourcentage == 0);
    double montant = dernier ? reste : termes[size_t(i)].pourcentage * total / 100;
    // Echelonne reuses one object, so the previous instalment's term must be cleared.
    out = EcheanceCalculee();
    if (!negatif) {
        out.terme = termes[size_t(i)];
        out.terme.finDeMois = TypeDuTerme(out.terme);
        out.avecTerme = true;
    }
    RoundDecimals(montant, decimales);
    out.montant = montant;
    MultiplyRound(montant, out.montantDevise, taux, decimales);
    reste -= montant;
    // Clears the subtraction's binary residue, which would otherwise defeat the test for a zero
    // remainder.
    RoundDecimals(reste, decimales);
    out.date = DateDuTerme(datePiece, out.terme);
    return true;
}

// A total that rounds to zero gives an empty list.
std::vector<EcheanceCalculee> Echelonne(const ConditionReglement& condition, double total,
                                        double taux, const EDate& datePiece, int decimales) {
    std::vector<EcheanceCalculee> echeances;
    RoundDecimals(total, decimales);
    double reste = total;
    EcheanceCalculee e;
    for (int i = 0;
         CalcEcheance(condition, i, total, reste, total < 0, taux, datePiece, decimales, e); ++i)
        echeances.push_back(e);
    return echeances;
}

} // namespace tx::documents
