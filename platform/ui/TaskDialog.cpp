// The task dialog stand-in and the message box.
#include "platform/ui/TaskDialog.h"

#include "platform/ui/MessageLabel.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Builds task dialogs and message boxes from toolkit widgets and returns the id of the chosen
// button. AfxMessageBox translates its flags into a CXTPTaskDialog and runs it. DoModal describes
// the box in a request, with its text and possible answers, and gives RunModal that request
// together with a function that builds and shows the window. Radio and check box choices are
// written back to the dialog object as the user makes them, so the caller can read them
// afterwards.
struct Common {
    int flag;
    int result;
    uint32_t text; // string table id
};
// The order of the rows is the order of the buttons on screen and of the results in Answers.
constexpr Common kCommon[] = {
    {TDCBF_OK_BUTTON, IDOK, 61840},         {TDCBF_YES_BUTTON, IDYES, 61846},
    {TDCBF_NO_BUTTON, IDNO, 61847},         {TDCBF_RETRY_BUTTON, IDRETRY, 61848},
    {TDCBF_CANCEL_BUTTON, IDCANCEL, 61841}, {TDCBF_CLOSE_BUTTON, IDCLOSE, 61849},
};

// Any other value gives a null icon, for which DoModal adds no picture.
QIcon IconOf(UINT icon) {
    switch (icon) {
    case TD_WARNING_ICON:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case TD_ERROR_ICON:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    case TD_INFORMATION_ICON:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    default:
        return {};
    }
}

class TaskWindow : public QDialog {
public:
    TaskWindow(QWidget* parent, bool cancellable) : QDialog(parent), m_cancellable(cancellable) {}
    // Escape and the title bar's close button both end up here. Doing nothing keeps a box open
    // that demands an answer; otherwise the result is IDCANCEL instead of the toolkit's own reject
    // code.
    void reject() override {
        if (m_cancellable)
            done(IDCANCEL);
    }

private:
    bool m_cancellable;
};

} // namespace

// Lists the results the box can end with: its own buttons first, then the common ones.
std::vector<int> CXTPTaskDialog::Answers() const {
    std::vector<int> out;
    for (const Button& b : m_buttons)
        out.push_back(b.id);
    for (const Common& c : kCommon)
        if (m_commonButtons & c.flag)
            out.push_back(c.result);
    // Dismissing the box is an answer too, but is added only if no button already gives IDCANCEL.
    // Yes and No with cancellation allowed give IDYES, IDNO, IDCANCEL.
    if (m_cancellation && std::find(out.begin(), out.end(), int(IDCANCEL)) == out.end())
        out.push_back(IDCANCEL);
    return out;
}

