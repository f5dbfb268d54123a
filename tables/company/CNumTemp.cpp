// The temporary document-number counter.
#include "tables/company/CNumTemp.h"

#include "dictionary/rec/NumTemp.h"
#include "tables/company/CSociete.h"

#include <cstring>

namespace {
constexpr int kNumTempTable = tx::rec::NumTemp::kTable;
constexpr int32_t kCle = 1;
// Kinds whose prefix comes from the company record's counters.
constexpr int kKindsWithPrefix[] = {10, 11, 12, 13, 20, 21, 22, 23, 25, 26};
} // namespace

CNumTemp::CNumTemp() : GDataTable(kNumTempTable, nullptr, -1, 0, false) {}

// The counter is only ever raised: a stored number at or above `minimum` is left alone. A negative
// result means that the insert or the update failed.
int32_t CNumTemp::InitCompteur(int32_t minimum) {
    int32_t pos = GetEqual(0, &kCle, sizeof kCle);
    if (pos < 0) {
        InitBuffer();
        Rec().SetCle(kCle);
        Rec().SetNumero(minimum);
        return Insert();
    }
    if (Rec().Numero() < minimum) {
        Rec().SetNumero(minimum);
        pos = Update(pos);
    }
    return pos;
}

bool CNumTemp::GetNextNumero(const CSociete& societe, int kind, sNumeroPiece& numero) {
    // Starting from the caller's number keeps the result above it: with 5 stored and 8 passed, the
    // counter is raised to 8 and 9 is given; with 12 stored, 13.
    const int32_t pos = InitCompteur(numero.numero);
    if (pos < 0)
        return false;
    numero.numero = Rec().Numero() + 1;
    Rec().SetNumero(numero.numero);
    if (Update(pos) < 0)
        return false;
    sNumeroPiece counter;
    // A kind outside the list, or one for which the company has no counter, keeps the prefix the
    // caller passed.
    for (int k : kKindsWithPrefix)
        if (k == kind && societe.GetCompteur(kind, counter))
            std::memcpy(numero.prefixe, counter.prefixe, sizeof numero.prefixe);
    return true;
}
