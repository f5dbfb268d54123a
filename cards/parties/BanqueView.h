// The card of one of the firm's banks: code and label above a tree of four pages (address,
// accounting, notes, bank details). The bank details are the IBAN in three parts and the French
// account reference beside it, each rebuilt from the other, the BIC, the issuer number, the SEPA
// creditor identifier and the file options. Saving checks the code, asks about an IBAN whose key
// does not hold, drops a BIC that is none, writes the notes once their page was shown, and
// checks the account and journal codes.
#pragma once

#include "cards/parties/ReferenceCard.h"
#include "tables/reference/CMemos.h"

#include <memory>
#include <vector>

class EPropertySheet;

namespace tx::parties {
class NotesPage;
class BankDetailsPage;
} // namespace tx::parties

class CBanqueView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CBanqueView)
public:
    enum Page { kAddress, kAccounting, kNotes, kDetails, kPageCount };

    CBanqueView();
    ~CBanqueView() override;

    // The program's check of a journal code and an account number, which tells the user what
    // it refuses; false when one is refused. None installed: both are taken as they are.
    using AccountingCheck = std::function<bool(const Chaine& journal, const Chaine& account)>;
    static void SetAccountingCheck(AccountingCheck check);

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;

    EPropertySheet* GetSheet() const { return m_sheet.get(); }
    void ShowPage(Page page);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void LoadMemo();
    // The account and journal codes of the accounting page; false when one is refused.
    bool CheckAccounting();

    CMemos m_memo;
    // Set once the notes page has been shown: from then on every save writes the notes.
    bool m_notesShown = false;
    tx::parties::NotesPage* m_notes = nullptr;
    tx::parties::BankDetailsPage* m_details = nullptr;
    std::vector<std::unique_ptr<tx::parties::RecordPage>> m_pages;
    // Last, so that it goes first: the pages outlive their windows.
    std::unique_ptr<EPropertySheet> m_sheet;
};
