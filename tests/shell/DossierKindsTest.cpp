// The kinds of dossier files: the two sets declared at start and what the chooser offers.
#include "shell/app/DossierKinds.h"

#include <gtest/gtest.h>

namespace {

TEST(DossierKindsTest, TheProgramsOwnSetComesFirstAndTheChooserOffersItsKinds) {
    const auto sets = tx::shell::MakeDossierKinds("KRWZ", "Tarlenix");
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_STREQ(sets[0].defaultName.c_str(), "KRWZ");
    EXPECT_STREQ(sets[0].dictionary.c_str(), "tarlen.dic");
    EXPECT_STREQ(sets[1].defaultName.c_str(), "Compta");
    EXPECT_TRUE(sets[1].dictionary.IsEmpty());
    EXPECT_EQ(tx::shell::ChooserFilter(sets[0], "Dossiers"),
              "Dossiers (*.tdf *.tdc *.mvl);;Tarlenix (*.tdf);;Ventora Suite (*.tdc);;"
              "Marvelle (*.mvl)");
    EXPECT_EQ(tx::shell::ChooserFilter(sets[1], "Comptes"),
              "Comptes (*.sbn *.sbw);;QVX Sorbane (*.sbn);;QVX Sorbane Vorlande (*.sbw)");
}

} // namespace
