// The parties' range as their tables' filter records (see PartyCriteria.h).
#include "print/options/PartyCriteria.h"

namespace tx::print {

namespace {

// Every state of the suppliers' filter record.
constexpr int16_t kTousEtats = 2;

} // namespace

// Copies each bound into its fixed-size field. The record starts zeroed because CopyBound writes
// at most N - 1 bytes and relies on the last one being zero already; an empty bound leaves an
// empty field.
sCriteresClient CriteresClient(const RecordRange& range) {
    sCriteresClient criteres{};
    CopyBound(criteres.codeMin, range.codeFrom);
    CopyBound(criteres.codeMax, range.codeTo);
    CopyBound(criteres.raisonSocMin, range.labelFrom);
    CopyBound(criteres.raisonSocMax, range.labelTo);
    CopyBound(criteres.codePostalMin, range.postcodes.from);
    CopyBound(criteres.codePostalMax, range.postcodes.to);
    CopyBound(criteres.representantMin, range.representatives.from);
    CopyBound(criteres.representantMax, range.representatives.to);
    CopyBound(criteres.familleMin, range.families.from);
    CopyBound(criteres.familleMax, range.families.to);
    // No classification chosen is written as 0, unlike the suppliers' state, whose "every" value
    // is 2.
    criteres.statut = int16_t(range.choice.value_or(0));
    return criteres;
}

// The representatives of the range are not copied here: only codes, names, postcodes and families
// bound the suppliers.
FiltreFourn FiltreFournisseur(const RecordRange& range) {
    FiltreFourn filtre{};
    CopyBound(filtre.CodeDebut, range.codeFrom);
    CopyBound(filtre.CodeFin, range.codeTo);
    CopyBound(filtre.NomDebut, range.labelFrom);
    CopyBound(filtre.NomFin, range.labelTo);
    CopyBound(filtre.CPDebut, range.postcodes.from);
    CopyBound(filtre.CPFin, range.postcodes.to);
    CopyBound(filtre.FamilleDebut, range.families.from);
    CopyBound(filtre.FamilleFin, range.families.to);
    // 0 would be a state of its own choosing, so the absence of a choice must become kTousEtats.
    filtre.Etat = int16_t(range.choice.value_or(kTousEtats));
    return filtre;
}

} // namespace tx::print
