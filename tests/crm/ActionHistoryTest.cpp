// The action history through the program's start on the demonstration dossier: "Relation
// Client" of the main menu and of the customers list opens the history of a customer whose
// relations switch is on, and only of such a customer; lines entered in the grid become the
// customer's actions (a call also an agenda event); the kind tabs, the priority, executed and
// e-mail direction filters and the sort narrow and order the list, and the window keeps them.
// Mails of the user's mailbox (a local IMAP server) become incoming e-mail actions through the
// grid's context menu and the import dialog.
#include "core/NativePath.h"
#include "crm/HistoriqueActions.h"
#include "crm/agenda/CalendarEventPropertiesDlg.h"
#include "crm/letters/DlgLettreType.h"
#include "crm/mails/ImportMailsDlg.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/Contacts.h"
#include "lists/grid/EGridPropSheet.h"
#include "lists/grid/EGridSettings.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/os/RegKey.h"
#include "platform/os/ShellOpen.h"
#include "platform/ui/ModalRunner.h"
#include "resources/StringIds.h"
#include "shell/app/InstallPieceWindows.h"
#include "tables/base/EFilters.h"
#include "tables/parties/CCalendar.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CHistAction.h"
#include "tests/support/HistActionFixture.h"
#include "tests/support/ImapSink.h"
#include "tests/support/MailServerSettings.h"
#include "tests/support/ProgramListsTest.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SmtpSink.h"
#include "windows/CardView.h"
#include "windows/filters/FilterListDlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Msg = CCHistoriqueActionsMsg;

constexpr unsigned kCustomersList = 5579, kRelationClient = 20252, kListRelation = 5416;
constexpr const char* kClient = "C0001";

class ActionHistoryTest : public tx::test::ProgramListsTest {
protected:
    void SetUp() override {
        ProgramListsTest::SetUp();
        SetClientHistorise(kClient, 1);
    }
    // The history the customers list opens on `code`; nullptr when none opened.
    CHistoriqueActions* OpenHistory(const char* code = kClient) {
        m_list = OpenList(kCustomersList);
        if (m_list == nullptr)
            return nullptr;
        m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(tx::rec::Client::kTable, code)));
        m_list->SendMessage(WM_COMMAND, kListRelation);
        QApplication::processEvents();
        return dynamic_cast<CHistoriqueActions*>(CardBeside(*m_list));
    }
    static void CloseHistory(CHistoriqueActions* view) {
        view->GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
    // An action of the customer written as the other parts of the program write them.
    // `jours`: the action's date, that many days from today; none without.
    static void AddAction(uint16_t type, const char* objet, uint16_t priorite = 0,
                          uint8_t executee = 0, const char* affaire = "",
                          std::optional<int> jours = std::nullopt) {
        CHistAction actions;
        actions.InitBuffer();
        auto rec = actions.Rec();
        rec.SetCodeClient(kClient);
        actions.SetNextNum();
        if (jours) {
            EDate date;
            date.Today();
            date.AddDays(*jours);
            rec.SetDateAction(date);
        }
        rec.SetTypeAction(type);
        rec.SetObjet(objet);
        rec.SetPriorite(priorite);
        rec.SetExecutee(executee);
        rec.SetCodeAffaire(affaire);
        ASSERT_GE(actions.Insert(), 0);
    }
    static void ChooseTab(CHistoriqueActions& view, uint16_t type) {
        view.SendMessage(tx::windows::kMsgFieldModified, CHistoriqueActions::kOnglets,
                         CHistoriqueActions::TabOfType(type));
    }
    static void Choose(CHistoriqueActions& view, UINT combo, int index) {
        auto* box = static_cast<CComboBox*>(view.GetDlgItem(combo));
        box->SetCurSel(index);
        view.SendMessage(WM_COMMAND, MAKELONG(WORD(combo), WORD(CBN_SELCHANGE)),
                         LPARAM(box->GetSafeHwnd()));
    }
    static void Check(CHistoriqueActions& view, UINT box, int state) {
        auto* button = static_cast<CButton*>(view.GetDlgItem(box));
        button->SetCheck(state);
        view.SendMessage(WM_COMMAND, MAKELONG(WORD(box), WORD(BN_CLICKED)),
                         LPARAM(button->GetSafeHwnd()));
    }
    // The subjects the grid lists, in its order.
    static std::vector<std::string> Subjects(CHistoriqueActions& view) {
        std::vector<std::string> subjects;
        EGrid& grid = view.Grid();
        for (int row = 0; row < grid.GetRowCount(); ++row)
            if (grid.GetRowPosition(row) >= 0)
                subjects.emplace_back(grid.GetCellText(row, Msg::kVarObjet).c_str());
        return subjects;
    }
    static void AddDeal(const char* code) {
        GDataTable deals{int(tx::rec::Affaire::kTable)};
        deals.InitBuffer();
        tx::rec::Affaire(deals.GetBuffer()).SetCodeAffaire(code);
        ASSERT_GE(deals.Insert(), 0);
    }
    static int ActionCount() {
        CHistAction actions;
        int count = 0;
        for (int32_t pos = actions.GetFirst(); pos >= 0; pos = actions.GetNext())
            ++count;
        return count;
    }
};

TEST_F(ActionHistoryTest, OpensOnlyOnACustomerWithRelations) {
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(std::string(view->GetTitle().c_str()).find("Relation Client : C0001 - "),
              std::string::npos)
        << view->GetTitle().c_str();
    // Its columns are headed in French, not by the fields' names.
    std::vector<std::string> headings;
    for (const uint32_t column : view->Grid().GetColumns())
        headings.emplace_back(view->Grid().GetColTitle(column).c_str());
    EXPECT_EQ(headings, (std::vector<std::string>{"Type", "Date", "Heure",
                                                  "Dur\xE9"
                                                  "e",
                                                  "Affaire", "Objet", "Priorit\xE9",
                                                  "Ex\xE9"
                                                  "cut\xE9"
                                                  "e"}));
    CloseHistory(view);
    // A customer whose relations are off is told where to turn them on; the command is not
    // greyed for him.
    SetClientHistorise(kClient, 0);
    {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, "n'est pas activ\xE9"
                                      "e pour ce client");
        EXPECT_EQ(OpenHistory(), nullptr);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_TRUE(Enabled(*m_list, kListRelation));
    }
    // The main menu's command opens the customers list for the user to choose; Enter on the
    // second customer, in relations, opens his history.
    Run(kRelationClient);
    QApplication::processEvents();
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    auto* list = child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetPartyChoice(), PartyChoice::Relation);
    ASSERT_GT(list->Grid().GetGridData()->GetRowsLoaded(), 1);
    const int32_t second = list->Grid().GetGridData()->GetPosition(1);
    CClient clients;
    ASSERT_GE(clients.RePos(second, true), 0);
    clients.Rec().SetHistoriserPieces(1);
    ASSERT_GE(clients.Update(second), 0);
    const std::string code(clients.Rec().sCliCode().substr(0, clients.Rec().sCliCode().find('\0')));
    list->Grid().GotoRow(1);
    list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    QApplication::processEvents();
    auto* history = dynamic_cast<CHistoriqueActions*>(CardBeside(*list));
    ASSERT_NE(history, nullptr);
    EXPECT_NE(std::string(history->GetTitle().c_str()).find("Relation Client : " + code + " - "),
              std::string::npos)
        << history->GetTitle().c_str();
}

