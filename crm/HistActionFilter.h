// The actions of one customer as the action history window lists them: the key range of its
// sort and period and the filters of its controls (kind tab, priority, executed state, e-mail
// direction, deal).
#pragma once

#include "core/Chaine.h"
#include "env/Date.h"
#include "tables/parties/CHistAction.h"

#include <cstdint>

struct sFiltreActions {
    // The sorts: the table's keys.
    enum : uint8_t { kTriDate = 0, kTriAffaire = 1, kTriType = 6 };
    // The "E-mail" tab stands for both e-mail kinds.
    enum : uint16_t { kTousTypes = 0, kOngletEmail = 4 };

    Chaine client;
    uint16_t type = kTousTypes;
    uint8_t tri = kTriDate;
    bool croissant = true;
    uint16_t priorite = 0;
    // 0 off, 1 executed actions only, 2 actions not executed only.
    uint8_t executee = 0;
    // On "Tous" and "E-mail" only: 0 off, 1 received e-mails only, 2 sent e-mails only.
    uint8_t sensEmail = 0;
    Chaine affaire;
    // The period applies in date order, and in deal order with a deal, through the key range.
    bool periode = false;
    sDate debut, fin;
};

// Whether the action `action` passes the filters (the key range aside).
bool ActionDansFiltre(const sFiltreActions& filtre, const tx::rec::HistAction& action);

class CHistActionFilter : public CHistAction {
public:
    // The key, range and direction of the filter's sort; the filter is then applied to every
    // record walked. Without a filter every record passes.
    void Applique(const sFiltreActions* filtre);
    bool IsInFilter() override;

private:
    const sFiltreActions* m_filtre = nullptr;
};
