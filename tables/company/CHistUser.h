// The history of user connections: one record each time a workstation opens or closes the
// dossier under a user.
#pragma once

#include "dictionary/rec/HistUser.h"
#include "dossier/GDataTable.h"

class CHistUser : public GDataTable {
public:
    CHistUser();

    tx::rec::HistUser Rec() const { return tx::rec::HistUser(GetBuffer()); }

    // Records the event (1 opened, 0 closed) for the user and computer of a connection
    // record; -1 when that record names no user.
    int32_t AddEvent(const unsigned char* connexion, uint8_t event);

    static constexpr int kTable = tx::rec::HistUser::kTable;
    // Where the connection record keeps its computer name and its user code.
    static constexpr uint32_t kConnexionOrdinateur = 0;
    static constexpr uint32_t kConnexionUtilisateur = 167;
};
