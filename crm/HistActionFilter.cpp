/*
 * Selects the actions of one customer in two stages. Applique turns the sort, the customer and,
 * where the sort's key allows it, the period or the e-mail kinds into a key range, which limits
 * what is read. IsInFilter then tests the records read against the other criteria through
 * ActionDansFiltre. The period is not tested there, so it acts through the range alone.
 */
#include "crm/HistActionFilter.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using tx::rec::HistAction;

constexpr uint16_t kEmailSortant = 4, kEmailEntrant = 5;

// A bound of the action table's key range: its fields one after the other, as the record
// holds them.
class BorneCle {
public:
    void Ajoute(const void* octets, size_t taille) {
        const auto* debut = static_cast<const unsigned char*>(octets);
        m_octets.insert(m_octets.end(), debut, debut + taille);
    }
    // A text field of `largeur` bytes, zero-filled after the text.
    void Ajoute(const Chaine& texte, size_t largeur) {
        // The width must be at least 1. One byte is kept for the final zero, and the padding
        // matters because the bound is a run of fixed-width fields.
        std::vector<unsigned char> champ(largeur, 0);
        std::memcpy(champ.data(), texte.c_str(), std::min(largeur - 1, size_t(texte.GetLength())));
        Ajoute(champ.data(), champ.size());
    }
    const unsigned char* Data() const { return m_octets.data(); }
    int Size() const { return int(m_octets.size()); }

private:
    std::vector<unsigned char> m_octets;
};

bool EstEmail(uint16_t type) {
    return type == kEmailSortant || type == kEmailEntrant;
}

} // namespace

bool ActionDansFiltre(const sFiltreActions& filtre, const HistAction& action) {
    // Kind 4 as a filter means the e-mail tab, so it lets 5 through as well; another non-zero kind
    // must match exactly.
    const uint16_t type = action.TypeAction();
    if (filtre.type == sFiltreActions::kOngletEmail ? !EstEmail(type)
                                                    : filtre.type != 0 && type != filtre.type)
        return false;
    if (filtre.priorite != 0 && action.Priorite() != filtre.priorite)
        return false;
    // With executee at 2, an executed action gives true != false and is rejected, while one not
    // executed passes.
    if (filtre.executee != 0 && (action.Executee() != 0) != (filtre.executee == 1))
        return false;
    // On the tab of all kinds, a chosen direction also hides whatever is not an e-mail: 1 leaves
    // just kind 5.
    if (filtre.sensEmail != 0 &&
        (filtre.type == sFiltreActions::kTousTypes ||
         filtre.type == sFiltreActions::kOngletEmail) &&
        type != (filtre.sensEmail == 1 ? kEmailEntrant : kEmailSortant))
        return false;
    const std::string_view affaire = action.CodeAffaire();
    return filtre.affaire.IsEmpty() ||
           filtre.affaire == Chaine(affaire.data(), int(affaire.size()), true);
}

void CHistActionFilter::Applique(const sFiltreActions* filtre) {
    // The filter is kept by address, so it must outlive its use here. Changing its sort, customer
    // or period needs a new call to rebuild the range.
    m_filtre = filtre;
    if (filtre == nullptr)
        return;
    SetCurKey(filtre->tri);
    SetOrder(filtre->croissant);
    // Each bound: the customer, then what the sort's key holds next.
    BorneCle bas, haut;
    bas.Ajoute(filtre->client, HistAction::kCodeClientWidth);
    haut.Ajoute(filtre->client, HistAction::kCodeClientWidth);
    if (filtre->tri == sFiltreActions::kTriType && filtre->type == sFiltreActions::kOngletEmail) {
        // Both e-mail kinds, and nothing between them, in kind order.
        const uint16_t types[] = {kEmailSortant, kEmailEntrant};
        // The low bound ends with kind 4 and the high one with kind 5, so the range covers both.
        bas.Ajoute(&types[0], sizeof types[0]);
        haut.Ajoute(&types[1], sizeof types[1]);
    } else if (filtre->tri == sFiltreActions::kTriAffaire && !filtre->affaire.IsEmpty() &&
               filtre->periode) {
        bas.Ajoute(filtre->affaire, HistAction::kCodeAffaireWidth);
        haut.Ajoute(filtre->affaire, HistAction::kCodeAffaireWidth);
        bas.Ajoute(&filtre->debut, sizeof filtre->debut);
        haut.Ajoute(&filtre->fin, sizeof filtre->fin);
    } else if (filtre->tri == sFiltreActions::kTriDate && filtre->periode) {
        bas.Ajoute(&filtre->debut, sizeof filtre->debut);
        haut.Ajoute(&filtre->fin, sizeof filtre->fin);
    } else {
        // With the customer as sole bound, the kind or deal is left to ActionDansFiltre.
        SetKeyRange(filtre->tri, bas.Data(), bas.Size(), nullptr, 0);
        return;
    }
    SetKeyRange(filtre->tri, bas.Data(), bas.Size(), haut.Data(), haut.Size());
}

bool CHistActionFilter::IsInFilter() {
    return m_filtre == nullptr || ActionDansFiltre(*m_filtre, Rec());
}
