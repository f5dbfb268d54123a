// The lists of the program's tables: each opens through its table class with its default
// columns and the card registered for it; a documents list shows one kind, offers only the
// keys that begin with the kind, and deletes nothing.
#include "lists/program/ProgramList.h"
#include "lists/browse/BrowseGridMethod.h"
#include "lists/program/ListPrint.h"
#include "lists/program/ListTables.h"
#include "platform/engine/EDataTable.h"
#include "tests/lists/ListsFixture.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/EcrituresCompta.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/HistoTransfertsCompta.h"
#include "dictionary/rec/Raccourcis.h"
#include "platform/ui/ModalRunner.h"
#include "tables/company/CLockRecord.h"
#include "tables/company/DossierTables.h"
#include "tests/support/ChildProcess.h"

#include <QApplication>
#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <unistd.h>
#include <utility>

namespace {

using tx::ui::ModalScript;

class ProgramListTest : public ListsTest {
protected:
    void TearDown() override {
        if (view != nullptr)
            view->DestroyWindow();
        top.DestroyWindow();
        QApplication::processEvents();
        CBrowseGridMethod::SetRightCheck(nullptr);
        ListsTest::TearDown();
    }
    void Show(CBrowseViewTarlen* list) {
        view = list;
        ASSERT_TRUE(top.Create(nullptr, "", 0, CRect{0, 0, 600, 400}, nullptr, 0));
        ASSERT_TRUE(view->Create(&top, nullptr));
        view->OnInitialUpdate();
        QApplication::processEvents();
    }
    static void AddDocument(EDataTable& pieces, uint8_t kind, const char* prefix, int32_t number) {
        pieces.InitBuffer();
        unsigned char* rec = pieces.GetBuffer();
        rec[0] = kind;
        std::strncpy(reinterpret_cast<char*>(rec + 1), prefix, 3);
        std::memcpy(rec + 5, &number, sizeof number);
        ASSERT_GE(pieces.Insert(), 0);
    }
    bool Enabled(UINT command) {
        struct Probe : CCmdUI {
            void Enable(BOOL on) override { enabled = on; }
            BOOL enabled = FALSE;
        } probe;
        probe.m_nID = command;
        view->OnCmdMsg(command, CN_UPDATE_COMMAND_UI, &probe, nullptr);
        return probe.enabled;
    }
    Chaine Cell(int col, long row) {
        CUGCell cell;
        view->Grid().GetGridData()->GetCell(col, row, cell);
        return cell.text;
    }

    CWnd top;
    CBrowseViewTarlen* view = nullptr;
};

TEST_F(ProgramListTest, EachTableHasItsListAndColumns) {
    for (uint32_t table : {1190u, 1427u, 1116u, 2005u}) {
        CBrowseViewTarlen list(table);
        ASSERT_TRUE(list.IsReady()) << table;
        EXPECT_EQ(list.CanDeleteRecords(), table != 2005u) << table;
    }
    EXPECT_FALSE(CBrowseViewTarlen(900).IsReady());
}

TEST_F(ProgramListTest, CustomersOpenTheRegisteredCard) {
    {
        CClient clients;
        AddClients(clients, 5);
    }
    std::vector<int32_t> opened;
    RegisterListCard(1190, [&](EDataTable&, int32_t pos) { opened.push_back(pos); });
    Show(new CBrowseViewTarlen(1190));
    EXPECT_EQ(view->Grid().GetGridData()->GetNumCols(), 4);
    EXPECT_EQ(std::string(Cell(1, 2).c_str()), "Nom 99997");
    view->Grid().GotoRow(2);
    view->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], view->Grid().GetGridData()->GetPosition(2));
    RegisterListCard(1190, nullptr);
}

