/*
 * Drives the customer card around one record buffer, which the header edits and the pages all read
 * and write. Create binds the header controls, builds the pages and puts them in a tree;
 * RefreshControls then loads the pages for each unmodified record shown. Changes arrive in
 * OnFieldModified, where a new code, name or family leads to further changes of the record, such
 * as its account. ValidateRecord checks and completes the record before it is written, and
 * OnRecordSaved stores what goes with it afterwards. The work copies in m_copies are filed under
 * m_code, so a change of code has to pass through FollowCode.
 */
#include "cards/parties/ClientView.h"

#include "cards/parties/CardLinks.h"
#include "cards/parties/ChampPersoPage.h"
#include "cards/parties/ClientBankPage.h"
#include "cards/parties/ClientComptaPage.h"
#include "cards/parties/ClientModelsPage.h"
#include "cards/parties/ClientSimplePages.h"
#include "cards/parties/LinkedNotesPage.h"
#include "cards/parties/PartyAddressPage.h"
#include "cards/parties/PartyContactsPage.h"
#include "cards/parties/StatsPageMaker.h"
#include "core/AppServices.h"
#include "core/BankIdentifiers.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "dossier/DossierApp.h"
#include "env/Calendar.h"
#include "env/TimeStamp.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/PartyKeys.h"
#include "tables/parties/PartyRecord.h"
#include "tables/reference/CCondLiv.h"
#include "tables/reference/CFactPeriode.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/CivilityChoices.h"
#include "windows/controls/GEditCombo.h"
#include "windows/frames/EPropertySheet.h"

#include <cstring>
#include <vector>

IMPLEMENT_DYNCREATE(CClientView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CClientView, tx::parties::ReferenceCard)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
ON_COMMAND_RANGE(tx::parties::CCliAdresse::kAdd, tx::parties::CCliAdresse::kDelete,
                 OnAddressCommand)
ON_COMMAND_RANGE(tx::parties::CCliContact::kDelete, tx::parties::CCliContact::kAppointment,
                 OnContactCommand)
ON_COMMAND_RANGE(CClientView::kMapLinks, CClientView::kRouteLinks, OnPlaceLinks)
END_MESSAGE_MAP()

namespace {

using tx::rec::Client;

enum : UINT {
    kClientCodeLabel = 25271,
    kCodeId = 26711,
    kNameId = 26712,
    kCivilityId = 26813,
    kFamilyId = 26713,
    kClientPagesPlace = 27249
};
constexpr UINT kHiddenStatics[] = {28172, 28173, 28174, 27400, 27401};
constexpr uint32_t kCodeVariable = 1196, kNameVariable = 1197, kFamilyVariable = 4815,
                   kCivilityVariable = 59983;
constexpr int kBanks = 4;
constexpr int kCustomersRight = 34;
// The company's account formation that keeps an account once typed.
constexpr uint8_t kAccountFromRootOnly = 1;
constexpr size_t kFamilyCodeWidth = 7;
// "Consultation de l'historique" of the customers list.
constexpr UINT kListHistory = 6246;
// The notes of a customer are memos of this kind, and its picture a picture of this kind, under
// the customer's code.
constexpr int32_t kCustomerMemoKind = 0;
constexpr int kCustomerPictureKind = 0;
constexpr int kBicWidth = 12;
// A birthday without its year is checked in a leap year.
constexpr int kLeapYear = 2008;

// The customer family `code` read into `families`; false when there is none of that code.
bool FindFamily(CFamCli& families, std::string_view code) {
    // One byte longer than the code and filled with zeros, so the key stays terminated; a code of
    // more than seven characters is cut to seven.
    char key[kFamilyCodeWidth + 1] = {};
    std::memcpy(key, code.data(), std::min(code.size(), kFamilyCodeWidth));
    // An empty code is refused before the table is searched.
    return key[0] && families.GetEqual(0, key, kFamilyCodeWidth) >= 0;
}

} // namespace

