// The reminders of late orders and of quotes past their validity date, over the program's own
// start: the menu command's dialog, the documents reminded in one PDF read back as text, the
// late lines moved to the new delivery date, and the printed marks of a print to the printer.
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "platform/report/PrintBase.h"
#include "platform/report/Printers.h"
#include "platform/ui/ModalRunner.h"
#include "print/documents/PrintAllPieces.h"
#include "print/framework/PrintDlg.h"
#include "print/options/OptionCmdeClient.h"
#include "print/options/OptionRelanceDevis.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace {

using namespace tx::documents;
using namespace tx::test;
using tx::ui::ModalScript;
namespace fs = std::filesystem;

// Command ids given to RunMenu and PrintedPdf. All three open the same CPrintDlg template, so the
// tests tell the dialogs apart by title, group caption or page class. The control ids of Orders
// serve for the quotes dialog too, even to check that a control is absent there.
constexpr UINT kCustomerOrders = 6321, kQuotes = 20576, kSupplierOrders = 20145;
using Orders = COptionCmdeClient;

// Dates are counted from the day of the run, so a case stays late or not late whenever the tests
// run; a negative count lies in the past.
EDate DaysFromToday(int days) {
    EDate date;
    date.Today();
    date.AddDays(days);
    return date;
}

class ReminderPrintTest : public ListPrintTest {
protected:
    // Order `kind` <number> of one line `item` of 5 per due date in `due` (days from today),
    // each with `delivered` delivered already.
    void Order(int kind, int32_t number, const char* item, std::vector<int> due,
               double delivered = 0) {
        std::vector<LineSpec> lines;
        // One line is made per due date, so the size of `due` fixes the number of lines. The
        // ordered quantity is 5 on each, which is why a `delivered` of 5 means nothing is left to
        // deliver.
        for (size_t i = 0; i < due.size(); ++i)
            lines.push_back({"A", item, 5, 10, 1});
        Document(kind, kind == kCommandeFournisseur ? "CF" : "CC", number, lines);
        ChangeLines(kind, number, [&](tx::rec::Ligne& line) {
            line.SetDateLivraison(DaysFromToday(due.at(size_t(line.NumLigne() - 1))));
            line.SetQuantiteLivree(delivered);
        });
    }
    // Quote <number> of one line `item`, in `state`, valid until `validity` days from today.
    void Quote(int32_t number, const char* item, uint8_t state, int validity) {
        const sPieceKey key = Document(kDevis, "DV", number, {{"A", item, 1, 10, 1}});
        // The record is taken by value, yet the setters must reach the table's buffer, because
        // ChangePiece writes that buffer back right after. States used by the tests: 0 in
        // preparation, 1 in progress, 2 accepted.
        ChangePiece(key, [&](tx::rec::Piece piece) {
            piece.SetEtatDevis(state);
            piece.SetDateValidite(DaysFromToday(validity));
        });
    }
    template <class Change> void ChangePiece(const sPieceKey& key, Change change) {
        CPiece pieces;
        // The document must be found before anything is changed, since the change applies to the
        // record the table stands on. A failed ASSERT leaves this helper only; the calling test
        // runs on with the failure recorded.
        ASSERT_GE(pieces.GetEqualPiece(key), 0);
        change(pieces.Rec());
        // Naming GDataTable calls its Update directly, without virtual dispatch, so an Update of
        // CPiece's own would not run.
        ASSERT_GE(pieces.GDataTable::Update(), 0);
    }
    // The delivery dates of the lines of document `kind` <number>, by line number.
    static std::map<int, EDate> DueDates(int kind, int32_t number) {
        std::map<int, EDate> dates;
        // A table object of its own walks the whole line table, so the dates come from the stored
        // records and not from the dialog's state. A document without lines gives an empty map,
        // and the callers' at(1) then throws.
        GDataTable lines{int(tx::rec::Ligne::kTable)};
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            const tx::rec::Ligne line(lines.GetBuffer());
            if (line.TypePiece() == kind && line.Numero() == number)
                dates[line.NumLigne()] = line.DateLivraison();
        }
        return dates;
    }
    // The prefix must be the one the document was made with, "CC" for customer orders and "DV" for
    // quotes, or the lookup finds nothing.
    static sPieceKey Key(int kind, const char* prefix, int32_t number) {
        sPieceKey key;
        key.type = int8_t(kind);
        key.SetPrefixe(prefix);
        key.numero = number;
        return key;
    }
    // Looks at the files directly in the folder, not in subfolders, and for the extension in lower
    // case.
    bool PdfWritten() const {
        for (const auto& entry : fs::directory_iterator(m_folder))
            if (entry.path().extension() == ".pdf")
                return true;
        return false;
    }
};

