// Dialogs built from templates, data exchange by control id, and the scripted modal runner.
#include "platform/ui/Dialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageLabel.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/WinApp.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using tx::ui::ControlKind;

namespace {

enum : int {
    kName = 1001,
    kQty = 1002,
    kPrice = 1003,
    kActive = 1004,
    kKindA = 1005,
    kKindB = 1006,
    kDialogCombo = 1007
};

const tx::ui::DialogControl kControls[] = {
    {-1, ControlKind::Static, "Nom", 0, 7, 7, 40, 8, nullptr, nullptr, 0},
    {kName, ControlKind::Edit, "", 0, 50, 5, 100, 12, "LR", "sNom", 0},
    {-1, ControlKind::Static, "Quantité", 0, 7, 22, 40, 8, nullptr, nullptr, 0},
    {kQty, ControlKind::Edit, "", 0, 50, 20, 40, 12, nullptr, nullptr, 0},
    {kPrice, ControlKind::Edit, "", 0, 100, 20, 50, 12, nullptr, nullptr, 0},
    {kActive, ControlKind::Check, "Actif", 0, 7, 36, 60, 10, nullptr, nullptr, 0},
    {kKindA, ControlKind::Radio, "Client", 0, 7, 50, 50, 10, nullptr, nullptr, 0},
    {kKindB, ControlKind::Radio, "Fournisseur", 0, 60, 50, 60, 10, nullptr, nullptr, 0},
    {kDialogCombo, ControlKind::ComboList, "", 0, 7, 64, 80, 60, nullptr, nullptr, 0},
    {IDOK, ControlKind::DefButton, "OK", 0, 60, 84, 50, 14, "RB", nullptr, 0},
    {IDCANCEL, ControlKind::Button, "Annuler", 0, 114, 84, 50, 14, "RB", nullptr, 0},
};
const tx::ui::DialogTemplate kTemplates[] = {
    {30001, "Fiche d\xE9mo", "MS Sans Serif", 8, 170, 104,
     tx::ui::DS_CAPTION | tx::ui::DS_MODALFRAME, kControls, std::size(kControls)},
    // A progress window shown as soon as it is made, narrower than its title.
    {30002, "G\xE9n\xE9ration des factures en cours...", "MS Sans Serif", 8, 120, 49,
     tx::ui::DS_CAPTION | tx::ui::DS_MODALFRAME | tx::ui::DS_VISIBLE, nullptr, 0},
};

struct Registrar {
    Registrar() { tx::ui::RegisterDialogTemplates(kTemplates, std::size(kTemplates)); }
} registrar;

class DemoDialog : public CDialog {
public:
    DemoDialog() : CDialog(30001) {}
    std::string name = "Dupont";
    int qty = 3;
    double price = 12.5;
    int active = 1;
    int kind = 1;
    int comboIndex = 1;
    CComboBox combo;
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kDialogCombo, combo);
        if (!pDX->m_bSaveAndValidate && combo.GetCount() == 0) {
            combo.AddString("Un");
            combo.AddString("Deux");
        }
        DDX_Text(pDX, kName, name);
        DDV_MaxChars(pDX, name, 10);
        DDX_Text(pDX, kQty, qty);
        DDX_Text(pDX, kPrice, price);
        DDX_Check(pDX, kActive, active);
        DDX_Radio(pDX, kKindA, kind);
        DDX_CBIndex(pDX, kDialogCombo, comboIndex);
    }
};

