// The dossier as the framework's document of template 159: it has no window of its own. Its
// opening opens the dossier through the application's dossier session and tells the
// application; its closing releases the dossier.
#pragma once

#include "platform/ui/DocTemplate.h"

class CDossierDocument : public CDocument {
    DECLARE_DYNCREATE(CDossierDocument)
public:
    BOOL OnOpenDocument(const char* lpszPathName) override;
    void OnCloseDocument() override;
};

// Opens the dossier document without a frame: the dossier shows through the main frame's menus.
class CDossierDocTemplate : public CMultiDocTemplate {
    DECLARE_DYNAMIC(CDossierDocTemplate)
public:
    CDossierDocTemplate();
    CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) override;
};
