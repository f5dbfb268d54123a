// A remittance's bank file, written under a provisional name beside the one the user chose and
// given that name only once the slip has recorded the remittance: a remittance left unrecorded
// (its slip cancelled) leaves no file the bank could be sent, and a file of the same name that
// was already there stays as it was.
#pragma once

#include "core/Chaine.h"

class FichierRemise {
public:
    explicit FichierRemise(Chaine chemin);
    // The provisional file goes unless the remittance was recorded.
    ~FichierRemise();
    FichierRemise(const FichierRemise&) = delete;
    FichierRemise& operator=(const FichierRemise&) = delete;

    // The name the user chose, and the one the writers write to.
    const Chaine& Chemin() const { return m_chemin; }
    const Chaine& Provisoire() const { return m_provisoire; }
    // The provisional file made, empty, before anything is written to it: false when the chosen
    // folder takes no file.
    bool Cree();
    // The written file takes its name (nothing to do when none was written); false when it
    // could not, the file left under its provisional name.
    bool Publie();

private:
    Chaine m_chemin;
    Chaine m_provisoire;
    bool m_garde = false;
};
