// Delivery terms and departments.
#include "tables/reference/CCondLiv.h"

#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/DeptCom.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"

#include <cstring>

CCondLiv::CCondLiv() : GDataTable(tx::rec::CondLiv::kTable) {}

int32_t CCondLiv::GetEqualKey(const void* key, int keyNumber, int keyLength) {
    return GetEqual(keyNumber, key, keyLength);
}

CDepart::CDepart() : GDataTable(tx::rec::Depart::kTable) {}

void CDepart::InitBuffer() {
    GDataTable::InitBuffer();
    // Without an open company the country stays as the base class initialised it.
    if (const CSociete* societe = AppTables::Get().societe)
        Rec().SetCodePays(societe->Rec().PaysDefaut());
}

// The country comes from the current buffer, so it must be set before a short lookup. For the code
// "75" the key is the buffer's country, then "75" padded with zeros to the code's width. A longer
// value is taken as a complete key and passed on unchanged.
int32_t CDepart::GetEqual(int key, const void* value, int length) {
    using tx::rec::Depart;
    if (length > int(Depart::kCodeDepartWidth))
        return GDataTable::GetEqual(key, value, length);
    unsigned char full[Depart::kCodePaysWidth + Depart::kCodeDepartWidth] = {};
    std::memcpy(full, GetBuffer() + Depart::kCodePaysOffset, Depart::kCodePaysWidth);
    std::memcpy(full + Depart::kCodePaysWidth, value, size_t(length));
    return GDataTable::GetEqual(key, full, sizeof full);
}

// This goes through the override above, so a short code is completed with the country here too.
int32_t CDepart::GetEqualKey(const void* key, int keyNumber, int keyLength) {
    return GetEqual(keyNumber, key, keyLength);
}

CDeptCom::CDeptCom() : GDataTable(tx::rec::DeptCom::kTable) {}

CDeptCom::CDeptCom(int tableNumber, const char* fileName, int placement, int openMode, bool flag)
    : GDataTable(tableNumber, fileName, placement, openMode, flag) {}

CDeptComTemp::CDeptComTemp() : CDeptCom(tx::rec::DeptCom::kTable, nullptr, -1, 0, false) {}

int32_t CDeptCom::GetEqualKey(const void* key, int keyNumber, int keyLength) {
    return GetEqual(keyNumber, key, keyLength);
}

// Reads record by record within the table's current range and stops at the first match. The
// table's position and buffer are moved by the search. The code is returned as a string of its
// own, independent of the buffer.
std::string CDeptCom::RepresentantOf(int16_t country, std::string_view department) {
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        if (Rec().CodePays() == country && Rec().CodeDepart() == department)
            return std::string(Rec().CodeRepresentant());
    return {};
}

bool CDeptCom::SetRangeRepresentant(const Chaine& representant) {
    // The key has the field's full width, padded with zeros, so "AB" does not also bring in "ABC".
    // The last byte stays zero.
    char key[tx::rec::DeptCom::kCodeRepresentantWidth] = {};
    representant.CopyPadded(key, sizeof key - 1, '\0');
    return SetKeyRange(0, key, sizeof key, nullptr, 0);
}
