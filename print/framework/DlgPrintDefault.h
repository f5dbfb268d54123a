// CDlgPrintDefault: the print dialog without pages: one dialog whose template holds a report's
// options beside the common ones (print the selection, currency, sort key, filter, model) and
// the buttons that end it with a print (27251), preview (27252), PDF (25161) or export (25505)
// end code, 2 when cancelled. The document prints, the remittance slips, the cheque letters,
// the declarations and the line search print derive their dialogs from it. Its values go into
// the job when the user confirms; its controls' values are kept through CSaveParamPrint under
// its caption followed by "_Dialog".
#pragma once

#include "print/framework/SaveParamPrint.h"
#include "windows/controls/GenericControls.h"
#include "windows/controls/IconCombo.h"
#include "windows/controls/SplitButton.h"
#include "windows/frames/GDialog.h"

#include <cstdint>
#include <memory>
#include <vector>

class CCmdUI;
class DDico;
class DRubricTable;

namespace tx::print {
class PrintFilters;
class SPrintOption;
} // namespace tx::print

class CDlgPrintDefault : public GDialog, public CSaveParamPrint {
    DECLARE_DYNAMIC(CDlgPrintDefault)
public:
    static constexpr UINT kTemplate = 4199;

    CDlgPrintDefault(uint32_t tableNumber, tx::print::SPrintOption* job, UINT templateId = 0,
                     CWnd* parent = nullptr);
    ~CDlgPrintDefault() override;

    virtual void FillModelCombo();
    virtual void FillFilterCombo();
    virtual void FillSortCombo();
    // True lets the dialog close: the model, sort, filter and currency go into the job.
    virtual bool ValidateOptions();
    virtual void BuildSortKeys();
    virtual void EditModel();
    virtual void OnPrint();
    virtual void OnPreview();
    virtual void OnFilters();
    virtual void OnOptions();
    virtual void OnPdf();
    virtual void OnConfigurePrinter();

    // The key of the dialog's saved values: its caption and "_Dialog".
    Chaine ParamsKey() const;
    int GetSortPosition() const { return m_sortPosition; }
    tx::print::SPrintOption* GetJob() const { return m_job; }
    void SetMenuId(UINT id) { m_menuId = id; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id);
    void OnRaz();
    void OnPrintSelection();
    void OnEuro();
    void OnThousands();
    void OnExport();
    void OnModelDropDown();
    void OnSaveParams();
    void OnPreviewMenu();
    LRESULT OnLookup(WPARAM, LPARAM);
    void OnUpdateFilters(CCmdUI* pCmdUI);
    void OnUpdateSaveParams(CCmdUI* pCmdUI);
    void OnPrintCommand() { OnPrint(); }
    void OnPreviewCommand() { OnPreview(); }
    void OnFiltersCommand() { OnFilters(); }
    void OnOptionsCommand() { OnOptions(); }
    void OnPdfCommand() { OnPdf(); }
    void OnConfigureCommand() { OnConfigurePrinter(); }
    void OnModelCommand() { EditModel(); }
    DECLARE_MESSAGE_MAP()

    CButton m_printSelectionCheck;
    CButton m_euroCheck;
    CButton m_thousandsCheck;
    CIconCombo m_filterCombo;
    CIconCombo m_sortCombo;
    CIconCombo m_modelCombo;
    GURLButton m_modelButton;
    CButton m_configureButton;
    CButton m_exportButton;
    CButton m_pdfButton;
    GXTPButton m_printButton;
    GXTPButton m_previewButton;
    UINT m_menuId = 20626;
    const DDico* m_dictionary = nullptr;
    uint32_t m_tableNumber;
    int m_sortPosition = 0;
    std::vector<int> m_sortKeys;
    const DRubricTable* m_tableItem = nullptr;
    std::unique_ptr<tx::print::PrintFilters> m_filterStorage;
    CDialog* m_optionsDialog = nullptr;
    tx::print::SPrintOption* m_job;
    bool m_exportFound = false;
    bool m_saveModel = true;
    bool m_documentFlag = true;
    bool m_saveMenuDisabled = false;
};
