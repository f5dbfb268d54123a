/*
 * Carries a supplier through the card from display to save. RefreshControls loads an unmodified
 * record into the pages and into working copies of its contacts and addresses, and OnFieldModified
 * then reacts to a new code, name or family by moving those copies, rebuilding the account or
 * offering the family's settings. ValidateRecord checks the record, completes it and writes the
 * item links and notes; OnRecordSaved then stores the working copies. The working rows are filed
 * under m_filedCode, so a change of code in the record has to go through FollowCode before
 * anything is written under it.
 */
#include "cards/parties/FournView.h"

#include "cards/parties/BankDetails.h"
#include "cards/parties/CardLinks.h"
#include "cards/parties/ChampPersoPage.h"
#include "cards/parties/FournItemsPage.h"
#include "cards/parties/FournPages.h"
#include "cards/parties/LinkedNotesPage.h"
#include "cards/parties/StatsPageMaker.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/DossierApp.h"
#include "env/Time.h"
#include "platform/engine/EDate.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/parties/PartyRecord.h"
#include "windows/CardView.h"
#include "windows/bound/CivilityChoices.h"
#include "windows/bound/EComboBox.h"
#include "windows/controls/GEditCombo.h"
#include "windows/frames/EPropertySheet.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CFournView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CFournView, tx::parties::ReferenceCard)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
ON_COMMAND_RANGE(tx::parties::PartyAddressPage::kAdd, tx::parties::PartyAddressPage::kDelete,
                 OnAddressCommand)
ON_COMMAND_RANGE(tx::parties::PartyContactsPage::kDelete,
                 tx::parties::PartyContactsPage::kAppointment, OnContactCommand)
ON_COMMAND_RANGE(CFournView::kMapLinks, CFournView::kRouteLinks, OnPlaceLinks)
END_MESSAGE_MAP()

namespace {

using tx::rec::Fourn;

enum : UINT {
    kFournCodeId = 25128,
    kFournCivilityId = 25129,
    kFournNameId = 25130,
    kFournFamilyId = 26713,
    kFournPagesPlace = 27249,
};
constexpr int kSuppliersRight = 42;
// The notes of a supplier are memos of this kind, and its picture a picture of this kind, under
// the supplier's code.
constexpr int32_t kSupplierMemoKind = 1;
constexpr int kSupplierPictureKind = 1;
// The company's account formation that keeps an account once typed.
constexpr uint8_t kSupplierAccountFromRootOnly = 1;
// Family keys are built in zero-filled buffers one byte longer than this. A code of 3 characters
// leaves four zero bytes before the terminator, and one of 9 is cut to 7.
constexpr size_t kSupplierFamilyCodeWidth = 7;
// "Consultation de l'historique" of the suppliers list.
constexpr UINT kSuppliersListHistory = 6246;

// Without a company record the mode is 0, which differs from kSupplierAccountFromRootOnly, so an
// account already typed is then rebuilt like an empty one.
uint8_t SupplierAccountMode() {
    const CSociete* company = AppTables::Get().societe;
    return company
               ? tx::parties::LitSocieteTiers(company->GetBuffer(), tx::parties::kFourn).modeCompte
               : 0;
}

} // namespace

CFournView::CFournView() : ReferenceCard(4127, kFournCodeId, kSuppliersRight) {
    // A new document, letters, payments, accounting entries and the purchase history (the
    // card's 6241, the toolbar's 6246): the suppliers list's own.
    m_listCommands = {5541, 6177, 6268, 6173, {6241, kSuppliersListHistory}, kSuppliersListHistory};
}

// The copies are made in Create, so they are null when the window was not created or its first
// bindings failed. Clearing them removes the rows this card filed under its current code.
CFournView::~CFournView() {
    if (m_copies)
        m_copies->Clear(m_filedCode);
}