TEST(DialogTest, TemplateBuildsControlsAtDialogUnits) {
    DemoDialog dlg;
    tx::ui::ModalScript script;
    script.ExpectDialog(30001, [](CWnd& d) {
        EXPECT_EQ(d.GetWindowText(), "Fiche d\xE9mo");
        CWnd* name = d.GetDlgItem(kName);
        EXPECT_NE(name, nullptr);
        EXPECT_EQ(name->GetClassName(), "Edit");
        EXPECT_EQ(name->GetDlgCtrlID(), kName);
        EXPECT_EQ(d.GetDlgItem(kActive)->GetClassName(), "Button");
        EXPECT_EQ(name->GetWidget()->x(), tx::ui::DluToPixelsX(50));
        EXPECT_EQ(name->GetWidget()->width(), tx::ui::DluToPixelsX(100));
        // Anchored to both sides: the field widens with the dialog, the buttons follow the corner.
        d.ShowWindow(SW_SHOW);
        QWidget* ok = d.GetDlgItem(IDOK)->GetWidget();
        const int okX = ok->x();
        d.GetWidget()->resize(d.GetWidget()->width() + 40, d.GetWidget()->height() + 20);
        EXPECT_EQ(name->GetWidget()->width(), tx::ui::DluToPixelsX(100) + 40);
        EXPECT_EQ(ok->x(), okX + 40);
        return IDCANCEL;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Verify(), "");
}

// The controls of a template of no dialog of its own, built on `parent`.
template <size_t N>
void BuildControls(const tx::ui::DialogControl (&controls)[N], QWidget* parent) {
    const tx::ui::DialogTemplate tpl{30002, "", "MS Sans Serif", 8, 170, 80, 0, controls, N};
    tx::ui::BuildDialogControls(tpl, parent);
}

// The control of template id `id` among the children of `parent`, or nullptr.
QWidget* ControlOf(const QWidget& parent, int id) {
    for (QWidget* w : parent.findChildren<QWidget*>())
        if (w->property("txCtrlId").toInt() == id)
            return w;
    return nullptr;
}

// A label drawn narrower than its one-line caption in the screen's font takes the caption's
// width, so no word or colon is wrapped out of sight; taller, centred or right-aligned labels
// keep the width drawn.
TEST(DialogTest, AOneLineLabelIsAsWideAsItsCaption) {
    const tx::ui::DialogControl labels[] = {
        {1101, ControlKind::Static, "Nombre minimal de jours : ", 0, 7, 7, 20, 8, nullptr, nullptr,
         0},
        {1102, ControlKind::Static, "Nombre minimal de jours : ", 0, 7, 20, 20, 24, nullptr,
         nullptr, 0},
        {1103, ControlKind::Static, "Nombre minimal de jours : ", tx::ui::CS_RIGHT, 7, 50, 20, 8,
         nullptr, nullptr, 0},
        {1104, ControlKind::Static, "Nom :", 0, 7, 62, 60, 8, nullptr, nullptr, 0},
    };
    QWidget parent;
    BuildControls(labels, &parent);
    const auto label = [&](int id) { return ControlOf(parent, id); };
    const int caption = label(1101)->fontMetrics().horizontalAdvance("Nombre minimal de jours :");
    EXPECT_GE(label(1101)->width(), caption);
    for (int id : {1102, 1103})
        EXPECT_EQ(label(id)->width(), tx::ui::DluToPixelsX(20)) << id;
    EXPECT_EQ(label(1104)->width(), tx::ui::DluToPixelsX(60));
}

// A label whose caption is wider than its box stops before the field that follows it on its
// line, its font made smaller to fit there, instead of running under the field; one with room
// up to the next control keeps its font and the caption's width.
TEST(DialogTest, ALongLabelStopsBeforeTheFieldAfterIt) {
    const tx::ui::DialogControl controls[] = {
        {1201, ControlKind::Static,
         "Mode de r\xE8glement par d\xE9"
         "faut :",
         0, 7, 7, 40, 8, nullptr, nullptr, 0},
        {1202, ControlKind::Edit, "", 0, 55, 5, 60, 12, nullptr, nullptr, 0},
        {1203, ControlKind::Static, "Nombre minimal de jours :", 0, 7, 30, 20, 8, nullptr, nullptr,
         0},
        {1204, ControlKind::Edit, "", 0, 150, 28, 15, 12, nullptr, nullptr, 0},
    };
    QWidget parent;
    BuildControls(controls, &parent);
    const auto control = [&](int id) { return ControlOf(parent, id); };
    QWidget* label = control(1201);
    EXPECT_LT(label->geometry().right(), control(1202)->geometry().left());
    EXPECT_GT(label->width(), tx::ui::DluToPixelsX(40));
    EXPECT_LT(label->font().pointSizeF(), parent.font().pointSizeF());
    EXPECT_EQ(static_cast<QLabel*>(label)->text().toStdString(),
              QString::fromUtf8("Mode de r\u00e8glement par d\u00e9faut :").toStdString());
    QWidget* roomy = control(1203);
    EXPECT_EQ(roomy->font(), parent.font());
    EXPECT_GE(roomy->width(), roomy->fontMetrics().horizontalAdvance("Nombre minimal de jours :"));
}

// Program data shown on a button, a frame or a label naming a field keeps its ampersand
// ("Dupont & Fils" is no mnemonic on F, nor a blank); a label takes it as plain text, a field as
// it is.
TEST(DialogTest, AnAmpersandInDataMarksNoMnemonic) {
    // What the widget draws of a caption that reads mnemonics: "&&" is one ampersand, a single
    // '&' only marks the next character.
    const auto drawn = [](QString caption) {
        return caption.replace("&&", QChar(1)).remove('&').replace(QChar(1), '&');
    };
    for (const QString& name : {QString::fromUtf8("Martin & Fils d'\u00c9t\u00e9"),
                                QString::fromUtf8("Dupont & Fils <b>")}) {
        QPushButton button;
        QGroupBox frame;
        QLabel label;
        QLabel naming;
        QLineEdit field;
        naming.setBuddy(&field);
        for (QWidget* w : std::initializer_list<QWidget*>{&button, &frame, &label, &naming, &field})
            tx::ui::SetDataTextOf(w, name);
        for (const QString& caption : {button.text(), frame.title(), naming.text()}) {
            EXPECT_TRUE(QKeySequence::mnemonic(caption).isEmpty()) << caption.toStdString();
            EXPECT_EQ(drawn(caption).toStdString(), name.toStdString());
        }
        EXPECT_EQ(label.text().toStdString(), name.toStdString());
        for (const QLabel* l : {&label, &naming})
            EXPECT_EQ(l->textFormat(), Qt::PlainText);
        EXPECT_EQ(field.text().toStdString(), name.toStdString());
    }
}

// Tab leaves a box of several lines for the next field, as in any field of a dialog: an address
// typed in such a box never gets the Tab as a character.
TEST(DialogTest, TabLeavesABoxOfSeveralLines) {
    const tx::ui::DialogControl fields[] = {
        {1201, ControlKind::Edit, "15 avenue Jean Jaures", tx::ui::CS_MULTILINE, 7, 7, 160, 32,
         nullptr, nullptr, 0},
        {1202, ControlKind::Edit, "", 0, 7, 44, 40, 12, nullptr, nullptr, 0},
    };
    QWidget parent;
    BuildControls(fields, &parent);
    auto* address = parent.findChild<QPlainTextEdit*>();
    auto* postcode = parent.findChild<QLineEdit*>();
    ASSERT_NE(address, nullptr);
    parent.show();
    parent.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent));
    address->setFocus();

    QTest::keyClick(address, Qt::Key_Tab);
    EXPECT_TRUE(postcode->hasFocus());
    EXPECT_EQ(address->toPlainText(), "15 avenue Jean Jaures");
}

