// The export wizard: the fields of the source to write (every one at first, in the source's
// order), then the file; Finish writes every record the source walks into the file and says
// how many went. The source chooses the records (its table's ranges, filter and condition):
// the wizard never widens them.
#pragma once

#include "windows/frames/CPageAssistant.h"
#include "windows/frames/CPageDeFeuille.h"

#include <vector>

class ExportSourceTable;

// Template ids of the wizard's pages.
enum : UINT { IDD_EXPORT_CHAMPS = 9155, IDD_EXPORT_FICHIER = 9156 };

class ExportWizard;
using CPageExport = CPageDeFeuille<ExportWizard>;

// The source's fields, each checked to be written.
class CExportChampsPage : public CPageExport {
public:
    explicit CExportChampsPage(ExportWizard& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;

protected:
    void OnToutCocher() { CocheTout(true); }
    void OnToutDecocher() { CocheTout(false); }
    void CocheTout(bool on);
    CCheckListBox m_champs;
    DECLARE_MESSAGE_MAP()
};

// The file written and its first line; Finish writes.
class CExportFichierPage : public CPageExport {
public:
    explicit CExportFichierPage(ExportWizard& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

protected:
    void OnParcourir();
    DECLARE_MESSAGE_MAP()
};

class ExportWizard : public CPropertySheet {
    DECLARE_DYNAMIC(ExportWizard)
public:
    // DoModal's answer once the file is written.
    static constexpr int kFinished = 12325;
    // Option: the caller gives the source (the wizard offers no table of its own).
    static constexpr uint32_t kSourceGiven = 4;

    // The title of string `titleId`, or `title` when given (the script of a test knows the
    // wizard by `titleId`).
    ExportWizard(UINT titleId, CWnd* parent, const Chaine& title = Chaine());
    ~ExportWizard() override;

    uint32_t m_options = 0;
    void SetSourceTable(ExportSourceTable* source);
    ExportSourceTable* GetSourceTable() const { return m_source; }
    // kFinished when the file was written, else the sheet's own answer.
    int DoModal() override;
    // What was written: "File#" and the file's path; empty before.
    const Chaine& GetDestination() const { return m_destination; }

    // Writes the file; false, with the message shown, when nothing could be written.
    bool Write();

    std::vector<bool> m_exportes; // one per field of the source
    Chaine m_fichier;
    bool m_entete = true;

private:
    ExportSourceTable* m_source = nullptr;
    CExportChampsPage m_champsPage;
    CExportFichierPage m_fichierPage;
    Chaine m_destination;
    bool m_ecrit = false;
};
