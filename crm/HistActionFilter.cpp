#include "crm/HistActionFilter.h"

#include <cstring>

namespace {

using tx::rec::HistAction;

constexpr uint16_t kEmailSortant = 4, kEmailEntrant = 5;

bool EstEmail(uint16_t type) {
    return type == kEmailSortant || type == kEmailEntrant;
}

} // namespace

bool ActionDansFiltre(const sFiltreActions& filtre, const HistAction& action) {
    const uint16_t type = action.TypeAction();
    if (filtre.type == sFiltreActions::kOngletEmail ? !EstEmail(type)
                                                    : filtre.type != 0 && type != filtre.type)
        return false;
    if (filtre.priorite != 0 && action.Priorite() != filtre.priorite)
        return false;
    if (filtre.executee != 0 && (action.Executee() != 0) != (filtre.executee == 1))
        return false;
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
    m_filtre = filtre;
    if (filtre == nullptr)
        return;
    SetCurKey(filtre->tri);
    SetOrder(filtre->croissant);
    char client[HistAction::kCodeClientWidth] = {};
    std::strncpy(client, filtre->client.c_str(), sizeof client - 1);
    if (filtre->tri == sFiltreActions::kTriType && filtre->type == sFiltreActions::kOngletEmail) {
        // Both e-mail kinds, and nothing between them, in kind order.
        char bas[sizeof client + 2], haut[sizeof client + 2];
        std::memcpy(bas, client, sizeof client);
        std::memcpy(haut, client, sizeof client);
        const uint16_t types[] = {kEmailSortant, kEmailEntrant};
        std::memcpy(bas + sizeof client, &types[0], 2);
        std::memcpy(haut + sizeof client, &types[1], 2);
        SetKeyRange(sFiltreActions::kTriType, bas, sizeof bas, haut, sizeof haut);
        return;
    }
    SetKeyRange(filtre->tri, client, sizeof client, nullptr, 0);
}

bool CHistActionFilter::IsInFilter() {
    return m_filtre == nullptr || ActionDansFiltre(*m_filtre, Rec());
}
