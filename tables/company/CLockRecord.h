// Record-card locks: one row per master-data record that a workstation shows in a card, keyed
// by table number, record position and station, with the number of cards of the station that
// show it. The station keeps the engine's lock on its row while a card is open; the lock dies
// with the process, so a row whose lock another station can take has lost its holder.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/LockRecord.h"
#include "dossier/GDataTable.h"

class CLockRecord : public GDataTable {
public:
    CLockRecord();

    tx::rec::LockRecord Rec() const { return tx::rec::LockRecord(GetBuffer()); }

    static Chaine GetPosteId();
    // Each operation works on a table object of its own. Position -1 (a record not yet
    // written) is never held.
    static void LockRecord(int32_t table, int32_t pos);
    static void UnlockRecord(int32_t table, int32_t pos);
    // Who shows the record: this station (beyond its first `ownUses` uses, the asking card's
    // own), and another running one.
    struct Uses {
        bool here = false;
        bool elsewhere = false;
    };
    static Uses RecordUses(int32_t table, int32_t pos, uint32_t ownUses = 0);
    // True when this station or another running one shows the record, the first `ownUses` uses
    // of this station aside.
    static bool IsRecordLocked(int32_t table, int32_t pos, uint32_t ownUses = 0) {
        const Uses uses = RecordUses(table, pos, ownUses);
        return uses.here || uses.elsewhere;
    }
    // At the opening of a dossier: deletes this station's rows, except those a running process
    // of the station still holds, and every row whose holder has ended.
    static bool DeleteLocksPoste();

private:
    int32_t ReadRow(int32_t table, int32_t pos, const char* poste);
};
