// A page of a property sheet embedded in a record card: it passes the card's private messages
// (field modified, open a list, give the focus back) and its keys up to the card view, and
// answers F1 with the context help of its template.
#pragma once

#include "platform/ui/PropertySheet.h"

class EPropertyPage : public CPropertyPage {
    DECLARE_DYNAMIC(EPropertyPage)
public:
    EPropertyPage(UINT nIDTemplate, UINT nIDCaption);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;

    virtual LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam);
    virtual LRESULT RelayOpenList(WPARAM wParam, LPARAM lParam);
    virtual LRESULT RelayRestoreFocus(WPARAM wParam, LPARAM lParam);

protected:
    // Sends `message` to the card view three windows up (page, sheet, holder, view), if any.
    void RelayToCard(UINT message, WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