// Read from the company's record at each call, so a change of settings is seen at once. Without a
// company the default settings apply.
tx::parties::SocieteTiers CClientView::Settings() {
    const CSociete* company = AppTables::Get().societe;
    return company ? tx::parties::LitSocieteTiers(company->GetBuffer(), tx::parties::kClient)
                   : tx::parties::SocieteTiers{};
}

CClientView::CClientView() : ReferenceCard(4186, kCodeId, kCustomersRight) {
    // A new customer begun from the list: its search text as name, in capitals as code.
    TakeListSearchText(Client::ksCliCodeWidth, Client::ksCliRaisonSocOffset,
                       Client::ksCliRaisonSocWidth, true);
    // A new document, letters, payments, accounting entries, the web page and the history (the
    // card's 5626, the toolbar's 6246): the customers list's own.
    m_listCommands = {5541, 6177, 6268, 6173, 20040, {5626, kListHistory}, kListHistory};
}

CClientView::~CClientView() {
    // There are no copies when Create never ran or stopped before making them.
    if (m_copies)
        m_copies->Clear(m_code);
}

BOOL CClientView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext))
        return FALSE;
    // The bindings below need the table's dictionary; without it the card cannot be created.
    const auto* rubric =
        GetTable() ? dynamic_cast<const DRubricTable*>(GetTable()->GetRubric()) : nullptr;
    if (!rubric || !rubric->GetDico())
        return FALSE;
    const DDico& dico = *rubric->GetDico();
    m_copies = std::make_unique<tx::parties::PartyWorkCopies>(tx::parties::CardStamp::Now(),
                                                              tx::parties::kCustomerParty);
    // The code and the name are indispensable: if either cannot be made or bound, creation fails.
    // The civility and the family that follow are merely left unbound in that case.
    for (auto [edit, id, variable] : {std::tuple{&m_codeEdit, kCodeId, kCodeVariable},
                                      std::tuple{&m_nameEdit, kNameId, kNameVariable}}) {
        tx::windows::CreateInPlaceOf(*edit, *this, id);
        if (!edit->IsWindow() || !edit->BindVariable(dico, variable, nullptr))
            return FALSE;
        edit->InitControl();
        // The record has to follow the typing, because the account is built from the code and name
        // it holds when OnFieldModified runs.
        edit->SetFlag(EControl::kImmediateUpdate, true);
    }
    tx::windows::CreateInPlaceOf(m_civility, *this, kCivilityId);
    if (m_civility.IsWindow() && m_civility.BindVariable(dico, kCivilityVariable, nullptr)) {
        m_civility.SetFlag(EControl::kImmediateUpdate, true);
        AddCivilityChoices(m_civility);
        tx::parties::TakeChoiceAtOnce(m_civility);
    }
    m_family = std::make_unique<GEditCombo>();
    tx::windows::CreateInPlaceOf(*m_family, *this, kFamilyId);
    if (m_family->IsWindow() && m_family->BindVariable(dico, kFamilyVariable, nullptr))
        m_family->AdoptTable(DossierApp::AllocTable(tx::rec::FamCli::kTable), 0, -1);
    for (UINT id : kHiddenStatics)
        if (CWnd* label = GetDlgItem(int(id)))
            label->ShowWindow(SW_HIDE);

    m_addresses = std::make_unique<tx::parties::CCliAdresse>(*this);
    m_contacts = std::make_unique<tx::parties::CCliContact>(*this);
    m_bank = std::make_unique<tx::parties::CCliBanque>(*this);
    m_miscellaneous = std::make_unique<tx::parties::CCliDivers>(*this);
    m_notes = std::make_unique<tx::parties::LinkedNotesPage>(
        *this, 4185, m_memo, m_notesShown,
        tx::parties::LinkedNotesPage::Layout{31093, Client::kLienExterneOffset,
                                             kCustomerPictureKind, 26842});
    auto* sales = m_otherPages.emplace_back(std::make_unique<tx::parties::CCliVente>(*this)).get();
    auto* accounting =
        m_otherPages.emplace_back(std::make_unique<tx::parties::CCliCompta>(*this)).get();
    const CSociete* company = AppTables::Get().societe;
    // The models page exists only for a company that sets its models per document. Otherwise
    // m_models stays null, and so does its place in m_byPage.
    if (company && company->Rec().ModeleParPiece() != 0)
        m_models = std::make_unique<tx::parties::CCliModeles>(*this);
    m_customFields = std::make_unique<tx::parties::CChampPerso>(
        *this, 4140, "VarPerso/Client", tx::rec::Client::kTable, 2330, true);
    m_stats = tx::parties::MakeStatsPage(*this, tx::parties::PartyStats::Customer);
    // Indexed by the Page enumeration, so the order here must match it, and an absent page keeps
    // its place as a null pointer. Each page must derive from RecordPage, as the static_casts here
    // and in BuildAccount do not check it.
    m_byPage = {m_addresses.get(),     m_contacts.get(),    sales,        m_stats.get(),
                m_notes.get(),         m_models.get(),      m_bank.get(), accounting,
                m_miscellaneous.get(), m_customFields.get()};
    std::vector<tx::parties::RecordPage*> pages;
    for (CPropertyPage* page : m_byPage)
        if (page) {
            pages.push_back(static_cast<tx::parties::RecordPage*>(page));
            // The notes page is in the tree but not in m_pages: its memo is read and shown by
            // LoadPages itself, and the loops that reload the pages must leave it alone.
            if (page != m_notes.get())
                m_pages.push_back(pages.back());
        }
    m_sheet = tx::parties::MakePageTree(*this, kClientPagesPlace, pages);
    if (!m_sheet)
        return FALSE;
    return TRUE;
}