TEST_F(ReminderPrintTest, OnlyTheOrdersWithALateLineStillToDeliverAreReminded) {
    // Each order differs from the first in one respect: due later, 5 of 5 delivered, closed, or
    // due today. An order wrongly kept or left out thus points to one condition.
    Order(kCommandeClient, 1, "Baguette", {-3});
    Order(kCommandeClient, 2, "Croissant", {3});
    Order(kCommandeClient, 3, "Brioche", {-3}, 5);
    Order(kCommandeClient, 4, "Fougasse", {-3});
    Order(kCommandeClient, 5, "Chausson", {0});
    // Order 4 is three days late with nothing delivered, so its transfer state alone keeps it out.
    ChangePiece(Key(kCommandeClient, "CC", 4),
                [](tx::rec::Piece piece) { piece.SetEtatTransfert(1); });
    const std::string text = PrintedPdf(kCustomerOrders, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Impression Relances des Commandes Clients");
        CWnd& general = ShowPage(dialog, 0);
        EXPECT_EQ(general.GetDlgItem(Orders::IDC_LATE_GROUP)->GetWindowText(),
                  "Livraison des commandes  : ");
        // The dossier keeps no model per document: the model is chosen.
        EXPECT_FALSE(Shown(general, Orders::IDC_DEFAULT_MODEL));
        EXPECT_TRUE(general.GetDlgItem(tx::print::IDC_MODEL_COMBO)->IsWindowEnabled());
        EXPECT_FALSE(general.GetDlgItem(Orders::IDC_NEW_DATE)->IsWindowEnabled());
    });
    // Due today is late; due later, fully delivered or closed is not.
    EXPECT_NE(text.find("Baguette"), std::string::npos) << text;
    EXPECT_NE(text.find("Chausson"), std::string::npos) << text;
    for (const char* left : {"Croissant", "Brioche", "Fougasse"})
        EXPECT_EQ(text.find(left), std::string::npos) << left << "\n" << text;
    EXPECT_EQ(DueDates(kCommandeClient, 1).at(1), DaysFromToday(-3)) << "no new date asked";
}

TEST_F(ReminderPrintTest, TheNewDateMovesTheLinesLateByTheMinimumOfDays) {
    Order(kCommandeClient, 1, "Baguette", {-20, 4, -12});
    Order(kCommandeClient, 2, "Croissant", {-5});
    const std::string text = PrintedPdf(kCustomerOrders, [](CPrintDlg& dialog) {
        CWnd& general = ShowPage(dialog, 0);
        TypeText(general, Orders::IDC_MIN_DAYS, "10");
        Click(general, Orders::IDC_APPLY_NEW_DATE);
        EXPECT_TRUE(general.GetDlgItem(Orders::IDC_NEW_DATE)->IsWindowEnabled());
    });
    EXPECT_NE(text.find("Baguette"), std::string::npos) << text;
    EXPECT_EQ(text.find("Croissant"), std::string::npos) << "5 days late only\n" << text;
    // Every late line of the reminded order takes today; the others keep their dates.
    const std::map<int, EDate> moved = DueDates(kCommandeClient, 1);
    // No date is typed in the dialog, so today is the date applied by default.
    EXPECT_EQ(moved.at(1), DaysFromToday(0));
    EXPECT_EQ(moved.at(2), DaysFromToday(4));
    EXPECT_EQ(moved.at(3), DaysFromToday(0));
    EXPECT_EQ(DueDates(kCommandeClient, 2).at(1), DaysFromToday(-5));
}

TEST_F(ReminderPrintTest, TheCustomersPageKeepsTheOrdersOfTheCustomersInRange) {
    Customer("CLI0001", "Alpha");
    Customer("CLI0009", "Zeta");
    // Document takes the party from this member, so it is set before each order is made.
    m_party = "CLI0001";
    Order(kCommandeClient, 1, "Baguette", {-3});
    m_party = "CLI0009";
    Order(kCommandeClient, 2, "Croissant", {-3});
    // A customer gone keeps its order.
    m_party = "CLI0404";
    Order(kCommandeClient, 3, "Brioche", {-3});
    const std::string text = PrintedPdf(kCustomerOrders, [](CPrintDlg& dialog) {
        // The typed code acts as the lower end of the range and is itself included: CLI0001 sorts
        // before it and drops out, CLI0009 stays. CLI0404 sorts after it but has no customer
        // record, so its order must not depend on finding one.
        TypeText(ShowPage(dialog, 2), 25067, "CLI0009");
    });
    EXPECT_EQ(text.find("Baguette"), std::string::npos) << text;
    EXPECT_NE(text.find("Croissant"), std::string::npos) << text;
    EXPECT_NE(text.find("Brioche"), std::string::npos) << text;
}

