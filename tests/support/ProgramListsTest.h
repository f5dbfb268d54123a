// A test over the program started on the demonstration dossier with its own list windows and
// cards: opening a list by its menu command, finding a record's row and the card the list opens.
#pragma once

#include "cards/generic/ProgramCards.h"
#include "dictionary/rec/Client.h"
#include "dossier/GDataTable.h"
#include "lists/grid/GridData.h"
#include "lists/program/ProgramList.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/InstallListWindows.h"
#include "tests/support/DemoAppTest.h"
#include "users/UserLogin.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/CFichiersView.h"
#include "windows/frames/CardPicture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tx::test {

class ProgramListsTest : public DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallListWindows(*m_app); }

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
    // A new record's card, opened from the list the menu command `list` opens.
    template <class Card> Card* NewCard(unsigned list, uint32_t table) {
        m_list = OpenList(list);
        if (!m_list)
            return nullptr;
        return dynamic_cast<Card*>(tx::cards::OpenCardFromList(
            *dynamic_cast<CFichiersDocTemplate*>(m_list->GetDocument()->GetDocTemplate()), table,
            -1));
    }
    // The card of the stored record `code` (`width` bytes of key 0) of `table`, opened from the
    // list the menu command `list` opens.
    template <class Card>
    Card* StoredCard(unsigned list, uint32_t table, const char* code, int width = 11) {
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
        // A letter beyond ASCII comes as the text of a key the keyboard has no code for, as a
        // French keyboard's accented letters do.
        for (const QChar letter : QString::fromUtf8(text)) {
            if (letter.unicode() < 0x80)
                QTest::keyClick(widget, letter.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter),
                                    Qt::NoModifier);
        }
    }
    static void Click(CWnd* control) {
        ASSERT_NE(control, nullptr);
        auto* button = qobject_cast<QAbstractButton*>(control->GetWidget());
        ASSERT_NE(button, nullptr);
        button->click();
        QApplication::processEvents();
    }
    // Whether `target` (a list, a card) enables `command` now, asked by `asker` (the main
    // frame's task panel, say) when given.
    static bool Enabled(CCmdTarget& target, UINT command, CWnd* asker = nullptr) {
        struct Probe : CCmdUI {
            void Enable(BOOL on) override { enabled = on != FALSE; }
            bool enabled = false;
        } probe;
        probe.m_nID = command;
        probe.m_pOther = asker;
        probe.DoUpdate(&target, TRUE);
        return probe.enabled;
    }
    static std::string Text(CWnd* control) {
        return control ? std::string(control->GetWindowText().c_str()) : "(none)";
    }
    // Saves the card; `boxes` says the boxes expected, with their answers. Empty when the boxes
    // came as expected.
    static std::string Save(CFichiersView& card,
                            std::initializer_list<std::pair<int, const char*>> boxes = {}) {
        tx::ui::ModalScript script;
        for (const auto& [answer, text] : boxes)
            script.ExpectMessageBox(answer, text);
        card.SendMessage(WM_COMMAND, ID_CARD_SAVE);
        return script.Verify();
    }
    // A picture file of `colour` in `folder`, for the cards' "Choisir une image".
    static std::string PictureFile(const QTemporaryDir& folder, Qt::GlobalColor colour) {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = folder.filePath("picture.bmp");
        return picture.save(path, "BMP") ? path.toStdString() : std::string();
    }
    // The picture of `page` chosen from the file `path`, as the user picks it in the file
    // dialog; empty when the dialog came as expected.
    static std::string ChoosePicture(CWnd& page, const std::string& path) {
        tx::ui::ModalScript script;
        script.ExpectDialog(CFileDialog::kTemplateId, [&path](CWnd& dialog) {
            dynamic_cast<CFileDialog&>(dialog).SetPathName(path);
            return int(IDOK);
        });
        page.SendMessage(WM_COMMAND, tx::windows::CardPicture::kChoose);
        return script.Verify();
    }
    // A user of the dossier, logged in for the time of a test.
    struct LoggedUser {
        explicit LoggedUser(const char* name) : m_name(name) {
            EUserLogin::Instance().SetUser(m_name, "secret");
            EUserLogin::Instance().SetCurrentUser(m_name);
        }
        ~LoggedUser() {
            EUserLogin::Instance().SetCurrentUser("");
            EUserLogin::Instance().DeleteUser(m_name);
        }
        const char* m_name;
    };

    // The list window last opened by `StoredCard`.
    CBrowseViewTarlen* m_list = nullptr;
};

} // namespace tx::test
