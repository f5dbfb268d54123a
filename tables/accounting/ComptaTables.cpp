// Settlements written by an accounting transfer.
#include "tables/accounting/ComptaTables.h"

#include "dictionary/rec/ReglementsCompta.h"
#include "tables/accounting/CHistoTransfertsCompta.h"

#include <cstring>

// Writes one settlement under the identifier held in the first four bytes of the history's buffer,
// so the history must stand on the right transfer.
int32_t CReglementsCompta::AddReglement(const sReglementCompta& entry,
                                        const CHistoTransfertsCompta& history) {
    if (!history.HasCascade())
        return -1;
    InitBuffer();
    tx::rec::ReglementsCompta rec(GetBuffer());
    int32_t transfer = 0;
    std::memcpy(&transfer, history.GetBuffer(), sizeof transfer);
    rec.SetIdTransfert(transfer);
    // Copied as one 16-byte block: the struct's field order must match the record's.
    std::memcpy(GetBuffer() + tx::rec::ReglementsCompta::kIdEcheanceOffset, &entry, sizeof entry);
    return Insert();
}
