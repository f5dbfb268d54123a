// Each user's default warehouse, falling back on the company's.
#pragma once

#include "dictionary/rec/DepotUser.h"
#include "platform/engine/EDataTable.h"

class CDepotUser : public EDataTable {
public:
    CDepotUser();
    tx::rec::DepotUser Rec() const { return tx::rec::DepotUser(GetBuffer()); }

    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength);
    // The user's warehouse; the company's default one for no user or a user without a record.
    Chaine GetDepotUser(const char* user);
    // Records the user's warehouse; false for no user or when the write fails.
    bool SetDepotUser(const char* user, const char* depot);

    static constexpr int kTable = tx::rec::DepotUser::kTable;

private:
    int32_t FindUser(const char* user);
};

// The label of a warehouse of the application's list; the company's default warehouse's label
// for no code or a code not in the list.
Chaine GetLibelleDepot(const char* code);
