// A customer card of the program started on the demonstration dossier, used as a user uses it:
// a click in the list while a card is open, a duplicate code saved then Escape, typing then
// Save without leaving the field, and a second process of the workstation at work meanwhile.
// The card shows and writes only the record it holds; no modal box is freed under its loop.
// Dates are typed on a supplier card, which the dictionary builds.
#include "cards/generic/ProgramCards.h"
#include "cards/items/CArtTarifs.h"
#include "cards/items/CArticleView.h"
#include "dictionary/rec/Client.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/bound/EControl.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/CFichiersView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <string>

namespace {

using tx::rec::Client;
using tx::ui::ModalScript;

constexpr uint32_t kCode = 1196, kName = 1197;
constexpr uint32_t kItemSuppliers = 1097; // a temporary table of fixed name, opened by the dossier

class CardEditingTest : public tx::test::ProgramListsTest {
protected:
    static int32_t Customer(const char* code) { return PositionOf(Client::kTable, code); }
    // The stored customer at `position`, as a view over a copy of its record.
    static std::string Stored(int32_t position, std::string (*field)(const Client&)) {
        GDataTable customers{int(Client::kTable)};
        if (customers.RePos(position) < 0)
            return "(none)";
        return field(Client(customers.GetBuffer()));
    }
    static std::string CodeOf(const Client& c) { return std::string(c.sCliCode()); }
    static std::string NameOf(const Client& c) { return std::string(c.sCliRaisonSoc()); }

    // The customers list, with the card of `code` opened beside it.
    CFichiersView* CardBesideList(const char* code) {
        m_list = OpenList(5579);
        if (!m_list)
            return nullptr;
        m_list->Grid().GotoRow(RowOf(*m_list, Customer(code)));
        m_list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
        QApplication::processEvents();
        return CardBeside(*m_list);
    }
    // The edit of the card, on whichever of its pages, bound to `variable` of its record.
    static QLineEdit* Field(CFichiersView& card, uint32_t variable) {
        for (QLineEdit* line : card.GetWidget()->findChildren<QLineEdit*>()) {
            const auto* control = dynamic_cast<EControl*>(CWnd::FromHandlePermanent(line));
            if (control && control->GetBoundVariable() &&
                control->GetBoundVariable()->GetAccelerator() == variable)
                return line;
        }
        return nullptr;
    }
    static std::string Shown(CFichiersView& card, uint32_t variable) {
        QLineEdit* line = Field(card, variable);
        return line ? line->text().toStdString() : "(no field)";
    }
    // Types into a field as the keyboard does, without leaving it.
    static void Type(CFichiersView& card, uint32_t variable, const char* text) {
        QLineEdit* line = Field(card, variable);
        ASSERT_NE(line, nullptr) << variable;
        line->selectAll();
        QTest::keyClicks(line, text);
    }
    static void PressEscape(QWidget& widget) {
        QWidget* target = widget.focusWidget() ? widget.focusWidget() : &widget;
        QTest::keyClick(target, Qt::Key_Escape);
    }
    // Whether the card still has its window.
    static bool IsOpen(const QPointer<QWidget>& cardWidget) {
        QApplication::processEvents();
        return !cardWidget.isNull() && cardWidget->isVisibleTo(cardWidget->window());
    }

    CBrowseViewTarlen* m_list = nullptr;
};

// A click on another row while a card is open: the card shows that row's record and a save
// writes that record, whatever row the list read last; a record created from a second card
// leaves the first showing the stored record of its own position.
TEST_F(CardEditingTest, AListClickShowsAndSavesTheClickedRecord) {
    CFichiersView* card = CardBesideList("C0003");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->IsSynchronised());
    const int32_t clicked = Customer("C0002");
    m_list->Grid().GotoRow(RowOf(*m_list, clicked));
    QApplication::processEvents();
    EXPECT_EQ(card->GetPosition(), clicked);
    EXPECT_EQ(Shown(*card, kName), "Garage des Alpes");

