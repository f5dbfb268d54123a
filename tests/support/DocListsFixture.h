// The program started on a new dossier with its document lists, document windows and prints
// installed, documents written as the program writes them, and the lists opened by the menu
// commands of the main frame.
#pragma once

#include "doclists/lists/DocListView.h"
#include "doclists/lists/DocSearchPanel.h"
#include "documents/CLigne.h"
#include "entry/FactureDoc.h"
#include "lists/grid/GridData.h"
#include "lists/lookup/BrowseDlg.h"
#include "platform/ui/Menu.h"
#include "shell/app/InstallDocumentLists.h"
#include "shell/app/InstallListWindows.h"
#include "shell/app/InstallPieceWindows.h"
#include "shell/frame/MainFrame.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tests/support/DocumentPrintFixture.h"
#include "windows/controls/MaskEdits.h"
#include "windows/frames/SearchMDIChildWnd.h"

#include <QApplication>
#include <QMdiArea>
#include <QThread>

#include <string>
#include <vector>

namespace tx::test {

class DocListsFixture : public DocumentPrintTest {
protected:
    void BeforeStart() override {
        tx::shell::InstallListWindows(*m_app);
        tx::shell::InstallPieceWindows(*m_app);
        tx::shell::InstallDocumentLists(*m_app);
    }
    void TearDown() override {
        CTarlenApp::SetListWindows(nullptr);
        CTarlenApp::SetTransferCommands(nullptr);
        DocumentPrintTest::TearDown();
        tx::shell::UninstallProgramPieceWindows();
    }