// A dialog narrower than its title opens wide enough for the whole title beside the title bar's
// buttons, as the print dialog of the transfers' slip; one wider than its title keeps its width.
TEST(DialogTest, ADialogOpensWideEnoughForItsTitle) {
    QWidget narrow;
    narrow.setWindowTitle("Impression du bordereau de remise de virements");
    narrow.resize(200, 80);
    QWidget wide;
    wide.setWindowTitle("Options");
    wide.resize(400, 80);
    tx::ui::FitToScreen(&narrow);
    tx::ui::FitToScreen(&wide);

    QFont bold = narrow.font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    EXPECT_GT(narrow.width(), title.horizontalAdvance(narrow.windowTitle()) + 3 * title.height());
    EXPECT_EQ(wide.width(), 400);
}

// A window that stays open beside the work (a progress window) opens wide enough for its title
// too.
TEST(DialogTest, AModelessDialogOpensWideEnoughForItsTitle) {
    CDialog progress(30002);
    ASSERT_TRUE(progress.Create(30002, nullptr));
    QWidget* window = progress.GetWidget();
    ASSERT_TRUE(window->isVisible());
    QFont bold = window->font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    EXPECT_GT(window->width(), title.horizontalAdvance(window->windowTitle()) + 3 * title.height());
    progress.DestroyWindow();
}

