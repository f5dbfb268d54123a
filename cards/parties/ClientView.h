// The card of one customer: its code, name, civility and family above a tree of pages
// (addresses, contacts, sales settings, statistics, bank, accounting, miscellaneous). The
// contacts and addresses are edited in working copies of the card, so that nothing reaches the
// stored tables before the customer itself is saved; saving checks the record, writes it, then
// replaces the customer's contacts and addresses with the card's and copies the principal
// addresses into the customer's address blocks. The account number follows the code (and the
// name of a new customer); a family chosen may give the customer its settings and, at save, its
// periodic invoices. Editing a customer takes the user's right to modify customers.
#pragma once

#include "cards/parties/ClientPage.h"
#include "cards/parties/PartyCard.h"
#include "cards/parties/ReferenceCard.h"
#include "platform/engine/EDate.h"
#include "tables/parties/PartyRecord.h"
#include "tables/reference/CMemos.h"
#include "windows/bound/EComboBox.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/LinksMenu.h"

#include <array>
#include <memory>
#include <string_view>

class EPropertySheet;
class GEditCombo;

namespace tx::parties {
class CCliAdresse;
class CCliContact;
class CCliBanque;
class CCliDivers;
class NotesPage;
class CCliModeles;
class CChampPerso;
} // namespace tx::parties

class CClientView : public tx::parties::ReferenceCard, public tx::parties::PartyCard {
    DECLARE_DYNCREATE(CClientView)
public:
    // Pages in the order of the tree.
    enum Page {
        kAddresses,
        kContacts,
        kSales,
        kStats,
        kNotes,
        kModels,
        kBank,
        kAccounting,
        kMiscellaneous,
        kCustomFields,
        kPageCount
    };

    CClientView();
    ~CClientView() override;

    // What the company sets for customers: code and account forming, country, currency.
    static tx::parties::SocieteTiers Settings();

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;
    void OnRecordSaved() override;
    BOOL CanDelete() override;

    tx::parties::PartyWorkCopies& Copies() override { return *m_copies; }
    std::string_view Code() const override { return m_code; }
    // The customer takes the representative who covers the department of its billing town.
    void BillingTownChosen(int16_t country, std::string_view postalCode) override;
    EPropertySheet* GetSheet() const { return m_sheet.get(); }
    // Shows `page`; nothing for a page the card does not have (the print models page exists only
    // when the company keeps a model per document).
    void ShowPage(Page page);
    CPropertyPage* GetPage(Page page) const { return m_byPage[page]; }
    tx::parties::CCliAdresse& Addresses() { return *m_addresses; }
    tx::parties::CCliContact& Contacts() { return *m_contacts; }
    tx::parties::CCliBanque& Bank() { return *m_bank; }
    // The links menu of `kind` about the customer shown, under `button`.
    void ShowLinks(CWnd& button, tx::windows::LinkKind kind);

    enum : UINT { kMapLinks = 27320, kRouteLinks = 27321 };

protected:
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    // A new customer begun from the list's search text gets its account.
    void OnListSearchTaken() override;
    void OnAddressCommand(UINT id);
    void OnContactCommand(UINT id);
    // "&Plan" and "&Itinéraire".
    void OnPlaceLinks(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    // The customer's contacts and addresses into the working copies, and the pages shown again.
    void LoadPages();
    // The working-copy rows follow the code typed on the card.
    void FollowCode();
    bool CheckBirthday();
    bool CheckBanks();
    // The account number, required and well formed; the accounting page is shown when not.
    bool CheckAccountNumber();
    // The account number made again from the customer's family (when `withFamily` and it has
    // one) or the company's root, and shown.
    void BuildAccount(bool withFamily);
    // A family newly chosen: the user may have it give the customer its settings.
    void OnFamilyChosen();
    // Whether a typed account stays as it is: the company forms accounts from its root only.
    bool AccountKept();
    // A new customer's account made again, unless it was typed and no family gives one.
    void BuildNewAccount();
    // A new customer's code made from its name, and its account from the code.
    void GenerateCode();
    // What the save compares the dated flag with: the flag and its date as shown (no date for a
    // new record).
    void TakeReference(bool newRecord);
    // The dated flag's time stamps follow a change of the flag or of its date.
    void StampDatedFlag();

    std::unique_ptr<tx::parties::PartyWorkCopies> m_copies;
    std::string m_code;
    tx::parties::PageEdit m_codeEdit;
    tx::parties::PageEdit m_nameEdit;
    EComboBox m_civility;
    std::unique_ptr<GEditCombo> m_family;
    // The family shown, and whether the user had it give its settings since the last save.
    std::string m_familyCode;
    bool m_familyApplied = false;
    uint8_t m_datedFlag = 0;
    EDate m_datedDate;
    std::unique_ptr<tx::parties::CCliAdresse> m_addresses;
    std::unique_ptr<tx::parties::CCliContact> m_contacts;
    std::unique_ptr<tx::parties::CCliBanque> m_bank;
    std::unique_ptr<tx::parties::CCliDivers> m_miscellaneous;
    // The customer's notes, and whether their page was shown since the record was displayed.
    CMemos m_memo;
    bool m_notesShown = false;
    std::unique_ptr<tx::parties::NotesPage> m_notes;
    std::unique_ptr<tx::parties::CChampPerso> m_customFields;
    std::unique_ptr<tx::parties::CCliModeles> m_models;
    std::unique_ptr<tx::parties::RecordPage> m_stats;
    std::array<CPropertyPage*, kPageCount> m_byPage{};
    std::vector<std::unique_ptr<tx::parties::ClientPage>> m_otherPages;
    // The pages that show the record again when it is loaded (all but the notes).
    std::vector<tx::parties::RecordPage*> m_pages;
    // Last, so that it goes first: the pages outlive their windows.
    std::unique_ptr<EPropertySheet> m_sheet;
};
