// The print of the goods declarations of a period through the program's start, from
// "&Déclaration d'échanges de biens..." of the prints menu: the declarations of the flow chosen
// dated within the period, each with the model of its own kind, in the order of their dates,
// gathered into one PDF read back with pdftotext.
#include "dictionary/rec/EDEB.h"
#include "dictionary/rec/LDEB.h"
#include "documents/CLDEB.h"
#include "platform/os/RegKey.h"
#include "print/framework/ModelDesigner.h"
#include "print/options/OptionDEB.h"
#include "tables/accounting/CEDEB.h"
#include "tests/support/ListPrintFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tx::test {
namespace {

constexpr UINT kGoodsDeclarations = 20078;
constexpr const char* kCaption = "Impression de la D.E.B.";
constexpr const char* kDetailed = "Déclaration d'échanges de biens détaillée";
// The title's "fi" is drawn as one ligature.
constexpr const char* kSimplified = "Déclaration d'échanges de biens simpli";

struct DeclarationSpec {
    uint8_t flow; // 0 introduction, 1 dispatch
    int32_t number;
    EDate date;
    uint8_t kind; // 0 simplified, any other value detailed
    std::vector<double> values;
};

class GoodsDeclarationPrintTest : public ListPrintTest {
protected:
    // A declaration and its lines, one per value, as the declaration window saves them.
    static void Declare(const DeclarationSpec& s) {
        CEDEB headers;
        headers.InitBuffer();
        auto h = headers.Rec();
        h.SetFlux(s.flow);
        h.SetNumeroDEB(s.number);
        h.SetDateDeclaration(s.date);
        h.SetDateFin(s.date);
        h.SetbDetaillee(s.kind);
        h.SetNiveauObligation(s.kind != 0 ? 1 : 4);
        ASSERT_GE(headers.Insert(), 0);
        CLDEB lines;
        int32_t line = 0;
        for (const double value : s.values) {
            lines.InitBuffer();
            tx::rec::LDEB l(lines.GetBuffer());
            l.SetFlux(s.flow);
            l.SetNumDeclaration(s.number);
            l.SetNumLigne(++line);
            l.SetCodeNC8("73181595");
            l.SetPays("DE");
            l.SetRegime(s.flow != 0 ? 21 : 11);
            l.SetValeur(value);
            l.SetMasseNette(2.5);
            ASSERT_GE(lines.Insert(), 0);
        }
    }
    void SetUp() override {
        ListPrintTest::SetUp();
        KeepPeriod(kCaption, "2026-02-01", "2026-02-28");
        // February: dispatch 2 (detailed) dated before dispatch 1 (simplified), an
        // introduction, and a dispatch without lines; dispatches of January and March.
        Declare({1, 1, EDate(10, 2, 2026), 0, {1234.50, 100.00}});
        Declare({1, 2, EDate(5, 2, 2026), 2, {500.00}});
        Declare({0, 1, EDate(15, 2, 2026), 1, {777.77}});
        Declare({1, 3, EDate(28, 2, 2026), 0, {}});
        Declare({1, 4, EDate(31, 1, 2026), 0, {888.88}});
        Declare({1, 5, EDate(1, 3, 2026), 1, {999.99}});
    }
};

TEST_F(GoodsDeclarationPrintTest, TheChosenFlowAndPeriodPrintEachDeclarationWithItsKindsModel) {
    struct Case {
        bool introduction; // "&Introduction" clicked; dispatches by default
        std::vector<std::string> inOrder;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {false,
         {kDetailed, "Expédition", "N° 2", Amount(500.00), kSimplified, "Expédition", "N° 1",
          Amount(1234.50), Amount(100.00), "Total de la déclaration", Amount(1334.50)},
         {"Introduction", Amount(777.77), Amount(888.88), Amount(999.99), "N° 3"}},
        {true,
         {kDetailed, "Introduction", "N° 1", Amount(777.77), "Total de la déclaration"},
         {kSimplified, "Expédition", Amount(500.00), Amount(1234.50), Amount(888.88)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.introduction ? "introductions" : "dispatches");
        const std::string pdf = PrintedPdf(kGoodsDeclarations, [&c](CPrintDlg& dialog) {
            CWnd& general = ShowPage(dialog, 0);
            EXPECT_TRUE(IsChecked(general, COptionDEB::IDC_EXPEDITION));
            EXPECT_FALSE(Shown(general, COptionDEB::IDC_DETAILED_MODEL));
            if (c.introduction)
                Click(general, COptionDEB::IDC_INTRODUCTION);
        });
        ExpectInOrder(pdf, c.inOrder);
        for (const std::string& part : c.absent)
            EXPECT_EQ(pdf.find(part), std::string::npos) << part << "\n" << pdf;
    }
    // The models chosen are those the next print offers first.
    for (const char* family : {"D.E.B. D\xE9taill\xE9"
                               "e",
                               "D.E.B. Simplifi\xE9"
                               "e"})
        EXPECT_EQ(ERegValue(ERegKey(kRegAppUser, family), "Modele").Get(""), Chaine("Standard"));
}

// "Modèle d'impression" asks which kind's model to edit: Yes opens the designer on the detailed
// model chosen, No on the simplified one, which does nothing when none is chosen.
TEST_F(GoodsDeclarationPrintTest, TheModelButtonAsksWhichKindsModelToEdit) {
    tx::ui::ModalScript script;
    script
        .ExpectDialog(CPrintDlg::kTemplate,
                      [this](CWnd& dialog) {
                          Pump();
                          CWnd& general = ShowPage(dynamic_cast<CPrintDlg&>(dialog), 0);
                          m_boxes.answer = kResultYes;
                          Click(general, tx::print::IDC_MODEL_BUTTON);
                          auto* simplified = dynamic_cast<CComboBox*>(
                              general.GetDlgItem(int(COptionDEB::IDC_SIMPLIFIED_MODEL)));
                          simplified->SetCurSel(-1);
                          m_boxes.answer = kResultNo;
                          Click(general, tx::print::IDC_MODEL_BUTTON);
                          return IDCANCEL;
                      })
        .ExpectDialog(CModelDesignerDlg::kTemplate, [](CWnd& dialog) {
            auto& designer = dynamic_cast<CModelDesignerDlg&>(dialog);
            EXPECT_EQ(designer.GetFamily(), Chaine("D.E.B. D\xE9taill\xE9"
                                                   "e"));
            EXPECT_EQ(designer.GetModelName(), Chaine("Standard"));
            return IDCANCEL;
        });
    RunMenu(kGoodsDeclarations);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_EQ(m_boxes.shown[0], "Param\xE9trer le mod\xE8le d\xE9taill\xE9 ?");
    m_boxes.shown.clear();
    // Cancelled: nothing printed.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_NE(entry.path().extension(), ".pdf");
}

} // namespace
} // namespace tx::test
