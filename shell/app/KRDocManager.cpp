// Two template lists: the one files open through, and the program's window templates.
#include "shell/app/KRDocManager.h"

CKRDocManager::~CKRDocManager() {
    for (CDocTemplate* t : m_privateTemplates)
        delete t;
}

void CKRDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
    if (!pTemplate)
        return;
    const UINT id = pTemplate->GetResourceId();
    // A file named on the command line or chosen opens through the first template: the
    // dossier's, wherever the print templates were registered.
    if (id == IDR_DOSSIER_TEMPLATE)
        m_templateList.insert(m_templateList.begin(), pTemplate);
    else if (id == IDR_PRINT_TEMPLATE)
        CDocManager::AddDocTemplate(pTemplate);
    else
        m_privateTemplates.push_back(pTemplate);
}

BOOL CKRDocManager::SaveAllModified() {
    if (!CDocManager::SaveAllModified())
        return FALSE;
    for (CDocTemplate* t : m_privateTemplates)
        if (!t->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CKRDocManager::CloseAllDocuments(BOOL bEndSession) {
    CDocManager::CloseAllDocuments(bEndSession);
    for (CDocTemplate* t : m_privateTemplates)
        t->CloseAllDocuments(bEndSession);
}

void CKRDocManager::CloseWindowDocuments() {
    for (CDocTemplate* t : m_templateList)
        if (t->GetResourceId() != IDR_DOSSIER_TEMPLATE)
            t->CloseAllDocuments(FALSE);
    for (CDocTemplate* t : m_privateTemplates)
        t->CloseAllDocuments(FALSE);
}
