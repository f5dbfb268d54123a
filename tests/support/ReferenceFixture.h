// A dossier with its company record read and held by the application, as the reference tables
// expect once a dossier is open.
#pragma once

#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tests/support/TablesFixture.h"

#include <memory>
#include <string>

class ReferenceFixture : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        societe = std::make_unique<CSociete>();
        ASSERT_GE(societe->ReadSociete(), 0);
        AppTables::Get().societe = societe.get();
    }
    void TearDown() override {
        AppTables::Get() = AppTables();
        societe.reset();
        TablesFixture::TearDown();
    }

    std::unique_ptr<CSociete> societe;
};

// The texts of a list, each followed by '|'.
inline std::string ChoiceTexts(const ChoiceList& list) {
    std::string all;
    for (const ChoiceList::Item& item : list.Items())
        all += std::string(item.text.c_str()) + "|";
    return all;
}
