// The one place every modal dialog, message box and popup menu runs through. In the program
// it runs them for the user; a test installs a ModalScript that says, in order, which modal
// it expects and what answer each one gets. A modal the script does not expect is answered
// with Cancel and reported by Verify; without a script on the off-screen platform (tests, the
// gallery) a modal is a fault and ends the process rather than waiting for a user.
#pragma once

#include "platform/ui/UiTypes.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class CWnd;
class QWidget;

namespace tx::ui {

enum class ModalKind { Dialog, MessageBox, Menu };

struct ModalRequest {
    ModalKind kind = ModalKind::Dialog;
    UINT id = 0;              // dialog template id; 0 for message boxes
    std::string text;         // caption of a dialog, text and content of a message box
    std::vector<int> answers; // the results a message box or menu can give
    CWnd* window = nullptr;   // the dialog or sheet, created and initialised, for Dialog
};

class ModalScript {
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The dialog of template `id` (a property sheet: its caption id): `act` may work the
    // controls, and returns the result (IDOK runs the dialog's OnOK, IDCANCEL its OnCancel,
    // unless `act` ended the dialog itself; a wizard takes ID_WIZFINISH as Finish).
    ModalScript& ExpectDialog(UINT id, std::function<int(CWnd&)> act);
    ModalScript& ExpectDialog(UINT id, int result);
    // A message box whose text contains `contains`, answered with `answer` (IDYES, IDNO...).
    ModalScript& ExpectMessageBox(int answer, std::string contains = {});
    // A popup menu, answered by choosing `command` (0: dismissed).
    ModalScript& ExpectMenu(UINT command);
    // A message box whose text contains `contains`, shown for real as a user sees it:
    // `whileShown` runs from within its modal loop (it may press keys in it, or let posted
    // messages run), then the box is answered with `answer` unless it has ended already.
    ModalScript& ExpectShownMessageBox(int answer, std::string contains,
                                       std::function<void(QWidget& box)> whileShown);

    // Every modal seen, in order, as "dialog 4646", "message 'text'" or "menu".
    const std::vector<std::string>& Seen() const { return m_seen; }
    // Empty when every modal was expected and every expectation was met; else the problems.
    std::string Verify() const;

    // Used by the runner.
    int Answer(ModalRequest& request, const std::function<int()>& interactive);

private:
    struct Expectation {
        ModalKind kind;
        UINT id;
        std::string contains;
        int answer;
        std::function<int(CWnd&)> act;
        std::function<void(QWidget&)> whileShown;
    };
    std::deque<Expectation> m_expected;
    std::vector<std::string> m_seen;
    std::vector<std::string> m_problems;
    ModalScript* m_previous = nullptr;
};

// Runs a modal: through the installed script, or `interactive` for a user.
int RunModal(ModalRequest& request, const std::function<int()>& interactive);

// The script installed now, or nullptr.
ModalScript* CurrentModalScript();

} // namespace tx::ui
