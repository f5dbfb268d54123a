// The program started on its demonstration dossier with the document windows installed, and a
// user's hands on them: the new-document commands, the header's code field, the lines tab's
// item entry, the save command and the close box, each through the window as the user works it.
#pragma once

#include "entry/FactureDoc.h"
#include "entry/FactureMDIChildWnd.h"
#include "entry/lines/FactureView.h"
#include "entry/tabs/EnteteTabView.h"
#include "entry/tabs/PiedTabView.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/ProgramListWindows.h"
#include "shell/app/ProgramPieceWindows.h"
#include "shell/app/ProgramPrints.h"
#include "tables/company/CSociete.h"
#include "tests/shell/DemoAppTest.h"

#include <QApplication>
#include <QMdiArea>

#include <string>

namespace tx::test {

class EntryFixture : public DemoAppTest {
protected:
    void BeforeStart() override {
        tx::shell::InstallProgramListWindows(*m_app);
        tx::shell::InstallProgramPieceWindows(*m_app);
        tx::shell::InstallProgramPrints(*m_app);
    }
    void TearDown() override {
        DemoAppTest::TearDown();
        tx::shell::UninstallProgramPieceWindows();
    }

    // The document window in front, or null.
    CFactureMDIChildWnd* Window() const {
        return dynamic_cast<CFactureMDIChildWnd*>(m_app->GetMainFrame()->MDIGetActive());
    }
    CFactureDoc* Doc() const {
        CFactureMDIChildWnd* window = Window();
        return window ? dynamic_cast<CFactureDoc*>(window->GetActiveDocument()) : nullptr;
    }
    template <class View> View* Tab() const {
        CFactureDoc* doc = Doc();
        return doc ? dynamic_cast<View*>(doc->FindView(RUNTIME_CLASS(View))) : nullptr;
    }
    int WindowCount() const {
        return int(m_app->GetMainFrame()->GetMdiArea()->subWindowList().size());
    }
    // A menu command, then what it posted.
    void Command(unsigned id) {
        Run(id);
        QApplication::processEvents();
    }
    // Types `code` into the header's code field and leaves it.
    template <class Header = CEnteteTabView> void ChooseParty(const char* code) {
        Header* header = Tab<Header>();
        ASSERT_NE(header, nullptr);
        header->SetDlgItemText(EntetePieceView::kCodeTiers, code);
        header->SendMessage(WM_COMMAND,
                            MAKELONG(WORD(EntetePieceView::kCodeTiers), WORD(EN_KILLFOCUS)),
                            LPARAM(header->GetDlgItem(EntetePieceView::kCodeTiers)));
        QApplication::processEvents();
    }
    // Types an item code and a quantity on the lines tab and presses its add button.
    void AddLine(const char* item, const char* quantity) {
        CFactureView* lines = Tab<CFactureView>();
        ASSERT_NE(lines, nullptr);
        lines->SetDlgItemText(CFactureView::kCodeArticle, item);
        lines->SetDlgItemText(CFactureView::kQuantite, quantity);
        lines->SendMessage(WM_COMMAND, MAKELONG(WORD(CFactureView::kAjouter), WORD(BN_CLICKED)),
                           LPARAM(lines->GetDlgItem(CFactureView::kAjouter)));
        QApplication::processEvents();
    }
    std::string Shown(CWnd& view, UINT id) const { return view.GetDlgItemText(int(id)); }
    // The close box of the document window in front.
    void CloseWindow() {
        if (CFactureMDIChildWnd* window = Window())
            window->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
    // The last number given to a kind's documents.
    static int32_t Counter(int kind) {
        CSociete company;
        company.ReadSociete();
        sNumeroPiece counter;
        company.GetCompteur(kind, counter);
        return counter.numero;
    }
    static int64_t Documents() { return CPiece().GetNbDatas(true); }
};

} // namespace tx::test
