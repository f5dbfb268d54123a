// Representatives in lists: filter modes and bounds, the status list, and the deletion that
// takes formulas, departments and rights along.
#include "tables/parties/CFormule.h"
#include "tables/parties/CRepresentant.h"
#include "tables/reference/CCondLiv.h"

#include "tests/support/ReferenceFixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the table of representatives from the outside: records go in through the fixture's
// helpers, the table is then filtered, listed or told to delete, and the outcome is compared with
// a string of codes such as "R1|R3|". The filter tests share Liste, which walks the table and
// joins the codes that pass. The deletion test opens the tables by number instead, so it sees the
// stored records themselves.
class RepresentativesTest : public ReferenceFixture {
protected:
    static void Representant(const char* code, const char* nom, int16_t statut = 0,
                             uint8_t horsFiltre = 0, uint8_t pda = 0) {
        CRepresentant r;
        r.InitBuffer();
        r.Rec().SetCodeRepresentant(code);
        r.Rec().SetNom(nom);
        r.Rec().SetStatut(statut);
        r.Rec().SetHorsFiltre(horsFiltre);
        r.Rec().SetDisponiblePDA(pda);
        ASSERT_GE(r.Insert(), 0);
    }
    static void Formule(const char* code) {
        CFormule f;
        f.InitBuffer();
        // Only the letters are copied, without the ending zero. The deletion test reads this
        // record back as a C string, so the bytes InitBuffer leaves after the code have to be
        // zero.
        std::memcpy(f.GetBuffer(), code, std::strlen(code));
        ASSERT_GE(f.Insert(), 0);
    }
    // The codes the table shows under its filter, each followed by '|'.
    static std::string Liste(CRepresentant& r) {
        std::string codes;
        // A negative position ends the walk. The filter is asked about each record here, so the
        // list is right even where the walk itself returns records that the filter rejects.
        for (int32_t pos = r.GetFirst(); pos >= 0; pos = r.GetNext())
            if (r.IsInFilter())
                codes += std::string(r.Rec().CodeRepresentant()) + "|";
        return codes;
    }
};

// R1 is active, available on PDA and has a formula; R2 is inactive and has none; R3 has a formula
// but is horsFiltre. Modes 2, 3 and 4 leave R1 alone, mode 5 drops the code passed to it and lets
// R3 in, and mode 0 lists all three.
TEST_F(RepresentativesTest, FilterModes) {
    Representant("R1", "Dupont", 0, 0, 1);
    Representant("R2", "martin", 1);
    Representant("R3", "Bernard", 0, 1);
    Formule("R1");
    Formule("R3");
    char exclu[7] = "R1";
    const struct {
        int mode;
        void* valeur;
        const char* attendu;
    } cases[] = {
        {2, nullptr, "R1|"}, {3, nullptr, "R1|"},       {4, nullptr, "R1|"},
        {5, exclu, "R3|"},   {0, nullptr, "R1|R2|R3|"},
    };
    CRepresentant r;
    for (const auto& c : cases) {
        r.SetFilter(c.valeur, c.mode);
        EXPECT_EQ(Liste(r), c.attendu) << c.mode;
    }
}

