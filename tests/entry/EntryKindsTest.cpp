// The document window's kinds and rights: the new-document choice and the right of the chosen
// kind, the tabs each kind's window has and the keys that step through them, the side of the
// tabs kept per kind, a document the user may not modify, save-and-new, and the quote state
// comment dialog.
#include "entry/AjoutComEtatDevisDlg.h"
#include "entry/FactureTabbedView.h"
#include "platform/os/RegKey.h"
#include "tables/parties/CClient.h"
#include "tables/reference/CDetailsEtatDevis.h"
#include "tests/entry/EntryFixture.h"
#include "users/UserLogin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace tx::documents;
using tx::test::EntryFixture;

// Each test drives the real window through application commands and reads the result back from the
// document, its tabs and the application's settings. CurrentTab and Key use Window() unchecked, so
// a window must be open when they are called; Tabs alone tolerates none.
class EntryKindsTest : public EntryFixture {
protected:
    // The current user belongs to a singleton that outlives the test, so one set by UserWithout
    // would carry its denied rights into the next test.
    void TearDown() override {
        EUserLogin::Instance().SetCurrentUser("");
        EntryFixture::TearDown();
    }
    // With no window or no tabbed view the list is empty, so a comparison fails instead of
    // crashing.
    std::vector<std::string> Tabs() const {
        std::vector<std::string> captions;
        if (CFactureMDIChildWnd* window = Window())
            if (CFactureTabbedView* tabbed = window->GetTabbedView())
                for (int i = 0; i < tabbed->GetTabCount(); ++i)
                    captions.push_back(tabbed->GetTabControl().GetItemCaption(i));
        return captions;
    }
    int CurrentTab() const { return Window()->GetTabbedView()->GetTabControl().GetCurSel(); }
    // The message goes straight to PreTranslateMessage, which must report it as handled; pending
    // events then run, so that a caller sees the new tab or the closed window.
    void Key(UINT key) {
        MSG msg{Window(), WM_KEYDOWN, WPARAM(key), 0};
        EXPECT_TRUE(Window()->PreTranslateMessage(&msg));
        QApplication::processEvents();
    }
    // A user whose rights lack `denied`.
    static void UserWithout(const char* denied) {
        EUserLogin& login = EUserLogin::Instance();
        // A failing ASSERT_ leaves this helper only: the failure is recorded, but the calling test
        // goes on without the restricted user.
        ASSERT_TRUE(login.SetUser("PAUL", "secret"));
        ASSERT_TRUE(login.SetDeniedCommands("PAUL", denied));
        login.SetCurrentUser("PAUL");
    }
};

const std::vector<std::string> kSalesTabs = {
    "Ent\xEAte", "Corps", "Pied", "Infos", "R\xE8glements", "Champ personnalis\xE9s"};

TEST_F(EntryKindsTest, TheNewDocumentChoiceOpensTheChosenKind) {
    struct Case {
        unsigned command;
        int answer; // the button pressed in the kind dialog
        int kind;   // the window's kind; 0: no window
    };
    // The order of the rows matters: the third gets kBonLivraison because the first chose it, and
    // the purchase choice between them must not disturb that.
    const Case cases[] = {
        {5541, 22, kBonLivraison},
        {6228, 61, kReception},
        {5541, IDOK, kBonLivraison}, // OK keeps the kind proposed: the last one chosen
        {5541, IDCANCEL, 0},
    };
    CClient customers;
    // The initializer fills the rest of the array with zeros, and sizeof passes all 11 bytes as
    // the key, not just the five characters.
    const char code[11] = "C0004";
    ASSERT_GE(customers.GetEqual(0, code, sizeof code), 0);
    for (const Case& c : cases) {
        // The customer's raw record is copied in again for each case, since a case may empty it,
        // as the cancelled one must.
        m_app->m_newPieceCustomer.assign(customers.GetBuffer(),
                                         customers.GetBuffer() + customers.GetSizeBuffer());
        tx::ui::ModalScript script;
        script.ExpectMessageBox(c.answer, "Nouvelle pi");
        Command(c.command);
        EXPECT_EQ(script.Verify(), "") << c.command << " " << c.answer;
        if (c.kind == 0) {
            EXPECT_EQ(Doc(), nullptr);
            EXPECT_TRUE(m_app->m_newPieceCustomer.empty()) << "a cancelled choice drops it";
            continue;
        }
        ASSERT_NE(Doc(), nullptr) << c.command << " " << c.answer;
        EXPECT_EQ(Doc()->GetKind(), c.kind);
        // The delivery note takes C0004, while the reception, a purchase document, leaves its
        // party empty although the same customer was handed over.
        EXPECT_EQ(Doc()->Copie().Rec().CodeTiers(), IsVente(c.kind) ? "C0004" : "")
            << "a new sales document is for the customer it was asked for";
        EXPECT_FALSE(Doc()->IsStored());
        EXPECT_EQ(CurrentTab(), 0) << "a new document starts on its header";
        // The window must go before the next row: one left open would give the cancelled case a
        // document where it expects none.
        CloseWindow();
    }
}