// Lines typed in the grid: a call on the calls tab becomes the customer's action of that kind,
// with its agenda event; an empty new line is dropped; a deletion of two lines asks once.
TEST_F(ActionHistoryTest, LinesEnteredBecomeTheCustomersActions) {
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    const int before = ActionCount();
    CCalendarEvents events;
    int eventsBefore = 0;
    for (int32_t pos = events.GetFirst(); pos >= 0; pos = events.GetNext())
        ++eventsBefore;

    ChooseTab(*view, 1);
    EGrid& grid = view->Grid();
    ASSERT_TRUE(grid.SetCellText(Msg::kVarObjet, "Rappeler demain"));
    ASSERT_TRUE(grid.SaveCurrent());
    ASSERT_EQ(ActionCount(), before + 1);
    CHistAction actions;
    ASSERT_GE(actions.GetLast(), 0);
    const auto written = actions.Rec();
    EXPECT_EQ(std::string(written.CodeClient()).substr(0, 5), "C0001");
    EXPECT_EQ(written.TypeAction(), 1);
    EXPECT_GE(written.NumAction(), 2);
    EXPECT_TRUE(written.DateAction().IsValid());
    int eventsAfter = 0;
    for (int32_t pos = events.GetFirst(); pos >= 0; pos = events.GetNext())
        ++eventsAfter;
    EXPECT_EQ(eventsAfter, eventsBefore + 1);

    // On "Tous" a kind is chosen by its label; an unknown label is refused.
    ChooseTab(*view, 0);
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kInserer);
    EXPECT_FALSE(grid.SetCellText(Msg::kVarLibelleType, "Inconnu"));
    EXPECT_TRUE(grid.SetCellText(Msg::kVarLibelleType, "notes"));
    EXPECT_TRUE(grid.SetCellText(Msg::kVarObjet, "Note"));
    ASSERT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(ActionCount(), before + 2);
    EXPECT_EQ(Subjects(*view), (std::vector<std::string>{"Rappeler demain", "Note"}));

    // A new line with nothing but its date is not written.
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kInserer);
    EXPECT_TRUE(grid.SetCellText(Msg::kVarDate, "01/01/2026"));
    EXPECT_FALSE(grid.SaveCurrent());
    EXPECT_FALSE(grid.IsLineModified());
    EXPECT_EQ(ActionCount(), before + 2);
    grid.OnCancel();

    grid.SetSelectedRows({0, 1});
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDYES, "Confirmez-vous la suppression ?");
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kSupprimer);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(ActionCount(), before);
    eventsAfter = 0;
    for (int32_t pos = events.GetFirst(); pos >= 0; pos = events.GetNext())
        ++eventsAfter;
    EXPECT_EQ(eventsAfter, eventsBefore);
}

// The tabs and filters over one set of actions, and the settings the window keeps.
TEST_F(ActionHistoryTest, TabsFiltersAndSortNarrowTheList) {
    AddAction(3, "note haute", 1, 1, "AFF1");
    AddAction(4, "mail envoye", 2, 0);
    AddAction(5, "mail recu", 3, 1);
    AddAction(6, "courrier", 0, 0, "AFF1");
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    using V = std::vector<std::string>;
    EXPECT_EQ(Subjects(*view), (V{"note haute", "mail envoye", "mail recu", "courrier"}));

    struct Case {
        uint16_t tab;
        int priority; // index in the combo: 0 none, 1 low (3), 2 normal (2), 3 high (1)
        int executed;
        int direction;
        V expected;
    };
    const Case cases[] = {
        {4, 0, 0, 0, {"mail envoye", "mail recu"}},
        {4, 0, 0, 1, {"mail recu"}},
        {4, 0, 0, 2, {"mail envoye"}},
        {0, 0, 0, 1, {"mail recu"}},
        {3, 0, 0, 1, {"note haute"}}, // the direction does not apply off the e-mail tabs
        {0, 1, 0, 0, {"mail recu"}},
        {0, 3, 0, 0, {"note haute"}},
        {0, 0, 1, 0, {"note haute", "mail recu"}},
        {0, 0, 2, 0, {"mail envoye", "courrier"}},
        {6, 0, 0, 0, {"courrier"}},
    };
    for (const Case& c : cases) {
        ChooseTab(*view, c.tab);
        Choose(*view, CHistoriqueActions::kPriorite, c.priority);
        Check(*view, CHistoriqueActions::kExecutees, c.executed);
        Check(*view, CHistoriqueActions::kEmailEntrant, c.direction);
        EXPECT_EQ(Subjects(*view), c.expected)
            << "tab " << c.tab << " priority " << c.priority << " executed " << c.executed
            << " direction " << c.direction;
    }

    // Kind order, descending, on the e-mail tab: received before sent.
    ChooseTab(*view, 4);
    Check(*view, CHistoriqueActions::kEmailEntrant, 0);
    Choose(*view, CHistoriqueActions::kTri, 2);
    view->SendMessage(WM_COMMAND, MAKELONG(WORD(CHistoriqueActions::kCroissant), WORD(BN_CLICKED)),
                      0);
    EXPECT_EQ(Subjects(*view), (V{"mail recu", "mail envoye"}));
    // A deal narrows the list to its actions; an unknown deal changes nothing.
    ChooseTab(*view, 0);
    Choose(*view, CHistoriqueActions::kTri, 0);
    AddDeal("AFF1");
    for (const char* deal : {"AFF1", "ZZZ"}) {
        view->SetDlgItemText(CHistoriqueActions::kAffaire, deal);
        EXPECT_EQ(Subjects(*view), (V{"courrier", "note haute"})) << deal;
    }
    // "Affaire :" opens the card of the deal filtered on.
    view->SendMessage(WM_COMMAND,
                      MAKELONG(WORD(CHistoriqueActions::kFicheAffaire), WORD(BN_CLICKED)), 0);
    QApplication::processEvents();
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    auto* card = child ? dynamic_cast<CFichiersView*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetTable()->GetTableNumber(), tx::rec::Affaire::kTable);
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    Check(*view, CHistoriqueActions::kExecutees, 2);
    Choose(*view, CHistoriqueActions::kTri, 2);
    CloseHistory(view);

    // The window reopens on the tab, sort and filters it was closed with.
    view = OpenHistory();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Filtre().type, 0);
    EXPECT_EQ(view->Filtre().tri, 6);
    EXPECT_EQ(view->Filtre().executee, 2);
    CloseHistory(view);
    // A stored tab that is no tab reopens on "Tous".
    ERegKey key;
    key.SetKey(kRegAppUser, "Relation Client");
    ERegValue(key, "Filtre").Set(int32_t(9));
    view = OpenHistory();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Filtre().type, 0);
}

