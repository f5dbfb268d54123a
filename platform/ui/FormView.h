// CFormView: a view whose content is a dialog template, with data exchange like a dialog.
#pragma once

#include "platform/ui/DataExchange.h"
#include "platform/ui/Document.h"

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate);
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;
    UINT GetTemplateId() const { return m_nIDTemplate; }

protected:
    UINT m_nIDTemplate;
};
