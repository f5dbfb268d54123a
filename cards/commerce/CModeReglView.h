// The card of a payment mode: its code and label, its kind, its instalments (each a share of
// the amount with its due-date rule, edited in a grid of ten lines whose shares must make 100),
// whether a bill of exchange is printed, and the accounts and journals its payments are
// transferred to. Without instalments the mode pays everything at once, net.
#pragma once

#include "cards/commerce/InstalmentLines.h"
#include "cards/parties/ReferenceCard.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/EGridMsg.h"

#include <functional>

class CModeReglView;
class EEditCodejal;
class EEditNoCompta;

namespace tx::cards::commerce {

// The instalment grid: which cells may be edited, the rest proposed on an empty line, the
// values kept in bounds and the card told of each change.
class InstalmentGridMsg : public EGridMsg {
public:
    InstalmentGridMsg(CModeReglView& card, CEcheancesModeRegl& lines)
        : m_card(card), m_lines(lines) {}
    bool IsEditCol(uint32_t column) override;
    void OnSetFocusLine(int row, uint32_t column) override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    void OnMenu(int zone, CPoint point) override;

private:
    // Whether the focused line may be edited at all: the first one, or one after a share.
    bool IsLineOpen();

    CModeReglView& m_card;
    CEcheancesModeRegl& m_lines;
};

} // namespace tx::cards::commerce

class CModeReglView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CModeReglView)
public:
    enum : UINT {
        kCode = 26883,
        kLabel = 26887,
        kType = 26888,
        kInstalments = 26909,
        kPrintBill = 26904,
        kDueDateToBank = 26074,
        kCollectionAccount = 26906,
        kDisbursementAccount = 26918,
        kCollectionJournal = 26908,
        kDisbursementJournal = 26915,
        kGridPlace = 26742,
        kCounterComment = 27578,
    };

    // The program's check of a journal code, which tells the user what it refuses; an empty
    // code passes. None installed: every code passes.
    using JournalCheck = std::function<bool(const Chaine& code)>;
    static void SetJournalCheck(JournalCheck check);

    CModeReglView();
    ~CModeReglView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;
    void OnRecordSaved() override;

    EGrid& Instalments() { return m_grid; }
    CEcheancesModeRegl& Lines() { return m_lines; }
    EEditNoCompta& CollectionAccount() { return *m_accounts[0]; }
    EEditNoCompta& DisbursementAccount() { return *m_accounts[1]; }

protected:
    LRESULT OnReglFieldModified(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void OnTypeChosen();
    void ShowType();
    // The account lists open on the kind of account, and the journal lists on the journals,
    // that the mode's type calls for.
    void FollowType();
    // The grid and the bill printing follow "instalments"; `focus` gives the grid the focus.
    void FollowInstalments(bool focus);
    bool CheckJournals();

    CEcheancesModeRegl m_lines;
    tx::cards::commerce::InstalmentGridMsg m_msg{*this, m_lines};
    EGrid m_grid;
    EEditNoCompta* m_accounts[2] = {};
    EEditCodejal* m_journals[2] = {};
};