// The period narrows the list in date order, and in deal order once a deal is chosen; in kind
// order, in deal order without a deal and with "Toutes" every action is listed.
TEST_F(ActionHistoryTest, APeriodNarrowsTheDateOrderAndTheDealsActions) {
    tx::test::DeleteAllRecords<CHistAction>();
    AddDeal("AFF1");
    AddAction(3, "note ancienne", 0, 0, "AFF1", -40);
    AddAction(3, "note hier", 0, 0, "", -1);
    AddAction(6, "courrier du jour", 0, 0, "AFF1", 0);
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    using V = std::vector<std::string>;
    const V all{"note ancienne", "note hier", "courrier du jour"};
    EXPECT_EQ(Subjects(*view), all) << "the whole history at opening";
    struct Case {
        int sort; // index in the sort combo: 0 date, 1 deal, 2 kind
        const char* deal;
        const char* period;
        V expected;
    };
    const Case cases[] = {
        {0, "", "Aujourd'hui", {"courrier du jour"}},
        {0, "", "Hier", {"note hier"}},
        {0, "", "Toutes", all},
        {2, "", "Aujourd'hui", all},
        {1, "", "Hier", {"note hier", "note ancienne", "courrier du jour"}},
        {1, "AFF1", "Aujourd'hui", {"courrier du jour"}},
        {1, "AFF1", "Toutes", {"note ancienne", "courrier du jour"}},
    };
    for (const Case& c : cases) {
        view->SetDlgItemText(CHistoriqueActions::kAffaire, c.deal);
        Choose(*view, CHistoriqueActions::kTri, c.sort);
        // As the user picks it in the list.
        auto* period =
            qobject_cast<QComboBox*>(view->GetDlgItem(CHistoriqueActions::kPeriode)->GetWidget());
        ASSERT_NE(period, nullptr);
        const int index = period->findText(QString::fromLatin1(c.period));
        ASSERT_GE(index, 0) << c.period;
        period->setCurrentIndex(index);
        emit period->activated(index);
        tx::test::Pump();
        EXPECT_EQ(Subjects(*view), c.expected)
            << "sort " << c.sort << " deal " << c.deal << " period " << c.period;
    }
}

// The grid's drop-downs: the kinds the tab allows, the subjects of the line's kind (a subject
// written is offered again for its kind only) and the priorities by their labels; an unknown
// deal is refused.
TEST_F(ActionHistoryTest, TheGridOffersKindsSubjectsAndPrioritiesAndRefusesAnUnknownDeal) {
    AddDeal("AFF2");
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    EGrid& grid = view->Grid();
    auto texts = [&](uint32_t column) {
        ChoiceList list;
        std::vector<std::string> shown;
        if (grid.GetDropDownList(column, list))
            for (const ChoiceList::Item& item : list.Items())
                shown.emplace_back(item.text.c_str());
        return shown;
    };
    using V = std::vector<std::string>;
    ChooseTab(*view, 4);
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kInserer);
    EXPECT_EQ(texts(Msg::kVarLibelleType), (V{"E-mail sortant", "E-mail entrant"}));
    grid.OnCancel();
    ChooseTab(*view, 0);
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kInserer);
    EXPECT_EQ(texts(Msg::kVarLibelleType),
              (V{"Appel t\xe9l\xe9phonique", "Notes", "T\xe2\x63hes/Rendez-vous", "E-mail sortant",
                 "E-mail entrant", "Courrier"}));
    EXPECT_EQ(texts(Msg::kVarPriorite), (V{"Aucune", "Faible", "Normale", "Haute"}));
    ASSERT_TRUE(grid.SetCellText(Msg::kVarLibelleType, "Courrier"));
    ASSERT_TRUE(grid.SetCellText(Msg::kVarObjet, "Relance impay\xe9"));
    ASSERT_TRUE(grid.SetCellText(Msg::kVarPriorite, "Haute"));
    EXPECT_FALSE(grid.SetCellText(Msg::kVarAffaire, "ZZZ"));
    EXPECT_TRUE(grid.SetCellText(Msg::kVarAffaire, "AFF2"));
    ASSERT_TRUE(grid.SaveCurrent());
    CHistAction actions;
    ASSERT_GE(actions.GetLast(), 0);
    EXPECT_EQ(actions.Rec().Priorite(), 1);
    EXPECT_EQ(actions.Rec().CodeAffaire(), "AFF2");

    auto offered = [&](const char* kind) {
        view->SendMessage(WM_COMMAND, CHistoriqueActions::kInserer);
        EXPECT_TRUE(grid.SetCellText(Msg::kVarLibelleType, kind));
        const V subjects = texts(Msg::kVarObjet);
        grid.OnCancel();
        return std::find(subjects.begin(), subjects.end(), "Relance impay\xe9") != subjects.end();
    };
    EXPECT_TRUE(offered("Courrier"));
    EXPECT_FALSE(offered("Notes"));
}

