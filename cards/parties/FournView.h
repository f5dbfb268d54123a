// The card of one supplier: its code, civility, name and family above a tree of pages
// (addresses, contacts, bank and payment, account, purchase, items, notes, statistics,
// miscellaneous, custom fields). The contacts and addresses are edited in working copies of the
// card, shared with the customer card's pages, so that nothing reaches the stored tables before
// the supplier itself is saved. A family newly chosen may give the supplier its settings; a code
// typed rebuilds the accounting account.
// Saving asks about an IBAN whose key does not hold, drops a BIC that is none, checks the
// account number, requires a code, stamps the last change, writes the notes, then replaces the
// supplier's contacts and addresses with the card's and copies the principal addresses into
// the supplier's address blocks.
#pragma once

#include "cards/parties/PartyCard.h"
#include "cards/parties/ReferenceCard.h"
#include "tables/reference/CMemos.h"
#include "windows/controls/LinksMenu.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class EComboBox;
class EPropertySheet;
class GEditCombo;

namespace tx::parties {
class CFrnAdresse;
class CFrnContact;
class CFrnBanque;
class CFrnCompte;
class CFrnAchat;
class CFrnArticles;
class LinkedNotesPage;
class CFrnDivers;
class CChampPerso;
} // namespace tx::parties

class CFournView : public tx::parties::ReferenceCard, public tx::parties::PartyCard {
    DECLARE_DYNCREATE(CFournView)
public:
    // Pages in the order of the tree.
    enum Page {
        kAddresses,
        kContacts,
        kBank,
        kAccount,
        kPurchase,
        kItems,
        kNotes,
        kStats,
        kMiscellaneous,
        kCustomFields,
        kPageCount
    };

    CFournView();
    ~CFournView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;
    void OnRecordSaved() override;

    tx::parties::PartyWorkCopies& Copies() override { return *m_copies; }
    std::string_view Code() const override { return m_filedCode; }
    EPropertySheet* GetSheet() const { return m_sheet.get(); }
    // Shows `page`; nothing for a page the card does not have (the statistics page exists only
    // when the program gives it).
    void ShowPage(Page page);
    CPropertyPage* GetPage(Page page) const { return m_byPage[page]; }
    tx::parties::CFrnAdresse& Addresses() { return *m_addresses; }
    tx::parties::CFrnContact& Contacts() { return *m_contacts; }
    // The supplier's accounting account rebuilt from its family (none: the company's root).
    void BuildAccount(bool withFamily);
    // The links menu of `kind` about the supplier shown, under `button`.
    void ShowLinks(CWnd& button, tx::windows::LinkKind kind);

    enum : UINT { kMapLinks = 27320, kRouteLinks = 27321 };

protected:
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    void OnAddressCommand(UINT id);
    void OnContactCommand(UINT id);
    // "&Plan" and "&Itinéraire".
    void OnPlaceLinks(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void LoadPages();
    // The working-copy rows follow the code typed on the card.
    void FollowCode();
    // A family newly chosen: the user may take its settings.
    void OnFamilyChosen();
    bool CheckBank();
    bool CheckAccount();
    // Tabs become blanks, outer blanks go and runs of blanks become one; false when empty.
    bool NormaliseCode();

    std::unique_ptr<tx::parties::PartyWorkCopies> m_copies;
    std::string m_filedCode;
    std::string m_family;
    GEditCombo* m_familyEdit = nullptr;
    EComboBox* m_civility = nullptr;
    CMemos m_memo;
    bool m_notesShown = false;
    std::unique_ptr<tx::parties::CFrnAdresse> m_addresses;
    std::unique_ptr<tx::parties::CFrnContact> m_contacts;
    std::unique_ptr<tx::parties::CFrnBanque> m_bank;
    std::unique_ptr<tx::parties::CFrnCompte> m_account;
    std::unique_ptr<tx::parties::CFrnAchat> m_purchase;
    std::unique_ptr<tx::parties::CFrnArticles> m_items;
    std::unique_ptr<tx::parties::LinkedNotesPage> m_notes;
    std::unique_ptr<tx::parties::CFrnDivers> m_miscellaneous;
    std::unique_ptr<tx::parties::CChampPerso> m_customFields;
    std::unique_ptr<tx::parties::RecordPage> m_stats;
    std::array<tx::parties::RecordPage*, kPageCount> m_byPage{};
    // The pages the card has, in the order of the tree.
    std::vector<tx::parties::RecordPage*> m_pages;
    // Last, so that it goes first: the pages outlive their windows.
    std::unique_ptr<EPropertySheet> m_sheet;
};
