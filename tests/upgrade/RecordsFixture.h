// A small dossier in euros whose records a test writes as an older version left them, then
// reads back table by table once a step has run.
#pragma once

#include "tests/support/ReferenceFixture.h"

#include <functional>
#include <string>
#include <vector>

class UpgradeRecordsFixture : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        societe->Rec().SetCodeDevise("EUR");
    }
    template <class View> void Add(const std::function<void(View)>& fill) {
        EDataTable table(View::kTable);
        table.InitBuffer();
        fill(View(table.GetBuffer()));
        ASSERT_GE(table.EDataTable::Insert(), 0) << View::kName;
    }
    // Each record of a table as `show` makes it, in key 0 order.
    template <class View>
    std::vector<std::string> Rows(const std::function<std::string(View)>& show) {
        EDataTable table(View::kTable);
        std::vector<std::string> rows;
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
            rows.push_back(show(View(table.GetBuffer())));
        return rows;
    }
};