// A saved filter of the actions narrows the list; "Aucun" lists them all again; the filter
// list keeps the choice. The attached file of an action, kept in the program's form of its path
// in a folder with accents, opens only when it exists.
TEST_F(ActionHistoryTest, ASavedFilterNarrowsTheListAndAnAttachedFileOpens) {
    tx::test::DeleteAllRecords<CHistAction>();
    const fs::path folder =
        fs::path(::testing::TempDir()) / "B\xC3\xA9r\xC3\xA9nice M\xC3\xBCller's";
    fs::create_directories(folder);
    const fs::path file = folder / "devis-joint.txt";
    std::ofstream(file) << "devis";
    AddAction(3, "mail devis");
    AddAction(3, "note");
    {
        CHistAction actions;
        ASSERT_GE(actions.GetFirst(), 0);
        actions.Rec().SetFichier(tx::core::NativeToProgramPath(file.string()).c_str());
        ASSERT_GE(actions.Update(), 0);
    }
    {
        EFilters table;
        CFilterTableStorage storage(&table);
        CHistAction actions;
        CCondition condition(actions.GetRubric());
        SConditionClause clause;
        clause.variable = Msg::kVarObjet;
        clause.op = EConditionOp::StartsWith;
        clause.value = "mail";
        condition.Add(clause);
        ASSERT_GT(storage.SaveFilter(CFilterTableStorage::TableName(*actions.GetRubric()).c_str(),
                                     0, "Mails", condition),
                  0);
    }
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    using V = std::vector<std::string>;
    ASSERT_TRUE(tx::test::Choose(*view, CHistoriqueActions::kFiltres, "Mails"));
    EXPECT_EQ(Subjects(*view), V{"mail devis"});
    tx::ui::ModalScript script;
    script.ExpectDialog(CFilterListDlgBase::kTemplate, [](CWnd&) { return IDOK; });
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kNouveauFiltre);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(view->GetDlgItemText(CHistoriqueActions::kFiltres), "Mails");
    EXPECT_EQ(Subjects(*view), V{"mail devis"});

    // The line's file, handed to the desktop's opener; none for a line without a file.
    const fs::path opener = fs::path(::testing::TempDir()) / "opener.sh";
    const fs::path opened = fs::path(::testing::TempDir()) / "opened";
    fs::remove(opened);
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << opened.string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    const char* previous = tx::os::SetOpenerProgram(opener.c_str());
    ASSERT_TRUE(view->Grid().SetFocusLine(0));
    EXPECT_TRUE(Enabled(*view, CHistoriqueActions::kOuvrirPieceJointe));
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kOuvrirPieceJointe);
    std::string args;
    for (int i = 0; i < 100 && args.empty(); ++i) {
        tx::test::Pump(50);
        std::getline(std::ifstream(opened), args);
    }
    tx::os::SetOpenerProgram(previous);
    EXPECT_EQ(args, file.string());
    ASSERT_TRUE(tx::test::Choose(*view, CHistoriqueActions::kFiltres, "Aucun"));
    EXPECT_EQ(Subjects(*view), (V{"mail devis", "note"}));
    ASSERT_TRUE(view->Grid().SetFocusLine(1));
    EXPECT_FALSE(Enabled(*view, CHistoriqueActions::kOuvrirPieceJointe));
    fs::remove(file);
    ASSERT_TRUE(view->Grid().SetFocusLine(0));
    EXPECT_FALSE(Enabled(*view, CHistoriqueActions::kOuvrirPieceJointe))
        << "a file gone is not offered";
}

// An e-mail to send entered on the "E-mail" tab goes to its contact when written and is then
// done; the commands send the line's e-mail again. Without a server it stays to send, and the
// user is told why.
TEST_F(ActionHistoryTest, AnEmailToSendGoesWhenWrittenAndIsThenDone) {
    tx::test::DeleteAllRecords<CHistAction>();
    ASSERT_GE(tx::test::AddMailContact(kClient), 0);
    const fs::path folder = fs::path(::testing::TempDir()) / "history-mails";
    fs::remove_all(folder);
    fs::create_directories(folder);
    tx::test::SmtpSink sink(folder / "maildir");
    ASSERT_TRUE(sink.Running());
    tx::test::UseMailServer(sink.Port());
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    ChooseTab(*view, 4);
    EGrid& grid = view->Grid();
    auto enter = [&](const char* subject) {
        EXPECT_TRUE(grid.SetCellText(Msg::kVarObjet, subject));
        EXPECT_TRUE(grid.SetCellText(Msg::kVarContactNom, "Paul Martin"));
        EXPECT_TRUE(grid.SetCellText(Msg::kVarContactEmail, "paul@martin.test"));
        return grid.SaveCurrent();
    };
    ASSERT_TRUE(enter("Votre devis"));
    std::vector<std::string> received = sink.Messages();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_NE(received[0].find("Subject: Votre devis"), std::string::npos);
    EXPECT_NE(received[0].find("paul@martin.test"), std::string::npos);
    CHistAction actions;
    ASSERT_GE(actions.GetLast(), 0);
    EXPECT_EQ(actions.Rec().TypeAction(), 4);
    EXPECT_EQ(actions.Rec().Executee(), 1);

    ASSERT_TRUE(grid.SetFocusLine(0));
    EXPECT_TRUE(Enabled(*view, CHistoriqueActions::kEnvoyerEmailSortant));
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kEnvoyerEmail);
    EXPECT_EQ(sink.Messages().size(), 2u);

    tx::test::UseMailServer(tx::test::SmtpSink::FreePort());
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kInserer);
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "L'e-mail n'a pas pu \xeatre remis au serveur");
    ASSERT_TRUE(enter("Relance"));
    EXPECT_EQ(script.Verify(), "");
    ASSERT_GE(actions.GetLast(), 0);
    EXPECT_EQ(actions.Rec().Executee(), 0) << "not sent: still to send";
    EXPECT_EQ(sink.Messages().size(), 2u);
}

