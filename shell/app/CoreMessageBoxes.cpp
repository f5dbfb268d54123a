/*
 * Takes over the core's message box handler while the object lives and forwards each request to
 * the application, turning the core's icon into the task dialog's.
 */
#include "shell/app/CoreMessageBoxes.h"

#include "platform/ui/TaskDialog.h"
#include "shell/app/TarlenApp.h"

namespace {

// The core's buttons and results share the task dialog's values; only the icons differ.
UINT DialogIcon(TaskIcon icon) {
    switch (icon) {
    case TaskIcon::Warning:
        return TD_WARNING_ICON;
    case TaskIcon::Error:
        return TD_ERROR_ICON;
    case TaskIcon::Information:
        return TD_INFORMATION_ICON;
    case TaskIcon::None:
    case TaskIcon::Shield:
        break;
    }
    return 0;
}

} // namespace

CoreMessageBoxes::CoreMessageBoxes(CTarlenApp& app)
    : m_app(app), m_previous(SetMessageBoxHandler(this)) {}

// Puts back the handler found at construction, so nested instances must be destroyed in reverse
// order of creation.
CoreMessageBoxes::~CoreMessageBoxes() {
    SetMessageBoxHandler(m_previous);
}

int CoreMessageBoxes::TaskMessageBox(CWnd* parent, const Chaine& text, unsigned buttons,
                                     const Chaine& content, TaskIcon icon, int defaultChoice) {
    // Empty content goes as a null pointer, not as an empty string.
    return m_app.TaskMessageBox(parent, text.c_str(), static_cast<int>(buttons),
                                content.IsEmpty() ? nullptr : content.c_str(), DialogIcon(icon),
                                defaultChoice);
}
