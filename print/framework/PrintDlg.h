// CPrintDlg: the print dialog of the list, history, journal, statistics and reference-list
// reports: a sheet of option pages (CPrintDefaultPage) with a preview button whose drop-down
// offers printing, PDF, advanced export, filters, the model designer, the printers' set-up and
// the saving of parameters. On confirmation each page that was shown copies its values into
// the job, the chosen model is remembered for the report, and the dialog ends with the code
// that tells its launcher what to do (27252 preview, 27251 print, 25161 PDF, 25892 fax, 2
// cancelled). A report derives its dialog from it, adds its pages in its constructor and
// overrides ValidateOptions to read them.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/PropertySheet.h"
#include "print/framework/PrintJob.h"
#include "windows/controls/SplitButton.h"
#include "windows/frames/GDialog.h"

#include <cstdint>
#include <memory>
#include <vector>

class CCmdUI;
class CPrintDefaultPage;
class DDico;
class DRubricTable;
class EIxIndex;

class CPrintDlg : public GDialog {
    DECLARE_DYNAMIC(CPrintDlg)
public:
    static constexpr UINT kTemplate = 4037;
    static constexpr UINT kPlaceholder = 25624;

    CPrintDlg(uint32_t tableNumber, tx::print::SPrintOption* job, UINT templateId = 0,
              CWnd* parent = nullptr);
    ~CPrintDlg() override;

    void AddPage(CPropertyPage* page);
    CPropertyPage* GetPage(int position) const;
    // Those of the first page.
    int GetSortKeyNumber() const;
    const EIxIndex* GetSortIndex() const;
    void SetSortIndex(const EIxIndex* index, bool save);
    // A bound of a key range of the dialog's own: `text` cut to the field's size, the rest
    // filled with 0x01 (lower) or 0xFF (upper), the last byte 0. Empty when the rubric has no
    // such field.
    static Chaine MakeKeyBound(const Chaine& text, const char* field, const DRubricTable& rubric,
                               bool upper);

    // True lets the dialog close: each shown page copies its values into the job, and the
    // chosen model is kept.
    virtual bool ValidateOptions();
    virtual void SetSortVariable(uint32_t variable) { m_sortVariable = variable; }
    // "DeviseLocale" and "Choix Depots" of the report for the first page's orders.
    virtual void RestoreReportSettings();
    virtual void EditModel();

    // What the pages ask of their dialog.
    tx::print::SPrintOption* GetJob() const { return m_job; }
    const DRubricTable* GetTableItem() const { return m_tableItem; }
    const DDico* GetDictionary() const { return m_dictionary; }
    const Chaine& GetReportTitle() const { return m_reportTitle; }
    void SetReportTitle(const Chaine& title) { m_reportTitle = title; }
    void SetExportFound(bool found) { m_exportFound = found; }
    void EnablePreview(bool enable);
    void EnableFilters(bool enable) { m_filtersEnabled = enable; }
    void EnableExportAvance(bool enable) { m_exportAvanceEnabled = enable; }
    // Takes the pages that depend on the selection out of the sheet, or puts them back.
    void ShowSelectionPages(bool show);
    // The pages taken out while only the selection prints (none listed: every page but the
    // first).
    void SetSelectionPages(std::vector<CPropertyPage*> pages) {
        m_selectionPages = std::move(pages);
    }
    CPropertySheet& GetSheet() { return m_sheet; }
    GXTPButton& GetPreviewButton() { return m_previewButton; }
    bool IsExportMode() const { return m_exportMode; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id);
    void OnPreview();
    void OnPrint();
    void OnPdf();
    void OnFax();
    void OnFilters();
    void OnConfigurePrinter();
    void OnExportAvance();
    void OnRaz();
    void OnSaveParams();
    void OnPreviewMenu();
    void OnUpdateExportAvance(CCmdUI* pCmdUI);
    void OnUpdateFilters(CCmdUI* pCmdUI);
    void OnUpdateSaveParams(CCmdUI* pCmdUI);
    void OnModelSetup() { EditModel(); }
    CPrintDefaultPage* FirstPage() const;
    // Ends the dialog with `code` once the pages validated.
    void Validate(int code);
    DECLARE_MESSAGE_MAP()

    GXTPButton m_previewButton;
    UINT m_menuId = 20626;
    Chaine m_reportTitle;
    CPropertySheet m_sheet;
    bool m_autoSave;
    bool m_saveMenuDisabled = false;
    bool m_exportFound = false;
    bool m_filtersEnabled = true;
    bool m_exportAvanceEnabled = true;
    bool m_exportMode = false;
    std::vector<CPropertyPage*> m_selectionPages;
    std::vector<CPropertyPage*> m_pages;
    const DRubricTable* m_tableItem = nullptr;
    const DDico* m_dictionary = nullptr;
    uint32_t m_tableNumber;
    uint32_t m_sortVariable = 0;
    tx::print::SPrintOption* m_job;
};

namespace tx::print {

// Runs `dialog` over `job`; when it ends with an output, gives the job to the report engine,
// which plays `callback` under `title` ("Aperçu " before it for the preview) in the order of the
// dialog's sort index when `sorted`. False when the user cancelled: nothing prints.
bool RunPrintDialog(CPrintDlg& dialog, std::unique_ptr<SPrintOption> job, const Chaine& title,
                    tx::report::ReportCallback callback, bool sorted);

} // namespace tx::print