TEST_F(ProgramListTest, DocumentsListShowsOneKind) {
    {
        EDataTable pieces(2005);
        ASSERT_TRUE(pieces.IsOpen());
        AddDocument(pieces, 30, "FA", 3);
        AddDocument(pieces, 20, "DE", 1);
        AddDocument(pieces, 30, "FA", 1);
        AddDocument(pieces, 30, "AV", 2);
        AddDocument(pieces, 31, "FA", 2);
    }
    Show(CBrowseViewTarlen::DocumentList(30));
    ASSERT_EQ(view->Grid().GetGridData()->GetRowsLoaded(), 3);
    const char* expected[][2] = {{"AV", "2"}, {"FA", "1"}, {"FA", "3"}};
    for (long row = 0; row < 3; ++row) {
        EXPECT_EQ(std::string(Cell(0, row).c_str()), expected[row][0]) << row;
        EXPECT_EQ(std::string(Cell(1, row).c_str()), expected[row][1]) << row;
    }
    // The kind is no sort order; the prefix is searched within the kind.
    for (int key : view->Method()->GetSortKeys())
        EXPECT_NE(view->Method()->GetSortTitle(key), "TypePiece");
    view->Method()->SetSearchText("FA");
    EXPECT_EQ(view->Grid().GetGridData()->GetRowsLoaded(), 2);
}

// A table without a list of its own is listed through its dictionary: the key's field first,
// titled with the table's name, and without a card nothing deleted.
TEST_F(ProgramListTest, OtherTablesAreListedThroughTheDictionary) {
    {
        EDataTable methods(1902);
        ASSERT_TRUE(methods.IsOpen());
        for (const char* code : {"VIR", "CHQ"}) {
            methods.InitBuffer();
            std::strcpy(reinterpret_cast<char*>(methods.GetBuffer()), code);
            ASSERT_GE(methods.Insert(), 0);
        }
    }
    Show(new CBrowseViewTarlen(1902));
    ASSERT_TRUE(view->IsReady());
    EXPECT_EQ(std::string(view->GetListTitle().c_str()), "Modes de r\xE8glement");
    EXPECT_EQ(std::string(Cell(0, 0).c_str()), "CHQ");
    EXPECT_EQ(std::string(Cell(0, 1).c_str()), "VIR");
    // Its records may go, through the table's own check, but only where a card is.
    EXPECT_TRUE(view->CanDeleteRecords());
    EXPECT_FALSE(Enabled(ID_GRID_NEW));
    EXPECT_FALSE(Enabled(ID_GRID_DELETE));
}

// New, open, duplicate and delete follow the card: none of them without one.
TEST_F(ProgramListTest, RecordCommandsNeedTheCard) {
    {
        CClient clients;
        AddClients(clients, 3);
    }
    Show(new CBrowseViewTarlen(1190));
    view->Grid().GotoRow(1);
    for (const UINT command :
         {UINT(ID_GRID_NEW), UINT(ID_GRID_OPEN), UINT(ID_GRID_DELETE), UINT(ID_LIST_DUPLICATE)})
        EXPECT_FALSE(Enabled(command)) << command;
    view->SetCardOpener([](EDataTable&, int32_t) {});
    for (const UINT command :
         {UINT(ID_GRID_NEW), UINT(ID_GRID_OPEN), UINT(ID_GRID_DELETE), UINT(ID_LIST_DUPLICATE)})
        EXPECT_TRUE(Enabled(command)) << command;
    view->Grid().GotoRow(2, false);
    EXPECT_FALSE(Enabled(ID_GRID_OPEN));
    EXPECT_FALSE(Enabled(ID_LIST_DUPLICATE));
    EXPECT_TRUE(Enabled(ID_GRID_DELETE));
}