BOOL CFournView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kFournCodeId, 1433) ||
        !Bind(*this, kFournNameId, 1434))
        return FALSE;
    // Made before the pages, because Copies() dereferences this pointer without testing it.
    m_copies = std::make_unique<tx::parties::PartyWorkCopies>(tx::parties::CardStamp::Now(),
                                                              tx::parties::kSupplierParty);
    // Made in the order Tab takes them, as the header lays them out: the civility, then the
    // family.
    m_civility = Bind<EComboBox>(*this, kFournCivilityId, 1452);
    if (m_civility)
        AddCivilityChoices(*m_civility);
    m_familyEdit = Bind<GEditCombo>(*this, kFournFamilyId, 10076);
    if (m_familyEdit)
        m_familyEdit->AdoptTable(DossierApp::AllocTable(tx::rec::FamilleFourn::kTable), 0, -1);
    m_addresses = std::make_unique<tx::parties::CFrnAdresse>(*this);
    m_contacts = std::make_unique<tx::parties::CFrnContact>(*this);
    m_bank = std::make_unique<tx::parties::CFrnBanque>(*this);
    m_account = std::make_unique<tx::parties::CFrnCompte>(*this);
    m_purchase = std::make_unique<tx::parties::CFrnAchat>(*this);
    m_items = std::make_unique<tx::parties::CFrnArticles>(*this);
    m_notes = std::make_unique<tx::parties::LinkedNotesPage>(
        *this, 4128, m_memo, m_notesShown,
        tx::parties::LinkedNotesPage::Layout{31345, Fourn::kLienExterneOffset, kSupplierPictureKind,
                                             25135});
    m_miscellaneous = std::make_unique<tx::parties::CFrnDivers>(*this);
    m_customFields = std::make_unique<tx::parties::CChampPerso>(*this, 4146, "VarPerso/Fourn",
                                                                Fourn::kTable, 2332, true);
    m_stats = tx::parties::MakeStatsPage(*this, tx::parties::PartyStats::Supplier);
    // The order must match the Page enumeration, as ShowPage and GetPage index this array with it.
    // A page that does not exist, such as the statistics, keeps its place as a null pointer so
    // that those after it do not shift.
    m_byPage = {m_addresses.get(),     m_contacts.get(),    m_bank.get(),  m_account.get(),
                m_purchase.get(),      m_items.get(),       m_notes.get(), m_stats.get(),
                m_miscellaneous.get(), m_customFields.get()};
    // The sheet and the reload loops use m_pages, which leaves the null entries out and so needs
    // no test later.
    for (tx::parties::RecordPage* page : m_byPage)
        if (page)
            m_pages.push_back(page);
    m_sheet = tx::parties::MakePageTree(*this, kFournPagesPlace, m_pages);
    if (!m_sheet)
        return FALSE;
    // The notes are read into their editor when their page is first shown.
    m_notesShown = false;
    ShowPage(kAddresses);
    return TRUE;
}

void CFournView::ShowPage(Page page) {
    if (m_sheet && m_byPage[page])
        m_sheet->SetActivePage(m_byPage[page]);
}

void CFournView::RefreshControls() {
    ReferenceCard::RefreshControls();
    // Loading clears the working copies, so a refresh during editing would lose contacts and
    // addresses not yet saved. A modified record is therefore left as it is.
    if (GetRecordBuffer() && !IsModified())
        LoadPages();
}

void CFournView::LoadPages() {
    const Fourn record(GetRecordBuffer());
    // The rows of the previous supplier go while m_filedCode still holds its code; once the code
    // is replaced, they could no longer be found.
    m_copies->Clear(m_filedCode);
    m_filedCode = std::string(record.sFrnCode());
    // Remembered so that OnFamilyChosen can tell a real change of family from a message that
    // leaves it the same.
    m_family = std::string(record.CodeFamille());
    m_copies->Load(m_filedCode, GetRecordBuffer());
    // Pages not yet opened have no window and are skipped; their controls are filled when they are
    // first shown.
    for (tx::parties::RecordPage* page : m_pages)
        if (page->IsWindow())
            page->Reload();
    tx::parties::ReadMemo(m_memo, kSupplierMemoKind, Chaine(m_filedCode.c_str()),
                          GetPosition() == -1);
    // The notes are shown again only when their page is in front.
    m_notesShown = m_sheet && m_sheet->GetActivePage() == m_notes.get();
    if (m_notesShown)
        m_notes->ShowMemo();
}

// Runs after each message from the code field and again once ValidateRecord has normalised the
// code. If \"AB  C\" was typed with two blanks, the rows are filed under it first, then renamed to
// \"AB C\". An unchanged code costs nothing.
void CFournView::FollowCode() {
    const std::string code(Fourn(GetRecordBuffer()).sFrnCode());
    if (code == m_filedCode)
        return;
    m_copies->Rename(m_filedCode, code);
    m_filedCode = code;
}

