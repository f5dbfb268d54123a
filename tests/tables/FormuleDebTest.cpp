// Commission formulas described as texts, and goods declarations numbered per flow with their
// period texts.
#include "tables/accounting/CEDEB.h"
#include "tables/parties/CFormule.h"

#include "core/Cp1252.h"
#include "dossier/AppContext.h"
#include "tests/support/PartiesFixture.h"

#include <string>

namespace {

using tx::core::Cp1252ToUtf8;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class FormuleDebTest : public PartiesTest {};

TEST_F(FormuleDebTest, RulesDescribedAsOneSentence) {
    CSociete societe;
    ASSERT_GE(societe.GetFirst(), 0);
    // The currency label is read from the company record, so the expected texts hold whatever
    // currency the dossier uses. Record texts are in Windows-1252 and this file's literals in
    // UTF-8, hence the conversion before any comparison.
    const std::string devise = Cp1252ToUtf8(societe.Rec().LibelleDevise());
    struct Case {
        uint8_t portee, base, commission, globale;
        double de, a, valeur;
        std::string portee_, tranche, texte;
    } cases[] = {
        {1, 1, 1, 0, 10, 20, 5, "Pour tous les articles avec ", "une quantité de 10.00  à 20.00  ",
         "la commission est 5.00 "},
        {2, 2, 2, 0, 0, 1000, 3, "Pour l'article VIS avec ",
         "une marge de 0.00 " + devise + " à 1000.00 " + devise + " ",
         "la commission est 3.00 % du C.A."},
        {3, 5, 3, 1, 1, 2, 4.5, "Commission globale sur ",
         "un C.A. TTC encaissé de 1.00 " + devise + " à 2.00 " + devise + " ",
         "la commission est 4.50 % de la marge"},
        {4, 9, 7, 0, 1, 2, 0, "Pour l'Articles génériques TEE avec ",
         " 1.00 " + devise + " à 2.00 " + devise + " ",
         " 1.00 " + devise + " à 2.00 " + devise + " "},
    };
    CFormule formules;
    for (const Case& c : cases) {
        formules.InitBuffer();
        // A view on the table's own buffer: what the setters write is what CalcExtensions reads,
        // and the texts it composes show through the same view.
        auto r = formules.Rec();
        r.SetCodeRepresentant("REP");
        r.SetTypePortee(c.portee);
        r.SetTypeBase(c.base);
        r.SetTypeCommission(c.commission);
        r.SetbCommissionGlobale(c.globale);
        r.SetCodeArticle("VIS");
        r.SetCodeMaster("TEE");
        r.SetBorneDe(c.de);
        r.SetBorneA(c.a);
        r.SetValeurCommission(c.valeur);
        formules.CalcExtensions();
        EXPECT_EQ(Cp1252ToUtf8(r.TextePortee()), c.portee_);
        EXPECT_EQ(Cp1252ToUtf8(r.TexteTranche()), c.tranche);
        EXPECT_EQ(Cp1252ToUtf8(r.TexteCommission()), c.texte);
        // The description is the three parts joined with nothing between them, so the scope and
        // bracket texts must carry their own trailing space.
        EXPECT_EQ(Cp1252ToUtf8(r.Description()), c.portee_ + c.tranche + c.texte);
    }
}

TEST_F(FormuleDebTest, NewRulesConversionAndRanges) {
    CFormule formules;
    formules.InitBuffer();
    auto r = formules.Rec();
    EXPECT_EQ(r.TypeBase(), 1);
    EXPECT_EQ(r.TypePortee(), 1);
    EXPECT_EQ(r.TypeCommission(), 1);
    r.SetValeurCommission(10);
    formules.bConvertirCommission = 1;
    // The rate applies to the text because the flag above is set: 10 x 1.23456 = 12.3456, printed
    // with two decimals as 12.35.
    formules.TauxConversion = 1.23456;
    formules.CalcExtensions();
    EXPECT_EQ(r.TexteCommission(), "la commission est 12.35 ");

    // The third code is cut to REPRES, so the table must accept two rules for one representative.
    // REPRE checks that the range takes the exact code and not a shorter neighbour.
    for (const char* code : {"REPRES", "REPRE", "REPRESX"}) {
        formules.InitBuffer();
        formules.Rec().SetCodeRepresentant(code);
        ASSERT_GE(formules.Insert(), 0);
    }
    formules.SetRangeCode("REPRES");
    int n = 0;
    for (int32_t p = formules.GetFirst(); p >= 0; p = formules.GetNext()) {
        ++n;
        EXPECT_EQ(formules.Rec().CodeRepresentant(), "REPRES");
    }
    EXPECT_EQ(n, 2) << "a seventh character is cut, as the field holds six";
}

TEST_F(FormuleDebTest, DeclarationsNumberedPerFlow) {
    CEDEB declarations;
    declarations.InitBuffer();
    auto r = declarations.Rec();
    EDate today;
    today.Today();
    EXPECT_EQ(r.Flux(), 0);
    EXPECT_EQ(r.NiveauObligation(), 3);
    EXPECT_EQ(r.DateFin(), today);
    // With no declaration saved, numbering starts at 1 in each flow.
    EXPECT_EQ(declarations.GetNextNumero(0), 1);
    EXPECT_EQ(declarations.GetNextNumero(1), 1);
    for (auto [flux, numero] : {std::pair{0, 1}, {0, 2}, {1, 1}}) {
        declarations.InitBuffer();
        declarations.Rec().SetFlux(uint8_t(flux));
        declarations.Rec().SetNumeroDEB(numero);
        ASSERT_GE(declarations.Insert(), 0);
    }
    // Flow 0 holds 1 and 2, so 3 follows; flow 1 holds only 1, so 2 follows.
    EXPECT_EQ(declarations.GetNextNumero(0), 3);
    EXPECT_EQ(declarations.GetNextNumero(1), 2);

    // The period is derived from the end date: 31/3/2015 gives month "03" and year "15", both as
    // two-character texts.
    declarations.Rec().SetDateFin(EDate(31, 3, 2015));
    declarations.CalcPeriode();
    EXPECT_EQ(declarations.Rec().MoisPeriode(), "03");
    // Exactly two bytes are taken from the buffer at the year's offset, so the comparison needs no
    // terminator after them.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(declarations.GetBuffer()) +
                              tx::rec::EDEB::kAnneePeriodeOffset,
                          2),
              "15");
}

} // namespace