// The confirmation names the selected records; a record whose card is open stops the deletion
// of the whole selection, and the message says where the card is: on this station, or on
// another.
TEST_F(ProgramListTest, DeletionNamesTheRecordsAndSparesALockedSelection) {
    CClient other;
    AddClients(other, 4);
    Show(new CBrowseViewTarlen(1190));
    view->SetCardOpener([](EDataTable&, int32_t) {});
    view->Grid().GotoRow(1);
    view->Grid().GotoRow(2, false);
    {
        ModalScript script;
        script.ExpectMessageBox(IDNO, "Supprimer : \nC00001\nC00002");
        view->SendMessage(WM_COMMAND, ID_GRID_DELETE);
        EXPECT_EQ(script.Verify(), "");
    }
    const int32_t shown = view->Grid().GetGridData()->GetPosition(2);
    const auto refused = [&](const char* told) {
        ModalScript script;
        script.ExpectMessageBox(IDOK, told);
        view->SendMessage(WM_COMMAND, ID_GRID_DELETE);
        EXPECT_EQ(script.Verify(), "");
    };
    CLockRecord::LockRecord(1190, shown);
    refused("affich\xE9 dans une fiche ouverte sur ce poste");
    CLockRecord::UnlockRecord(1190, shown);
    {
        // Another station's program (a login session of its own) shows it in its card.
        ChildProcess other([&](const std::function<void()>& ready) -> int {
            setsid();
            OpenDossier();
            CLockRecord::LockRecord(1190, shown);
            ready();
            WaitToBeKilled();
        });
        ASSERT_TRUE(other.WaitReady());
        refused("en cours de consultation sur d'autres postes");
    }
    EXPECT_EQ(view->Grid().GetGridData()->GetRowsLoaded(), 4);
}

// Duplicate: the table's code entry makes the copy; the list shows it found by its code and
// opens its card.
TEST_F(ProgramListTest, DuplicateShowsTheCopyAndOpensItsCard) {
    {
        CClient clients;
        AddClients(clients, 5);
    }
    std::vector<int32_t> opened;
    RegisterListDuplicator(1190, [this](EDataTable&, int32_t pos) -> int32_t {
        CClient clients;
        if (clients.RePos(pos) < 0)
            return -1;
        clients.Rec().SetsCliCode("D0001");
        return clients.Insert();
    });
    Show(new CBrowseViewTarlen(1190));
    view->SetCardOpener([&](EDataTable&, int32_t pos) { opened.push_back(pos); });
    view->Grid().GotoRow(3);
    EXPECT_TRUE(Enabled(ID_LIST_DUPLICATE));
    view->SendMessage(WM_COMMAND, ID_LIST_DUPLICATE);
    RegisterListDuplicator(1190, nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(view->Grid().GetGridData()->GetRowsLoaded(), 1);
    EXPECT_EQ(std::string(Cell(0, 0).c_str()), "D0001");
    EXPECT_EQ(opened[0], view->Grid().GetGridData()->GetPosition(0));
}

// A customer status goes to the selected customers only when it exists; the active flag of
// suppliers is set on the selection and shown checked for the one selected.
TEST_F(ProgramListTest, StatusAndActivityCommandsSetTheSelectedRecords) {
    {
        CClient clients;
        AddClients(clients, 4);
        EDataTable statuses(15824);
        statuses.InitBuffer();
        const int16_t three = 3;
        std::memcpy(statuses.GetBuffer(), &three, sizeof three);
        ASSERT_GE(statuses.Insert(), 0);
    }
    Show(new CBrowseViewTarlen(1190));
    view->Grid().GotoRow(1);
    view->Grid().GotoRow(2, false);
    view->SendMessage(WM_COMMAND, 1024 + 3);
    view->SendMessage(WM_COMMAND, 1024 + 5); // no such status
    CClient clients;
    std::vector<int> statuses;
    for (int32_t pos = clients.GetFirst(); pos >= 0; pos = clients.GetNext())
        statuses.push_back(clients.Rec().Statut());
    EXPECT_EQ(statuses, (std::vector<int>{51, 3, 3, 51})) << "51: a new customer's status";
    view->DestroyWindow();
    view = nullptr;
    top.DestroyWindow();

    {
        EDataTable suppliers(1427);
        for (const char* code : {"F1", "F2"}) {
            suppliers.InitBuffer();
            std::strcpy(reinterpret_cast<char*>(suppliers.GetBuffer()), code);
            ASSERT_GE(suppliers.Insert(), 0);
        }
    }
    // The suppliers list opens on the active ones (its another combo), in an order a new file
    // lacks: this user may have it built.
    CBrowseGridMethod::SetRightCheck([](int right, CWnd*) { return right == 192; });
    Show(new CBrowseViewTarlen(1427));
    view->Grid().GotoRow(1);
    EXPECT_TRUE(Enabled(20595));
    EXPECT_FALSE(Enabled(20727)) << "representatives' command";
    view->SendMessage(WM_COMMAND, 20595);
    EDataTable suppliers(1427);
    ASSERT_GE(suppliers.RePos(view->Grid().GetGridData()->GetPosition(1)), 0);
    int16_t state = 0;
    std::memcpy(&state, suppliers.GetBuffer() + 1044, sizeof state);
    EXPECT_EQ(state, 1);
    const auto checked = [this](UINT command) {
        struct Probe : CCmdUI {
            void Enable(BOOL) override {}
            void SetCheck(int check) override { checked = check; }
            int checked = -1;
        } probe;
        probe.m_nID = command;
        view->OnCmdMsg(command, CN_UPDATE_COMMAND_UI, &probe, nullptr);
        return probe.checked;
    };
    EXPECT_EQ(checked(20595), 1);
    EXPECT_EQ(checked(20596), 0);
}

} // namespace

