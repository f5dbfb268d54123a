// "Générer une page HTML": from the items or customers list, the user picks one of the table's
// page templates, may open it in the desktop's editor ("&Editer"), and OK makes the page of the
// list's selected records in the temporary folder and opens it in the browser.
#pragma once

#include "core/Chaine.h"
#include "crm/html/HtmlPage.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <cstdint>
#include <memory>
#include <vector>

class CGenererHtmlDlg : public GDialog {
public:
    enum : UINT { kTemplate = 4018, kModeles = 27017, kFichiersModeles = 27018, kEditer = 25705 };

    // `current` is the list's current record, `selection` the positions of its selected ones,
    // `dossierFolder` the folder of the open dossier's files.
    CGenererHtmlDlg(uint32_t table, int32_t current, std::vector<int32_t> selection,
                    const Chaine& dossierFolder, CWnd* parent);
    ~CGenererHtmlDlg() override;

    // The page OK wrote, empty before.
    const Chaine& GetPagePath() const { return m_page; }
    // Whether the variables tool's parameter file was written when the dialog opened.
    bool VariablesFileWritten() const { return m_variablesWritten; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnEditer();
    DECLARE_MESSAGE_MAP()

private:
    void LoadModeles();
    // The chosen template's file; empty without one.
    Chaine ChosenTemplate() const;

    uint32_t m_tableId;
    int32_t m_current;
    std::vector<int32_t> m_selection;
    Chaine m_dossierFolder;
    std::unique_ptr<tx::crm::HtmlPageSource> m_source;
    Chaine m_folder;
    CComboBox m_models;
    CComboBox m_modelFiles;
    bool m_variablesWritten = false;
    Chaine m_page;
};

// The page of items (table 1116), with the company record's variables.
class CArticleHtml : public CGenererHtmlDlg {
public:
    CArticleHtml(int32_t current, std::vector<int32_t> selection, const Chaine& dossierFolder,
                 CWnd* parent);
};

// The page of customers (table 1190).
class CClientHtml : public CGenererHtmlDlg {
public:
    CClientHtml(int32_t current, std::vector<int32_t> selection, const Chaine& dossierFolder,
                CWnd* parent);
};
