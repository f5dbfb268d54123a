// The exchange-rate history.
#include "tables/reference/CHistDev.h"

#include "tables/base/AppTables.h"

#include <cstring>

using tx::rec::HistDev;

CHistDev::CHistDev() : GDataTable(kTable) {}

CHistDev::CHistDev(int tableNumber, const char* fileName, int placement, int openMode, bool flag)
    : GDataTable(tableNumber, fileName, placement, openMode, flag) {}

CHistDev::CHistDev(DRubric* rubric, const Chaine& path, int openMode, bool flag)
    : GDataTable(rubric, path, openMode, flag) {}

CHistDevTemp::CHistDevTemp() : CHistDev(kTable, nullptr, -1, 0, false) {}

void CHistDev::MakeKey(unsigned char* key, const Chaine& devise, const EDate& date) {
    // Clearing all 22 bytes first gives short codes the same zero padding in searches and in
    // stored records.
    std::memset(key, 0, kKeyLength);
    HistDev k(key);
    k.SetCodeDossier(AppTables::Get().DeviseDossier().c_str());
    k.SetCodeDevise(devise.c_str());
    k.SetDateTaux(date);
}

int32_t CHistDev::GetEqualKey(const void* key, int keyNumber, int keyLength) {
    return GetEqual(keyNumber, key, keyLength);
}

int32_t CHistDev::GetEqualDate(const Chaine& devise, const EDate& date) {
    unsigned char key[kKeyLength];
    MakeKey(key, devise, date);
    return GetEqual(0, key, kKeyLength);
}

bool CHistDev::SetRangeDevise(const Chaine& devise) {
    unsigned char key[kKeyLength];
    // The date is only filler: the range compares the first 18 bytes, the two currencies, and
    // leaves out the last 4.
    MakeKey(key, devise, EDate());
    const bool ok = SetKeyRange(0, key, kPairLength, nullptr, 0);
    SetOrder(false);
    return ok;
}

int32_t CHistDev::InitTaux(const Chaine& devise) {
    // The range on this currency stays set after the return.
    SetRangeDevise(devise);
    // Any existing rate is enough, whatever its date or value; its position is returned and
    // nothing is written.
    if (GetFirst() >= 0)
        return GetCurrent();
    EDate today;
    today.Today();
    return SetTaux(devise, today, 1.0);
}

int32_t CHistDev::SetTaux(const Chaine& devise, const EDate& date, double taux) {
    if (int32_t pos = GetEqualDate(devise, date); pos >= 0) {
        // The lookup has loaded the stored record, so only its rate changes.
        Rec().SetTaux(taux);
        return Update(pos);
    }
    // InitBuffer must come before MakeKey, or it would wipe the key. MakeKey writes straight into
    // the record because the key fields are its first 22 bytes, and the fields after them keep
    // their initial values.
    InitBuffer();
    MakeKey(GetBuffer(), devise, date);
    Rec().SetTaux(taux);
    return Insert();
}