// A screen reader names a field by the label before it; a field after another field has no
// label of its own.
TEST(DialogTest, FieldsAreNamedByTheLabelBeforeThem) {
    DemoDialog dlg;
    tx::ui::ModalScript script;
    script.ExpectDialog(30001, [](CWnd& d) {
        const auto name = [&d](int id) {
            QAccessibleInterface* field =
                QAccessible::queryAccessibleInterface(d.GetDlgItem(id)->GetWidget());
            return field->text(QAccessible::Name).toStdString();
        };
        EXPECT_EQ(name(kName), "Nom");
        EXPECT_EQ(name(kQty).rfind("Quantit", 0), 0u);
        EXPECT_EQ(name(kPrice), "");
        EXPECT_EQ(name(kActive), "Actif");
        return IDCANCEL;
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Verify(), "");
}

TEST(DialogTest, DataExchangeFillsAndReadsControlsById) {
    DemoDialog dlg;
    tx::ui::ModalScript script;
    script.ExpectDialog(30001, [](CWnd& d) {
        EXPECT_EQ(d.GetDlgItemText(kName), "Dupont");
        EXPECT_EQ(d.GetDlgItemText(kQty), "3");
        EXPECT_EQ(d.GetDlgItemText(kPrice), "12,5");
        EXPECT_EQ(d.GetDlgItem(kActive)->SendMessage(BM_GETCHECK), 1);
        EXPECT_EQ(d.GetDlgItem(kKindB)->SendMessage(BM_GETCHECK), 1);
        d.SetDlgItemText(kName, "Martin \x80");
        d.SetDlgItemText(kQty, " 12 ");
        d.SetDlgItemText(kPrice, "7,25");
        d.GetDlgItem(kActive)->SendMessage(BM_SETCHECK, 0);
        d.GetDlgItem(kKindA)->SendMessage(BM_SETCHECK, 1);
        d.GetDlgItem(kKindB)->SendMessage(BM_SETCHECK, 0);
        qobject_cast<QComboBox*>(d.GetDlgItem(kDialogCombo)->GetWidget())->setCurrentIndex(0);
        return IDOK;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(dlg.name, "Martin \x80"); // the euro sign survives the round trip
    EXPECT_EQ(dlg.qty, 12);
    EXPECT_DOUBLE_EQ(dlg.price, 7.25);
    EXPECT_EQ(dlg.active, 0);
    EXPECT_EQ(dlg.kind, 0);
    EXPECT_EQ(dlg.comboIndex, 0);
}

TEST(DialogTest, InvalidNumberKeepsTheDialogOpenWithAMessage) {
    DemoDialog dlg;
    tx::ui::ModalScript script;
    script.ExpectDialog(30001, [](CWnd& d) {
        d.SetDlgItemText(kQty, "12a");
        d.SendMessage(WM_COMMAND, IDOK); // refused: the dialog stays
        EXPECT_TRUE(d.IsWindow());
        d.SetDlgItemText(kQty, "4");
        d.SetDlgItemText(kName, "Beaucoup trop long");
        d.SendMessage(WM_COMMAND, IDOK); // refused again: the name is too long
        d.SetDlgItemText(kName, "Court");
        d.SendMessage(WM_COMMAND, IDOK);
        return IDOK;
    });
    script.ExpectMessageBox(IDOK, "nombre entier");
    script.ExpectMessageBox(IDOK, "au plus 10");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(dlg.qty, 4);
    EXPECT_EQ(dlg.name, "Court");
}

TEST(DialogTest, OutOfRangeIntegerNamesBothBounds) {
    CWnd wnd;
    CDataExchange dx(&wnd, TRUE);
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "compris entre -5 et 120.");
    EXPECT_ANY_THROW(DDV_MinMaxInt(&dx, 121, -5, 120));
    DDV_MinMaxInt(&dx, 120, -5, 120); // within the bounds: no message
    EXPECT_EQ(script.Verify(), "");
}

TEST(DialogTest, ButtonsAndEscapeEndTheDialog) {
    for (int button : {IDOK, IDCANCEL}) {
        DemoDialog dlg;
        tx::ui::ModalScript script;
        script.ExpectDialog(30001, [button](CWnd& d) {
            qobject_cast<QPushButton*>(d.GetDlgItem(button)->GetWidget())->click();
            return -5; // ignored: the click ended the dialog
        });
        EXPECT_EQ(dlg.DoModal(), button);
    }
}

// The title bar's close box ends the dialog as Cancel does, its window still there until the
// dialog itself lets it go: a modal dialog leaves its loop.
TEST(DialogTest, TheCloseBoxEndsTheDialogAsCancel) {
    DemoDialog dlg;
    tx::ui::ModalScript script;
    script.ExpectDialog(30001, [](CWnd& d) {
        d.GetWidget()->close();
        EXPECT_TRUE(d.IsWindow()) << "the window is the dialog's to destroy";
        return -5; // ignored: the close box ended the dialog
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(ModalRunnerTest, UnexpectedAndMissingModalsAreReported) {
    tx::ui::ModalScript script;
    script.ExpectDialog(30001, IDOK);
    EXPECT_EQ(AfxMessageBox("Supprimer ?", MB_YESNO), IDCANCEL);
    const std::string problems = script.Verify();
    EXPECT_NE(problems.find("unexpected message 'Supprimer ?'"), std::string::npos);

    tx::ui::ModalScript empty;
    EXPECT_EQ(AfxMessageBox("Rien", MB_OK), IDCANCEL);
    EXPECT_NE(empty.Verify().find("unexpected message 'Rien'"), std::string::npos);

    tx::ui::ModalScript waiting;
    waiting.ExpectMessageBox(IDYES);
    EXPECT_NE(waiting.Verify().find("never came"), std::string::npos);
}

TEST(ModalRunnerTest, AnswersMustBeOfferedButtons) {
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDYES);
    EXPECT_EQ(AfxMessageBox("Continuer ?", MB_OK), IDCANCEL);
    EXPECT_NE(script.Verify().find("cannot answer 6"), std::string::npos);
}

TEST(TaskDialogTest, CommandLinksAndCommonButtons) {
    CXTPTaskDialog dlg;
    dlg.SetMainInstruction("Quel type de pi\xE8"
                           "ce ?");
    dlg.AddButton("Devis", 20);
    dlg.AddButton("Facture", 23);
    dlg.SetCommonButtons(TDCBF_CANCEL_BUTTON);
    dlg.EnableCommandLinks();
    EXPECT_EQ(dlg.Answers(), (std::vector<int>{20, 23, IDCANCEL}));
    tx::ui::ModalScript script;
    script.ExpectMessageBox(23, "type de");
    EXPECT_EQ(dlg.DoModal(), 23);
    EXPECT_EQ(script.Verify(), "");
}

// A box given no title of its own carries the program's name, as the message boxes do.
TEST(TaskDialogTest, ABoxWithoutTitleCarriesTheProgramsName) {
    CWinApp app("Tarlenix");
    CXTPTaskDialog dlg;
    dlg.SetMainInstruction("Confirmez-vous la suppression ?");
    dlg.SetCommonButtons(TDCBF_YES_BUTTON | TDCBF_NO_BUTTON);
    QString title;
    tx::ui::ModalScript script;
    script.ExpectShownMessageBox(IDNO, "suppression",
                                 [&title](QWidget& box) { title = box.windowTitle(); });
    EXPECT_EQ(dlg.DoModal(), IDNO);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(title.toStdString(), "Tarlenix");
}

// A message's line stays whole up to the reading width (no lone ":" wrapped under it, however
// the window's layout squeezes it), and a longer one wraps at that width; a heading's larger font
// counts.
TEST(TaskDialogTest, MessageLinesWrapOnlyPastTheReadingWidth) {
    const QString longLine =
        QString::fromUtf8("Le document ne peut pas être transféré ").repeated(4);
    const struct {
        QString text;
        qreal scale;
        bool whole;
    } cases[] = {
        {QString::fromUtf8("Choisissez le type de pièce :"), 1.0, true},
        {QString::fromUtf8("Nouvelle pièce de vente"), 1.25, true},
        {QString::fromUtf8("Première ligne\nSeconde ligne plus longue :"), 1.0, true},
        {longLine, 1.0, false},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QLabel> label(tx::ui::NewMessageLabel(c.text, c.scale));
        const int oneRun = label->heightForWidth(10000);
        const int squeezed = label->heightForWidth(label->minimumWidth());
        EXPECT_EQ(squeezed == oneRun, c.whole) << c.text.toStdString();
        EXPECT_LE(label->minimumWidth(), tx::ui::kMessageLineWidth) << c.text.toStdString();
        EXPECT_TRUE(label->wordWrap());
    }
}

TEST(MenuTest, PopupMenusAreScriptedAndSendTheirCommand) {
    static const tx::ui::MenuResourceItem popupItems[] = {
        {"&Copier", 57634, nullptr, 0}, {nullptr, 0, nullptr, 0}, {"C&oller", 57637, nullptr, 0}};
    static const tx::ui::MenuResourceItem top[] = {{"Edition", 0, popupItems, 3}};
    static const tx::ui::MenuResource menus[] = {{30002, top, 1}};
    tx::ui::RegisterMenuResources(menus, 1);

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(30002));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemCount(), 3);
    EXPECT_EQ(popup->GetMenuItemID(0), 57634);
    EXPECT_EQ(popup->GetMenuItemID(1), 0);
    popup->EnableMenuItem(57637, MF_GRAYED);

    tx::ui::ModalScript script;
    script.ExpectMenu(57634).ExpectMenu(57637);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 57634);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 0, 0, nullptr), 0); // greyed: refused
    EXPECT_NE(script.Verify().find("cannot answer 57637"), std::string::npos);
}