// Asking for a page that does not exist does nothing, so callers need not test for it.
void CClientView::ShowPage(Page page) {
    if (m_sheet && m_byPage[page])
        m_sheet->SetActivePage(m_byPage[page]);
}

void CClientView::RefreshControls() {
    unsigned char* record = GetRecordBuffer();
    if (record) {
        m_keyText = reinterpret_cast<const char*>(record);
        // The code names the customer's rows everywhere: it is typed only on a new customer, and
        // not at all when the save makes it from the name.
        const bool codeAuto = Settings().codeAuto;
        // A position of -1 means a record not yet in the table. The code can be typed for such a
        // record when the company does not generate codes; in the other cases the edit is
        // read-only and its label greyed.
        const bool typedCode = GetPosition() == -1 && !codeAuto;
        m_codeEdit.SetReadOnly(!typedCode);
        if (CWnd* label = GetDlgItem(int(kClientCodeLabel)))
            label->EnableWindow(typedCode);
        // With generated codes the code edit cannot be typed in, so the name becomes the first
        // field.
        m_firstFieldId = codeAuto ? kNameId : kCodeId;
        for (CWnd* control : {static_cast<CWnd*>(&m_codeEdit), static_cast<CWnd*>(&m_nameEdit),
                              static_cast<CWnd*>(&m_civility), static_cast<CWnd*>(m_family.get())})
            if (control->IsWindow())
                control->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
        // LoadPages throws away the work copies, so a refresh during editing must not reach it or
        // the pending changes would be lost.
        if (!IsModified())
            LoadPages();
    }
    ReferenceCard::RefreshControls();
}

void CClientView::LoadPages() {
    // The order matters: the previous customer's copies are cleared while m_code still names them,
    // then m_code takes the new code, and the copies are loaded under it before the pages are
    // shown again.
    m_copies->Clear(m_code);
    m_code = std::string(Client(GetRecordBuffer()).sCliCode());
    m_familyCode = std::string(Client(GetRecordBuffer()).CodeFamille());
    // A family applied to the previous customer but never saved must not have its periodic
    // invoices copied to this one.
    m_familyApplied = false;
    TakeReference(GetPosition() == -1);
    m_copies->Load(m_code, GetRecordBuffer());
    for (tx::parties::RecordPage* page : m_pages)
        page->Reload();
    tx::parties::ReadMemo(m_memo, kCustomerMemoKind, Chaine(m_code.c_str()), GetPosition() == -1);
    // The notes are shown again only when their page is in front.
    m_notesShown = m_sheet && m_sheet->GetActivePage() == m_notes.get();
    if (m_notesShown)
        m_notes->ShowMemo();
}

