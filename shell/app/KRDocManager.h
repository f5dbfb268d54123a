// The program's document manager: opening a file by name reaches only the dossier template
// (159) and the print templates (15012); every list, card and document window template is kept
// apart, reached through the commands only, while saving all and closing all still cover them.
#pragma once

#include "platform/ui/DocTemplate.h"

#include <vector>

enum : UINT { IDR_DOSSIER_TEMPLATE = 159, IDR_PRINT_TEMPLATE = 15012 };

class CKRDocManager : public CDocManager {
public:
    ~CKRDocManager() override;
    void AddDocTemplate(CDocTemplate* pTemplate) override;
    BOOL SaveAllModified() override;
    void CloseAllDocuments(BOOL bEndSession) override;
    // Closes every document but the dossier's: the windows go, the dossier stays open.
    void CloseWindowDocuments();

private:
    std::vector<CDocTemplate*> m_privateTemplates;
};
