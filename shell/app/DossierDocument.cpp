// The dossier document and its template.
#include "shell/app/DossierDocument.h"

#include "shell/app/CloseDocDlg.h"
#include "shell/app/DossierSession.h"
#include "shell/app/KRDocManager.h"
#include "shell/app/TarlenApp.h"

IMPLEMENT_DYNCREATE(CDossierDocument, CDocument)
IMPLEMENT_DYNAMIC(CDossierDocTemplate, CMultiDocTemplate)

BOOL CDossierDocument::OnOpenDocument(const char* lpszPathName) {
    CTarlenApp* app = TarlenApp();
    if (!app || !lpszPathName || !app->GetDossierSession().Open(lpszPathName))
        return FALSE;
    app->OnDossierOpened(lpszPathName);
    return TRUE;
}

void CDossierDocument::OnCloseDocument() {
    if (CTarlenApp* app = TarlenApp()) {
        // Shown until the dossier's tables are let go.
        std::unique_ptr<CCloseDocDlg> notice;
        if (app->IsDossierOpen())
            notice = CCloseDocDlg::Montre(app->GetTitreApplication());
        app->GetDossierSession().Close();
    }
    CDocument::OnCloseDocument();
}

CDossierDocTemplate::CDossierDocTemplate()
    : CMultiDocTemplate(IDR_DOSSIER_TEMPLATE, RUNTIME_CLASS(CDossierDocument), nullptr, nullptr) {}

CDocument* CDossierDocTemplate::OpenDocumentFile(const char* lpszPathName, BOOL) {
    if (!lpszPathName)
        return nullptr;
    CDocument* document = CreateNewDocument();
    if (!document)
        return nullptr;
    if (!document->OnOpenDocument(lpszPathName)) {
        delete document;
        return nullptr;
    }
    document->SetPathName(lpszPathName);
    return document;
}