int CXTPTaskDialog::DoModal() {
    tx::ui::ModalRequest request;
    request.kind = tx::ui::ModalKind::MessageBox;
    // Instruction and content are joined by a line break only when both are present.
    request.text = m_instruction.empty() ? m_content
                   : m_content.empty()   ? m_instruction
                                         : m_instruction + "\n" + m_content;
    request.answers = Answers();
    return tx::ui::RunModal(request, [this] {
        CWnd* owner = m_pParent ? m_pParent : AfxGetMainWnd();
        // On the heap: should its owner go while it runs, the owner's destruction takes it,
        // and it is never freed twice.
        auto* box = new TaskWindow(owner ? owner->GetWidget() : nullptr, m_cancellation);
        // Turns null if the box is deleted while exec() runs, which is how the code after exec()
        // can tell.
        QPointer<TaskWindow> alive(box);
        TaskWindow& dlg = *box;
        // A box given no title of its own carries the program's name, as the message boxes
        // do, not the name of the file the system started.
        const CWinApp* app = AfxGetApp();
        dlg.setWindowTitle(
            tx::ui::FromCp1252(m_title.empty() && app != nullptr ? app->m_pszAppName : m_title));
        auto* body = new QHBoxLayout;
        // A question, Yes and No to choose from, shows the question mark rather than the
        // information sign.
        const bool question = (m_commonButtons & TDCBF_YES_BUTTON) &&
                              (m_commonButtons & TDCBF_NO_BUTTON) &&
                              (m_icon == TD_INFORMATION_ICON || m_icon == 0);
        const QIcon icon = question
                               ? QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion)
                               : IconOf(m_icon);
        if (!icon.isNull()) {
            auto* pic = new QLabel;
            pic->setObjectName(question ? "QuestionIcon" : "Icon");
            pic->setPixmap(icon.pixmap(32, 32));
            body->addWidget(pic, 0, Qt::AlignTop);
        }
        auto* texts = new QVBoxLayout;
        if (!m_instruction.empty()) {
            texts->addWidget(tx::ui::NewMessageLabel(tx::ui::FromCp1252(m_instruction), 1.25));
        }
        if (!m_content.empty()) {
            texts->addWidget(tx::ui::NewMessageLabel(tx::ui::FromCp1252(m_content)));
        }
        for (const Button& b : m_buttons) {
            QAbstractButton* button;
            if (m_commandLinks)
                button = new QCommandLinkButton(tx::ui::FromCp1252(b.text));
            else
                button = new QPushButton(tx::ui::FromCp1252(b.text));
            // Each button ends the box with its own id, copied into the lambda because `b` is gone
            // by the time of the click.
            QObject::connect(button, &QAbstractButton::clicked, &dlg,
                             [&dlg, id = b.id] { dlg.done(id); });
            if (b.id == m_defaultButton)
                button->setFocus();
            texts->addWidget(button);
        }
        for (const Button& r : m_radios) {
            auto* radio = new QRadioButton(tx::ui::FromCp1252(r.text));
            // Checked before the signal is connected, so setting the initial state does not run
            // the handler.
            radio->setChecked(r.id == m_radio);
            QObject::connect(radio, &QRadioButton::toggled, &dlg, [this, id = r.id](bool on) {
                // A change toggles two radios, one off and one on; only the one switched on is
                // recorded.
                if (on)
                    m_radio = id;
            });
            texts->addWidget(radio);
        }
        if (!m_verification.empty()) {
            auto* verification = new QCheckBox(tx::ui::FromCp1252(m_verification));
            verification->setObjectName("Verification");
            verification->setChecked(m_verified != FALSE);
            // The flag follows each click, so it holds the last state even if the box is then
            // cancelled.
            QObject::connect(verification, &QCheckBox::toggled, &dlg,
                             [this](bool checked) { m_verified = checked ? TRUE : FALSE; });
            texts->addWidget(verification);
        }
        body->addLayout(texts, 1);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        QPushButton* first = nullptr;
        for (const Common& c : kCommon) {
            if (!(m_commonButtons & c.flag))
                continue;
            auto* button = new QPushButton(tx::ui::LoadText(c.text));
            QObject::connect(button, &QPushButton::clicked, &dlg,
                             [&dlg, r = c.result] { dlg.done(r); });
            // The first button shown becomes the default unless a later one matches
            // m_defaultButton: for Yes, No and Cancel with IDNO wanted, Yes is taken first and
            // then replaced by No.
            if (!first)
                first = button;
            if (c.result == m_defaultButton)
                first = button;
            row->addWidget(button);
        }
        if (first) {
            // Enter presses the default button, and the focus lets Space do the same.
            first->setDefault(true);
            first->setFocus();
        }
        // The widgets have had no parent so far. Putting the layouts into this one makes them
        // children of the box, which frees them with it.
        auto* outer = new QVBoxLayout(&dlg);
        outer->addLayout(body);
        outer->addLayout(row);
        const int result = dlg.exec();
        // The owner has taken the box with it, so `dlg` and `box` refer to freed memory and must
        // not be touched; the call ends as cancelled.
        if (!alive)
            return int(IDCANCEL);
        delete box;
        return result;
    });
}

int AfxMessageBox(const char* text, UINT nType) {
    CXTPTaskDialog dlg;
    CWinApp* app = AfxGetApp();
    dlg.SetWindowTitle(app ? app->m_pszAppName.c_str() : "");
    dlg.SetContent(text);
    // The lowest four bits choose the buttons and the next four the icon. An unknown button value
    // gives a plain OK box.
    switch (nType & 0xF) {
    case MB_OKCANCEL:
        dlg.SetCommonButtons(TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON);
        break;
    case MB_YESNOCANCEL:
        dlg.SetCommonButtons(TDCBF_YES_BUTTON | TDCBF_NO_BUTTON | TDCBF_CANCEL_BUTTON);
        break;
    case MB_YESNO:
        dlg.SetCommonButtons(TDCBF_YES_BUTTON | TDCBF_NO_BUTTON);
        break;
    case MB_RETRYCANCEL:
        dlg.SetCommonButtons(TDCBF_RETRY_BUTTON | TDCBF_CANCEL_BUTTON);
        break;
    default:
        dlg.SetCommonButtons(TDCBF_OK_BUTTON);
        break;
    }
    switch (nType & 0xF0) {
    case MB_ICONERROR:
        dlg.SetMainIcon(TD_ERROR_ICON);
        break;
    case MB_ICONEXCLAMATION:
        dlg.SetMainIcon(TD_WARNING_ICON);
        break;
    // Other icon values, the question mark among them, become the information sign; DoModal then
    // shows the question mark if the box has both Yes and No.
    default:
        dlg.SetMainIcon(TD_INFORMATION_ICON);
        break;
    }
    const int buttons = nType & 0xF;
    // A plain Yes/No box has no button that stands for backing out, so it cannot be dismissed
    // without choosing one.
    dlg.EnableCancellation(buttons != MB_YESNO);
    return dlg.DoModal();
}