// A statut of 2 sets no limit, 0 keeps the active and 1 the inactive. C to N lets in "martin"
// whatever its case; once the bounds are swapped, 'm' (0x6D) lies above 'N' (0x4E) and only Dupont
// is left.
TEST_F(RepresentativesTest, PrintFilterBounds) {
    Representant("R1", "Dupont");
    Representant("R2", "martin", 1);
    Representant("R3", "Bernard");
    const struct {
        const char *codeDu, *codeAu;
        int16_t statut;
        const char *nomDu, *nomAu;
        const char* attendu;
    } cases[] = {
        {"", "", 2, "", "", "R1|R2|R3|"},
        {"r2", "", 2, "", "", "R2|R3|"},
        {"", "", 1, "", "", "R2|"},
        {"", "", 0, "", "", "R1|R3|"},
        {"", "", 2, "C", "N", "R1|R2|"},
        // Bounds the wrong way round are swapped and compared byte for byte.
        {"", "", 2, "N", "C", "R1|"},
        // A lower name bound alone stays a lower bound.
        {"", "", 2, "D", "", "R1|R2|"},
    };
    CRepresentant r;
    for (const auto& c : cases) {
        sFiltreRepresentant f;
        std::strcpy(f.codeDu, c.codeDu);
        std::strcpy(f.codeAu, c.codeAu);
        f.statut = c.statut;
        std::strcpy(f.nomDu, c.nomDu);
        std::strcpy(f.nomAu, c.nomAu);
        r.SetFiltre(&f);
        EXPECT_EQ(Liste(r), c.attendu) << c.codeDu << c.nomDu << "-" << c.nomAu << c.statut;
        // SetFiltre was given the address of f, which lives for one turn of the loop, so the
        // filter is taken off before f is gone.
        r.SetFiltre(nullptr);
    }
}

TEST_F(RepresentativesTest, StatusList) {
    constexpr int T = CRepresentant::kImageTous, A = CRepresentant::kImageActif,
                  I = CRepresentant::kImageInactif;
    // selection is a row, not a status: with Tous in front, Inactif sits in row 2 while its data
    // is 1.
    const struct {
        bool tous;
        int16_t statut;
        const char* textes;
        int selection;
        std::vector<int> images;
    } cases[] = {{true, 2, "Tous|Actif|Inactif|", 0, {T, A, I}},
                 {true, 1, "Tous|Actif|Inactif|", 2, {T, A, I}},
                 {false, 0, "Actif|Inactif|", 0, {A, I}},
                 {false, 1, "Actif|Inactif|", 1, {A, I}}};
    for (const auto& c : cases) {
        ChoiceList list, icones;
        CRepresentant::FillComboStatut(list, c.tous, c.statut);
        CRepresentant::FillComboStatutIcones(icones, c.tous, c.statut);
        for (const ChoiceList* l : {&list, &icones}) {
            EXPECT_EQ(ChoiceTexts(*l), c.textes);
            EXPECT_EQ(l->GetCurSel(), c.selection);
            EXPECT_EQ(l->Items()[size_t(l->GetCurSel())].data, c.statut == 2 ? 2 : c.statut);
        }
        std::vector<int> images;
        for (const ChoiceList::Item& item : icones.Items())
            images.push_back(item.icon);
        EXPECT_EQ(images, c.images) << c.statut;
    }
}

TEST_F(RepresentativesTest, DeletionTakesFormulasDepartmentsAndRights) {
    Representant("R1", "Dupont");
    Representant("R2", "Martin");
    for (const char* code : {"R1", "R2"}) {
        Formule(code);
        CDeptCom d;
        d.InitBuffer();
        d.Rec().SetCodeRepresentant(code);
        d.Rec().SetCodeDepart("75");
        ASSERT_GE(d.Insert(), 0);
        CRepresentantDroits droits;
        droits.InitBuffer();
        std::memcpy(droits.GetBuffer(), code, std::strlen(code));
        ASSERT_GE(droits.Insert(), 0);
    }
    CRepresentant r;
    // Two letters, four written zeros and the literal's own ending zero make up the 7 bytes of the
    // key.
    ASSERT_GE(r.GetEqual(0, "R1\0\0\0\0", 7), 0);
    ASSERT_TRUE(r.DeleteOne(-1));
    const auto restants = [](int table) {
        GDataTable t(table);
        std::string codes;
        for (int32_t pos = t.GetFirst(); pos >= 0; pos = t.GetNext())
            codes += reinterpret_cast<const char*>(t.GetBuffer()) + std::string("|");
        return codes;
    };
    for (int table : {CRepresentant::kTable, 1412, 13908, CRepresentantDroits::kTable})
        EXPECT_EQ(restants(table), "R2|") << table;
}

} // namespace
