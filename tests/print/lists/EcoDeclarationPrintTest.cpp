// The declaration of the furniture eco-participation over the program's own start ("Impressions"
// > "Déclaration de l'éco-participation sur mobilier..."): each code within the bounds chosen
// with the weight in tonnes and the quantity of the invoice lines of the period, kits'
// components included; other kinds of document, other dates and the items whose
// eco-participation applies to purchases count for nothing; a code with nothing invoiced, or of
// another eco-organisation once the range page chose one, is not printed.
#include "core/Cp1252.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "platform/engine/EDate.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tx::test;
constexpr UINT kDeclaration = 20795;
constexpr int8_t kInvoice = 23, kDeliveryNote = 22;

class EcoDeclarationPrintTest : public ListPrintTest {
protected:
    static void Code(int16_t id, const char* code, const char* label, uint8_t organisation) {
        ASSERT_GE(Write(tx::rec::EcoMobilier::kTable,
                        [&](unsigned char* buffer) {
                            tx::rec::EcoMobilier r(buffer);
                            r.SetCodeEcoMobilier(id);
                            r.SetCodeEco(code);
                            r.SetLibelleEco(label);
                            r.SetOrganisme(organisation);
                        }),
                  0);
    }
    // An invoice line (or a line of document `kind`) of `code` for `item`: `quantity` units
    // weighing `weight` in `unit` (0 g, 1 kg, 2 t) in all.
    void Line(int16_t code, const char* item, EDate date, double quantity, double weight,
              uint8_t unit, int8_t kind = kInvoice) {
        ASSERT_GE(Write(tx::rec::Ligne::kTable,
                        [&](unsigned char* buffer) {
                            tx::rec::Ligne l(buffer);
                            l.SetTypePiece(kind);
                            l.SetNumero(1);
                            l.SetNumLigne(++m_lines);
                            l.SetCodeEcoMobilier(code);
                            l.SetCodeArticle(item);
                            l.SetDateLigne(date);
                            l.SetQuantite(quantity);
                            l.SetPoidsNet(weight);
                            l.SetUnitePoids(unit);
                        }),
                  0);
    }
    int32_t m_lines = 0;
    static std::string Caption() {
        return tx::core::Utf8ToCp1252Lossy("Déclaration de l'éco-participation sur mobilier");
    }
};

TEST_F(EcoDeclarationPrintTest, EachCodeDeclaresTheWeightAndQuantityInvoicedInThePeriod) {
    Code(1, "CH01", "Chaises", 0);
    Code(2, "TA02", "Tables", 0);
    Code(3, "LT03", "Literie", 1);
    Code(4, "RG04", "Rangements", 0);
    ASSERT_GE(Write(tx::rec::Article::kTable,
                    [](unsigned char* buffer) {
                        tx::rec::Article a(buffer);
                        a.SetCode("TABLEACH");
                        a.SetbEcoMobilierFournisseur(1);
                    }),
              0);
    const EDate inside(10, 3, 2026), before(28, 2, 2026);
    Line(1, "CHAISE", inside, 4, 500, 0); // 0.0005 t
    Line(1, "CHAISE", inside, 1, 2, 2);   // 2 t
    Line(1, "CHAISE", inside, 9, 9, 2, kDeliveryNote);
    Line(1, "CHAISE", before, 9, 9, 2);
    Line(2, "TABLEACH", inside, 7, 7, 2); // its eco-participation is the purchases'
    Line(3, "LIT", inside, 1, 1, 1);      // 0.001 t, another organisation
    Line(4, "ARMOIRE", before, 2, 2, 2);  // nothing in the period
    // A kit sold with two tables of 10 kg each.
    ASSERT_GE(Write(tx::rec::LigneComp::kTable,
                    [&](unsigned char* buffer) {
                        tx::rec::LigneComp c(buffer);
                        c.SetTypePiece(kInvoice);
                        c.SetCodeEcoMobilier(2);
                        c.SetCodeArticle("TABLE");
                        c.SetDateLigne(inside);
                        c.SetQuantite(2);
                        c.SetPoidsNetUnitaire(10);
                        c.SetUnitePoids(1);
                    }),
              0);
    KeepPeriod(Caption().c_str(), "2026-03-01", "2026-03-31");
    std::string text = PrintedPdf(kDeclaration);
    EXPECT_EQ(LinesWith(text, {"CH01", "Chaises", "2,0005", "5,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"TA02", "Tables", "0,0200", "2,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"LT03", "Literie", "0,0010", "1,00"}), 1u) << text;
    EXPECT_EQ(text.find("RG04"), std::string::npos) << text;
    // The range page shown keeps one eco-organisation, the first offered.
    text = PrintedPdf(kDeclaration, [](CPrintDlg& dialog) { ShowPage(dialog, 1); });
    EXPECT_NE(text.find("CH01"), std::string::npos) << text;
    EXPECT_EQ(text.find("LT03"), std::string::npos) << text;
}

} // namespace
