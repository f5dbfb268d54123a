// The file open and save dialogs over the toolkit's own, through the modal runner. A test
// answers one by setting the chosen path (SetPathName) and returning IDOK; the request's text
// is the dialog's title.
#pragma once

#include "platform/ui/Dialog.h"

#include <QStringList>

#include <string>

enum : DWORD {
    OFN_OVERWRITEPROMPT = 0x00000002,
    OFN_HIDEREADONLY = 0x00000004,
    OFN_PATHMUSTEXIST = 0x00000800,
    OFN_FILEMUSTEXIST = 0x00001000,
    OFN_ENABLESIZING = 0x00800000,
};

class CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // The dialog's template id as the runner names it.
    static constexpr UINT kTemplateId = 1536;
    // `filter`: pairs "description|patterns|" ended by an extra '|' ("Images (*.bmp)|*.bmp||");
    // `defExt`: the extension a save dialog adds to a name typed without one (no dot).
    explicit CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr,
                         const char* lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
    int DoModal() override;

    bool IsOpenDialog() const { return m_open; }
    DWORD GetFlags() const { return m_flags; }
    const std::string& GetFilter() const { return m_filter; }
    const std::string& GetDefExt() const { return m_defExt; }
    // The chosen path in the program's text, Windows-1252 (before DoModal: the initial file
    // name); GetNativePath gives it in the file system's form.
    std::string GetPathName() const { return m_path; }
    std::string GetNativePath() const;
    void SetPathName(const std::string& path) { m_path = path; }

    std::string m_title;      // the dialog's title; empty: the toolkit's
    std::string m_initialDir; // the folder shown first, unless the initial name has its own

private:
    BOOL m_open;
    std::string m_defExt;
    std::string m_path;
    DWORD m_flags;
    std::string m_filter;
};

namespace tx::ui {
// The folder a file dialog starts in: the one it is given, else the user's documents folder
// (the desktop's XDG documents folder, else the home folder).
QString FileDialogFolder(const std::string& initialDir);
// The toolkit's name filters of a "description|patterns|...||" filter: each description shown
// with its own patterns in parentheses (in place of those it ends with, if any).
QStringList FileDialogNameFilters(const std::string& filter);
} // namespace tx::ui
