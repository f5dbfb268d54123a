// The workstations that have the dossier open: who is connected on each, since when, and how
// many times the dossier is open there. Each registration and unregistration is noted in the
// users' history.
#pragma once

#include "dictionary/rec/Connexions.h"
#include "dossier/GDataTable.h"

#include <functional>
#include <string>

// What the users' directory tells of a user, as the connections list shows it.
struct DonneesUtilisateur {
    std::string donnee1; // up to 50 characters
    std::string email;   // up to 31
    std::string donnee2; // up to 31
    std::string donnee3; // up to 20
};

class CConnexions : public GDataTable {
public:
    CConnexions();
    tx::rec::Connexions Rec() const { return tx::rec::Connexions(GetBuffer()); }

    // Registers this workstation under the current user; the write's result, or -1 (nothing
    // written) when the computer's name cannot be read.
    int32_t RegisterConnexion();
    // One registration less; the record goes with the last. -1 when the workstation has none.
    int32_t UnregisterConnexion();

    // The users' directory, installed by the application; without it only the code is known.
    static std::function<DonneesUtilisateur(const std::string& code)> Annuaire;
    // The computer's name (tests give their own); empty when it cannot be read.
    static std::function<std::string()> NomOrdinateur;

private:
    // Reads this workstation's record; `poste` is left empty when the name cannot be read.
    bool LitPoste(std::string& poste);
};