// Each kind tab keeps its own columns, chosen in the grid's display properties, which offer the
// kind only where several kinds are listed and the document only where sales are.
TEST_F(ActionHistoryTest, EachTabKeepsTheColumnsChosenInItsProperties) {
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    EGrid& grid = view->Grid();
    const auto properties = [&](bool kindOffered, bool documentOffered, uint32_t removed) {
        tx::ui::ModalScript script;
        script.ExpectDialog(UINT(4740), [&](CWnd& wnd) {
            CGridPropData& page = *static_cast<EGridPropSheet&>(wnd).GetFieldsPage();
            EXPECT_EQ(page.FindField(Msg::kVarLibelleType, {}) != nullptr, kindOffered);
            EXPECT_EQ(page.FindField(Msg::kVarTitrePiece, {}) != nullptr, documentOffered);
            if (removed == 0)
                return IDCANCEL;
            page.SelectTreeItem(page.FindField(removed, {}));
            page.OnRemove();
            return IDOK;
        });
        view->SendMessage(WM_COMMAND, CHistoriqueActions::kProprietes);
        EXPECT_EQ(script.Verify(), "");
    };
    properties(true, true, 0);
    ChooseTab(*view, 7);
    properties(false, true, 0);
    ChooseTab(*view, 1);
    properties(false, false, Msg::kVarObjet);
    EXPECT_FALSE(grid.HasCol(Msg::kVarObjet));
    ChooseTab(*view, 0);
    EXPECT_TRUE(grid.HasCol(Msg::kVarObjet)) << "the other tabs keep theirs";
    ChooseTab(*view, 1);
    EXPECT_FALSE(grid.HasCol(Msg::kVarObjet));
    EXPECT_TRUE(grid.HasCol(Msg::kVarContactNom));
    CloseHistory(view);
    EXPECT_GT(
        EGridSettings("v19/Grilles/Actions/Clients/Appel t\xe9l\xe9phonique").GetColumnCount(), 0);

    view = OpenHistory();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Filtre().type, 1);
    EXPECT_FALSE(view->Grid().HasCol(Msg::kVarObjet)) << "kept for the next opening";
    // The priority column still shows and takes its labels.
    AddAction(1, "appel", 1);
    view->Refresh();
    ASSERT_GE(view->Grid().GetRowCount(), 1);
    EXPECT_STREQ(view->Grid().GetCellText(0, Msg::kVarPriorite).c_str(), "Haute");
}

// A double click on the heading of the date, deal or kind column sorts on it, or turns the
// order round; the sorted heading shows the direction, the sort combo the order.
TEST_F(ActionHistoryTest, AHeadingDoubleClickedSortsOnItsColumn) {
    AddDeal("AFF1");
    AddDeal("AFF2");
    AddAction(3, "ancienne", 0, 0, "AFF2", -5);
    AddAction(6, "recente", 0, 0, "AFF1", 0);
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    EGrid& grid = view->Grid();
    auto* table = qobject_cast<QTableWidget*>(grid.GetWidget());
    ASSERT_NE(table, nullptr);
    const auto doubleClick = [&](uint32_t column) {
        const std::vector<uint32_t> columns = grid.GetColumns();
        const auto at = std::find(columns.begin(), columns.end(), column);
        ASSERT_NE(at, columns.end());
        emit table->horizontalHeader()->sectionDoubleClicked(int(at - columns.begin()));
    };
    using V = std::vector<std::string>;
    constexpr int kUp = CHistoriqueActions::kMarqueCroissant,
                  kDown = CHistoriqueActions::kMarqueDecroissant;
    struct Case {
        uint32_t column;
        uint8_t sort;
        int dateMark, dealMark, kindMark;
        V expected;
    };
    const Case cases[] = {
        {Msg::kVarDate, 0, kDown, 0, 0, {"recente", "ancienne"}},
        {Msg::kVarDate, 0, kUp, 0, 0, {"ancienne", "recente"}},
        {Msg::kVarAffaire, 1, 0, kUp, 0, {"recente", "ancienne"}},
        {Msg::kVarAffaire, 1, 0, kDown, 0, {"ancienne", "recente"}},
        {Msg::kVarLibelleType, 6, 0, 0, kDown, {"recente", "ancienne"}},
        {Msg::kVarObjet, 6, 0, 0, kDown, {"recente", "ancienne"}}, // sorts nothing
    };
    EXPECT_EQ(grid.GetColHeadingImage(Msg::kVarDate), kUp);
    for (const Case& c : cases) {
        doubleClick(c.column);
        EXPECT_EQ(view->Filtre().tri, c.sort) << c.column;
        EXPECT_EQ(grid.GetColHeadingImage(Msg::kVarDate), c.dateMark) << c.column;
        EXPECT_EQ(grid.GetColHeadingImage(Msg::kVarAffaire), c.dealMark) << c.column;
        EXPECT_EQ(grid.GetColHeadingImage(Msg::kVarLibelleType), c.kindMark) << c.column;
        EXPECT_EQ(Subjects(*view), c.expected) << c.column;
        const auto* sorts = static_cast<CComboBox*>(view->GetDlgItem(CHistoriqueActions::kTri));
        EXPECT_EQ(uint8_t(sorts->GetItemData(sorts->GetCurSel())), c.sort) << c.column;
    }
}

// The duration is chosen among the offered ones or typed in minutes, and shown in days, hours
// and minutes; an action's own duration joins those offered.
TEST_F(ActionHistoryTest, TheDurationIsChosenOrTypedInMinutes) {
    AddAction(3, "longue");
    {
        CHistAction actions;
        ASSERT_GE(actions.GetLast(), 0);
        actions.Rec().SetDuree(1500);
        ASSERT_GE(actions.Update(), 0);
    }
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    EGrid& grid = view->Grid();
    EXPECT_STREQ(grid.GetCellText(0, Msg::kVarDureeTexte).c_str(), "1 Jour 1 Heure");
    ChoiceList offered;
    ASSERT_TRUE(grid.GetDropDownList(Msg::kVarDureeTexte, offered));
    std::vector<std::pair<std::string, int32_t>> items;
    for (const ChoiceList::Item& item : offered.Items())
        items.emplace_back(item.text.c_str(), int32_t(item.data));
    EXPECT_EQ(items, (std::vector<std::pair<std::string, int32_t>>{{"", 0},
                                                                   {"5 Minutes", 5},
                                                                   {"10 Minutes", 10},
                                                                   {"15 Minutes", 15},
                                                                   {"30 Minutes", 30},
                                                                   {"45 Minutes", 45},
                                                                   {"1 Heure", 60},
                                                                   {"2 Heures", 120},
                                                                   {"1 Jour 1 Heure", 1500}}));

    struct Case {
        const char* typed;
        bool accepted;
        int32_t minutes;
        const char* shown;
    };
    const Case cases[] = {
        {"1 Heure", true, 60, "1 Heure"},  {"90", true, 90, "1 Heure 30 Minutes"},
        {" 2880 ", true, 2880, "2 Jours"}, {"", true, 0, ""},
        {"deux heures", false, 0, ""},     {"-5", false, 0, ""},
    };
    for (const Case& c : cases) {
        view->SendMessage(WM_COMMAND, CHistoriqueActions::kInserer);
        ASSERT_TRUE(grid.SetCellText(Msg::kVarObjet, c.typed));
        EXPECT_EQ(grid.SetCellText(Msg::kVarDureeTexte, c.typed), c.accepted) << c.typed;
        EXPECT_EQ(view->Actions().Rec().Duree(), c.minutes) << c.typed;
        EXPECT_STREQ(grid.GetCellText(grid.GetFocusRow(), Msg::kVarDureeTexte).c_str(), c.shown)
            << c.typed;
        grid.OnCancel();
    }
}

