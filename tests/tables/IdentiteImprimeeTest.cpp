// The company's identity as its documents print it: address, town and phone lines with no gap,
// and the legal mentions built from what the dossier holds, leaving out what it lacks.
#include "tables/company/IdentiteImprimee.h"

#include <gtest/gtest.h>

namespace {

TEST(IdentiteImprimeeTest, LinesAndMentions) {
    sInfos full;
    // Texts are in Windows-1252, and the line break inside the address makes two printed lines.
    full.SetText(infos::kAdresse, "14 rue de la R\xE9publique\r\nB\xE2timent B");
    full.SetText(infos::kCodePostal, "69002");
    full.SetText(infos::kVille, "Lyon");
    full.SetText(infos::kTelephone, "04 78 00 00 00");
    full.SetText(infos::kFax, "04 78 00 00 01");
    full.SetText(infos::kStatut, "SARL");
    full.SetCapital(15000);
    full.SetText(infos::kSiret, "12345678900011");
    full.SetText(infos::kVilleRcs, "Lyon");
    full.SetText(infos::kTvaIntra, "FR12123456789");
    full.SetText(infos::kNaf, "4711Z");
    const IdentiteImprimee printed = ComposeIdentite(full, "EUR");
    EXPECT_EQ(printed.coordonnees,
              (std::vector<std::string>{"14 rue de la R\xE9publique", "B\xE2timent B", "69002 Lyon",
                                        "T\xE9l. 04 78 00 00 00 - Fax 04 78 00 00 01"}));
    // The RCS number is the first nine digits of the SIRET in groups of three: 12345678900011
    // gives 123 456 789. The capital is printed with a space between thousands and a decimal
    // comma.
    EXPECT_EQ(printed.mentions, "SARL au capital de 15 000,00 EUR - SIRET 12345678900011 - "
                                "RCS Lyon 123 456 789 - "
                                "N\xB0 TVA intracommunautaire FR12123456789 - Code NAF 4711Z");

    // A town without a postal code prints alone, with no leading space. The SIRET would supply an
    // RCS number, but without the registry town that mention is left out.
    sInfos sparse;
    sparse.SetText(infos::kVille, "Lyon");
    sparse.SetText(infos::kSiret, "12345678900011");
    const IdentiteImprimee few = ComposeIdentite(sparse, "EUR");
    EXPECT_EQ(few.coordonnees, std::vector<std::string>{"Lyon"});
    EXPECT_EQ(few.mentions, "SIRET 12345678900011");
    // The currency alone brings no capital mention: with nothing known, both parts are empty.
    EXPECT_TRUE(ComposeIdentite(sInfos(), "EUR").mentions.empty());
    EXPECT_TRUE(ComposeIdentite(sInfos(), "EUR").coordonnees.empty());
}

} // namespace