// Rename needs both codes, so m_code is replaced only after it. When the code has not changed,
// calling this costs nothing, which lets it be called after any step that might have touched the
// code.
void CClientView::FollowCode() {
    const std::string code(Client(GetRecordBuffer()).sCliCode());
    if (code == m_code)
        return;
    m_copies->Rename(m_code, code);
    m_code = code;
}

LRESULT CClientView::OnFieldModified(WPARAM wParam, LPARAM lParam) {
    // The general handling of the change comes first; the reactions below then work on the record.
    const LRESULT result = OnModification(wParam, lParam);
    unsigned char* record = GetRecordBuffer();
    if (!record)
        return result;
    switch (UINT(wParam)) {
    case kCodeId:
        FollowCode();
        // A new code gives a new account, unless the company's settings keep the one already
        // there.
        if (!AccountKept())
            BuildAccount(true);
        break;
    case kNameId:
        // Renaming an existing customer leaves its account as it is.
        if (GetPosition() == -1)
            BuildNewAccount();
        break;
    case kFamilyId:
        OnFamilyChosen();
        break;
    default:
        break;
    }
    return result;
}

// Both conditions are needed: under kAccountFromRootOnly an empty account is still built once, and
// under the other settings the account is rebuilt even if it was typed.
bool CClientView::AccountKept() {
    return !Client(GetRecordBuffer()).CompteComptable().empty() &&
           Settings().modeCompte == kAccountFromRootOnly;
}

// Less strict than the test made when the code changes: a kept account is rebuilt all the same if
// the customer has a family. It stays untouched only when it is kept and the family is empty.
void CClientView::BuildNewAccount() {
    if (!(AccountKept() && Client(GetRecordBuffer()).CodeFamille().empty()))
        BuildAccount(true);
}

void CClientView::GenerateCode() {
    WithTableBuffer<CClient>([](CClient& customers) { customers.GenereCode(); });
    // The code was written by the table, not through the edit, which therefore has to be told to
    // show it. m_code is not updated here; ValidateRecord calls FollowCode once the code has its
    // final form.
    m_codeEdit.SendMessage(tx::windows::kMsgRedisplay, 0, 0);
    BuildNewAccount();
}

void CClientView::OnListSearchTaken() {
    FollowCode();
    // The customer has just been begun from the list's search text, so its account is built
    // without looking for a family.
    BuildAccount(false);
}

void CClientView::BuildAccount(bool withFamily) {
    unsigned char* record = GetRecordBuffer();
    if (!record)
        return;
    const Client customer(record);
    CFamCli families;
    const tx::rec::FamCli family = families.Rec();
    // No family is passed when the caller does not want one or when the code is not found; the
    // account then comes from the settings, the code and the name.
    const bool found = withFamily && FindFamily(families, customer.CodeFamille());
    tx::parties::EcritCompteTiers(reinterpret_cast<char*>(record) + Client::kCompteComptableOffset,
                                  Settings(), found ? &family : nullptr, customer.sCliCode(),
                                  customer.sCliRaisonSoc());
    // The account is written straight into the record, behind the accounting page's back, so that
    // page has to be reloaded.
    if (m_byPage[kAccounting])
        static_cast<tx::parties::RecordPage*>(m_byPage[kAccounting])->Reload();
}