// The family is looked up only when asked for and when its code is not empty. An unknown family is
// treated like none, so the account is still rebuilt. The account page is reloaded because the
// account changes in the record, not in its control.
void CFournView::BuildAccount(bool withFamily) {
    unsigned char* record = GetRecordBuffer();
    if (!record)
        return;
    CFamilleFourn families;
    const std::string family(Fourn(record).CodeFamille());
    char key[kSupplierFamilyCodeWidth + 1] = {};
    std::memcpy(key, family.data(), std::min(family.size(), kSupplierFamilyCodeWidth));
    const bool found =
        withFamily && key[0] && families.GetEqual(0, key, kSupplierFamilyCodeWidth) >= 0;
    // A view over the buffer of families, made even when nothing was found; found decides whether
    // it is passed on. The table object must stay alive until the calculation is done.
    const tx::rec::FamilleFourn familyRecord(families.GetBuffer());
    WithTableBuffer<CFourn>(
        [&](CFourn& suppliers) { suppliers.CalcCompteComptable(found ? &familyRecord : nullptr); });
    m_account->Reload();
}

// Relies on OnFieldModified having checked that there is a record.
void CFournView::OnFamilyChosen() {
    unsigned char* record = GetRecordBuffer();
    const std::string family(Fourn(record).CodeFamille());
    if (family == m_family)
        return;
    // Noted before the lookup and the question, so a family that is unknown or whose settings were
    // declined is not brought up again until another one is chosen.
    m_family = family;
    CFamilleFourn families;
    char key[kSupplierFamilyCodeWidth + 1] = {};
    std::memcpy(key, family.data(), std::min(family.size(), kSupplierFamilyCodeWidth));
    if (!key[0] || families.GetEqual(0, key, kSupplierFamilyCodeWidth) < 0)
        return;
    if (Tell(tx::res::ids::kAppliquerFamilleFourn, kTaskYes | kTaskNo, TaskIcon::Information) !=
        IDYES)
        return;
    // The answer was yes, so the family's tax regime is taken and the account rebuilt even if one
    // was already typed. The purchase page is reloaded to show the new regime.
    Fourn(record).SetRegimeTaxe(families.Rec().RegimeTaxe());
    BuildAccount(true);
    m_purchase->Reload();
}

LRESULT CFournView::OnFieldModified(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = OnModification(wParam, lParam);
    unsigned char* record = GetRecordBuffer();
    if (!record)
        return result;
    // In the root-only mode a filled account is not rebuilt when the code changes. In any other
    // mode, or when the account is empty, it is.
    const bool accountKept = !Fourn(record).CompteComptable().empty() &&
                             SupplierAccountMode() == kSupplierAccountFromRootOnly;
    switch (UINT(wParam)) {
    case kFournCodeId:
        FollowCode();
        if (!accountKept)
            BuildAccount(true);
        break;
    case kFournNameId:
        // The name counts only at position -1, a supplier not yet stored. A kept account is left
        // alone here only when the supplier has no family: with one, a new name rebuilds it even
        // in the root-only mode.
        if (GetPosition() == -1 && !(accountKept && Fourn(record).CodeFamille().empty()))
            BuildAccount(true);
        break;
    case kFournFamilyId:
        OnFamilyChosen();
        break;
    default:
        break;
    }
    return result;
}

void CFournView::OnAddressCommand(UINT id) {
    m_addresses->RunCommand(id);
}

void CFournView::OnContactCommand(UINT id) {
    m_contacts->RunCommand(id);
}

// Serves both the card's own map and route buttons and the purchase page's solvency button. The
// cast is there because Fourn takes a writable pointer; the record is only read.
void CFournView::ShowLinks(CWnd& button, tx::windows::LinkKind kind) {
    if (const unsigned char* record = GetRecordBuffer()) {
        const Fourn supplier(const_cast<unsigned char*>(record));
        tx::parties::ShowPartyLinks(*this, button, kind, supplier.sFrnRaisonSoc(),
                                    supplier.NumTVAIntra(), record);
    }
}

void CFournView::OnPlaceLinks(UINT id) {
    if (CWnd* button = GetDlgItem(int(id)))
        ShowLinks(*button,
                  id == kMapLinks ? tx::windows::LinkKind::Map : tx::windows::LinkKind::Route);
}

