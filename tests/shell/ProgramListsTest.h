// A test over the program started on the demonstration dossier with its own list windows and
// cards: opening a list by its menu command, finding a record's row and the card the list opens.
#pragma once

#include "dossier/GDataTable.h"
#include "lists/grid/GridData.h"
#include "lists/program/ProgramList.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/ProgramListWindows.h"
#include "tests/shell/DemoAppTest.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace tx::test {

class ProgramListsTest : public DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallProgramListWindows(*m_app); }

    // The list the menu command opens, now the active window.
    CBrowseViewTarlen* OpenList(unsigned command) {
        Run(command);
        QApplication::processEvents();
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
    }
    // The position of the record of `table` whose code (key 0, `width` bytes) is `code`.
    static int32_t PositionOf(uint32_t table, const char* code, int width = 11) {
        GDataTable records{int(table)};
        std::vector<char> key(size_t(width), 0);
        std::strncpy(key.data(), code, key.size() - 1);
        return records.GetEqual(0, key.data(), width);
    }
    static long RowOf(CBrowseViewTarlen& list, int32_t position) {
        CGridData& data = *list.Grid().GetGridData();
        for (long row = 0; row < data.GetRowsLoaded(); ++row)
            if (data.GetPosition(row) == position)
                return row;
        return -1;
    }
    // The card last opened beside the list, nullptr when none is.
    static CFichiersView* CardBeside(CBrowseViewTarlen& list) {
        const std::vector<CView*> views = list.GetDocument()->GetViews();
        auto* card = dynamic_cast<CFichiersView*>(views.back());
        return card != static_cast<CView*>(&list) ? card : nullptr;
    }
    // Clicks into a field as the user does (the field left loses the focus), then types.
    void Type(CWnd* control, const char* text) {
        ASSERT_NE(control, nullptr);
        m_app->GetMainFrame()->GetWidget()->activateWindow();
        QWidget* widget = control->GetWidget();
        widget->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->selectAll();
        QTest::keyClicks(widget, text);
    }
    static void Click(CWnd* control) {
        ASSERT_NE(control, nullptr);
        auto* button = qobject_cast<QAbstractButton*>(control->GetWidget());
        ASSERT_NE(button, nullptr);
        button->click();
        QApplication::processEvents();
    }
    static std::string Text(CWnd* control) {
        return control ? std::string(control->GetWindowText().c_str()) : "(none)";
    }
    static std::string Save(CFichiersView& card,
                            std::initializer_list<std::pair<int, const char*>> boxes = {}) {
        tx::ui::ModalScript script;
        for (const auto& [answer, text] : boxes)
            script.ExpectMessageBox(answer, text);
        card.SendMessage(WM_COMMAND, ID_CARD_SAVE);
        return script.Verify();
    }
};

} // namespace tx::test