void CClientView::OnFamilyChosen() {
    unsigned char* record = GetRecordBuffer();
    const std::string code(Client(record).CodeFamille());
    // The same family can be reported several times; without this test the question would come
    // back each time.
    if (code == m_familyCode)
        return;
    // Noted before the question, so that an answer of No is not followed by the same question
    // until the code changes again.
    m_familyCode = code;
    CFamCli families;
    if (!FindFamily(families, code) || Tell(tx::res::ids::kAppliquerFamilleClient,
                                            kTaskYes | kTaskNo, TaskIcon::Information) != IDYES)
        return;
    // Part of the family's effect waits for the save: ValidateRecord sets the periodic invoice
    // mark, and OnRecordSaved copies the invoices once the customer is in the table.
    m_familyApplied = true;
    CClient::ChoixFamille everything{};
    // Every listed part of the family is taken over, replacing the customer's own settings.
    everything.compte = everything.regime = everything.tarif = everything.remise =
        everything.escompte = everything.code1 = everything.historique = everything.code2 =
            everything.modeles = everything.ttc = everything.option = true;
    WithTableBuffer<CClient>(
        [&](CClient& customers) { customers.AppliqueFamille(families.Rec(), everything); });
    for (tx::parties::RecordPage* page : m_pages)
        page->Reload();
}

void CClientView::TakeReference(bool newRecord) {
    const Client customer(GetRecordBuffer());
    m_datedFlag = customer.OptionIssueFamille2();
    // A new record is compared with a default date, so a valid date already in it counts as
    // changed at the first save.
    m_datedDate = newRecord ? EDate() : customer.DateCF();
}

void CClientView::StampDatedFlag() {
    Client customer(GetRecordBuffer());
    const EDate date = customer.DateCF();
    // Either a new valid date or a change of the flag is enough. Emptying the date while the flag
    // stays the same is not taken as a change, so the existing stamps remain.
    const bool changed =
        (date.IsValid() && !(date == m_datedDate)) || customer.OptionIssueFamille2() != m_datedFlag;
    if (!changed)
        return;
    EDate today;
    today.Today();
    ETimeStamp stamp;
    if (date == today)
        stamp.SetRelative(1);
    else
        stamp.SetDate(date.year, date.month, date.day);
    customer.SetMomentCF(stamp.Value());
    if (customer.OptionIssueFamille2() == 0)
        return;
    // DateHeureCF keeps the earliest moment: with 10 March stored, a stamp of 5 March replaces it
    // and one of 12 March does not. It is left alone when the flag is 0, whereas MomentCF has
    // already been written.
    if (const ETimeStamp first(customer.DateHeureCF()); first.IsNull() || first > stamp)
        customer.SetDateHeureCF(stamp.Value());
}

BOOL CClientView::CanDelete() {
    auto* customers = dynamic_cast<CClient*>(GetTable());
    if (!customers)
        return FALSE;
    // The table is put back on the card's record first, because IsSupprimable is asked of the
    // table and is given no record. If that fails, the deletion is refused.
    if (customers->RePos(int32_t(GetPosition())) < 0)
        return FALSE;
    return customers->IsSupprimable(this, true);
}

void CClientView::BillingTownChosen(int16_t country, std::string_view postalCode) {
    // A department is named by the first two characters of its postcodes.
    constexpr size_t kDepartmentLength = 2;
    // Must stay the id of the representative's lookup on the sales page, where it appears in the
    // table of code links.
    constexpr UINT kSalesRepresentative = 26982;
    unsigned char* record = GetRecordBuffer();
    if (!record || postalCode.size() < kDepartmentLength)
        return;
    CDeptCom departments;
    const std::string representative =
        departments.RepresentantOf(country, postalCode.substr(0, kDepartmentLength));
    // A department without a representative leaves the customer's present one in place.
    if (representative.empty())
        return;
    tx::rec::Client(record).SetCodeRepresentant(representative);
    SetModified(TRUE);
    // The sales page may not have been opened yet, in which case there is no lookup to refresh.
    if (CPropertyPage* sales = GetPage(kSales); sales && sales->IsWindow())
        if (CWnd* lookup = sales->GetDlgItem(int(kSalesRepresentative)))
            lookup->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
}

void CClientView::OnAddressCommand(UINT id) {
    m_addresses->RunCommand(id);
}

void CClientView::OnContactCommand(UINT id) {
    m_contacts->RunCommand(id);
}

