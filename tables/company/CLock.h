// Document locks: one row per commercial document opened for modification, keyed by the
// document key and carrying the code of the user who holds it. The holding process also keeps
// the engine's lock on its row, which dies with the process: a row whose lock can be taken has
// lost its holder and counts as free.
#pragma once

#include "dictionary/rec/Lock.h"
#include "platform/engine/EDataTable.h"
#include "tables/company/PieceKey.h"

class CLock : public EDataTable {
public:
    CLock();

    tx::rec::Lock Rec() const { return tx::rec::Lock(GetBuffer()); }

    // The row of a document, or -1. A row left by a process that has ended is removed and not
    // reported.
    int32_t GetEqualPiece(const sPieceKey& key);
    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength);
    // Holds the document for the current user: the new row's position, or -1 when the document
    // is already held.
    int32_t LockPiece(const sPieceKey& key);
    // Deletes the row only when it is the current user's.
    bool DeleteOne(int32_t pos = -1) override;
    // At the opening of a dossier: deletes the rows whose holder has ended (this station's
    // leftovers among them) and keeps those of every running process, this one included.
    bool DeleteStale();
};