namespace {

TEST_F(ProgramListTest, ShortcutsLoseTheirKeysOrGoAndTheTransferHistoryIsPurged) {
    struct Shortcut {
        int32_t keys;
        uint8_t action;
        const char* item;
    };
    const Shortcut shortcuts[] = {{65, 0, "ART1"}, {66, 3, ""}, {0, 4, ""}, {67, 0, "ART2"}};
    {
        EDataTable table(16473);
        for (const Shortcut& s : shortcuts) {
            table.InitBuffer();
            tx::rec::Raccourcis r(table.GetBuffer());
            r.SetTouches(s.keys);
            r.SetAction(s.action);
            r.SetCodeArticle(s.item);
            ASSERT_GE(table.Insert(), 0);
        }
    }
    const auto remaining = [] {
        EDataTable table(16473);
        std::vector<std::pair<int, int>> left; // action, keys
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
            left.emplace_back(tx::rec::Raccourcis(table.GetBuffer()).Action(),
                              tx::rec::Raccourcis(table.GetBuffer()).Touches());
        std::sort(left.begin(), left.end());
        return left;
    };
    Show(new CBrowseViewTarlen(16473));
    ASSERT_TRUE(view->IsReady());
    view->Grid().GotoRow(0);
    EXPECT_TRUE(Enabled(20280));
    EXPECT_FALSE(Enabled(20828)) << "the history's command";
    {
        ModalScript script;
        script.ExpectMessageBox(IDNO);
        view->SendMessage(WM_COMMAND, 20280);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(remaining().size(), 4u) << "refused: nothing changes";
    }
    ModalScript script;
    script.ExpectMessageBox(IDYES);
    view->SendMessage(WM_COMMAND, 20280);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(remaining(), (std::vector<std::pair<int, int>>{{3, 0}, {4, 0}}))
        << "the till actions stay without keys, the items' shortcuts go";
    view->DestroyWindow();
    view = nullptr;
    top.DestroyWindow();

    {
        EDataTable history(29011);
        for (int i = 0; i < 3; ++i) {
            history.InitBuffer();
            ASSERT_GE(history.Insert(), 0);
        }
    }
    Show(new CBrowseViewTarlen(29011));
    ASSERT_TRUE(view->IsReady());
    view->Grid().GotoRow(0);
    EXPECT_TRUE(Enabled(20828));
    ModalScript purge;
    purge.ExpectMessageBox(IDYES, "purger");
    view->SendMessage(WM_COMMAND, 20828);
    EXPECT_EQ(purge.Verify(), "");
    EDataTable history(29011);
    EXPECT_LT(history.GetFirst(), 0) << "every record purged";
}

// A recorded transfer is deleted from the history list, one at a time, with the entries it
// sent; the other transfers and their entries stay.
TEST_F(ProgramListTest, TheTransferHistoryDeletesOneRecordedTransfer) {
    // The transfers' identifiers, in the order of their entries.
    const auto entries = [] {
        EDataTable sent{int(tx::rec::EcrituresCompta::kTable)};
        std::vector<int32_t> transfers;
        for (int32_t pos = sent.GetFirst(); pos >= 0; pos = sent.GetNext())
            transfers.push_back(tx::rec::EcrituresCompta(sent.GetBuffer()).NumTransfert());
        std::sort(transfers.begin(), transfers.end());
        return transfers;
    };
    std::vector<int32_t> recorded;
    {
        EDataTable history(29011);
        EDataTable sent{int(tx::rec::EcrituresCompta::kTable)};
        for (int i = 0; i < 3; ++i) {
            history.InitBuffer();
            ASSERT_GE(history.Insert(), 0);
            recorded.push_back(tx::rec::HistoTransfertsCompta(history.GetBuffer()).Identifiant());
            sent.InitBuffer();
            tx::rec::EcrituresCompta(sent.GetBuffer()).SetNumTransfert(recorded.back());
            ASSERT_GE(sent.Insert(), 0);
        }
    }
    ASSERT_EQ(entries(), recorded);
    Show(new CBrowseViewTarlen(29011));
    ASSERT_TRUE(view->IsReady());
    view->Grid().GotoRow(0);
    view->Grid().GotoRow(1, false);
    EXPECT_FALSE(Enabled(ID_GRID_DELETE)) << "two transfers selected";
    view->Grid().GotoRow(1);
    ASSERT_TRUE(Enabled(ID_GRID_DELETE));
    const int32_t chosen = view->Grid().GetGridData()->GetPosition(1);
    ModalScript script;
    script.ExpectMessageBox(IDYES);
    view->SendMessage(WM_COMMAND, ID_GRID_DELETE);
    EXPECT_EQ(script.Verify(), "");
    EDataTable history(29011);
    std::vector<int32_t> left;
    for (int32_t pos = history.GetFirst(); pos >= 0; pos = history.GetNext())
        left.push_back(pos);
    EXPECT_EQ(left.size(), 2u);
    EXPECT_EQ(std::count(left.begin(), left.end(), chosen), 0) << "the chosen transfer goes";
    EXPECT_EQ(entries(), (std::vector<int32_t>{recorded[0], recorded[2]}))
        << "its entries go with it";
}

// The selection goes to the print registered for the table, in the grid's selection order;
// labels only for the tables that print them.
TEST_F(ProgramListTest, TheSelectionGoesToTheTablesPrint) {
    {
        CClient clients;
        AddClients(clients, 4);
    }
    std::vector<std::pair<std::vector<int32_t>, bool>> printed;
    RegisterListPrinter(1190, [&](const std::vector<int32_t>& positions, bool labels) {
        printed.push_back({positions, labels});
    });
    Show(new CBrowseViewTarlen(1190));
    view->Grid().GotoRow(2);
    view->Grid().GotoRow(1, false);
    const std::vector<int32_t> selected = {view->Grid().GetGridData()->GetPosition(1),
                                           view->Grid().GetGridData()->GetPosition(2)};
    EXPECT_TRUE(Enabled(57607));
    EXPECT_TRUE(Enabled(6310));
    view->SendMessage(WM_COMMAND, 57607);
    view->SendMessage(WM_COMMAND, 6310);
    RegisterListPrinter(1190, nullptr);
    ASSERT_EQ(printed.size(), 2u);
    std::vector<int32_t> first = printed[0].first;
    std::sort(first.begin(), first.end());
    std::vector<int32_t> expected = selected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(first, expected);
    EXPECT_FALSE(printed[0].second);
    EXPECT_TRUE(printed[1].second);
    // No print registered: the labels are not offered.
    EXPECT_FALSE(Enabled(6310));
}

// The task panel's groups act on the list whose table they name: the parties' group on a
// customers list, not the items' nor the other tables'.
TEST_F(ProgramListTest, TaskCommandsFollowTheirGroupsTables) {
    {
        CClient clients;
        AddClients(clients, 3);
    }
    std::vector<int32_t> opened;
    RegisterListCard(1190, [&](EDataTable&, int32_t pos) { opened.push_back(pos); });
    Show(new CBrowseViewTarlen(1190));
    view->Grid().GotoRow(1);
    const struct {
        UINT command;
        bool enabled;
    } cases[] = {{20249, true},  {20248, true}, {20160, true},  {20169, true}, {20162, false},
                 {20161, false}, {20170, true}, {20166, false}, {20830, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Enabled(c.command), c.enabled) << c.command;
    view->SendMessage(WM_COMMAND, 20248);
    view->SendMessage(WM_COMMAND, 20161); // the items' group: nothing on customers
    RegisterListCard(1190, nullptr);
    EXPECT_EQ(opened, (std::vector<int32_t>{view->Grid().GetGridData()->GetPosition(1)}));
}

} // namespace

namespace {

// A new dossier's items and suppliers lists open on the active ones for a user without the
// right to build orders, once the opening has made the order they need; it is made once.
TEST_F(ProgramListTest, TheItemsAndSuppliersListsOpenOnTheActiveOnesForAnyUser) {
    const struct {
        uint32_t table;
        std::function<void(unsigned char*, const char*, int16_t)> write;
        int16_t active, dormant;
    } cases[] = {{tx::rec::Article::kTable,
                  [](unsigned char* buffer, const char* code, int16_t state) {
                      tx::rec::Article item(buffer);
                      item.SetCode(code);
                      item.SetStatut(state);
                  },
                  1, 2},
                 {tx::rec::Fourn::kTable,
                  [](unsigned char* buffer, const char* code, int16_t state) {
                      tx::rec::Fourn supplier(buffer);
                      supplier.SetsFrnCode(code);
                      supplier.SetEtat(state);
                  },
                  0, 1}};
    for (const auto& c : cases) {
        EDataTable records(c.table);
        for (const auto& [code, state] :
             {std::pair{"A1", c.active}, {"A2", c.dormant}, {"A3", c.active}}) {
            records.InitBuffer();
            c.write(records.GetBuffer(), code, state);
            ASSERT_GE(records.Insert(), 0);
        }
    }
    ASSERT_TRUE(tx::tables::OrdresListes());
    const auto orders = [](uint32_t table) { return EDataTable(table).GetExtraKeyNames().size(); };
    const size_t made[] = {orders(cases[0].table), orders(cases[1].table)};
    ASSERT_TRUE(tx::tables::OrdresListes());
    CBrowseGridMethod::SetRightCheck([](int, CWnd*) { return false; });
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].table);
        EXPECT_EQ(orders(cases[i].table), made[i]) << "made again";
        Show(new CBrowseViewTarlen(cases[i].table));
        ASSERT_EQ(view->Grid().GetGridData()->GetRowsLoaded(), 2);
        EXPECT_EQ(std::string(Cell(0, 0).c_str()), "A1");
        EXPECT_EQ(std::string(Cell(0, 1).c_str()), "A3");
        view->DestroyWindow();
        view = nullptr;
        top.DestroyWindow();
    }
}

} // namespace
