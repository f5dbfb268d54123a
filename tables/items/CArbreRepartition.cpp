// Combination trees and their combinations.
#include "tables/items/CArbreRepartition.h"

#include "tables/parties/PartyKeys.h"

#include <cstring>

namespace {
constexpr int kCodeArbreWidth = 5;
}

CCombiGammes::CCombiGammes() : GDataTable(int(tx::rec::CombiGammes::kTable)) {}

CArbreRepartition::CArbreRepartition() : GDataTable(int(tx::rec::ArbreRepartition::kTable)) {}

void CArbreRepartition::InitBuffer() {
    GDataTable::InitBuffer();
    Rec().SetParametreArbre(-1);
    Rec().SetModeAffichage(1);
}

bool CArbreRepartition::DeleteOne(int32_t pos) {
    // The tree goes with its combinations or not at all: a tree left without some of them, or
    // combinations left under a deleted code that a new tree could take, would mislead.
    return tx::parties::DeleteWithDependants(*this, pos, [&] {
        char code[kCodeArbreWidth] = {};
        const std::string_view own = Rec().CodeArbre();
        std::memcpy(code, own.data(), std::min(own.size(), size_t(kCodeArbreWidth - 1)));
        return tx::parties::DeleteRange(int(tx::rec::CombiGammes::kTable), 0, code,
                                        kCodeArbreWidth);
    });
}
