// The dossier of a test classifies its customers by the fixed statuses, as the company record
// chooses.
#pragma once

#include "tables/company/CSociete.h"

#include <gtest/gtest.h>

namespace tx::test {

inline void ClassifyCustomers() {
    CSociete company;
    const bool found = company.GetFirst() >= 0;
    if (!found)
        company.InitBuffer();
    company.Rec().SetModeStatutsClient(1);
    ASSERT_GE(found ? company.Update() : company.Insert(), 0);
}

} // namespace tx::test
