/*
 * Runs the card of one bank: it builds the page tree, feeds the pages from the record and checks
 * the whole record before a save. Create makes the pages and their sheet, RefreshControls reloads
 * the pages that have a window, and ValidateRecord corrects the bank details in the record and
 * reloads the details page to show the result. The notes are kept apart from the record, in
 * m_memo, and follow their own loading and writing.
 */
#include "cards/parties/BanqueView.h"

#include "cards/parties/BankDetails.h"
#include "cards/parties/BanquePages.h"
#include "cards/parties/NotesPage.h"
#include "cards/parties/ReferenceCard.h"
#include "dictionary/rec/Banque.h"
#include "resources/StringIds.h"
#include "windows/frames/EPropertySheet.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CBanqueView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CBanqueView, tx::parties::ReferenceCard)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
END_MESSAGE_MAP()

namespace {

using tx::rec::Banque;

enum : UINT { kBanqueCodeId = 26949, kLabelId = 26952, kPagesPlace = 27249 };
constexpr int kBanksRight = 62;
// The notes of a bank are memos of this kind, under the bank's code.
constexpr int32_t kBankMemoKind = 6;

// A single check serves all bank cards; it is created empty on first use, and installing another
// replaces it.
CBanqueView::AccountingCheck& InstalledAccountingCheck() {
    static CBanqueView::AccountingCheck check;
    return check;
}

} // namespace

void CBanqueView::SetAccountingCheck(AccountingCheck check) {
    InstalledAccountingCheck() = std::move(check);
}

CBanqueView::CBanqueView() : ReferenceCard(4103, kBanqueCodeId, kBanksRight) {}

CBanqueView::~CBanqueView() = default;

BOOL CBanqueView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kBanqueCodeId, 1166) ||
        !Bind(*this, kLabelId, 23611))
        return FALSE;
    // The pages must be added in the order of the Page enum, since ShowPage passes the enum value
    // as the page's index: kAddress is 0 and kDetails is 3.
    m_pages.push_back(std::make_unique<tx::parties::BankAddressPage>(*this));
    m_pages.push_back(std::make_unique<tx::parties::BankAccountingPage>(*this));
    // m_notes and m_details only point at pages that m_pages owns.
    m_notes = static_cast<tx::parties::NotesPage*>(
        m_pages
            .emplace_back(
                std::make_unique<tx::parties::NotesPage>(*this, 4035, m_memo, m_notesShown))
            .get());
    m_details = static_cast<tx::parties::BankDetailsPage*>(
        m_pages.emplace_back(std::make_unique<tx::parties::BankDetailsPage>(*this)).get());
    m_sheet = tx::parties::MakePageTree(*this, kPagesPlace, m_pages);
    if (!m_sheet)
        return FALSE;
    // The notes are read into their editor when their page is first shown.
    m_notesShown = false;
    ShowPage(kAddress);
    return TRUE;
}

void CBanqueView::ShowPage(Page page) {
    if (m_sheet)
        m_sheet->SetActivePage(int(page));
}

void CBanqueView::RefreshControls() {
    // A new bank, a copy too, stands in the company's country until another one is chosen.
    if (GetRecordBuffer() && GetPosition() == -1 && !IsModified())
        Banque(GetRecordBuffer()).SetPays(tx::parties::CompanyCountry());
    // The default country is stored above before this call, so the fields and pages refreshed from
    // here on already show it.
    ReferenceCard::RefreshControls();
    if (!GetRecordBuffer())
        return;
    for (const auto& page : m_pages)
        if (page->IsWindow())
            page->Reload();
    // On a modified card the notes are not read again, so a refresh during editing does not
    // replace them with the stored ones.
    if (!IsModified())
        LoadMemo();
}

void CBanqueView::LoadMemo() {
    tx::parties::ReadMemo(m_memo, kBankMemoKind,
                          tx::parties::FieldText(Banque(GetRecordBuffer()).CodeBanque()),
                          GetPosition() == -1);
    // Until the notes page has been shown its editor is left alone; it takes the memo when it
    // first appears.
    if (m_notesShown)
        m_notes->ShowMemo();
}

bool CBanqueView::CheckAccounting() {
    const AccountingCheck& check = InstalledAccountingCheck();
    const Banque bank(GetRecordBuffer());
    if (!check || check(tx::parties::FieldText(bank.CodeJournal()),
                        tx::parties::FieldText(bank.CompteComptable())))
        return true;
    // The page with the refused code is brought up, and the false result stops the save.
    ShowPage(kAccounting);
    return false;
}

BOOL CBanqueView::ValidateRecord() {
    if (!CheckCode())
        return FALSE;
    unsigned char* record = GetRecordBuffer();
    // Both references lie over the record's own bytes, so every correction below goes straight
    // into what is saved.
    auto& rib = *reinterpret_cast<sRIB*>(record + Banque::kCodeBanqueRibOffset);
    auto& iban = *reinterpret_cast<EIBAN*>(record + Banque::kIBANPaysOffset);
    if (tx::parties::NormaliseIBAN(iban))
        m_details->Reload();
    // A filled RIB has priority over the IBAN. Padding comes first because RibToIban compares
    // texts: account "157841" would not match "00000157841" in the IBAN, and the check digits
    // typed would be lost.
    if (rib.banque[0] || rib.guichet[0] || rib.compte[0] || rib.cle[0]) {
        tx::parties::PadRIB(rib);
        tx::parties::RibToIban(rib, iban);
        m_details->Reload();
    }
    if (!iban.IsEmpty() && !tx::parties::IsSoundIBAN(iban)) {
        ShowPage(kDetails);
        // Yes stops the save so that the user can correct the IBAN on the page just shown; any
        // other answer lets it go on with the IBAN as it is.
        if (Tell(tx::res::ids::kClefRibInexacte, kTaskYes | kTaskNo, TaskIcon::Information) ==
            IDYES)
            return FALSE;
    }
    auto& bic = *reinterpret_cast<EBIC*>(record + Banque::kBICBanqueOffset);
    char* bicText = reinterpret_cast<char*>(record + Banque::kTexteBICOffset);
    const tx::parties::BicTaken taken = tx::parties::TakeBIC(bicText, Banque::kTexteBICWidth, bic);
    // A refused BIC does not stop the save: the user is told, and the bank is saved with the BIC
    // emptied.
    if (taken == tx::parties::BicTaken::Refused) {
        ShowPage(kDetails);
        Tell(tx::res::ids::kBicInexact, kTaskOk, TaskIcon::Information);
    }
    // Both a rewritten and a refused BIC changed the text in the record, so the page has to show
    // it again.
    if (taken != tx::parties::BicTaken::Unchanged)
        m_details->Reload();
    // The notes are written before the bank.
    if (m_notesShown)
        m_notes->WriteMemo(kBankMemoKind, tx::parties::FieldText(Banque(record).CodeBanque()));
    return CheckAccounting();
}
