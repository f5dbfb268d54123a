// The four pages of the bank card: address, accounting codes, notes and bank details.
#pragma once

#include "cards/parties/ClientPage.h"

class CBanqueView;
class CAutoRichEditCtrl;

namespace tx::parties {

class BankAddressPage : public RecordPage {
public:
    explicit BankAddressPage(CBanqueView& card);
    BOOL OnInitDialog() override;
};

class BankAccountingPage : public RecordPage {
public:
    explicit BankAccountingPage(CBanqueView& card);
    BOOL OnInitDialog() override;
};

// The notes: the bank's memo, put into the editor the first time the page is shown.
class BankNotesPage : public RecordPage {
public:
    explicit BankNotesPage(CBanqueView& card);
    ~BankNotesPage() override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The memo's text into the editor.
    void ShowMemo();
    // The editor's text, and whether it holds any.
    Chaine GetRTF();
    bool IsEmpty();

private:
    CBanqueView& m_card;
    std::unique_ptr<CAutoRichEditCtrl> m_editor;
    bool m_loading = false;
};

class BankDetailsPage : public RecordPage {
public:
    explicit BankDetailsPage(CBanqueView& card);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    void Reload() override;

private:
    void ShowRibControls();
};

} // namespace tx::parties
