// The dossier template: turns the opening of a dossier file into a validated folder, a new
// dossier document, the preparation of the dossier and the opening sequence. It holds the one
// dossier document while a dossier is open.
#pragma once

#include "dossier/CTarlenDoc.h"
#include "dossier/DossierApp.h"

#include <memory>

class CTarlenMultiDocTemplate {
public:
    CTarlenMultiDocTemplate(DossierApp& app, tx::dossier::ShellServices& shell,
                            tx::dossier::DossierSettings& settings)
        : m_app(app), m_shell(shell), m_settings(settings) {}

    // The dossier document of the dossier file at `path`, or null (nothing left open).
    CTarlenDoc* OpenDocumentFile(const Chaine& path);
    CTarlenDoc* OpenFolder(const CFolder& folder, int year, bool nouveau);
    // Closes the dossier document and the dossier; false when the user cancelled.
    bool CloseDossier();
    CTarlenDoc* GetDocument() const { return m_document.get(); }

private:
    void CloseDocument();
    // Tells the user why the dossier does not open, unless the command line asks for quiet.
    void Refuse(const Chaine& text);
    // Message `message` naming the folder's dossier file.
    void Refuse(uint32_t message, const CFolder& folder);

    DossierApp& m_app;
    tx::dossier::ShellServices& m_shell;
    tx::dossier::DossierSettings& m_settings;
    std::unique_ptr<CTarlenDoc> m_document;
};