TEST_F(ReminderPrintTest, TheDocumentsPageBoundsThePeriodAndTheNumbers) {
    Order(kCommandeClient, 1, "Baguette", {-3});
    Order(kCommandeClient, 3, "Brioche", {-3});
    // Only order 2 takes this date. It lies within the numbers 1 to 2 but after February; order 3
    // keeps the earlier date and fails on its number alone. Each bound is thus tested by itself.
    m_date = EDate(3, 3, 2026);
    Order(kCommandeClient, 2, "Croissant", {-3});
    // The period is kept under the dialog's title, so the text must match that title exactly, and
    // it has to be in place before the dialog opens.
    KeepPeriod("Impression Relances des Commandes Clients", "2026-02-01", "2026-02-28");
    const std::string text = PrintedPdf(kCustomerOrders, [](CPrintDlg& dialog) {
        CWnd& documents = ShowPage(dialog, 1);
        TypeNumber(documents, 25523, "CC 1");
        TypeNumber(documents, 25524, "CC 2");
    });
    EXPECT_NE(text.find("Baguette"), std::string::npos) << text;
    EXPECT_EQ(text.find("Croissant"), std::string::npos) << "out of the period\n" << text;
    EXPECT_EQ(text.find("Brioche"), std::string::npos) << "out of the numbers\n" << text;
}

// A dossier keeping a model per document offers each customer order's own model; the quotes and
// supplier orders keep the model chosen.
TEST_F(ReminderPrintTest, EachCustomerOrdersOwnModelIsOfferedWhereTheDossierKeepsThem) {
    ASSERT_NE(AppTables::Get().societe, nullptr);
    // The flag is set on the loaded company record without an update of the table; the dialogs
    // opened below read it from there.
    AppTables::Get().societe->Rec().SetModeleParPiece(1);
    for (const auto& [command, offered] :
         {std::pair{kCustomerOrders, true}, {kQuotes, false}, {kSupplierOrders, false}}) {
        ModalScript script;
        // The init capture is needed because C++17 does not let a lambda capture a structured
        // binding by its plain name.
        script.ExpectDialog(CPrintDlg::kTemplate, [offered = offered](CWnd& dialog) {
            Pump();
            CWnd& general = ShowPage(dynamic_cast<CPrintDlg&>(dialog), 0);
            CWnd& models = *general.GetDlgItem(tx::print::IDC_MODEL_COMBO);
            EXPECT_EQ(Shown(general, Orders::IDC_DEFAULT_MODEL), offered);
            EXPECT_EQ(IsChecked(general, Orders::IDC_DEFAULT_MODEL), offered);
            EXPECT_EQ(models.IsWindowEnabled(), !offered);
            if (offered) {
                // The box starts ticked and locks the model list; unticking frees the list and
                // ticking again locks it.
                Click(general, Orders::IDC_DEFAULT_MODEL);
                EXPECT_TRUE(models.IsWindowEnabled());
                Click(general, Orders::IDC_DEFAULT_MODEL);
                EXPECT_FALSE(models.IsWindowEnabled());
            }
            return IDCANCEL;
        });
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "") << command;
    }
    Order(kCommandeClient, 1, "Baguette", {-3});
    EXPECT_NE(PrintedPdf(kCustomerOrders).find("Baguette"), std::string::npos);
}

TEST_F(ReminderPrintTest, ACancelledDialogWritesAndPrintsNothing) {
    Order(kCommandeClient, 1, "Baguette", {-20});
    ModalScript script;
    script.ExpectDialog(CPrintDlg::kTemplate, [](CWnd& dialog) {
        Pump();
        CWnd& general = ShowPage(dynamic_cast<CPrintDlg&>(dialog), 0);
        // The order is 20 days late and a new date is asked for, so going through with the dialog
        // would both print and move the line. Cancelling must prevent both.
        Click(general, Orders::IDC_APPLY_NEW_DATE);
        return IDCANCEL;
    });
    RunMenu(kCustomerOrders);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(PdfWritten());
    EXPECT_EQ(DueDates(kCommandeClient, 1).at(1), DaysFromToday(-20));
}

