// The modal runner and the scripts tests drive it with.
#include "platform/ui/ModalRunner.h"

#include "core/Cp1252.h"
#include "platform/ui/TypingGuard.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace tx::ui {

namespace {
ModalScript* current = nullptr;

std::string Describe(const ModalRequest& r) {
    switch (r.kind) {
    case ModalKind::Dialog:
        return "dialog " + std::to_string(r.id);
    case ModalKind::MessageBox:
        return "message '" + r.text + "'";
    case ModalKind::Menu:
        return "menu";
    }
    return {};
}

// Runs the real modal; once its loop runs, `whileShown` acts on it, then it is answered.
int ShowFor(int answer, const std::function<void(QWidget&)>& whileShown,
            const std::function<int()>& interactive) {
    QTimer::singleShot(0, [answer, whileShown] {
        QPointer<QWidget> box = QApplication::activeModalWidget();
        if (!box)
            return;
        whileShown(*box);
        if (auto* dialog = qobject_cast<QDialog*>(box.data()); dialog && dialog->isVisible())
            dialog->done(answer);
    });
    return interactive();
}

std::string DescribeExpected(ModalKind kind, UINT id) {
    switch (kind) {
    case ModalKind::Dialog:
        return "dialog " + std::to_string(id);
    case ModalKind::MessageBox:
        return "a message box";
    case ModalKind::Menu:
        return "a popup menu";
    }
    return {};
}
} // namespace

ModalScript::ModalScript() : m_previous(current) {
    current = this;
}

ModalScript::~ModalScript() {
    current = m_previous;
}

ModalScript& ModalScript::ExpectDialog(UINT id, std::function<int(CWnd&)> act) {
    m_expected.push_back({ModalKind::Dialog, id, {}, IDCANCEL, std::move(act), {}});
    return *this;
}

ModalScript& ModalScript::ExpectDialog(UINT id, int result) {
    return ExpectDialog(id, [result](CWnd&) { return result; });
}

ModalScript& ModalScript::ExpectMessageBox(int answer, std::string contains) {
    m_expected.push_back({ModalKind::MessageBox, 0, std::move(contains), answer, {}, {}});
    return *this;
}

ModalScript& ModalScript::ExpectMenu(UINT command) {
    m_expected.push_back({ModalKind::Menu, 0, {}, int(command), {}, {}});
    return *this;
}

ModalScript& ModalScript::ExpectShownMessageBox(int answer, std::string contains,
                                                std::function<void(QWidget&)> whileShown) {
    m_expected.push_back(
        {ModalKind::MessageBox, 0, std::move(contains), answer, {}, std::move(whileShown)});
    return *this;
}

std::string ModalScript::Verify() const {
    std::string out;
    for (const std::string& p : m_problems)
        out += p + "\n";
    for (const Expectation& e : m_expected)
        out += "expected " + DescribeExpected(e.kind, e.id) + " never came\n";
    return out;
}

int ModalScript::Answer(ModalRequest& r, const std::function<int()>& interactive) {
    const std::string what = Describe(r);
    m_seen.push_back(what);
    const int refusal = r.kind == ModalKind::Menu ? 0 : IDCANCEL;
    if (m_expected.empty()) {
        m_problems.push_back("unexpected " + what);
        return refusal;
    }
    Expectation e = std::move(m_expected.front());
    m_expected.pop_front();
    if (e.kind != r.kind || (e.kind == ModalKind::Dialog && e.id != r.id) ||
        (!e.contains.empty() && r.text.find(e.contains) == std::string::npos)) {
        m_problems.push_back("unexpected " + what + " (expected " + DescribeExpected(e.kind, e.id) +
                             (e.contains.empty() ? "" : " with '" + e.contains + "'") + ")");
        return refusal;
    }
    if (e.kind == ModalKind::Dialog) {
        // The toolkit's own dialogs (a file choice) have no window of ours to work on.
        CWnd none;
        return e.act(r.window ? *r.window : none);
    }
    if (e.whileShown)
        return ShowFor(e.answer, e.whileShown, interactive);
    if (e.kind == ModalKind::Menu && e.answer == 0)
        return 0;
    if (std::find(r.answers.begin(), r.answers.end(), e.answer) == r.answers.end()) {
        m_problems.push_back(what + " cannot answer " + std::to_string(e.answer));
        return refusal;
    }
    return e.answer;
}

ModalScript* CurrentModalScript() {
    return current;
}

namespace {
// A question asked during long work is answered with the ordinary pointer; the wait cursor
// comes back once it is answered.
class ModalPointer {
public:
    ModalPointer() : m_pushed(QGuiApplication::overrideCursor() != nullptr) {
        if (m_pushed)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ModalPointer() {
        if (m_pushed)
            QGuiApplication::restoreOverrideCursor();
    }
    ModalPointer(const ModalPointer&) = delete;
    ModalPointer& operator=(const ModalPointer&) = delete;

private:
    bool m_pushed;
};
} // namespace

int RunModal(ModalRequest& request, const std::function<int()>& interactive) {
    const ModalPointer pointer;
    const bool question = request.kind == ModalKind::MessageBox;
    // The window system drops the keys sent to a window a modal one blocks: a question opened
    // over the typing would lose those typed before it has the keyboard. It waits for a pause.
    if (question && !current && QGuiApplication::platformName() != "offscreen")
        WaitForTypingPause();
    // A question takes no key typed for the fields it interrupts; a dialog is opened on purpose
    // and its fields take what is typed at once.
    std::optional<TypingGuard> typing;
    if (question)
        typing.emplace();
    if (current)
        return current->Answer(request, interactive);
    if (QGuiApplication::platformName() == "offscreen") {
        // The message's text is the program's Windows-1252; the terminal reads UTF-8.
        std::fprintf(stderr, "fatal: %s shown with nobody to answer it\n",
                     tx::core::Cp1252ToUtf8(Describe(request)).c_str());
        std::abort();
    }
    return interactive();
}

} // namespace tx::ui
