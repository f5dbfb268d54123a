// Routes the message boxes raised below the window layers (tables, documents, dossier) to the
// program's own message box, so that a refusal or error they report reaches the user instead
// of the standard error stream. Installed for the application's lifetime.
#pragma once

#include "core/AppServices.h"

class CTarlenApp;

class CoreMessageBoxes final : public IMessageBoxHandler {
public:
    explicit CoreMessageBoxes(CTarlenApp& app);
    ~CoreMessageBoxes() override;
    CoreMessageBoxes(const CoreMessageBoxes&) = delete;
    CoreMessageBoxes& operator=(const CoreMessageBoxes&) = delete;

    int TaskMessageBox(CWnd* parent, const Chaine& text, unsigned buttons, const Chaine& content,
                       TaskIcon icon, int defaultChoice) override;

private:
    CTarlenApp& m_app;
    IMessageBoxHandler* m_previous;
};
