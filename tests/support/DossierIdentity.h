// The dossier's identity record changed as the company sheet changes it: read at its position,
// rewritten there, made when the dossier has none.
#pragma once

#include "tables/company/CInfos.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tx::test {

template <class Change> void ChangeDossierIdentity(Change change) {
    sInfos identity = LitIdentiteDossier();
    change(identity);
    GInfos table;
    const bool exists = table.RePos(kPositionIdentite) >= 0;
    if (!exists)
        table.InitBuffer();
    std::memcpy(table.GetBuffer(), identity.bytes.data(), identity.bytes.size());
    ASSERT_EQ(exists ? table.Update(kPositionIdentite) : table.Insert(), kPositionIdentite);
}

} // namespace tx::test