// A menu let go of while an event is handled goes once that event is over: the click that
// chose one of its items (a command that opens or closes a dossier replaces the menu bar) is
// still in the menu's own handlers. Outside any event loop it goes at once.
TEST(MenuTest, AMenuLetGoDuringAnEventOutlivesTheEvent) {
    QPointer<QMenu> during;
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        auto menu = std::make_unique<CMenu>();
        menu->CreatePopupMenu();
        during = menu->GetQMenu();
        menu.reset();
        EXPECT_FALSE(during.isNull());
        loop.quit();
    });
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(during.isNull());

    CMenu menu;
    menu.CreatePopupMenu();
    const QPointer<QMenu> now = menu.GetQMenu();
    menu.DestroyMenu();
    EXPECT_TRUE(now.isNull());
}

// A window disabled under the windows it owns (a progress window opened over the main window
// while a message box is in front) leaves them usable, and the box's button keeps the keyboard.
TEST(DialogTest, DisablingAWindowLeavesTheWindowsItOwnsAndTheirFocus) {
    auto* frame = new QWidget;
    CWnd owner;
    owner.Attach(frame, true);
    QWidget* inside = new QPushButton("Dans la fen\xEAtre", frame);
    auto* box = new QWidget(frame, Qt::Dialog);
    auto* ok = new QPushButton("OK", box);
    ok->setFocus();

    owner.EnableWindow(FALSE);
    EXPECT_FALSE(inside->isEnabled());
    EXPECT_FALSE(owner.IsWindowEnabled());
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(box->focusWidget(), ok);

    owner.EnableWindow(TRUE);
    EXPECT_TRUE(inside->isEnabled());
    EXPECT_EQ(box->focusWidget(), ok);
}

} // namespace
