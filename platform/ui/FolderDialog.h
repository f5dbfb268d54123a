// The choice of an existing folder over the toolkit's own dialog, through the modal runner. A test
// answers it by setting the chosen folder (SetPathName) and returning IDOK; the request's text is
// the dialog's title.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CFolderDialog : public CDialog {
    DECLARE_DYNAMIC(CFolderDialog)
public:
    // The dialog's template id as the runner names it.
    static constexpr UINT kTemplateId = 1537;
    // `title` and `initialFolder` in Windows-1252.
    CFolderDialog(const std::string& title, const std::string& initialFolder,
                  CWnd* pParentWnd = nullptr);
    int DoModal() override;

    // The chosen folder in the program's text, Windows-1252 (before DoModal: the folder shown
    // first).
    std::string GetPathName() const { return m_path; }
    void SetPathName(const std::string& path) { m_path = path; }

private:
    std::string m_title;
    std::string m_path;
};
