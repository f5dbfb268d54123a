/*
 * Lets the user edit the bank's address, accounting codes and payment details on three pages that
 * share the card's one record buffer. Bound controls are set up in OnInitDialog, and a field
 * change reaches RelayToCardView, which runs the base relay first and then derives the dependent
 * fields: town and country from a postcode, RIB from IBAN or IBAN from RIB. Derived values go into
 * the record first and are then redisplayed. The buffer can be null, so handlers test it before
 * use.
 */
#include "cards/parties/BanquePages.h"

#include "cards/parties/BankDetails.h"
#include "cards/parties/BanqueView.h"
#include "cards/parties/PartyChoices.h"
#include "cards/parties/ReferenceCard.h"
#include "cards/parties/SepaOptionsDlg.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Banque.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EComboBox.h"
#include "windows/controls/CompositeKeyEdits.h"

namespace tx::parties {

namespace {

using BankRec = tx::rec::Banque;

enum : UINT {
    kBankPostalCode = 26954,
    kBankCity = 26955,
    kBankCountry = 26956,
    kBankIbanCountry = 25127,
    kBankIbanCheck = 26191,
    kBankIbanAccount = 26190,
    kRibBank = 26957,
    kRibBranch = 26960,
    kRibAccount = 26961,
    kRibKey = 26964,
};
// These controls are shown and hidden together. The label and edit pairs are listed again for the
// tips in OnInitDialog, so a change of controls concerns both places.
constexpr UINT kBankRibControls[] = {27000, 27001,       kRibBank, 27002,  kRibBranch,
                                     27003, kRibAccount, 27004,    kRibKey};

// The result refers to bytes inside the record, not to a copy: writing to it changes the bank
// being edited. The pointer must not be null.
EIBAN& BankIBAN(unsigned char* bank) {
    return *reinterpret_cast<EIBAN*>(bank + BankRec::kIBANPaysOffset);
}

sRIB& BankRIB(unsigned char* bank) {
    return *reinterpret_cast<sRIB*>(bank + BankRec::kCodeBanqueRibOffset);
}

} // namespace

BEGIN_MESSAGE_MAP(BankAddressPage, RecordPage)
ON_CBN_SELCHANGE(kBankCountry, OnCountryChosen)
END_MESSAGE_MAP()

BankAddressPage::BankAddressPage(CBanqueView& card) : RecordPage(card, 4032) {}

BOOL BankAddressPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    BindRecordEdit(26953, 1178);
    BindRecordEdit(kBankCity, 1180);
    // The postcode is sought among the towns of the bank's country.
    if (auto* postalCode = BindRecordControl<EEditComboCP>(kBankPostalCode, 1179);
        postalCode && BindPostalLookup(*postalCode, nullptr))
        m_postalCode = postalCode;
    // The country combo is prepared before Reload, which selects the bank's country in it.
    ShowCountries(*this, kBankCountry);
    Reload();
    return TRUE;
}

void BankAddressPage::Reload() {
    unsigned char* bank = m_view.GetRecordBuffer();
    // The lookup gets a pointer into the record buffer, so it is set again on each reload, before
    // the fields are shown. Without a record it is null.
    if (m_postalCode)
        m_postalCode->m_country = bank ? bank + BankRec::kPaysOffset : nullptr;
    RecordPage::Reload();
    if (bank && IsWindow())
        SelectCountry(*this, kBankCountry, BankRec(bank).Pays());
}

void BankAddressPage::OnCountryChosen() {
    const std::optional<int16_t> country = ChosenCountry(*this, kBankCountry);
    unsigned char* bank = m_view.GetRecordBuffer();
    // Choosing the country already stored reports nothing, so the card is not marked as changed
    // for it.
    if (!country || !bank || *country == BankRec(bank).Pays())
        return;
    BankRec(bank).SetPays(*country);
    // The combo is not bound to a record variable on this page, so its change is stored and
    // reported by hand.
    RelayToCard(tx::windows::kMsgFieldModified, kBankCountry, 0);
}

LRESULT BankAddressPage::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = RecordPage::RelayToCardView(wParam, lParam);
    unsigned char* bank = m_view.GetRecordBuffer();
    std::string city;
    int16_t country = 0;
    // Only a change of the postcode field can replace the town, and only when ChosenTown finds
    // one; otherwise the town and country in the record stay as they are.
    if (UINT(wParam) == kBankPostalCode && bank && m_postalCode &&
        ChosenTown(*m_postalCode, BankRec(bank).CodePostalBanque(), city, country)) {
        BankRec(bank).SetVille(city);
        BankRec(bank).SetPays(country);
        Redisplay();
        // The country needs its own selection, as in Reload, because the combo is filled and
        // selected apart from the bound edits.
        SelectCountry(*this, kBankCountry, country);
    }
    return result;
}

