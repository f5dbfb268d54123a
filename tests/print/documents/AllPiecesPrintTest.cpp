// The print of documents of "&Impressions" > "&Pièces..." over the program's own start: the
// kind and period chosen, on "Options" the numbers and the documents not printed yet, and the
// customers, representatives, currencies and warehouses pages decide which documents go into
// the one PDF; a print to the printer marks them printed, a preview does not.
#include "documents/CPiece.h"
#include "platform/ui/ModalRunner.h"
#include "print/framework/PrintDlg.h"
#include "print/options/OptionListePieces.h"
#include "print/options/OptionPrintPiece.h"
#include "print/options/RangePages.h"
#include "print/options/SelectionPages.h"
#include "tables/base/AppTables.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/controls/ProgressDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tx::documents;
using namespace tx::test;
using tx::ui::ModalScript;

constexpr UINT kPrintDocuments = 6227;
constexpr const char* kTitle = "Impression des pi\xE8"
                               "ces";
constexpr const char* kPdf = "Impression des pièces"; // the file's name is UTF-8
using General = COptionPieces;
using Options = COptionPrintPiece;

class AllPiecesPrintTest : public ListPrintTest {
protected:
    // Document `kind` `prefix` `number` of `date` whose one line is `item`.
    sPieceKey At(EDate date, int kind, const char* prefix, int32_t number, const char* item,
                 bool printed = false) {
        m_date = date;
        const sPieceKey key = Document(kind, prefix, number, {{"A", item, 1, 10, 1}});
        if (printed) {
            CPiece pieces;
            EXPECT_GE(pieces.GetEqualPiece(key), 0);
            pieces.Rec().SetImprime(1);
            EXPECT_GE(pieces.GDataTable::Update(), 0);
        }
        return key;
    }
    // The document's party (its code and name), representative and currency.
    static void Parties(const sPieceKey& key, const char* customer, const char* name,
                        const char* representative, const char* currency) {
        CPiece pieces;
        ASSERT_GE(pieces.GetEqualPiece(key), 0);
        tx::rec::Piece rec = pieces.Rec();
        rec.SetCodeTiers(customer);
        rec.SetNomTiers(name);
        rec.SetCodeRepresentant(representative);
        rec.SetCodeDevise(currency);
        ASSERT_GE(pieces.GDataTable::Update(), 0);
    }
    // Runs the print to a PDF, `act` choosing in its dialog; the PDF's text.
    std::string Run(std::function<void(CPrintDlg&)> act) {
        ModalScript script;
        ToPdf(script, std::move(act));
        RunMenu(kPrintDocuments);
        EXPECT_EQ(script.Verify(), "");
        return Pdf(kPdf);
    }
};

TEST_F(AllPiecesPrintTest, TheInvoicesOfThePeriodGoIntoOnePdf) {
    const sPieceKey first = At({2, 2, 2026}, kFacture, "FC", 1, "Baguette");
    At({3, 2, 2026}, kFacture, "FC", 2, "Croissant", true);
    At({3, 2, 2026}, kDevis, "DV", 3, "Brioche");
    At({3, 5, 2026}, kFacture, "FC", 4, "Fougasse");
    KeepPeriod(kTitle, "2026-02-01", "2026-02-28");
    const std::string text = Run([](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), kTitle);
        CWnd& general = ShowPage(dialog, 0);
        ASSERT_TRUE(Choose(general, General::IDC_KIND, "Factures"));
        EXPECT_FALSE(Shown(general, General::IDC_QUOTE_STATE));
        // Each kind's default model: the model is not asked.
        EXPECT_TRUE(IsChecked(general, General::IDC_DEFAULT_MODEL));
        EXPECT_FALSE(general.GetDlgItem(tx::print::IDC_MODEL_COMBO)->IsWindowEnabled());
    });
    ASSERT_FALSE(text.empty());
    // "Options" never shown: the printed invoice is printed again; the quote and the invoice
    // outside the period are not.
    EXPECT_NE(text.find("Baguette"), std::string::npos) << text;
    EXPECT_NE(text.find("Croissant"), std::string::npos) << text;
    EXPECT_EQ(text.find("Brioche"), std::string::npos) << text;
    EXPECT_EQ(text.find("Fougasse"), std::string::npos) << text;
    // A PDF marks nothing printed.
    CPiece pieces;
    ASSERT_GE(pieces.GetEqualPiece(first), 0);
    EXPECT_EQ(pieces.Rec().Imprime(), 0);
}