TEST_F(EntryKindsTest, AKindTheUserHasNoRightToOpensNothing) {
    UserWithout("118");
    tx::ui::ModalScript script;
    // The two boxes come in this order: the kind is chosen first, and the refusal answers that
    // choice.
    script.ExpectMessageBox(22, "Nouvelle pi");
    script.ExpectMessageBox(IDOK, "pas le droit");
    Command(5541);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_EQ(m_app->m_nSalesKind, kBonLivraison) << "the next choice proposes it again";
}

TEST_F(EntryKindsTest, EachKindHasItsTabsAndTheKeysStepThroughThem) {
    struct Case {
        int kind;
        std::vector<std::string> tabs;
    };
    std::vector<std::string> invoice = kSalesTabs;
    // Inserted before the last caption, the due dates become the sixth of seven tabs. The literal
    // is cut in two because the "a" after \xE9 is a hexadecimal digit and would be read as part of
    // the escape.
    invoice.insert(invoice.end() - 1, " Ech\xE9"
                                      "ances");
    const Case cases[] = {
        {kDevis, kSalesTabs},
        {kFacture, invoice},
        {kCommandeFournisseur, kSalesTabs},
        {kFactureAcompte, {"Ent\xEAte", "Pied", "Champ personnalis\xE9s"}},
    };
    for (const Case& c : cases) {
        // With both questions off, OpenSalesPiece opens the current kind directly; no script
        // stands ready here to answer a kind dialog.
        m_app->m_bAskSalesKind = m_app->m_bAskPurchaseKind = false;
        // The current purchase kind has a setter of its own, yet the same OpenSalesPiece call
        // opens both sides.
        if (IsCoteFournisseur(c.kind))
            m_app->SetCurrentPurchasePieceKind(uint8_t(c.kind));
        else
            m_app->SetCurrentPieceKind(uint8_t(c.kind));
        ASSERT_TRUE(m_app->OpenSalesPiece(nullptr)) << c.kind;
        QApplication::processEvents();
        EXPECT_EQ(Tabs(), c.tabs) << c.kind;
        // Page Up from the first tab goes to the last one, Page Down from there wraps round.
        Key(VK_PRIOR);
        // The last index follows from the kind's own list: 5 for a quote, 6 for an invoice, 2 for
        // a deposit invoice.
        EXPECT_EQ(CurrentTab(), int(c.tabs.size()) - 1) << c.kind;
        Key(VK_NEXT);
        EXPECT_EQ(CurrentTab(), 0) << c.kind;
        Key(VK_NEXT);
        EXPECT_EQ(CurrentTab(), 1) << c.kind;
        // What is stored is the tab's fixed position, not its index in this window. A deposit
        // invoice has no lines tab, so its second tab, the footer, has index 1 but position 2.
        EXPECT_EQ(m_app->m_nCurrentPieceTab, c.kind == kFactureAcompte ? 2 : 1)
            << "the tab shown stores its position";
        Key(VK_ESCAPE);
        EXPECT_EQ(WindowCount(), 0) << "Escape closes an untouched document";
    }
}

