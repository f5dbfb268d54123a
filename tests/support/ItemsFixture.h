// A small dossier for the item tables' tests: the compiled dictionary in a temporary folder,
// company settings with a few VAT and parafiscal rates, the message boxes recorded with their
// content, and a stand-in for the documents and statistics side whose answers a test sets.
#pragma once

#include "core/AppServices.h"
#include "dossier/TarlenSchema.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDate.h"
#include "tables/items/ArticleLiens.h"
#include "tables/items/ArticleSociete.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tx::test {

struct BoxesWithContent final : IMessageBoxHandler {
    int TaskMessageBox(CWnd*, const Chaine& text, unsigned, const Chaine& content, TaskIcon,
                       int) override {
        shown.push_back({text.c_str(), content.c_str()});
        return kResultOk;
    }
    std::vector<std::pair<std::string, std::string>> shown;
};

struct FakeLiens final : ArticleLiens {
    bool IsMouvemente(std::string_view code) override { return used.count(std::string(code)); }
    bool SupprimeSatellites(std::string_view code) override {
        removed.emplace_back(code);
        return !failRemoval && code != failOn;
    }
    bool SupprimeSatellitesMaster(std::string_view code) override {
        removed.emplace_back(code);
        return !failRemoval;
    }
    bool SupprimeSatellitesFamille(std::string_view code) override {
        removed.emplace_back(code);
        return !failRemoval;
    }
    bool CopieSatellites(std::string_view, std::string_view target) override {
        copied.emplace_back(target);
        return true;
    }
    bool EntreeStock(std::string_view code, double quantite, const EDate& date) override {
        entries.push_back({std::string(code), quantite, date});
        return true;
    }
    struct Entry {
        std::string code;
        double quantite;
        EDate date;
    };
    std::set<std::string> used;
    bool failRemoval = false;
    std::string failOn; // the one item whose removal fails
    std::vector<std::string> removed, copied;
    std::vector<Entry> entries;
};

// The dossier is opened by the constructor and closed by the destructor, so that the tables a
// derived fixture holds as members open on it and close before it goes.
class ItemsFixture : public ::testing::Test {
protected:
    ItemsFixture();
    ~ItemsFixture() override;

    std::string folder;
    std::unique_ptr<DDicoHandler> dico;
    std::unique_ptr<TarlenSchema> schema;
    ArticleSociete societe;
    FakeLiens liens;
    BoxesWithContent boxes;
    IMessageBoxHandler* previousBoxes = nullptr;
};

} // namespace tx::test
