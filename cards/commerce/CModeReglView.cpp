/*
 * Edits a payment mode and its instalment lines. The lines are worked on in m_lines, a copy that
 * the grid shows: it is loaded from the record when the card is refreshed without pending changes,
 * stored back in ValidateRecord when instalments are on, and loaded again after the save.
 * InstalmentGridMsg decides which cells can be typed in, corrects the values and reports the
 * change to the card. The type of the mode steers the account and journal lists, and the
 * instalments box opens or closes the grid.
 */
#include "cards/commerce/CModeReglView.h"

#include "core/ResourceText.h"
#include "dictionary/rec/ModeRegl.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/payments/CModeRegl.h"
#include "windows/CardView.h"
#include "windows/bound/EButton.h"
#include "windows/controls/OwnTableEdits.h"

#include <QComboBox>

#include <cstdlib>
#include <string_view>

namespace {

using tx::rec::ModeRegl;

constexpr int kPaymentModesRight = 59;
constexpr UINT kGridMenu = 4466;
// The account kinds the account lists open on: a write-off mode's purchase and sales accounts,
// any other mode's bank account.
constexpr int kWriteOffCollectionKind = 600, kWriteOffDisbursementKind = 700, kBankKind = 51;
// The journal types of the journal lists: miscellaneous for a write-off, bank otherwise.
constexpr int32_t kWriteOffJournals = 3, kBankJournals = 2;
constexpr uint8_t kTermNet = 0, kTermEndOfDecade = 2, kTermLastKind = 3, kLastDayOfMonth = 31;
constexpr uint8_t kWholeAmount = 100;

// Held in a function so that it exists from the first call, even one made while other statics are
// still being set up. An empty check lets the journals pass.
CModeReglView::JournalCheck& InstalledJournalCheck() {
    static CModeReglView::JournalCheck check;
    return check;
}

bool IsWriteOff(unsigned char* record) {
    return record && ModeRegl(record).TypeModeRegl() == CModeRegl::kEcart;
}

// The net and end-of-decade terms fall on no chosen day.
bool HasNoDay(uint8_t kind) {
    return kind == kTermNet || kind == kTermEndOfDecade;
}

} // namespace

namespace tx::cards::commerce {

bool InstalmentGridMsg::IsLineOpen() {
    const int row = GetGrid() ? GetGrid()->GetFocusRow() : EGrid::kNoRow;
    if (row < 0 || row >= CEcheancesModeRegl::kLines)
        return false;
    return row == 0 ||
           std::atoi(GetGrid()->GetCellText(row - 1, CEcheancesModeRegl::kPercentage).c_str()) != 0;
}

bool InstalmentGridMsg::IsEditCol(uint32_t column) {
    if (!IsLineOpen())
        return false;
    return !((column == CEcheancesModeRegl::kDayOfMonth ||
              column == CEcheancesModeRegl::kThirtyDayMonths) &&
             HasNoDay(m_lines.Kind()));
}

void InstalmentGridMsg::OnSetFocusLine(int, uint32_t) {
    EGrid* grid = GetGrid();
    if (!grid || grid->IsReadOnly() || !IsLineOpen() || m_lines.Rec().Pourcentage() != 0)
        return;
    const int rest = m_lines.Rest();
    if (rest == 0)
        return;
    // An empty line entered is offered what the shares still lack.
    tx::rec::EcheanceModeRegl line = m_lines.Rec();
    // With 30 and 50 already entered, the third line is offered 20. The setters change the working
    // line in place, so nothing is copied back.
    line.SetPourcentage(uint8_t(rest));
    if (line.Terme(0) > kTermLastKind)
        line.SetTerme(0, kTermNet);
    // The user typed nothing, so the line has to be marked as changed by hand.
    grid->SetModifyLine(true);
    grid->RedrawLine();
}

// Brings a typed value into range instead of refusing it: a share of 120 becomes 100 and a day of
// 45 becomes 31. It returns false, changing nothing, when the card may not be modified.
bool InstalmentGridMsg::OnModifyControl(uint32_t column, const Chaine&) {
    if (!m_card.CanModify())
        return false;
    tx::rec::EcheanceModeRegl line = m_lines.Rec();
    if (line.Pourcentage() > kWholeAmount)
        line.SetPourcentage(kWholeAmount);
    // Corrected before the test below, so that a typed kind of 7 becomes net and then loses its
    // day as net does.
    if (line.Terme(0) > kTermLastKind)
        line.SetTerme(0, kTermNet);
    if (column == CEcheancesModeRegl::kKind && HasNoDay(line.Terme(0))) {
        line.SetTerme(1, 0);
        line.SetTerme(2, 0);
    }
    if (line.Terme(1) > kLastDayOfMonth)
        line.SetTerme(1, kLastDayOfMonth);
    m_card.SendMessage(tx::windows::kMsgFieldModified, CModeReglView::kGridPlace, 0);
    return true;
}

void InstalmentGridMsg::OnMenu(int, CPoint point) {
    TrackMenu(kGridMenu, point, &m_card);
}

} // namespace tx::cards::commerce