TEST_F(ReminderPrintTest, QuotesInProgressPastTheirValidityArePrintedAndMarked) {
    Quote(1, "Baguette", 1, -1);
    // Validity includes its last day: a quote valid until today is not reminded, whereas an order
    // due today already counts as late.
    Quote(2, "Croissant", 1, 0);
    Quote(3, "Brioche", 1, 5);
    Quote(4, "Fougasse", 2, -1);
    Quote(5, "Chausson", 0, -1);
    const fs::path printer = m_folder / "imprimante-devis.pdf";
    // The quotes' printer is pointed at a PDF path, so a real print to the printer leaves a file
    // whose text can be read back.
    tx::report::QVXPrn::SetDevice(tx::report::kPrinterDevis, printer.string().c_str());
    ModalScript script;
    script
        .ExpectDialog(CPrintDlg::kTemplate,
                      [](CWnd& dialog) {
                          Pump();
                          CWnd& general = ShowPage(dynamic_cast<CPrintDlg&>(dialog), 0);
                          EXPECT_NE(dynamic_cast<COptionRelanceDevis*>(&general), nullptr);
                          EXPECT_EQ(general.GetDlgItem(Orders::IDC_APPLY_NEW_DATE), nullptr);
                          EXPECT_FALSE(Shown(general, Orders::IDC_DEFAULT_MODEL));
                          // The print starts from this menu, answered by the script's next step
                          // with IDC_PRINT. The IDCANCEL after it merely closes the dialog and
                          // does not undo the print.
                          DropMenu(dialog, tx::print::IDC_PREVIEW);
                          return IDCANCEL;
                      })
        .ExpectMenu(tx::print::IDC_PRINT);
    RunMenu(kQuotes);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = PdfText(printer);
    EXPECT_NE(text.find("Baguette"), std::string::npos) << text;
    // Valid until today, later, accepted or in preparation: not reminded.
    for (const char* left : {"Croissant", "Brioche", "Fougasse", "Chausson"})
        EXPECT_EQ(text.find(left), std::string::npos) << left << "\n" << text;
    // Quote 1 alone was printed and takes the mark; quote 2, still valid, and quote 4, accepted,
    // must stay at 0.
    for (const auto& [number, printed] : {std::pair{1, 1}, {2, 0}, {4, 0}})
        EXPECT_EQ(tx::rec::Piece(Stored(Key(kDevis, "DV", number)).data()).Imprime(), printed)
            << number;
}

TEST_F(ReminderPrintTest, SupplierOrdersSpeakOfReception) {
    Order(kCommandeFournisseur, 1, "Farine T45", {-2});
    Order(kCommandeFournisseur, 2, "Levure", {2});
    const std::string text = PrintedPdf(kSupplierOrders, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Impression Relances des Commandes Fournisseurs");
        CWnd& general = ShowPage(dialog, 0);
        // The literal is split after \xE9 because a hex escape takes in every hex digit that
        // follows: joined, the "ce" of "ception" would become part of the character.
        EXPECT_EQ(general.GetDlgItem(Orders::IDC_LATE_GROUP)->GetWindowText(),
                  "R\xE9"
                  "ception des commandes : ");
        EXPECT_EQ(general.GetDlgItem(Orders::IDC_APPLY_NEW_DATE)->GetWindowText(),
                  "&Appliquer une nouvelle date de r\xE9"
                  "ception : ");
    });
    EXPECT_NE(text.find("Farine T45"), std::string::npos) << text;
    EXPECT_EQ(text.find("Levure"), std::string::npos) << text;
}

TEST_F(ReminderPrintTest, NothingToRemindIsToldAndNoFileIsMade) {
    Order(kCommandeClient, 1, "Baguette", {3});
    Order(kCommandeFournisseur, 1, "Farine T45", {3});
    Quote(1, "Croissant", 1, 3);
    for (const UINT command : {kCustomerOrders, kQuotes, kSupplierOrders}) {
        // Emptied for each command, since exactly one message is expected from each.
        m_boxes.shown.clear();
        ModalScript script;
        ToPdf(script);
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "") << command;
        ASSERT_EQ(m_boxes.shown.size(), 1u) << command;
        EXPECT_NE(m_boxes.shown[0].find("Il n'y a rien \xE0 imprimer"), std::string::npos)
            << m_boxes.shown[0];
        EXPECT_FALSE(PdfWritten()) << command;
    }
}

// "Impressions" > "Pièces..." on a choice that holds no document says so and makes no file.
TEST_F(ReminderPrintTest, ThePiecesPrintOfAChoiceWithoutDocumentsSaysSo) {
    ModalScript script;
    ToPdf(script);
    EXPECT_FALSE(tx::print::PrintAllPieces());
    EXPECT_EQ(script.Verify(), "");
    // Comparing the whole list checks both the exact text and that no second message was shown.
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"Il n'y a rien \xE0 imprimer"});
    EXPECT_FALSE(PdfWritten());
}

} // namespace