TEST_F(EntryKindsTest, TheSideOfTheTabsIsKeptPerKind) {
    const ERegKey quotes(kRegAppUser, "Devis");
    ERegValue(quotes, "Onglets").Set(int32_t(7)); // not a side: the default, at the bottom
    Command(6218);
    ASSERT_NE(Doc(), nullptr);
    EXPECT_TRUE(Doc()->IsOngletsBas());
    Command(20200); // "En haut"
    EXPECT_TRUE(Doc()->IsOngletsHaut());
    CloseWindow();
    // The top side is stored as 0; the default of -1 tells a missing value from it.
    EXPECT_EQ(ERegValue(quotes, "Onglets").Get(int32_t(-1)), 0);
    Command(6218);
    EXPECT_TRUE(Doc()->IsOngletsHaut());
}

TEST_F(EntryKindsTest, ADocumentTheUserMayNotModifyNeverAsksToBeSaved) {
    // An invoice saved by someone who may, opened by someone who may not.
    Command(6212);
    ChooseParty("C0001");
    AddLine("QUINC001", "1");
    {
        // The block ends this script once the save is done, before the one that watches the
        // reopened document.
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDYES, "nregistrer");
        Command(57603);
        ASSERT_EQ(script.Verify(), "");
    }
    // The key is copied while the document is still open, since closing the window ends access to
    // it through Doc().
    const sPieceKey key = Doc()->Stocke().Key();
    CloseWindow();
    UserWithout("123");
    // Nothing is scripted, so Verify returns an empty text only if no question came up.
    tx::ui::ModalScript script;
    ASSERT_TRUE(m_app->OpenSalesPiece(&key));
    QApplication::processEvents();
    // The line is attempted on purpose: the document must still count as unmodified, which is why
    // closing has nothing to ask.
    AddLine("QUINC002", "1");
    EXPECT_FALSE(Doc()->IsModified());
    CloseWindow();
    EXPECT_EQ(script.Verify(), "") << "nothing is asked";
    EXPECT_EQ(WindowCount(), 0);
}

TEST_F(EntryKindsTest, SaveAndNewShowsANewDocumentOfTheSameKindAwaitingItsCustomer) {
    Command(6212);
    ChooseParty("C0002");
    AddLine("QUINC001", "1");
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDYES, "nregistrer");
    Command(5627);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(WindowCount(), 1) << "the same window";
    EXPECT_FALSE(Doc()->IsStored());
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->GetKind(), kFacture);
    EXPECT_TRUE(Doc()->Copie().Rec().CodeTiers().empty());
    EXPECT_EQ(CurrentTab(), 0);
    auto* header = Tab<CEnteteTabView>();
    auto* lines = Tab<CFactureView>();
    EXPECT_TRUE(header->GetDlgItem(EntetePieceView::kCodeTiers)->IsWindowEnabled());
    QApplication::processEvents();
    // This asks for the header's own focus child, which Qt keeps even when the window is not the
    // active one.
    EXPECT_EQ(header->GetWidget()->focusWidget(),
              header->GetDlgItem(EntetePieceView::kCodeTiers)->GetWidget())
        << "the keyboard waits in the customer code";
    EXPECT_FALSE(lines->GetDlgItem(CFactureView::kAjouter)->IsWindowEnabled())
        << "nothing but the customer can be entered first";
    ChooseParty("C0003");
    EXPECT_TRUE(lines->GetDlgItem(CFactureView::kAjouter)->IsWindowEnabled());
}

