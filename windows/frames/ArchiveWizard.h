// The archiving and legal-export wizard: an introduction page (archiving only) and the file
// page, which proposes a free archive name in the archive folder, lets the user type another
// name or folder, or browse for a file, and for the legal export offers every table of the
// dictionary. It answers the archiving routine through IArchiveWizard.
#pragma once

#include "fields/ArchiveOperation.h"
#include "platform/ui/PropertySheet.h"
#include "windows/bound/EEditBtn.h"

#include <functional>

class DDico;

// What the pages need from the application.
struct ArchiveWizardContext {
    Chaine folder;      // where archives go (created when missing)
    Chaine shortName;   // the application's short name
    Chaine dossierName; // the open dossier's name
    sDate today;
    const DDico* dico = nullptr; // the tables offered for the legal export
};

enum : UINT {
    IDD_WIZ_ARCHIVE_INTRO = 4704,
    IDD_WIZ_ARCHIVE_FILE = 4706,
    IDC_ARCHIVE_FILE = 25944,
    IDC_ARCHIVE_TABLE_LABEL = 25945,
    IDC_ARCHIVE_TABLES = 25946,
};

class CWizArchivage;

class CWizArchivage1 : public CPropertyPage {
    DECLARE_DYNAMIC(CWizArchivage1)
public:
    CWizArchivage1();
    BOOL OnSetActive() override;
};

// The file edit: its button asks its page for a file.
class ArchiveFileEdit : public EEditBtn {
public:
    std::function<void()> onBrowse;
    void OnClicked() override {
        if (onBrowse)
            onBrowse();
    }
};

class CWizArchivage3 : public CPropertyPage {
    DECLARE_DYNAMIC(CWizArchivage3)
public:
    explicit CWizArchivage3(CWizArchivage& wizard);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnTableChanged();
    void OnBrowse();
    void OnPathEdited();
    // A free archive path in `folder`.
    Chaine MakeArchiveFileName(const Chaine& folder);

    ArchiveFileEdit m_file;
    CComboBox m_tables;

protected:
    LRESULT OnFieldModified(WPARAM wParam, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void SetFinishButtons();

    CWizArchivage& m_wizard;
};

class CWizArchivage : public CPropertySheet {
    DECLARE_DYNAMIC(CWizArchivage)
public:
    CWizArchivage(ArchiveMode mode, const ArchiveWizardContext& context);

    ArchiveMode m_mode;
    const ArchiveWizardContext& m_context;
    CWizArchivage1 m_intro;
    CWizArchivage3 m_file;
    char m_path[261] = {}; // bound to the file edit
    uint32_t m_tableId = 0;
};

// The wizard as the archiving routine asks for it.
class ArchiveWizardWindow : public IArchiveWizard {
public:
    explicit ArchiveWizardWindow(ArchiveWizardContext context) : m_context(std::move(context)) {}
    bool Run(ArchiveMode mode, Chaine& path, uint32_t& tableId) override;

private:
    ArchiveWizardContext m_context;
};