// Coming back to the window lists the actions others wrote meanwhile.
TEST_F(ActionHistoryTest, ComingBackToTheWindowListsTheActionsAgain) {
    AddAction(3, "avant");
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    auto* history = dynamic_cast<CMDIChildWnd*>(view->GetParentFrame());
    auto* list = dynamic_cast<CMDIChildWnd*>(m_list->GetParentFrame());
    ASSERT_TRUE(history != nullptr && list != nullptr && history != list);
    list->MDIActivate();
    QApplication::processEvents();
    AddAction(3, "pendant");
    EXPECT_EQ(Subjects(*view), (std::vector<std::string>{"avant"}));
    history->MDIActivate();
    QApplication::processEvents();
    EXPECT_EQ(Subjects(*view), (std::vector<std::string>{"avant", "pendant"}));
}

// Each line is as high as its action keeps it, 21 when it keeps none; a line the user resizes
// keeps its height, and the empty row's height is the next new line's.
TEST_F(ActionHistoryTest, LinesKeepTheHeightsTheUserGivesThem) {
    AddAction(3, "basse", 0, 0, "", -1);
    AddAction(3, "haute", 0, 0, "", 0);
    {
        CHistAction actions;
        ASSERT_GE(actions.GetLast(), 0);
        actions.Rec().SetHauteurLigne(40);
        ASSERT_GE(actions.Update(), 0);
    }
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    EGrid& grid = view->Grid();
    ASSERT_EQ(Subjects(*view), (std::vector<std::string>{"basse", "haute"}));
    EXPECT_EQ(grid.GetRowHeight(0), 21);
    EXPECT_EQ(grid.GetRowHeight(1), 40);
    const auto heightOf = [](const char* subject) {
        CHistAction actions;
        for (int32_t pos = actions.GetFirst(); pos >= 0; pos = actions.GetNext())
            if (actions.Rec().Objet() == subject)
                return actions.Rec().HauteurLigne();
        return -1;
    };
    QHeaderView* selectors = qobject_cast<QTableWidget*>(grid.GetWidget())->verticalHeader();
    ASSERT_TRUE(grid.SetFocusLine(1));
    selectors->resizeSection(0, 33);
    EXPECT_EQ(heightOf("basse"), 33) << "another line is saved at once";
    selectors->resizeSection(1, 50);
    EXPECT_TRUE(grid.IsLineModified()) << "the line being edited is written with its height";
    ASSERT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(heightOf("haute"), 50);

    selectors->resizeSection(grid.GetRowCount(), 30);
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kInserer);
    ASSERT_TRUE(grid.SetCellText(Msg::kVarObjet, "nouvelle"));
    ASSERT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(heightOf("nouvelle"), 30);
    EXPECT_EQ(grid.GetRowHeight(grid.GetRowCount()), 21) << "then back to the default";
    view->Refresh();
    EXPECT_EQ(grid.GetRowHeight(0), 33);

    // The heading's lower edge dragged 15 points down: new lines take the heading's height.
    QHeaderView* heading = qobject_cast<QTableWidget*>(grid.GetWidget())->horizontalHeader();
    const int from = heading->height() - 1;
    const auto mouse = [heading](QEvent::Type type, int y, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(10, y), QPointF(10, y), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(heading->viewport(), &event);
    };
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(QEvent::MouseMove, from + 15, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, from + 15, Qt::NoButton);
    const int headingHeight = heading->height();
    EXPECT_EQ(headingHeight, from + 1 + 15);
    EXPECT_EQ(grid.GetRowHeight(grid.GetRowCount()), headingHeight);
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kInserer);
    ASSERT_TRUE(grid.SetCellText(Msg::kVarObjet, "sous le titre"));
    ASSERT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(heightOf("sous le titre"), headingHeight);
}

// The contact of a line is one of the customer's contacts, typed by name or picked in their
// list; it brings the contact's whole block (its e-mail address with it). The deal of a line and
// the deal filter are picked in the deals' list the same way.
TEST_F(ActionHistoryTest, TheContactAndTheDealsArePickedInTheirLists) {
    const int32_t contact = tx::test::AddMailContact(kClient);
    ASSERT_GE(contact, 0);
    ASSERT_GE(tx::test::AddMailContact("C0002"), 0);
    AddDeal("AFF3");
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    ChooseTab(*view, 1);
    EGrid& grid = view->Grid();
    ASSERT_TRUE(grid.HasLookup(Msg::kVarContactNom));
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kInserer);
    EXPECT_FALSE(grid.SetCellText(Msg::kVarContactNom, "Jean Inconnu"));
    EXPECT_TRUE(grid.SetCellText(Msg::kVarContactNom, "Paul Martin"));
    EXPECT_EQ(view->Actions().Rec().ContactEmail(), "paul@martin.test");
    EXPECT_TRUE(grid.SetCellText(Msg::kVarContactNom, ""));
    EXPECT_EQ(view->Actions().Rec().ContactEmail(), "");

    // `position` of `table` picked in the list `open` opens.
    const auto pick = [&](const std::function<void()>& open, uint32_t table, int32_t position) {
        open();
        QApplication::processEvents();
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        auto* list = child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetTable()->GetTableNumber(), table);
        const long row = RowOf(*list, position);
        ASSERT_GE(row, 0);
        list->Grid().GotoRow(row);
        list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
        QApplication::processEvents();
    };
    const auto cell = [&](uint32_t column) {
        return [&grid, column] { EXPECT_TRUE(grid.OpenList(column, "")); };
    };
    pick(cell(Msg::kVarContactNom), tx::rec::Contacts::kTable, contact);
    EXPECT_EQ(view->Actions().Rec().ContactNom(), "Paul Martin");
    EXPECT_EQ(view->Actions().Rec().ContactEmail(), "paul@martin.test");
    const int32_t deal = PositionOf(tx::rec::Affaire::kTable, "AFF3", 7);
    pick(cell(Msg::kVarAffaire), tx::rec::Affaire::kTable, deal);
    EXPECT_EQ(view->Actions().Rec().CodeAffaire(), "AFF3");
    ASSERT_TRUE(grid.SaveCurrent());
    CHistAction actions;
    ASSERT_GE(actions.GetLast(), 0);
    EXPECT_EQ(actions.Rec().ContactNom(), "Paul Martin");
    EXPECT_EQ(actions.Rec().CodeAffaire(), "AFF3");

    // The deal filter is picked in the deals' list too.
    auto* filter = dynamic_cast<GEditCombo*>(view->GetDlgItem(CHistoriqueActions::kAffaire));
    ASSERT_NE(filter, nullptr);
    pick([filter] { filter->OpenListe(-1); }, tx::rec::Affaire::kTable, deal);
    EXPECT_STREQ(view->Filtre().affaire.c_str(), "AFF3");
}

