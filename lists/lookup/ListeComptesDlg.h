// The lookup of the accounts of the linked accounting dossier: the lookup dialog with one tab
// per account category (customers, suppliers, VAT, banks, sales, purchases, values to cash,
// internal transfers, parties, cash), each tab restricting the list to the accounts from its
// first root up to its second one (or to everything after the first when it has none). Typing
// an account number selects the tab whose root it begins with. An account field may preset an
// account class, whose root becomes the first search text.
#pragma once

#include "lists/lookup/BrowseDlg.h"

#include <array>
#include <string>
#include <vector>

class CDossier;
class EEditNoCompta;

enum : UINT { IDD_ACCOUNTS = 4021, IDC_ACCOUNTS_TABS = 25368, IDC_ACCOUNTS_SEARCH = 26017 };

class CListeComptesDlg : public CBrowseDlg {
public:
    // The two roots of a tab, the first one then the second (empty when the tab has one).
    struct Tab {
        uint32_t caption;
        std::string first;
        std::string second;
    };

    // For an account field (null: a lookup of the accounts alone).
    CListeComptesDlg(EEditNoCompta* field, CWnd* parent);
    ~CListeComptesDlg() override;

    // Before DoModal, without a field: the accounts that carry `value`, and the class the
    // search starts from (4, 6, 7, 51, 401, 411, 512, 530, 600, 700, 4457 or 44566).
    void SetFilter(int32_t value);
    void SetAccountClass(int accountClass) { m_accountClass = accountClass; }

    const std::vector<Tab>& GetTabs() const { return m_tabs; }
    int GetCurrentTab() const;
    void SelectTab(int index);

protected:
    std::unique_ptr<CBrowseGridMethod> MakeMethod() override;
    void OnMethodReady() override;
    void OnTabChange();
    DECLARE_MESSAGE_MAP()

private:
    // The search text an account class starts from; empty without a dossier record.
    std::string PresetSearch() const;

    std::unique_ptr<CDossier> m_dossier;
    bool m_dossierRead = false;
    std::vector<Tab> m_tabs;
    int m_accountClass = 0;
    int32_t m_filterValue = 0;
    CTabCtrl m_tabCtrl;
    bool m_selecting = false;
};