TEST_F(AllPiecesPrintTest, TheOptionsKeepTheNumbersAndTheDocumentsNotPrinted) {
    At({2, 2, 2026}, kFacture, "FC", 1, "Baguette");
    At({2, 2, 2026}, kFacture, "FC", 2, "Croissant", true);
    At({2, 2, 2026}, kFacture, "FC", 3, "Chausson");
    At({2, 2, 2026}, kFacture, "FC", 4, "Fougasse");
    At({2, 2, 2026}, kFacture, "FA", 2, "Brioche");
    KeepPeriod(kTitle, "2026-02-01", "2026-02-28");
    const std::string text = Run([](CPrintDlg& dialog) {
        ASSERT_TRUE(Choose(ShowPage(dialog, 0), General::IDC_KIND, "Factures"));
        CWnd& options = ShowPage(dialog, 1);
        TypeNumber(options, Options::IDC_FROM, "FC 2");
        TypeNumber(options, Options::IDC_TO, "FC 3");
        Click(options, Options::IDC_NOT_PRINTED);
    });
    EXPECT_NE(text.find("Chausson"), std::string::npos) << text;
    for (const char* left : {"Baguette", "Croissant", "Fougasse", "Brioche"})
        EXPECT_EQ(text.find(left), std::string::npos) << left << "\n" << text;
}

// Each range page keeps the documents within its bounds: a customer or a currency that no
// longer exists does not bound, a representative that no longer exists does.
TEST_F(AllPiecesPrintTest, TheRangePagesKeepTheDocumentsWithinTheirBounds) {
    Customer("C1", "Alpha");
    Customer("C2", "Beta");
    Customer("C3", "Gamma");
    Representative("R1", "Rouge");
    Representative("R2", "Vert");
    Currency("USD", "Dollar", 1.1);
    Currency("GBP", "Livre", 0.9);
    Warehouse("ZS", "Entrepot Sud");
    const std::string main(AppTables::Get().DepotDefaut().c_str());
    m_depot = main.c_str();
    Parties(At({2, 2, 2026}, kFacture, "FC", 1, "Baguette"), "C1", "Alpha", "R1", "");
    Parties(At({3, 2, 2026}, kFacture, "FC", 3, "Brioche"), "C3", "Gamma", "", "GBP");
    m_depot = "ZS";
    Parties(At({2, 2, 2026}, kFacture, "FC", 2, "Croissant"), "C2", "Beta", "R2", "USD");
    Parties(At({4, 2, 2026}, kFacture, "FC", 4, "Fougasse"), "C9", "Omega", "R9", "");
    KeepPeriod(kTitle, "2026-02-01", "2026-02-28");
    const struct {
        const char* name;
        DialogAction act;
        std::vector<std::string> printed;
    } cases[] = {
        {"no bound", nullptr, {"Baguette", "Croissant", "Brioche", "Fougasse"}},
        {"the customers C1 to C2",
         TypeBounds(2, COptionClient::IDC_CUSTOMER_FROM, "C1", COptionClient::IDC_CUSTOMER_TO,
                    "C2"),
         {"Baguette", "Croissant"}},
        {"the customers named Alpha to Beta",
         TypeBounds(2, COptionClient::IDC_CUSTOMER_NAME_FROM, "Alpha",
                    COptionClient::IDC_CUSTOMER_NAME_TO, "Beta"),
         {"Baguette", "Croissant"}},
        {"the representative R1",
         TypeBounds(3, COptionRepresentant::IDC_REPR_FROM, "R1", COptionRepresentant::IDC_REPR_TO,
                    "R1"),
         {"Baguette"}},
        {"the currencies labelled Dollar",
         [](CPrintDlg& dialog) { ChooseCurrencies(ShowPage(dialog, 4), "Dollar", "Dollar"); },
         {"Baguette", "Croissant", "Fougasse"}},
        {"the south warehouse",
         [](CPrintDlg& dialog) { ChooseDepots(dialog, 5, "ZS", "ZS"); },
         {"Croissant", "Fougasse"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Run([&c](CPrintDlg& dialog) {
            ASSERT_TRUE(Choose(ShowPage(dialog, 0), General::IDC_KIND, "Factures"));
            if (c.act)
                c.act(dialog);
        });
        std::vector<std::string> printed;
        for (const char* item : {"Baguette", "Croissant", "Brioche", "Fougasse"})
            if (text.find(item) != std::string::npos)
                printed.push_back(item);
        EXPECT_EQ(printed, c.printed) << text;
    }
}

// The documents print behind a progress window; a user who stops it at once prints none.
TEST_F(AllPiecesPrintTest, StoppedInItsProgressWindowItPrintsNoFurtherDocument) {
    At({2, 2, 2026}, kFacture, "FC", 1, "Baguette");
    At({3, 2, 2026}, kFacture, "FC", 2, "Croissant");
    KeepPeriod(kTitle, "2026-02-01", "2026-02-28");
    bool pressed = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&pressed] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = dynamic_cast<CProgressPrintDlg*>(CWnd::FromHandlePermanent(window));
            if (pressed || progress == nullptr || !window->isVisible())
                continue;
            EXPECT_EQ(progress->GetWindowText(), kTitle);
            qobject_cast<QAbstractButton*>(progress->GetDlgItem(IDCANCEL)->GetWidget())->click();
            pressed = true;
        }
    });
    user.start(0);
    ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) {
        ASSERT_TRUE(Choose(ShowPage(dialog, 0), General::IDC_KIND, "Factures"));
    });
    RunMenu(kPrintDocuments);
    user.stop();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(std::filesystem::exists(m_folder / (std::string(kPdf) + ".pdf")));
}

} // namespace