    // A document of `kind` with its lines (one line of 2 x 10 by default), for `party` and of
    // date `date`.
    sPieceKey Make(int kind, const char* prefix, int32_t number, EDate date,
                   const char* party = "CLI0042",
                   const std::vector<LineSpec>& lines = {{"VIS12", "Vis", 2, 10, 1}}) {
        m_date = date;
        m_party = party;
        const sPieceKey key = Document(kind, prefix, number, lines);
        // In the dossier's currency, as the entry window writes its documents.
        CSociete company;
        company.ReadSociete();
        CPiece piece;
        if (piece.GetEqualPiece(key) >= 0) {
            piece.Rec().SetCodeDevise(company.Rec().CodeDevise());
            piece.GDataTable::Update();
        }
        return key;
    }
    // A menu command of the main frame, then what it posted.
    void Command(unsigned id) {
        m_app->GetMainFrame()->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
    }
    // The list the command shows, now the window in front.
    CDocListView* OpenList(unsigned command) {
        Command(command);
        return ActiveList();
    }
    CDocListView* ActiveList() const {
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CDocListView*>(child->GetActiveView()) : nullptr;
    }
    int WindowCount() const {
        return int(m_app->GetMainFrame()->GetMdiArea()->subWindowList().size());
    }
    static CDocSearchPanel& Panel(CDocListView& list) {
        auto* frame = dynamic_cast<CSearchMDIChildWnd*>(list.GetParentFrame());
        return *dynamic_cast<CDocSearchPanel*>(frame->GetSearchPanel());
    }
    // The documents the list shows, in its order, as "<prefix> <number>".
    static std::vector<std::string> Rows(CDocListView& list) {
        CGridData& data = *list.Grid().GetGridData();
        std::vector<std::string> rows;
        CPiece piece;
        for (long row = 0; row < data.GetRowsLoaded(); ++row)
            if (piece.RePos(data.GetPosition(row)) >= 0)
                rows.push_back(std::string(piece.Rec().Prefixe()) + " " +
                               std::to_string(piece.Rec().Numero()));
        return rows;
    }
    // The article lines a grid shows, in its order, as "<prefix> <number> <item code>".
    static std::vector<std::string> ListedLines(CGridCtrl& grid) {
        CGridData& data = *grid.GetGridData();
        std::vector<std::string> rows;
        CLigne lines;
        for (long row = 0; row < data.GetRowsLoaded(); ++row)
            if (lines.RePos(data.GetPosition(row)) >= 0)
                rows.push_back(std::string(lines.Rec().Prefixe()) + " " +
                               std::to_string(lines.Rec().Numero()) + " " +
                               std::string(lines.Rec().CodeArticle()));
        return rows;
    }
    // The user picks the tab of `kind`.
    static void PickKind(CDocListView& list, const std::vector<uint8_t>& kinds, uint8_t kind) {
        for (size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i] == kind)
                list.Tabs().SetCurSel(int(i));
        list.SendMessage(WM_TAB_SELECTION_CHANGED, IDC_LIST_TABS, list.Tabs().GetCurSel());
        QApplication::processEvents();
    }
    // The user opens the panel's group `group` (its header clicked), unless it is open.
    static void OpenGroup(CDocListView& list, UINT group) {
        if (!Panel(list).IsGroupExpanded(group))
            Panel(list).ToggleGroup(group);
        QApplication::processEvents();
    }
    // The user opens "Date" and types the period's dates.
    static void TypePeriod(CDocListView& list, const char* start, const char* end) {
        OpenGroup(list, CDocSearchPanel::kGroupDate);
        CSearchDateDlg& dates = Panel(list).Dates();
        dates.StartEdit().SetWindowText(start);
        dates.StartEdit().ValidateOnLeave(nullptr);
        dates.EndEdit().SetWindowText(end);
        dates.EndEdit().ValidateOnLeave(nullptr);
        QApplication::processEvents();
    }
    // A box of the panel left by the user in a state, and the documents the list then shows.
    struct BoxCase {
        UINT box;
        int state;
        std::vector<std::string> rows;
    };
    static void ExpectBoxCases(CDocListView& list, const std::vector<BoxCase>& cases) {
        CDocSearchPanel& panel = Panel(list);
        for (const BoxCase& c : cases) {
            CThreeStateBox* box = panel.Box(c.box);
            ASSERT_NE(box, nullptr) << c.box;
            box->SetCheck(c.state);
            panel.SendMessage(WM_COMMAND, MAKELONG(WORD(c.box), WORD(BN_CLICKED)), LPARAM(box));
            QApplication::processEvents();
            EXPECT_EQ(Rows(list), c.rows) << c.box << " " << c.state;
        }
    }
    // Selects the rows showing `documents` (as Rows names them).
    static void Select(CDocListView& list, const std::vector<std::string>& documents) {
        const std::vector<std::string> rows = Rows(list);
        list.Grid().ClearSelection();
        for (const std::string& document : documents)
            for (size_t row = 0; row < rows.size(); ++row)
                if (rows[row] == document)
                    list.Grid().GotoRow(long(row), false);
    }
    // The row of the grid in `view` opened (5581): the entry window of document `kind` `prefix`
    // `number` is now in front, and nothing was said.
    void ExpectOpensDocument(CWnd& view, CGridCtrl& grid, int kind, const char* prefix,
                             int32_t number) {
        grid.GotoRow(0, false);
        view.SendMessage(WM_COMMAND, ID_GRID_OPEN);
        QApplication::processEvents();
        EXPECT_TRUE(m_boxes.shown.empty());
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        auto* entry = child ? dynamic_cast<CFactureDoc*>(child->GetActiveDocument()) : nullptr;
        ASSERT_NE(entry, nullptr);
        sPieceKey key;
        key.type = int8_t(kind);
        key.SetPrefixe(prefix);
        key.numero = number;
        EXPECT_TRUE(entry->IsSamePiece(key));
    }
    // Whether the list's grid menu offers command `id` enabled.
    static bool MenuEnabled(CDocListView& list, UINT id) {
        CMenu menu;
        CMenu* popup = list.Method()->PrepareContextMenu(menu, &list);
        const UINT state = popup != nullptr ? popup->GetMenuState(id, MF_BYCOMMAND) : UINT(-1);
        menu.DestroyMenu();
        return state != UINT(-1) && (state & MF_GRAYED) == 0;
    }
    // The customers' lookup list (once it shows `rows` customers): the customer `code` picked.
    static int PickCustomer(CWnd& list, long rows, const char* code) {
        CGridCtrl& grid = static_cast<CBrowseDlg&>(list).Grid();
        for (int wait = 0; wait < 200 && grid.GetNumberRows() < rows; ++wait) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        CClient clients;
        for (long row = 0; row < grid.GetNumberRows(); ++row)
            if (clients.RePos(grid.GetGridData()->GetPosition(row)) >= 0 &&
                std::string(clients.Rec().sCliCode()) == code)
                grid.GotoRow(row);
        return IDOK;
    }
    static bool Exists(const sPieceKey& key) { return CPiece().GetEqualPiece(key) >= 0; }
    static sPieceKey Key(int kind, const char* prefix, int32_t number) {
        sPieceKey key;
        key.type = int8_t(kind);
        key.SetPrefixe(prefix);
        key.numero = number;
        return key;
    }
    // A prefix and number ("CC 5") typed into a transfer or copy dialog's number field.
    static void TypeNumber(CWnd& dialog, const char* number) {
        auto* edit = dynamic_cast<EEditNoPiece*>(dialog.GetDlgItem(25450));
        ASSERT_NE(edit, nullptr);
        edit->SetInputData(number);
        edit->OnModifyValue();
    }
    static int32_t Counter(int kind) {
        CSociete company;
        company.ReadSociete();
        sNumeroPiece counter;
        company.GetCompteur(kind, counter);
        return counter.numero;
    }
};

} // namespace tx::test
