// The message box and progress services that code below the window framework needs from the
// application: an interface, answered by a replaceable handler. The window framework installs
// the real handler (a task dialog over the parent window); until then, and in tests, the
// default handler writes the message to the standard error stream and answers as if the box
// had been closed.
#pragma once

#include "core/Chaine.h"

class CWnd; // a window of the window framework

// Common buttons of a task message box (may be combined).
enum TaskButton : unsigned {
    kTaskOk = 0x01,
    kTaskYes = 0x02,
    kTaskNo = 0x04,
    kTaskCancel = 0x08,
    kTaskRetry = 0x10,
    kTaskClose = 0x20,
};

enum class TaskIcon { None, Warning, Error, Information, Shield };

// Results: the button chosen.
enum TaskResult {
    kResultOk = 1,
    kResultCancel = 2,
    kResultRetry = 4,
    kResultYes = 6,
    kResultNo = 7,
    kResultClose = 8
};

class IMessageBoxHandler {
public:
    virtual ~IMessageBoxHandler() = default;
    // A task dialog titled with the application's display name over parent (null: the active
    // window, else the main window). An empty content shows text as the content under an
    // empty main instruction. defaultChoice 4 preselects No, 8 Cancel.
    virtual int TaskMessageBox(CWnd* parent, const Chaine& text, unsigned buttons,
                               const Chaine& content, TaskIcon icon, int defaultChoice) = 0;
};

// Installs handler (null restores the default one); returns the handler it replaces.
IMessageBoxHandler* SetMessageBoxHandler(IMessageBoxHandler* handler);

// The application's message box; content may be null. Returns the button chosen; closing the
// box counts as Cancel when offered, else as No when Yes and No are offered.
int TaskMessageBox(CWnd* parent, const Chaine& text, unsigned buttons, const Chaine* content,
                   TaskIcon icon, int defaultChoice);

// The answer of a message box closed without a choice.
int ClosedTaskResult(unsigned buttons);

// Progress reporting of long operations (database export, archiving, dossier upgrade).
class IProgressDlg {
public:
    virtual ~IProgressDlg() = default;
    // Processes pending messages; true when Cancel was pressed since the last call (the call
    // clears the flag).
    virtual bool IsCancelled() = 0;
    virtual void SetRange(int low, int high) = 0;
    virtual void SetStep(int step) = 0;
    // Processes pending messages, then sets the position.
    virtual void SetPos(int position) = 0;
    // Processes pending messages and advances by one step.
    virtual void StepIt() = 0;
    virtual void ShowProgressBar(bool show, int maximum) = 0;
    // The window's caption, and the two lines that name what is being done and on what; set
    // without letting pending messages through. A window without them ignores them.
    virtual void SetCaption(const char*) {}
    virtual void SetTexts(const char* /*operation*/, const char* /*detail*/) {}
};
