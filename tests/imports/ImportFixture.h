// Imports of small delimited texts into the tables of the item tables' temporary dossier.
#pragma once

#include "dossier/GDataTable.h"
#include "fields/EAuxImport.h"
#include "imports/ImportDriver.h"
#include "tests/support/ItemsFixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace tx::test {

class ImportFixture : public ItemsFixture {
protected:
    static tx::imports::ImportReport Import(GDataTable& table, EAuxImport& aux,
                                            const std::string& text,
                                            tx::imports::ImportSettings settings = {}) {
        std::istringstream in(text);
        tx::imports::ImportDriver driver(table, aux, {});
        return driver.Run(in, settings);
    }

    // The lines refused or not written, in order.
    static std::vector<size_t> ProblemLines(const tx::imports::ImportReport& report) {
        std::vector<size_t> lines;
        for (const auto& line : report.problems)
            lines.push_back(line.line);
        return lines;
    }

    static int64_t Count(int table) {
        GDataTable t(table);
        return t.GetNbDatas(true);
    }
};

} // namespace tx::test