IMPLEMENT_DYNCREATE(CModeReglView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CModeReglView, tx::parties::ReferenceCard)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnReglFieldModified)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
END_MESSAGE_MAP()

void CModeReglView::SetJournalCheck(JournalCheck check) {
    // One check serves the cards of the whole program; a new one replaces the last.
    InstalledJournalCheck() = std::move(check);
}

CModeReglView::CModeReglView() : ReferenceCard(4101, kCode, kPaymentModesRight) {}

CModeReglView::~CModeReglView() {
    // The grid goes before the lines it shows.
    if (m_grid.IsWindow())
        m_grid.DestroyWindow();
}

BOOL CModeReglView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kCode, 1907) ||
        !Bind(*this, kLabel, 1908) || !Bind<EButton>(*this, kInstalments, 1915) ||
        !Bind<EButton>(*this, kPrintBill, 1914) || !Bind<EButton>(*this, kDueDateToBank, 14049))
        return FALSE;
    // Index 0 is collection and index 1 disbursement, as FollowType expects. The null test below
    // lets FollowType use these pointers directly.
    m_accounts[0] = Bind<EEditNoCompta>(*this, kCollectionAccount, 1912);
    m_accounts[1] = Bind<EEditNoCompta>(*this, kDisbursementAccount, 10795);
    m_journals[0] = Bind<EEditCodejal>(*this, kCollectionJournal, 1913);
    m_journals[1] = Bind<EEditCodejal>(*this, kDisbursementJournal, 10763);
    QComboBox* types = tx::parties::FormCombo(*this, kType);
    if (!m_accounts[0] || !m_accounts[1] || !m_journals[0] || !m_journals[1] || !types)
        return FALSE;
    ChoiceList kinds;
    CModeRegl::FillComboModes(kinds, true, true, true, true);
    kinds.SetCurSel(0);
    tx::parties::FillFormCombo(*types, kinds);
    QObject::connect(types, &QComboBox::activated, types, [this] { OnTypeChosen(); });
    if (CWnd* comment = GetDlgItem(int(kCounterComment)))
        comment->ShowWindow(SW_HIDE);

    if (!m_grid.CreateInPlace(this, kGridPlace))
        return FALSE;
    m_grid.AttachMsg(&m_msg);
    m_grid.AttachData(&m_lines);
    const std::pair<uint32_t, uint32_t> columns[] = {
        {CEcheancesModeRegl::kPercentage, tx::res::ids::kColPourcentage},
        {CEcheancesModeRegl::kDays, tx::res::ids::kColNbJours},
        {CEcheancesModeRegl::kKind, tx::res::ids::kColReglement},
        {CEcheancesModeRegl::kDayOfMonth, tx::res::ids::kColLe},
        {CEcheancesModeRegl::kThirtyDayMonths, tx::res::ids::kColMois30Jours},
    };
    for (auto [variable, title] : columns)
        if (!m_grid.AddCol(variable, variable == CEcheancesModeRegl::kThirtyDayMonths
                                         ? EGrid::kColCheck
                                         : 0) ||
            !m_grid.SetColTitle(variable, tx::core::ResourceText(title)))
            return FALSE;
    ChoiceList terms;
    CModeRegl::FillComboTermes(terms);
    m_grid.SetColChoices(CEcheancesModeRegl::kKind, terms);
    // The ten lines are fixed: none is added or taken away.
    m_grid.SetModeInsert(false);
    m_grid.SetActiveCol(CEcheancesModeRegl::kPercentage);
    return TRUE;
}

// A type absent from the list shows the first entry; the record keeps its own.
void CModeReglView::ShowType() {
    QComboBox* types = tx::parties::FormCombo(*this, kType);
    if (!types || !GetRecordBuffer())
        return;
    const QSignalBlocker quiet(types);
    const int index = types->findData(int(ModeRegl(GetRecordBuffer()).TypeModeRegl()));
    types->setCurrentIndex(index >= 0 ? index : 0);
}