BankAccountingPage::BankAccountingPage(CBanqueView& card) : RecordPage(card, 4034) {}

// Nothing is derived on this page; the codes entered here are checked by the card when it is
// saved.
BOOL BankAccountingPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    BindRecordEdit(26968, 1175);
    BindRecordEdit(26970, 1176);
    return TRUE;
}

BankDetailsPage::BankDetailsPage(CBanqueView& card) : RecordPage(card, 4033) {}

BEGIN_MESSAGE_MAP(BankDetailsPage, RecordPage)
ON_BN_CLICKED(BankDetailsPage::kSepaOptionsButton, OnSepaOptions)
END_MESSAGE_MAP()

void BankDetailsPage::OnSepaOptions() {
    unsigned char* bank = m_view.GetRecordBuffer();
    if (!bank)
        return;
    // The dialog's choices reach the record only through CopieDans after OK, so cancelling leaves
    // the bank as it was.
    CSepaOptions options(this, BankRec(bank));
    if (options.DoModal() != IDOK)
        return;
    options.CopieDans(BankRec(bank));
    // The card takes the options as a change of its record.
    PostMessage(tx::windows::kMsgFieldModified, kSepaOptionsButton);
}

BOOL BankDetailsPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    // Each pair is a control and the dictionary variable it edits. The IBAN and RIB controls
    // listed here are also the ones RelayToCardView reacts to, apart from the check digits.
    constexpr std::pair<UINT, uint32_t> kEdits[] = {{kBankIbanCountry, 32202},
                                                    {kBankIbanCheck, 32203},
                                                    {kBankIbanAccount, 32204},
                                                    {kRibBank, 23615},
                                                    {kRibBranch, 23616},
                                                    {kRibAccount, 23617},
                                                    {kRibKey, 23618},
                                                    {26009, 27463},
                                                    {26966, 1174},
                                                    {26967, 27462}};
    for (auto [id, variable] : kEdits)
        BindRecordEdit(id, variable);
    SetRibTips(*this,
               {{27001, kRibBank}, {27002, kRibBranch}, {27003, kRibAccount}, {27004, kRibKey}});
    for (auto [id, variable] : {std::pair{26054u, 13839u}, {26055u, 28724u}, {28368u, 28816u}})
        BindRecordCheck(id, variable);
    // The accounting mode is the index of its entry: none, one entry per payment, one in all.
    auto mode = std::make_unique<EComboBox>();
    tx::windows::CreateInPlaceOf(*mode, *this, 26241);
    if (mode->IsWindow() && mode->BindVariable(Dico(), 28817, m_view.GetRecordBuffer())) {
        // The order of these texts fixes the stored value: 0 for none, 1 for one entry per
        // payment, 2 for one in all. Another order would change the meaning of banks already
        // saved.
        for (uint32_t text :
             {tx::res::ids::kComptabilisationAucune, tx::res::ids::kComptabilisationUnitaire,
              tx::res::ids::kComptabilisationGlobale})
            mode->AddString(tx::core::ResourceText(text));
        TakeChoiceAtOnce(*mode);
        // m_controls takes ownership and keeps the combo alive with the page; if the binding
        // failed, the combo is destroyed at the end of this method.
        m_controls.push_back(std::move(mode));
    }
    ShowRibControls();
    return TRUE;
}

BOOL BankDetailsPage::OnSetActive() {
    ShowRibControls();
    return RecordPage::OnSetActive();
}

void BankDetailsPage::Reload() {
    RecordPage::Reload();
    ShowRibControls();
}

void BankDetailsPage::ShowRibControls() {
    // Without a record the controls keep the visibility they had.
    if (unsigned char* bank = m_view.GetRecordBuffer())
        tx::parties::ShowRibControls(*this, BankIBAN(bank), kBankRibControls);
}

// The field that changed decides the direction, so the side the user is typing in is the source
// and the other side is rebuilt.
LRESULT BankDetailsPage::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = RecordPage::RelayToCardView(wParam, lParam);
    unsigned char* bank = m_view.GetRecordBuffer();
    if (!bank)
        return result;
    switch (UINT(wParam)) {
    // Changing the country from FR to DE empties the RIB and hides its controls. The check digits
    // have no case here because the RIB does not depend on them.
    case kBankIbanCountry:
    case kBankIbanAccount:
        IbanToRib(BankIBAN(bank), BankRIB(bank));
        Redisplay();
        ShowRibControls();
        break;
    // The parts are used as typed, without padding, which waits until the save. Clearing all four
    // also empties the IBAN.
    case kRibBank:
    case kRibBranch:
    case kRibAccount:
    case kRibKey:
        RibToIban(BankRIB(bank), BankIBAN(bank));
        Redisplay();
        ShowRibControls();
        break;
    default:
        break;
    }
    return result;
}

} // namespace tx::parties