// Returning false stops the save. The IBAN is put in its normal form first, directly in the
// record, so the check and the bank page both work on that form.
bool CFournView::CheckBank() {
    unsigned char* record = GetRecordBuffer();
    auto& iban = *reinterpret_cast<EIBAN*>(record + Fourn::kIBANPaysOffset);
    if (tx::parties::NormaliseIBAN(iban))
        m_bank->Reload();
    // An empty IBAN passes. For an unsound one, Yes stops the save with the bank page in front,
    // and No keeps the IBAN as it stands and goes on.
    if (!iban.IsEmpty() && !tx::parties::IsSoundIBAN(iban)) {
        ShowPage(kBank);
        const uint32_t question = tx::parties::IsRibKeyWrong(iban)
                                      ? tx::res::ids::kClefRibInexacte
                                      : tx::res::ids::kClefIbanInexacte;
        if (Tell(question, kTaskYes | kTaskNo, TaskIcon::Information) == IDYES)
            return false;
    }
    auto& bic = *reinterpret_cast<EBIC*>(record + Fourn::kBICOffset);
    const tx::parties::BicTaken taken = tx::parties::TakeBIC(
        reinterpret_cast<char*>(record + Fourn::kTexteBICOffset), Fourn::kTexteBICWidth, bic);
    // A refused BIC is reported but does not stop the save, unlike a yes to the IBAN question. The
    // page is reloaded whenever TakeBIC changed something, refused or not.
    if (taken == tx::parties::BicTaken::Refused) {
        ShowPage(kBank);
        Tell(tx::res::ids::kBicInexact, kTaskOk, TaskIcon::Information);
    }
    if (taken != tx::parties::BicTaken::Unchanged)
        m_bank->Reload();
    return true;
}

bool CFournView::CheckAccount() {
    const std::string_view account = Fourn(GetRecordBuffer()).CompteComptable();
    if (AccountAccepted(Chaine(account.data(), int(account.size()), true)))
        return true;
    ShowPage(kAccount);
    return false;
}

bool CFournView::NormaliseCode() {
    Fourn record(GetRecordBuffer());
    const std::string code = tx::parties::NormalisedCode(record.sFrnCode());
    record.SetsFrnCode(code);
    return !code.empty();
}

// The checks that can refuse the save come first, before StoreLinks and WriteMemo write anything.
// Those two use m_filedCode, so they must also follow FollowCode, or a new supplier's rows would
// go under the code as it was typed.
BOOL CFournView::ValidateRecord() {
    if (!CheckBank() || !CheckAccount())
        return FALSE;
    if (GetPosition() == -1) {
        const bool filled = NormaliseCode();
        // The code was rewritten in the record, not in the control, which has to be told to show
        // it again. This is done even when the code turns out empty, before the error appears.
        if (m_code)
            m_code->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
        if (!filled) {
            if (m_code)
                m_code->SetFocus();
            Tell(tx::res::ids::kSaisirUnCode, kTaskOk, TaskIcon::Error);
            return FALSE;
        }
        FollowCode();
    }
    m_addresses->SavePending();
    m_contacts->SaveContact();
    m_items->StoreLinks(m_filedCode);
    Fourn record(GetRecordBuffer());
    record.SetCompteComptable(tx::parties::TidiedAccount(record.CompteComptable()));
    // When this is false, the editor has not been given this supplier's notes, and writing from it
    // could replace them with something else.
    if (m_notesShown)
        m_notes->WriteMemo(kSupplierMemoKind, Chaine(m_filedCode.c_str()));
    EDate today;
    today.Today();
    const sTime now(1);
    record.SetDateModif(today);
    // The parts go from smallest to largest: 14:05:09 and 20 hundredths is {20, 9, 5, 14}.
    record.SetHeureModif({now.hundredths, now.seconds, now.minutes, now.hours});
    return TRUE;
}

// Runs once the supplier itself is stored, so its contacts and addresses are not written for a
// record that failed to save. The open pages are then reloaded, as storing the copies can change
// the address blocks of the record.
void CFournView::OnRecordSaved() {
    auto* suppliers = dynamic_cast<CFourn*>(GetTable());
    if (!suppliers)
        return;
    m_copies->StoreSaved(m_filedCode, GetRecordBuffer(), tx::parties::CompanyCountry(), *suppliers,
                         suppliers->MajAdresses);
    for (tx::parties::RecordPage* page : m_pages)
        if (page->IsWindow())
            page->Reload();
}