    Type(*card, kName, "Garage Alpin");
    {
        ModalScript script;
        Run(ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(Stored(clicked, CodeOf), "C0002");
    EXPECT_EQ(Stored(clicked, NameOf), "Garage Alpin");
    for (const char* other : {"C0001", "C0003", "C0004", "C0005", "C0006"})
        EXPECT_GE(Customer(other), 0) << other << " is still there";

    CFichiersView* second = tx::cards::OpenCardFromList(
        *dynamic_cast<CFichiersDocTemplate*>(m_list->GetDocument()->GetDocTemplate()),
        Client::kTable, -1);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, card);
    Type(*second, kCode, "C0100");
    Type(*second, kName, "Atelier Neuf");
    {
        ModalScript script;
        second->SendMessage(WM_COMMAND, ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
    }
    ASSERT_GE(Customer("C0100"), 0);
    EXPECT_EQ(Shown(*card, kCode), Stored(int32_t(card->GetPosition()), CodeOf));
    EXPECT_EQ(Shown(*card, kName), Stored(int32_t(card->GetPosition()), NameOf));
}

// A new customer under a code that exists: the save is refused with the program's message.
// While that box runs, a close asked for waits for the box and Escape closes the box only;
// once the box has gone the card asks (a question, with its icon), and "Non" closes it without
// writing.
TEST_F(CardEditingTest, DuplicateCodeThenEscapeNeverClosesTheCardUnderItsBox) {
    CFichiersView* card = CardBesideList("C0001");
    ASSERT_NE(card, nullptr);
    card->SendMessage(WM_COMMAND, ID_CARD_NEW);
    Type(*card, kCode, "C0001");
    Type(*card, kName, "Doublon");
    QPointer<QWidget> cardWidget = card->GetWidget();
    CFrameWnd* frame = card->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    {
        ModalScript script;
        script.ExpectShownMessageBox(IDOK, "existe d", [&](QWidget& box) {
            frame->PostMessage(WM_CLOSE);
            QApplication::processEvents();
            EXPECT_TRUE(IsOpen(cardWidget)) << "the card stays while its box runs";
            PressEscape(box);
            EXPECT_FALSE(box.isVisible()) << "Escape is the box's";
            EXPECT_TRUE(IsOpen(cardWidget));
        });
        script.ExpectShownMessageBox(IDNO, "Enregistrer", [](QWidget& question) {
            EXPECT_NE(question.findChild<QLabel*>("QuestionIcon"), nullptr);
        });
        Run(ID_CARD_SAVE);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_FALSE(IsOpen(cardWidget)) << "the close asked for under the box came after it";
    EXPECT_EQ(Stored(Customer("C0001"), NameOf), "Boulangerie Marchand");
}

// What is typed counts from the first key: Save (Ctrl+S, the card's accelerator) writes the
// field being edited, and closing the card asks about it.
TEST_F(CardEditingTest, TypingThenSavingOrClosingKeepsWhatIsTyped) {
    CFichiersView* card = CardBesideList("C0004");
    ASSERT_NE(card, nullptr);
    const int32_t position = Customer("C0004");
    Type(*card, kName, "Evian");
    EXPECT_TRUE(card->IsModified()) << "modified from the first key";
    {
        ModalScript script;
        QWidget* mainWindow = m_app->GetMainFrame()->GetWidget();
        mainWindow->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(Field(*card, kName), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(Stored(position, NameOf), "Evian");
    EXPECT_FALSE(card->IsModified());

    Type(*card, kName, "Thonon");
    {
        ModalScript script;
        script.ExpectMessageBox(IDYES, "Enregistrer");
        card->GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(Stored(position, NameOf), "Thonon");
}

// Values a customer may not take: each refused with the program's message, the card keeps
// what was typed, and nothing of it is written.
TEST_F(CardEditingTest, BadValuesAreRefusedOnSaveAndNothingIsWritten) {
    constexpr uint32_t kCashDiscount = 26678, kDiscount = 1213;
    CFichiersView* card = CardBesideList("C0002");
    ASSERT_NE(card, nullptr);
    const int32_t position = Customer("C0002");
    const long customers = long(GDataTable(int(Client::kTable)).GetNbDatas(true));
    // Saves what `typed` left on the card: refused with `message`, the card still modified.
    auto refused = [&](const char* message) {
        ModalScript script;
        script.ExpectMessageBox(IDOK, message);
        Run(ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_TRUE(card->IsModified()) << "the card keeps what was typed";
        card->SendMessage(WM_COMMAND, ID_CARD_RESTORE);
    };
    const struct {
        uint32_t field;
        const char* typed;
        const char* message;
    } cases[] = {
        {kCashDiscount, "-150", "en dehors des limites"},
        {kCashDiscount, "150", "en dehors des limites"},
        {kDiscount, "120", "en dehors des limites"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(*card, c.field, c.typed);
        refused(c.message);
    }
    {
        GDataTable stored{int(Client::kTable)};
        ASSERT_GE(stored.RePos(position), 0);
        const Client c(stored.GetBuffer());
        EXPECT_EQ(std::string(c.sCliCode()), "C0002");
        EXPECT_EQ(c.TauxEscompte(), 0.0);
        EXPECT_EQ(c.TauxRemise(), 0.0);
    }

    // A stored value outside the bounds is refused too when anything else changes.
    {
        GDataTable stored{int(Client::kTable)};
        ASSERT_GE(stored.RePos(position), 0);
        Client(stored.GetBuffer()).SetTauxEscompte(-150);
        ASSERT_GE(stored.GDataTable::Update(position), 0);
    }
    card->SendMessage(WM_COMMAND, ID_CARD_RESTORE);
    Type(*card, kName, "Garage Voreppe");
    refused("en dehors des limites");
    EXPECT_EQ(Stored(position, NameOf), "Garage des Alpes");

    // A customer without a code.
    card->SendMessage(WM_COMMAND, ID_CARD_NEW);
    Type(*card, kName, "Sans code");
    refused("Vous devez saisir un code");
    EXPECT_EQ(long(GDataTable(int(Client::kTable)).GetNbDatas(true)), customers);
}

// An impossible date is told with what was typed, and stays on the card to be corrected;
// nothing is written until it is.
TEST_F(CardEditingTest, AnImpossibleDateIsToldAndKeptUntilCorrected) {
    // The supplier card's account opening date; the account itself is required at save.
    constexpr uint32_t kSuppliers = 1427, kCreated = 1466, kCreatedOffset = 453, kAccount = 2413;
    const int32_t position = PositionOf(kSuppliers, "F0001");
    ASSERT_GE(position, 0);
    auto created = [&] {
        GDataTable suppliers{int(kSuppliers)};
        if (suppliers.RePos(position) < 0)
            return std::string("(none)");
        const EDate date = EDate::FromBytes(suppliers.GetBuffer() + kCreatedOffset);
        return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" +
               std::to_string(date.year);
    };
    m_list = OpenList(5595);
    ASSERT_NE(m_list, nullptr);
    m_list->Grid().GotoRow(RowOf(*m_list, position));
    m_list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    QApplication::processEvents();
    CFichiersView* card = CardBeside(*m_list);
    ASSERT_NE(card, nullptr);
    const std::string before = created();
    Type(*card, kAccount, "401F0001");
    Type(*card, kCreated, "31/02/2026");
    {
        ModalScript script;
        script.ExpectMessageBox(IDOK, "31/02/2026 n'est pas une date valide.");
        Run(ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(Shown(*card, kCreated), "31/02/2026");
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(created(), before);

    Type(*card, kCreated, "28/02/2026");
    ModalScript script;
    Run(ID_CARD_SAVE);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(created(), "28/2/2026");
}

// An item card shows the stored selling price, and a save of another change keeps it: the
// demonstration items hold prices that agree with their cost and coefficient.
TEST_F(CardEditingTest, AnItemCardShowsAndKeepsItsStoredPrice) {
    constexpr uint32_t kItems = 1116;
    constexpr int kDescription = 25114;
    const int32_t position = PositionOf(kItems, "QUINC001", 17);
    ASSERT_GE(position, 0);
    // The stored record, as the file holds it.
    auto stored = [&](uint32_t offset) {
        GDataTable items{int(kItems)};
        double value = 0;
        if (items.RePos(position) >= 0)
            std::memcpy(&value, items.GetBuffer() + offset, sizeof value);
        return value;
    };
    constexpr uint32_t kPriceOffset = 186, kCoefficientOffset = 226;
    EXPECT_DOUBLE_EQ(stored(kPriceOffset), 1.92);
    EXPECT_DOUBLE_EQ(stored(kCoefficientOffset), 1.6);

    m_list = OpenList(5596);
    ASSERT_NE(m_list, nullptr);
    m_list->Grid().GotoRow(RowOf(*m_list, position));
    m_list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    QApplication::processEvents();
    auto* card = dynamic_cast<CArticleView*>(CardBeside(*m_list));
    ASSERT_NE(card, nullptr);
    using tx::cards::items::PriceSetPage;
    PriceSetPage& prices = card->PricesPage();
    EXPECT_EQ(
        std::string(
            prices.Grid().GetCellText(0, prices.ColumnOf(PriceSetPage::kPriceExclVat)).c_str()),
        "1,92");
    auto* description = qobject_cast<QLineEdit*>(card->GetDlgItem(kDescription)->GetWidget());
    ASSERT_NE(description, nullptr);
    description->selectAll();
    QTest::keyClicks(description, "Quincaillerie standard");
    ModalScript script;
    Run(ID_CARD_SAVE);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_DOUBLE_EQ(stored(kPriceOffset), 1.92);
}

// Insert in a list opens a new record's card that takes the keyboard in its code: from the grid
// of a list showing records, and from the search box of a list without any (a new dossier's),
// what is typed next is the code.
TEST_F(CardEditingTest, ANewCardFromItsListTakesTheKeyboardInItsCode) {
    const struct {
        unsigned list;
        uint32_t table;
        uint32_t code;
    } lists[] = {{5579, Client::kTable, kCode}, {5595, 1427, 1433}, {5596, 1116, 1121}};
    for (const auto& c : lists)
        for (const bool empty : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.list << (empty ? " empty" : ""));
            if (empty) {
                GDataTable records{int(c.table)};
                while (records.GetFirst() >= 0)
                    ASSERT_TRUE(records.DeleteOne());
            }
            m_list = OpenList(c.list);
            ASSERT_NE(m_list, nullptr);
            ASSERT_EQ(m_list->Grid().GetGridData()->GetRowsLoaded() == 0, empty);
            m_app->GetMainFrame()->GetWidget()->activateWindow();
            QWidget* from = empty ? m_list->SearchBox().GetWidget() : m_list->Grid().GetView();
            from->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            QTest::keyClick(from, Qt::Key_Insert);
            QApplication::processEvents();
            CFichiersView* card = CardBeside(*m_list);
            ASSERT_NE(card, nullptr);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClicks(QApplication::focusWidget(), "ZQ");
            EXPECT_EQ(Shown(*card, c.code), "ZQ");
            card->SendMessage(WM_COMMAND, ID_CARD_RESTORE);
            m_app->CloseAllDocuments(TRUE);
            QApplication::processEvents();
        }
}

// Another process of the workstation (a second copy of the program, a batch job) holds the
// write lock of its own temporary tables: a card of this program saves at once, as the
// temporary tables of each process are its own.
TEST_F(CardEditingTest, AnotherProcessHoldingItsTemporaryTablesNeverBlocksASave) {
    const Chaine mine = ESchema::Current()->GetTempFolder(-1);
    ChildProcess other([&](const std::function<void()>& ready) -> int {
        ESchema* schema = ESchema::Current();
        const auto* table = schema->GetDico()->GetTable(kItemSuppliers);
        if (!table)
            return 3;
        if (schema->GetTempFolder(-1) == mine)
            return 4;
        const Chaine path = schema->GetPathFile(*table, -1, nullptr);
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK ||
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            return 5;
        ready();
        WaitToBeKilled();
    });
    ASSERT_TRUE(other.WaitReady()) << "exit " << other.Wait(1);

    CFichiersView* card = CardBesideList("C0005");
    ASSERT_NE(card, nullptr);
    Type(*card, kName, "Chaponost");
    const auto start = std::chrono::steady_clock::now();
    {
        ModalScript script;
        Run(ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(Stored(Customer("C0005"), NameOf), "Chaponost");
    other.Kill();
    other.Wait();
}

} // namespace
