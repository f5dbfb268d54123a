// The dossier's information text.
#include "tables/company/CInfos.h"

#include "core/FieldText.h"

#include <cstring>

using tx::rec::Infos;

CInfos::CInfos(ESchema* schema) : EDataTable(kTable, schema) {}

GInfos::GInfos() : CInfos(nullptr) {}

void CInfos::CalcExtensions() {
    EDataTable::CalcExtensions();
    unsigned char* b = GetBuffer();
    // One call clears all three lines, which holds only while they lie side by side with equal
    // widths.
    std::memset(b + Infos::kLigne1Offset, 0, 3 * Infos::kLigne1Width);
    // The stored text may fill its field: give the splitter a terminated copy.
    char text[Infos::kTexteInfosWidth + 1] = {};
    std::memcpy(text, b + Infos::kTexteInfosOffset, Infos::kTexteInfosWidth);
    SplitAddressLines(text, reinterpret_cast<char*>(b + Infos::kLigne1Offset),
                      reinterpret_cast<char*>(b + Infos::kLigne2Offset),
                      reinterpret_cast<char*>(b + Infos::kLigne3Offset));
}

sInfos LitIdentiteDossier() {
    sInfos identite;
    GInfos table;
    // Without an identity record the copy is skipped and the result stays as it was built.
    if (table.RePos(kPositionIdentite) >= 0)
        std::memcpy(identite.bytes.data(), table.GetBuffer(), identite.bytes.size());
    return identite;
}

bool EcritIdentiteDossier(const sInfos& identite) {
    GInfos table;
    // RePos loads the record into the buffer, so it must come before the copy, which would
    // otherwise be overwritten.
    const bool found = table.RePos(kPositionIdentite) >= 0;
    std::memcpy(table.GetBuffer(), identite.bytes.data(), identite.bytes.size());
    // The identity is found by position, not by key: a new record that lands anywhere else counts
    // as a failure.
    return found ? table.Update(kPositionIdentite) >= 0 : table.Insert() == kPositionIdentite;
}
