// CDialog: a dialog built from its template, modal (DoModal, through the modal runner) or
// modeless (Create). OK runs UpdateData(TRUE) and ends with IDOK; Cancel and Escape end with
// IDCANCEL; Enter presses the default button.
#pragma once

#include "platform/ui/DataExchange.h"
#include "platform/ui/Wnd.h"

namespace tx::ui {
struct DialogTemplate;
}

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT nIDTemplate = 0, CWnd* pParentWnd = nullptr);

    virtual int DoModal();
    // Modeless, from the template given to the constructor or here.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);
    UINT GetTemplateId() const { return m_nIDTemplate; }
    BOOL IsModal() const { return m_modal; }
    int GetModalResult() const { return m_nModalResult; }

    CWnd* m_pParentWnd = nullptr;

protected:
    // Builds the window and its controls from the template; an empty window when the dialog
    // has no template.
    BOOL CreateFromTemplate(CWnd* pParentWnd, bool modal);
    QWidget* CreateWidget(QWidget* parent) override;
    DECLARE_MESSAGE_MAP()

    UINT m_nIDTemplate = 0;

private:
    void OnOKCommand() { OnOK(); }
    void OnCancelCommand() { OnCancel(); }

    int m_nModalResult = -1;
    bool m_modal = false;
    bool m_ended = false;
    void* m_loop = nullptr;
};