// With the document windows' host of the program, as its start installs it.
class HistoryLettersTest : public ActionHistoryTest {
protected:
    void BeforeStart() override {
        ActionHistoryTest::BeforeStart();
        tx::shell::InstallPieceWindows(*m_app);
    }
    // The host points at this program; the next test's program must not find it.
    void TearDown() override {
        ActionHistoryTest::TearDown();
        tx::shell::UninstallProgramPieceWindows();
    }
};

// The user of a line is chosen by name among the program's users; a name of no user leaves the
// line without one.
TEST_F(HistoryLettersTest, TheUserIsChosenByName) {
    LoggedUser claire("Claire");
    AddAction(3, "note");
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    EGrid& grid = view->Grid();
    ASSERT_TRUE(grid.AddCol(Msg::kVarNomUtilisateur));
    ChoiceList users;
    ASSERT_TRUE(grid.GetDropDownList(Msg::kVarNomUtilisateur, users));
    EXPECT_GE(users.FindStringExact("Claire"), 0);
    ASSERT_TRUE(grid.SetFocusLine(0));
    EXPECT_TRUE(grid.SetCellText(Msg::kVarNomUtilisateur, "Personne"));
    EXPECT_EQ(view->Actions().Rec().CodeUtilisateur(), "");
    EXPECT_TRUE(grid.SetCellText(Msg::kVarNomUtilisateur, "Claire"));
    ASSERT_TRUE(grid.SaveCurrent());
    CHistAction actions;
    ASSERT_GE(actions.GetLast(), 0);
    EXPECT_EQ(actions.Rec().CodeUtilisateur(), "Claire");
    view->Refresh();
    EXPECT_STREQ(grid.GetCellText(0, Msg::kVarNomUtilisateur).c_str(), "Claire");
}

// "Créer ou éditer une lettre type" opens the letters of the customer, on the tabs of all kinds
// and of letters only.
TEST_F(HistoryLettersTest, TheLetterCommandOpensTheCustomersLetters) {
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    ChooseTab(*view, 3);
    EXPECT_FALSE(Enabled(*view, CHistoriqueActions::kLettre));
    ChooseTab(*view, 6);
    ASSERT_TRUE(Enabled(*view, CHistoriqueActions::kLettre));
    tx::ui::ModalScript script;
    script.ExpectDialog(CDlgLettreType::kTemplate, IDCANCEL);
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kLettre);
    EXPECT_EQ(script.Verify(), "");
}

// "Programmer un appel" on the new line: a call of the customer in the agenda, recorded back
// as the customer's call; on that line, "Programmer une tâche ou un rendez-vous" opens its event.
TEST_F(ActionHistoryTest, SchedulesACallOfTheCustomerAndOpensItsEvent) {
    tx::test::DeleteAllRecords<CHistAction>();
    tx::test::DeleteAllRecords<CCalendarEvents>();
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    using Dlg = tx::crm::CCalendarEventPropertiesDlg;
    {
        tx::ui::ModalScript script;
        script.ExpectDialog(Dlg::kTemplate, [](CWnd& dialog) {
            EXPECT_EQ(dialog.GetDlgItemText(Dlg::kCode), kClient);
            dialog.GetDlgItem(Dlg::kSubject)->SetWindowText("Relance devis");
            return IDOK;
        });
        view->SendMessage(WM_COMMAND, CHistoriqueActions::kProgrammerAppel);
        EXPECT_EQ(script.Verify(), "");
    }
    CCalendarEvents events;
    ASSERT_GE(events.GetFirst(), 0);
    EXPECT_EQ(events.Rec().TypeAction(), 1);
    ASSERT_EQ(Subjects(*view), std::vector<std::string>{"Relance devis"});
    ASSERT_TRUE(view->Grid().SetFocusLine(0));
    tx::ui::ModalScript script;
    script.ExpectDialog(Dlg::kTemplate, [](CWnd& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(Dlg::kSubject), "Relance devis");
        return IDCANCEL;
    });
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kProgrammerTache);
    EXPECT_EQ(script.Verify(), "");
}

} // namespace

namespace {

// A mail of the mailbox: its sender, date, subject and attached files (the filename parameter
// as written after "filename", quoted or encoded, and the text).
std::string Mail(const char* from, const char* date, const char* subject,
                 std::vector<std::pair<std::string, std::string>> files = {}) {
    std::string text = std::string("From: ") + from + "\r\nTo: ventes@atelier-dupont.test\r\n" +
                       "Date: " + date + "\r\nSubject: " + subject + "\r\nMIME-Version: 1.0\r\n";
    if (files.empty())
        return text + "Content-Type: text/plain\r\n\r\nBonjour.\r\n";
    text += "Content-Type: multipart/mixed; boundary=\"b\"\r\n\r\n--b\r\n"
            "Content-Type: text/plain\r\n\r\nVoici les pi\xc3\xa8"
            "ces.\r\n";
    for (const auto& [name, body] : files)
        text += "--b\r\nContent-Type: text/plain\r\nContent-Disposition: attachment; filename" +
                name + "\r\n\r\n" + body + "\r\n";
    return text + "--b--\r\n";
}

class MailImportTest : public ActionHistoryTest {
protected:
    void SetUp() override {
        ActionHistoryTest::SetUp();
        m_inbox = fs::path(testing::TempDir()) / "tarlenix-mail-import" / "new";
        fs::remove_all(m_inbox.parent_path());
        fs::create_directories(m_inbox);
        std::ofstream(m_inbox / "1") << Mail(
            "Paul Martin <paul@martin.test>", "Tue, 10 Mar 2026 09:15:00 +0000", "Commande",
            {{"=\"a.txt\"", "A"}, {"=\"b.txt\"", "B"}, {"*=utf-8''r%C3%A9sum%C3%A9.txt", "C"}});
        std::ofstream(m_inbox / "2")
            << Mail("Publicite <promo@example.org>", "Mon, 02 Feb 2026 08:00:00 +0000", "Offre");
        m_imap = std::make_unique<tx::test::ImapSink>(m_inbox);
        ASSERT_TRUE(m_imap->Running());
        const ERegKey key(kRegAppUser, tx::mail::kMailSettingsKey);
        ERegValue(key, tx::mail::kMailImapServerValue).Set("127.0.0.1");
        ERegValue(key, tx::mail::kMailImapPortValue).Set(m_imap->Port());
        ASSERT_GE(tx::test::AddMailContact(kClient), 0);
    }
    void TearDown() override {
        m_imap.reset();
        ActionHistoryTest::TearDown();
    }
    // The subjects the import dialog lists, in its order.
    static std::vector<std::string> Listed(CImportMailsDlg& dialog) {
        std::vector<std::string> subjects;
        QTreeWidget* list = dialog.MessageList();
        for (int i = 0; list && i < list->topLevelItemCount(); ++i)
            subjects.push_back(
                list->topLevelItem(i)->text(CImportMailsDlg::kColSujet).toStdString());
        return subjects;
    }
    // The incoming mails of the history: subject and attached file name, in key order.
    static std::vector<std::string> MailActions() {
        std::vector<std::string> found;
        CHistAction actions;
        for (int32_t pos = actions.GetFirst(); pos >= 0; pos = actions.GetNext())
            if (actions.Rec().TypeAction() == CHistAction::kEmailEntrant) {
                // The program's form of a path: the folder ends at the last '\\'.
                const std::string file(actions.Rec().Fichier());
                found.push_back(std::string(actions.Rec().Objet()) + "|" +
                                file.substr(file.find_last_of('\\') + 1));
            }
        return found;
    }

