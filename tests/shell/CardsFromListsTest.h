// Cards opened from the program's lists as the menu opens them, on the demonstration dossier:
// typing into their fields as the user does, and saving with the program's messages scripted.
#pragma once

#include "cards/generic/ProgramCards.h"
#include "platform/ui/ModalRunner.h"
#include "tests/shell/ProgramListsTest.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <string>

namespace tx::test {

class CardsFromListsTest : public ProgramListsTest {
protected:
    // A new record's card, opened from the list the menu command `list` opens.
    template <class Card> Card* NewCard(unsigned list, uint32_t table) {
        m_list = OpenList(list);
        if (!m_list)
            return nullptr;
        return dynamic_cast<Card*>(tx::cards::OpenCardFromList(
            *dynamic_cast<CFichiersDocTemplate*>(m_list->GetDocument()->GetDocTemplate()), table,
            -1));
    }
    template <class Card>
    Card* StoredCard(unsigned list, uint32_t table, const char* code, int width) {
        m_list = OpenList(list);
        if (!m_list)
            return nullptr;
        m_list->Grid().GotoRow(RowOf(*m_list, PositionOf(table, code, width)));
        m_list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
        QApplication::processEvents();
        return dynamic_cast<Card*>(CardBeside(*m_list));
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

    CBrowseViewTarlen* m_list = nullptr;
};

} // namespace tx::test
