// Memos: the free text (rich text) of a master record, found by the record's kind and code.
#pragma once

#include "dictionary/rec/Memos.h"
#include "dossier/GDataTable.h"

class CMemos : public GDataTable {
public:
    CMemos();

    tx::rec::Memos Rec() const { return tx::rec::Memos(GetBuffer()); }

    int32_t GetEqualMemo(int32_t kind, const Chaine& code);
    // Writes the memo the caller has put into the table (its text in the memo field): rewrites
    // or inserts it, or deletes it with the flag; the engine's result, -1 when there was
    // nothing to delete.
    int32_t WriteMemo(int32_t kind, const Chaine& code, bool deleteFlag);
    // Gives `to` a copy of the memo of `from` (same kind); true when `from` has none.
    bool CopieMemo(int32_t kind, const Chaine& from, const Chaine& to);
    // Deletes the memo of the owner; true when it has none.
    bool SupprimeMemo(int32_t kind, const Chaine& code);
    // The memo as plain text.
    void CalcExtensions() override;

    static constexpr int kTable = tx::rec::Memos::kTable;
};