    fs::path m_inbox;
    std::unique_ptr<tx::test::ImapSink> m_imap;
};

TEST_F(MailImportTest, CheckedMailsAndFilesBecomeTheCustomersIncomingMails) {
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    tx::ui::ModalScript script;
    script.ExpectMenu(CHistoriqueActions::kImporterEmail);
    script.ExpectDialog(CImportMailsDlg::kTemplate, [&](CWnd& window) {
        auto& dialog = static_cast<CImportMailsDlg&>(window);
        // Newest first, then oldest first on a click on the time; "Toutes" keeps every mail;
        // the contact narrows to his.
        EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"Commande", "Offre"}));
        dialog.SortOn(CImportMailsDlg::kColHeure);
        EXPECT_EQ(Listed(dialog), (std::vector<std::string>{"Offre", "Commande"}));
        EXPECT_TRUE(tx::test::Choose(dialog, CImportMailsDlg::kPeriode, "Toutes"));
        tx::test::Pump();
        EXPECT_EQ(Listed(dialog).size(), 2u);
        dialog.Contact().SetWindowText("Paul Martin");
        dialog.Contact().CheckOnLeave(nullptr);
        tx::test::Pump();
        EXPECT_EQ(Listed(dialog), std::vector<std::string>{"Commande"});

        QTreeWidget* list = dialog.MessageList();
        list->setCurrentItem(list->topLevelItem(0));
        EXPECT_EQ(dialog.GetDlgItemText(CImportMailsDlg::kObjet), std::string("Commande"));
        QTreeWidget* files = dialog.AttachmentList();
        EXPECT_EQ(files->topLevelItemCount(), 3);
        // Checking a file checks its message; the last file unchecked unchecks it.
        files->topLevelItem(0)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Checked);
        files->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
        files->topLevelItem(0)->setCheckState(0, Qt::Checked);
        files->topLevelItem(2)->setCheckState(0, Qt::Checked);
        return IDOK;
    });
    script.ExpectMessageBox(IDOK, "1 mail a \xe9t\xe9 import\xe9.");
    view->ShowMenu(2, CPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(MailActions(),
              (std::vector<std::string>{"Commande|a.txt", "Commande|r\xe9sum\xe9.txt"}));

    // The same file again is kept beside the first under a numbered name; a mail without a
    // checked file gives one action without file.
    tx::ui::ModalScript again;
    again.ExpectDialog(CImportMailsDlg::kTemplate, [&](CWnd& window) {
        auto& dialog = static_cast<CImportMailsDlg&>(window);
        QTreeWidget* list = dialog.MessageList();
        list->setCurrentItem(list->topLevelItem(0));
        dialog.AttachmentList()->topLevelItem(0)->setCheckState(0, Qt::Checked);
        list->topLevelItem(1)->setCheckState(0, Qt::Checked);
        return IDOK;
    });
    again.ExpectMessageBox(IDOK, "2 mails ont");
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kImporterEmail);
    EXPECT_EQ(again.Verify(), "");
    const std::vector<std::string> all = MailActions();
    EXPECT_EQ(all.size(), 4u);
    EXPECT_NE(std::find(all.begin(), all.end(), "Commande|a 2.txt"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "Offre|"), all.end());
    CloseHistory(view);
}

TEST_F(MailImportTest, NothingCheckedImportsNothing) {
    CHistoriqueActions* view = OpenHistory();
    ASSERT_NE(view, nullptr);
    tx::ui::ModalScript script;
    script.ExpectDialog(CImportMailsDlg::kTemplate, [&](CWnd& window) {
        static_cast<CImportMailsDlg&>(window).OnOK();
        return IDCANCEL;
    });
    script.ExpectMessageBox(IDOK, "0 mails ont");
    view->SendMessage(WM_COMMAND, CHistoriqueActions::kImporterEmail);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(MailActions().empty());
    CloseHistory(view);
}

TEST(MailImportRules, SenderAndPeriodNarrowTheList) {
    const struct {
        const char* sender;
        const char* contact;
        bool kept;
    } senders[] = {{"paul@martin.test", "", true},
                   {"Paul@Martin.TEST", "paul@martin.test", true},
                   {"SMTP:paul@martin.test", "paul@martin.test", true},
                   {"anne@martin.test", "paul@martin.test", false}};
    for (const auto& c : senders)
        EXPECT_EQ(tx::crm::FromContact(c.sender, c.contact), c.kept) << c.sender;
    const std::time_t when = 1773134100; // 10/03/2026 09:15 UTC
    const sDate day = tx::crm::LocalDate(when);
    EXPECT_TRUE(tx::crm::InPeriod(when, sDate{}, sDate{}));
    EXPECT_TRUE(tx::crm::InPeriod(when, day, day));
    sDate after = day;
    after.day = uint8_t(after.day + 1);
    EXPECT_FALSE(tx::crm::InPeriod(when, after, sDate{}));
    EXPECT_FALSE(tx::crm::InPeriod(when, sDate{}, sDate(1, 1, 2026)));
}

} // namespace
