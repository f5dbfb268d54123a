// The workstations that have the dossier open: who is connected on each, since when, and how
// many times the dossier is open there. Each registration and unregistration is noted in the
// users' history.
//
// A program that is killed never unregisters, so the record alone cannot tell whether its
// workstation still works on the dossier. Each running program that registered holds a record
// lock of its own on its workstation (one of the workstation's liveness locks, numbered from
// the record's position); the engine drops it when the program ends, however it ends. A
// workstation counts as connected while one of its liveness locks is held, and its count is
// that of the locks held: a registration or an unregistration counts them again, and a
// registration forgets the records of the workstations none of whose programs runs.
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
    // written) when the computer's name cannot be read or the write failed. The read and the
    // write are one transaction: workstations opening the dossier at once take turns.
    int32_t RegisterConnexion();
    // One registration less; the record goes with the last. -1 when the workstation has none.
    int32_t UnregisterConnexion();
    // Whether a program of the workstation whose record is at `pos` still runs (this one's
    // included).
    bool PosteActif(int32_t pos);

    // The users' directory, installed by the application; without it only the code is known.
    static std::function<DonneesUtilisateur(const std::string& code)> Annuaire;
    // The computer's name (tests give their own); empty when it cannot be read.
    static std::function<std::string()> NomOrdinateur;

private:
    // Reads this workstation's record; `poste` is left empty when the name cannot be read.
    bool LitPoste(std::string& poste);
    // The liveness locks of the record at `pos` that other running programs hold, counted up
    // to `limit`.
    int AutresProgrammes(int32_t pos, int limit = 1 << 30);
    // Those this program holds.
    int TemoinsTenus(int32_t pos);
    // Takes a free liveness lock of the record at `pos` for this program; false when all are
    // taken (the program is then counted by its registration only).
    bool PrendTemoin(int32_t pos);
    // Lets one liveness lock of this program on the record at `pos` go; false when it held none.
    bool RendTemoin(int32_t pos);
    // Deletes the other workstations' records whose programs have all ended.
    bool OublieArretes(const std::string& poste);
};