void CClientView::ShowLinks(CWnd& button, tx::windows::LinkKind kind) {
    if (const unsigned char* record = GetRecordBuffer()) {
        // The accessor takes a writable pointer, hence the cast; the record is only read here.
        const tx::rec::Client customer(const_cast<unsigned char*>(record));
        tx::parties::ShowCustomerLinks(
            *this, button, kind,
            {m_code, customer.sCliRaisonSoc(), customer.NumTVAIntra(), customer.Siret()}, record);
    }
}

void CClientView::OnPlaceLinks(UINT id) {
    if (CWnd* button = GetDlgItem(int(id)))
        ShowLinks(*button,
                  id == kMapLinks ? tx::windows::LinkKind::Map : tx::windows::LinkKind::Route);
}

bool CClientView::CheckBirthday() {
    Client record(GetRecordBuffer());
    int year = record.AnneeNaissance();
    // Two-digit years are placed in the 1900s and written back: 85 becomes 1985 and 5 becomes
    // 1905. Year 0 is left as it is and means that the year is not given.
    if (year >= 1 && year <= 99) {
        year += 1900;
        record.SetAnneeNaissance(int16_t(year));
    }
    const int day = record.JourNaissance(), month = record.MoisNaissance();
    EDate today;
    today.Today();
    const bool none = day == 0 && month == 0 && year == 0;
    // 29/2 without a year passes, since February is measured in 2008, but 29/2/2007 is refused. A
    // year alone is refused too: 0/0/1985 is neither empty nor a full day and month.
    const bool valid = day >= 1 && month >= 1 && month <= 12 &&
                       day <= tx::env::DaysInMonth(month, year ? year : kLeapYear) &&
                       (year == 0 || (year >= 1900 && year <= today.year));
    if (none || valid)
        return true;
    ShowPage(kMiscellaneous);
    // Shows the year as completed above, so that the user corrects what the record now holds.
    m_miscellaneous->Reload();
    Tell(tx::res::ids::kAnniversaireIncorrect, kTaskOk, TaskIcon::Information);
    return false;
}

bool CClientView::CheckBanks() {
    unsigned char* record = GetRecordBuffer();
    // Kept across the slots, so a save asks about a doubtful IBAN once and reports a refused BIC
    // once, even if several accounts have the same trouble.
    bool ibanAsked = false, bicTold = false;
    for (int slot = 0; slot < kBanks; ++slot) {
        // The RIB parts are padded with zeros and the IBAN rebuilt from them.
        sRIB& rib = tx::parties::SlotRIB(record, slot);
        EIBAN& iban = tx::parties::SlotIBAN(record, slot);
        // The IBAN is dealt with before the RIB. In the opposite order, an IBAN just typed would
        // be overwritten by one rebuilt from the old RIB.
        if (tx::parties::NormaliseIBAN(iban)) {
            tx::parties::IbanToRib(iban, rib);
            m_bank->Reload();
        }
        // A RIB describes a French account, so an IBAN of another country is never rebuilt from
        // it.
        if ((rib.banque[0] || rib.guichet[0] || rib.compte[0] || rib.cle[0]) &&
            (iban.IsEmpty() || iban.Country() == "FR")) {
            tx::parties::PadRIB(rib);
            tx::parties::RibToIban(record, slot);
            m_bank->Reload();
        }
        if (!ibanAsked && !iban.IsEmpty() && !tx::parties::IsSoundIBAN(iban)) {
            ibanAsked = true;
            ShowPage(kBank);
            m_bank->ShowBankSlot(slot);
            const uint32_t question = tx::parties::IsRibKeyWrong(iban)
                                          ? tx::res::ids::kClefRibInexacte
                                          : tx::res::ids::kClefIbanInexacte;
            // Yes goes back to the account to correct it and stops the save; No accepts the IBAN
            // as typed and the checks go on.
            if (Tell(question, kTaskYes | kTaskNo, TaskIcon::Information) == IDYES)
                return false;
        }
        const std::string_view rum = Client(record).MandatRUM(slot);
        // A mandate reference may be empty, but a malformed one stops the save without offering a
        // choice.
        if (!rum.empty() && !IsMandateReference(rum)) {
            ShowPage(kBank);
            m_bank->ShowBankSlot(slot);
            Tell(kMandatRumInvalide, kTaskOk, TaskIcon::Information);
            return false;
        }
        const tx::parties::BicTaken bic = tx::parties::TakeBIC(
            tx::parties::SlotBICText(record, slot), kBicWidth, tx::parties::SlotBIC(record, slot));
        // A refused BIC is reported but does not stop the save, unlike the mandate reference
        // above.
        if (bic == tx::parties::BicTaken::Refused && !bicTold) {
            bicTold = true;
            ShowPage(kBank);
            m_bank->ShowBankSlot(slot);
            Tell(tx::res::ids::kBicInexact, kTaskOk, TaskIcon::Information);
        }
        if (bic != tx::parties::BicTaken::Unchanged)
            m_bank->Reload();
    }
    return true;
}

