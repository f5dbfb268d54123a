// The supplier card's addresses, contacts, bank and account pages.
#include "cards/parties/BankDetails.h"
#include "cards/parties/FournPages.h"
#include "cards/parties/FournView.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/ModeRegl.h"
#include "dossier/DossierApp.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/GEditCombo.h"

#include <cstring>
#include <utility>

namespace tx::parties {

namespace {

using tx::rec::Fourn;

constexpr AddressZoneIds kSupplierAddressZone{25219, 25220, 25125, 25126, 25127, 26872};
constexpr AddressPageIds kSupplierAddressIds{4126, kSupplierAddressZone, 27655, 27656,
                                             "Grilles/Fourn/Adresses"};
constexpr ContactPageIds kSupplierContactIds{
    28122,
    {25132, 25133, 26825, 26562, 25134, 25216, 25960, 4604, 25218, 0},
    26680,
    26681,
    kSupplierAddressZone,
    "Grilles/Fourn/Contacts"};

// The four RIB ids must stay consecutive, 25222 to 25225, because OnInitDialog picks out the RIB
// edits by that range: 25224 gets the padding callback, 26190 does not.
enum : UINT {
    kFrnIbanCountry = 25127,
    kFrnIbanAccount = 26190,
    kFrnBicText = 26009,
    kFrnRibBank = 25222,
    kFrnRibBranch = 25223,
    kFrnRibAccount = 25224,
    kFrnRibKey = 25225,
    kFrnPaymentMethod = 25205,
    kFrnTermNet = 26899,
    kFrnTermDecade = 26913,
};
constexpr TermsControlIds kSupplierTermsIds{kFrnTermNet, 26901, kFrnTermDecade, 26903, 26811, 26815,
                                            26891,       26893, 26897,          26902, 25918};
// The page's edits and the supplier fields they show.
constexpr std::pair<UINT, uint32_t> kFrnBankFields[] = {
    {25498, 23679},           {26953, 23680},       {28058, 23681},
    {kFrnIbanCountry, 23671}, {26191, 23672},       {kFrnIbanAccount, 23673},
    {kFrnBicText, 23726},     {kFrnRibBank, 23683}, {kFrnRibBranch, 23684},
    {kFrnRibAccount, 23685},  {kFrnRibKey, 23686},  {26891, 24600},
    {26893, 24666},
};
constexpr unsigned kFrnRibControls[] = {
    26812, 27007, kFrnRibBank, 26819, kFrnRibBranch, 26823, kFrnRibAccount, 26821, kFrnRibKey};
constexpr UINT kFrnSwissControls[] = {28172, 28173, 28174, 28175, 28176, 28177,
                                      26287, 26288, 26177, 26245, 26289};
constexpr UINT kFrnBalanceButtons[] = {26323, 26324, 26325};

// The reference points into the record itself, so a conversion written through it changes the
// record directly. It holds only as long as the buffer does.
EIBAN& SupplierIBAN(unsigned char* record) {
    return *reinterpret_cast<EIBAN*>(record + Fourn::kIBANPaysOffset);
}

sRIB& SupplierRIB(unsigned char* record) {
    return *reinterpret_cast<sRIB*>(record + Fourn::kRibCodeBanqueOffset);
}

} // namespace

CFrnAdresse::CFrnAdresse(CFournView& card) : PartyAddressPage(card, card, kSupplierAddressIds) {}

CFrnContact::CFrnContact(CFournView& card) : PartyContactsPage(card, card, kSupplierContactIds) {}

FournPage::FournPage(CFournView& card, UINT templateId)
    : RecordPage(card, templateId), m_card(card) {}

// The range takes in each id from 26899 to 26913, not just the term buttons; OnTermKind drops the
// others.
BEGIN_MESSAGE_MAP(CFrnBanque, FournPage)
ON_COMMAND_RANGE(kFrnTermNet, kFrnTermDecade, OnTermKind)
END_MESSAGE_MAP()

CFrnBanque::CFrnBanque(CFournView& card)
    : FournPage(card, 4130), m_terms(*this, kSupplierTermsIds, Fourn::kEcheanceJoursOffset) {}

CFrnBanque::~CFrnBanque() = default;

// Controls are bound to the record first and Reload comes last, since it redisplays them, updates
// the terms and sets the visibility of the RIB controls.
BOOL CFrnBanque::OnInitDialog() {
    FournPage::OnInitDialog();
    for (auto [id, variable] : kFrnBankFields)
        if (PageEdit* edit = BindRecordEdit(id, variable);
            edit && id >= kFrnRibBank && id <= kFrnRibKey)
            // A RIB part left is padded with zeros and gives the IBAN.
            edit->onLeft = [this] {
                // The buffer is fetched at each call rather than captured, so the padding goes to
                // the buffer the card holds at that moment.
                unsigned char* record = m_card.GetRecordBuffer();
                // Padding comes before the conversion because the IBAN is built from the RIB's
                // parts.
                PadRIB(SupplierRIB(record));
                RibToIban(SupplierRIB(record), SupplierIBAN(record));
                Redisplay();
            };
    BindRecordCheck(25918, 24732);
    auto method = std::make_unique<GEditCombo>();
    tx::windows::CreateInPlaceOf(*method, *this, kFrnPaymentMethod);
    // m_controls takes ownership and keeps the combo alive after this method. Without a window or
    // a bound variable the combo is not kept, and the local pointer destroys it on return.
    if (method->IsWindow() && method->BindVariable(Dico(), 1448, m_card.GetRecordBuffer())) {
        method->AdoptTable(DossierApp::AllocTable(tx::rec::ModeRegl::kTable), 0, -1);
        m_controls.push_back(std::move(method));
    }
    for (UINT id : kFrnSwissControls)
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(SW_HIDE);
    GroupRadios(*this, {kSupplierTermsIds.net, kSupplierTermsIds.endOfMonth,
                        kSupplierTermsIds.decade, kSupplierTermsIds.endOfMonthPlusDays});
    Reload();
    return TRUE;
}

// The record can change while the page is behind the others, so the page catches up each time it
// comes to the front.
BOOL CFrnBanque::OnSetActive() {
    Reload();
    return FournPage::OnSetActive();
}

// Does nothing before the window exists or while the card has no record, so an early call is
// harmless.
void CFrnBanque::Reload() {
    unsigned char* record = m_card.GetRecordBuffer();
    if (!IsWindow() || !record)
        return;
    Redisplay();
    m_terms.Update(record, record + Fourn::kModeReglementOffset);
    UpdateRibVisibility();
}

void CFrnBanque::OnTermKind(UINT id) {
    if (!m_terms.IsTermKind(id))
        return;
    m_terms.OnTermKind(m_card.GetRecordBuffer(), id);
    Redisplay();
    // The term buttons are not bound to a variable as the edits are, so the card is told here that
    // a field changed.
    m_card.SendMessage(tx::windows::kMsgFieldModified, id, 0);
}

void CFrnBanque::IbanToRib() {
    unsigned char* record = m_card.GetRecordBuffer();
    // The qualified name reaches the free function; unqualified, the call would find this member
    // of the same name.
    tx::parties::IbanToRib(SupplierIBAN(record), SupplierRIB(record));
    Redisplay();
}

void CFrnBanque::UpdateRibVisibility() {
    ShowRibControls(*this, SupplierIBAN(m_card.GetRecordBuffer()), kFrnRibControls);
}

// Keeps linked fields in step when a control reports to the card. The base relay runs first and
// its result is what goes back to the caller. After that a RIB part rebuilds the IBAN, the IBAN
// account rebuilds the RIB, and the IBAN country does the same and also decides whether the RIB
// controls show.
LRESULT CFrnBanque::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = FournPage::RelayToCardView(wParam, lParam);
    unsigned char* record = m_card.GetRecordBuffer();
    switch (UINT(wParam)) {
    case kFrnRibBank:
    case kFrnRibBranch:
    case kFrnRibAccount:
    case kFrnRibKey:
        // PadRIB is left to the edit's onLeft, so that an unfinished part is not filled with zeros
        // under the user.
        RibToIban(SupplierRIB(record), SupplierIBAN(record));
        Redisplay();
        break;
    case kFrnBicText: {
        // The text has a fixed width and may fill it with no closing zero. strnlen stops at
        // kTexteBICWidth, where strlen could run on into the bytes that follow.
        const char* text = reinterpret_cast<const char*>(record + Fourn::kTexteBICOffset);
        reinterpret_cast<EBIC*>(record + Fourn::kBICOffset)
            ->SetBIC(std::string_view(text, strnlen(text, Fourn::kTexteBICWidth)));
        break;
    }
    case kFrnIbanAccount:
        IbanToRib();
        break;
    case kFrnIbanCountry:
        IbanToRib();
        UpdateRibVisibility();
        break;
    case kFrnPaymentMethod:
        // The page is redrawn only when TakeMethod answers true; otherwise the fields on screen
        // are left as they are.
        if (m_terms.TakeMethod(record, record + Fourn::kModeReglementOffset))
            Redisplay();
        break;
    default:
        break;
    }
    return result;
}

BOOL CFrnCompte::OnInitDialog() {
    FournPage::OnInitDialog();
    BindRecordEdit(25221, 2413);
    BindRecordEdit(26051, 7432);
    BindRecordEdit(25227, 10582);
    auto opened = std::make_unique<CDateEdit>();
    tx::windows::CreateInPlaceOf(*opened, *this, 26772);
    // As with the payment method combo, the date edit is kept only once it has a window and a
    // bound variable.
    if (opened->IsWindow() && opened->BindVariable(Dico(), 1466, m_card.GetRecordBuffer()))
        m_controls.push_back(std::move(opened));
    return TRUE;
}

BOOL CFrnCompte::OnSetActive() {
    // The balances come from a linked accounting dossier, which this dossier does not have.
    for (UINT id : kFrnBalanceButtons)
        if (CWnd* button = GetDlgItem(int(id))) {
            button->SetWindowText("");
            button->EnableWindow(FALSE);
        }
    return FournPage::OnSetActive();
}

} // namespace tx::parties
