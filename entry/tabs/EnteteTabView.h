// The header tabs of a document window, as far as showing and saving a document needs: the
// customer (sales) or supplier (purchase) chosen by its code, its name, the document's number
// and date. Leaving the code field hands the code to the entry document.
#pragma once

#include "entry/PieceTabView.h"
#include "platform/ui/Controls.h"
#include "windows/frames/ETabFormView.h"

// The party's code field: tells its tab when the user leaves it.
class CodeTiersEdit : public CEdit {
protected:
    void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()
};

class EntetePieceView : public tx::entry::PieceTabView<ETabFormView>, public tx::entry::IEnteteTab {
public:
    enum : UINT { kCodeTiers = 25514, kNomTiers = 26311, kNumero = 25450, kDate = 25234 };

    explicit EntetePieceView(UINT form);
    void OnInitialUpdate() override;

    void DisableNumero() override {}
    void SetContacts(int32_t, int32_t) override {}

protected:
    void Refresh(LPARAM hint) override;
    // The code field was left: a changed code goes to the document.
    void OnCodeTiers();
    DECLARE_MESSAGE_MAP()

private:
    CodeTiersEdit m_code;
};

class CEnteteTabView : public EntetePieceView {
    DECLARE_DYNCREATE(CEnteteTabView)
public:
    CEnteteTabView();
};

class CEnteteFrnTabView : public EntetePieceView {
    DECLARE_DYNCREATE(CEnteteFrnTabView)
public:
    CEnteteFrnTabView();
};