void CModeReglView::OnTypeChosen() {
    QComboBox* types = tx::parties::FormCombo(*this, kType);
    if (!types || !GetRecordBuffer())
        return;
    if (!CanModify()) {
        ShowType();
        return;
    }
    // The record takes the type before the message is sent, since FollowType, reached through
    // OnReglFieldModified, reads it from there.
    ModeRegl(GetRecordBuffer()).SetTypeModeRegl(uint8_t(types->currentData().toInt()));
    SendMessage(tx::windows::kMsgFieldModified, kType, 0);
}

// Without a record the lists are set as for a bank mode.
void CModeReglView::FollowType() {
    const bool writeOff = IsWriteOff(GetRecordBuffer());
    m_accounts[0]->m_accountClass = writeOff ? kWriteOffCollectionKind : kBankKind;
    m_accounts[1]->m_accountClass = writeOff ? kWriteOffDisbursementKind : kBankKind;
    for (EEditCodejal* journal : m_journals)
        journal->SetFilter(writeOff ? kWriteOffJournals : kBankJournals, "");
}

// The focus is asked for when the instalments box changes, which takes the user to the share
// column; a refresh passes false and so does not pull the focus into the grid.
void CModeReglView::FollowInstalments(bool focus) {
    const bool on = GetRecordBuffer() && ModeRegl(GetRecordBuffer()).Echeance() != 0;
    if (CWnd* bill = GetDlgItem(int(kPrintBill)))
        bill->EnableWindow(on);
    m_grid.SetReadOnly(!on);
    m_grid.Reset();
    if (on && focus) {
        m_grid.SetActiveCol(CEcheancesModeRegl::kPercentage);
        m_grid.SetFocus();
    }
}

void CModeReglView::RefreshControls() {
    ReferenceCard::RefreshControls();
    if (!GetRecordBuffer())
        return;
    ShowType();
    FollowType();
    // A refresh in the middle of editing keeps the working lines; loading then would replace them
    // with those of the record.
    if (!IsModified())
        m_lines.Load(ModeRegl(GetRecordBuffer()));
    FollowInstalments(false);
}

LRESULT CModeReglView::OnReglFieldModified(WPARAM wParam, LPARAM lParam) {
    // The field's own handling goes first, because both followers read the record.
    const LRESULT result = OnModification(wParam, lParam);
    if (UINT(wParam) == kType)
        FollowType();
    else if (UINT(wParam) == kInstalments)
        FollowInstalments(true);
    return result;
}

bool CModeReglView::CheckJournals() {
    const JournalCheck& check = InstalledJournalCheck();
    const ModeRegl mode(GetRecordBuffer());
    for (std::string_view journal : {mode.JournalEncaissement(), mode.JournalDecaissement()})
        if (check && !check(tx::parties::FieldText(journal)))
            return false;
    return true;
}

BOOL CModeReglView::ValidateRecord() {
    if (!CheckCode())
        return FALSE;
    ModeRegl mode(GetRecordBuffer());
    for (std::string_view account :
         {mode.CompteEncaissement(), mode.CompteDecaissement(), mode.CompteTiers()})
        if (!CheckAccount(tx::parties::FieldText(account)))
            return FALSE;
    // SaveCurrent takes in the line still being edited before Store reads the lines; without it
    // that line's share could be absent from the total.
    if (!CheckJournals() || !m_grid.SaveCurrent())
        return FALSE;
    if (mode.Echeance() == 0) {
        // Without instalments everything is paid at once, net.
        CEcheancesModeRegl::ClearSlots(mode);
        // The slots were cleared first so that shares entered earlier do not stay behind this
        // single one of 100.
        mode.SetPourcentage(0, kWholeAmount);
        mode.SetTypeEcheance(0, kTermNet);
        return TRUE;
    }
    // Shares of 30, 30 and 30 give 90: the message quotes 90 and the save is refused.
    const int total = m_lines.Store(mode);
    if (total == kWholeAmount)
        return TRUE;
    TaskMessageBox(this, Chaine().FormatRes(tx::res::ids::kCumulPourcentages, total), kTaskOk,
                   nullptr, TaskIcon::Error, 0);
    return FALSE;
}

void CModeReglView::OnRecordSaved() {
    // The lines shown are the instalments as stored: packed, in order.
    m_lines.Load(ModeRegl(GetRecordBuffer()));
    // Working lines of 50, empty and 50 show as 50 and 50 from here on.
    m_grid.Reset();
}