BOOL CClientView::ValidateRecord() {
    // The checks stop at the first refusal, so the user gets one problem at a time with its page
    // in front.
    if (!CheckBirthday() || !CheckBanks())
        return FALSE;
    if (Client(GetRecordBuffer()).NiveauRelance() > 3) {
        ShowPage(kBank);
        Tell(tx::res::ids::kNiveauRelance, kTaskOk, TaskIcon::Error);
        return FALSE;
    }
    if (!CheckAccountNumber())
        return FALSE;
    if (GetPosition() == -1) {
        // The code is generated only now, after the checks above, so a save they refuse does not
        // generate one.
        if (Settings().codeAuto)
            GenerateCode();
        Client record(GetRecordBuffer());
        const std::string code = tx::parties::NormalisedCode(record.sCliCode());
        if (code.empty()) {
            m_codeEdit.SetFocus();
            Tell(tx::res::ids::kSaisirUnCode, kTaskOk, TaskIcon::Error);
            return FALSE;
        }
        // The normalised code replaces the typed one, and the work copies are renamed with it;
        // otherwise OnRecordSaved would look for them under a code they no longer have.
        record.SetsCliCode(code);
        FollowCode();
    }
    // Nothing from here on refuses the save, so what is pending in the address and contact pages
    // can be taken in.
    m_addresses->SavePending();
    m_contacts->SaveContact();
    Client record(GetRecordBuffer());
    record.SetCompteComptable(tx::parties::TidiedAccount(record.CompteComptable()));
    // The memo is written only if its page has shown it since the record was loaded, and under
    // m_code, which is final by now.
    if (m_notesShown)
        m_notes->WriteMemo(kCustomerMemoKind, Chaine(m_code.c_str()));
    StampDatedFlag();
    tx::parties::StampNow(GetRecordBuffer() + Client::kDateModifOffset,
                          GetRecordBuffer() + Client::kHeureModifOffset);
    // The family's periodic invoices are the customer's once it is written.
    if (m_familyApplied)
        record.SetFactPeriodique(1);
    return TRUE;
}

bool CClientView::CheckAccountNumber() {
    // The account is a view with its own length, so the text is built from that length and not
    // from a terminator.
    const std::string_view account = Client(GetRecordBuffer()).CompteComptable();
    if (AccountAccepted(Chaine(account.data(), int(account.size()), true)))
        return true;
    ShowPage(kAccounting);
    return false;
}

void CClientView::OnRecordSaved() {
    auto* customers = dynamic_cast<CClient*>(GetTable());
    if (!customers)
        return;
    // Done after the write, with m_code equal to the code the record was saved under.
    m_copies->StoreSaved(m_code, GetRecordBuffer(), tx::parties::CompanyCountry(), *customers,
                         customers->MajAdressesDefaut);
    if (m_familyApplied) {
        CFactPeriode().CopieDeFamille(Client(GetRecordBuffer()).CodeFamille(), m_code);
        // Lowered so that the next save of the same customer does not copy the family's invoices
        // again.
        m_familyApplied = false;
    }
    // What was just saved becomes the new reference; without this, StampDatedFlag would see the
    // same change again at the next save and write new stamps.
    TakeReference(false);
    for (tx::parties::RecordPage* page : m_pages)
        page->Reload();
}