TEST_F(EntryKindsTest, TheLinesTabTakesTheKeyboardInTheFirstLineWhereAnItemCodeIsTyped) {
    Command(6212);
    ChooseParty("C0002");
    auto* header = Tab<CEnteteTabView>();
    // The focus is first put in the header, so that finding it in the table later proves the tab
    // change moved it.
    header->GetDlgItem(EntetePieceView::kCodeTiers)->SetFocus();
    QApplication::processEvents();
    CFactureTabbedView* tabbed = Window()->GetTabbedView();
    // FindTab turns the fixed position into this window's index, which differs between kinds.
    tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabCorps));
    QApplication::processEvents();
    QWidget* table = Grid().GetWidget();
    ASSERT_EQ(table->window()->focusWidget(), table) << "not the tab's first control";
    // Keys go where the keyboard is, as the user's do: the first one opens the cell's editor.
    for (const char key : std::string("QUINC001"))
        QTest::keyClick(QApplication::focusWidget(), key);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    Grid().SaveCurrent();
    ASSERT_EQ(Grid().GetRowCount(), 1) << "the first line is written";
    const std::vector<uint32_t> columns = Grid().GetColumns();
    // The table cell needs a column index, so it is worked out from where the item code stands
    // among the grid's columns.
    const auto article = std::find(columns.begin(), columns.end(), CFactureMsg::kColArticle);
    ASSERT_NE(article, columns.end());
    EXPECT_EQ(qobject_cast<QTableWidget*>(table)->item(0, int(article - columns.begin()))->text(),
              "QUINC001");
}

TEST_F(EntryKindsTest, TheQuoteStateCommentDialogKeepsItsComments) {
    // One text fills the length limit exactly and the other exceeds it by one character, which the
    // dialog must cut off.
    const std::string full(CAjoutComEtatDevisDlg::kLongueur, 'C');
    const std::string tooLong = full + "D";
    struct Case {
        const char* initial;
        const char* typed; // null: nothing typed
        bool pickInitial;  // the initial comment's entry chosen after typing
        std::string result;
    };
    const Case cases[] = {
        {"", "Relance faite", false, "Relance faite"},
        {"Attente accord", nullptr, false, "Attente accord"},
        {"Attente accord", "Autre chose", true, "Attente accord"},
        {"", tooLong.c_str(), false, full},
    };
    for (const Case& c : cases) {
        CAjoutComEtatDevisDlg dialog;
        dialog.SetCommentaire(c.initial);
        tx::ui::ModalScript script;
        script.ExpectDialog(CAjoutComEtatDevisDlg::kTemplate, [&](CWnd&) {
            if (c.typed != nullptr) {
                QLineEdit* edit = dialog.Edit();
                edit->setText(QString::fromLatin1(c.typed));
                // Qt emits textEdited for the user's typing but not for setText, so the signal is
                // sent by hand.
                emit edit->textEdited(edit->text());
            }
            if (c.pickInitial) {
                auto* box = qobject_cast<QComboBox*>(dialog.GetCombo().GetWidget());
                const int at = box->findText(QString::fromLatin1(c.initial));
                // An ASSERT_ would not compile here: it returns nothing, while this lambda returns
                // the dialog's answer.
                EXPECT_GE(at, 0) << "the initial comment is listed";
                box->setCurrentIndex(at);
                // Likewise, setCurrentIndex does not emit activated, the signal of a user's
                // choice.
                emit box->activated(at);
            }
            return IDOK;
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(std::string(dialog.GetCommentaire().c_str()), c.result);
    }
    // Every confirmed comment is offered the next time, once (in the table's order).
    ChoiceList known;
    CDetailsEtatDevis().FillComboDetails(known, Chaine());
    std::vector<std::string> texts;
    for (const ChoiceList::Item& item : known.Items())
        texts.push_back(item.text.c_str());
    // "Attente accord" was confirmed twice but is listed once; "Autre chose" was replaced before
    // OK, so it is absent; the overlong text is kept in its cut form.
    EXPECT_EQ(texts, (std::vector<std::string>{"Attente accord", full, "Relance faite"}));
}

} // namespace
