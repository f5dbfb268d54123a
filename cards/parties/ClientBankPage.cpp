/*
 * Edits a customer's four bank accounts, their direct-debit mandates and the payment terms
 * straight in the card's record buffer. One set of bank controls serves all four accounts:
 * ShowBankSlot binds them to the chosen slot, and m_slot tells the other methods which one that
 * is. Changes arrive through RelayToCardView, which keeps the IBAN and the separate bank parts in
 * step and refreshes the controls that depend on them. The payment terms belong to the whole
 * customer and are handled by m_terms, whatever the slot.
 */
#include "cards/parties/ClientBankPage.h"

#include "cards/parties/ClientView.h"
#include "cards/parties/ReferenceCard.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/ModeRegl.h"
#include "dossier/DossierApp.h"
#include "resources/StringIds.h"
#include "tables/parties/PartyRecord.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EComboBox.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/GEditCombo.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tx::parties {

namespace {

using Rec = tx::rec::Client;

enum : UINT {
    kIbanCountry = 25127,
    kIbanCheck = 26191,
    kIbanAccount = 26190,
    kBank = 25111,
    kBranch = 26716,
    kAccount = 26717,
    kKey = 26718,
    kBicText = 26009,
    kRibGroup = 27000,
    kMandateReference = 26720,
    kMandateDate = 27299,
    kMandateSequence = 26241,
    kPaymentMethod = 26735,
    kNet = 26884,
    kEndOfMonthPlusDays = 26887,
    kDays = 26891,
    kDayOfMonth = 26893,
    kThirtyDays = 25918,
};
constexpr TermsControlIds kCustomerTermsIds{kNet,  26885, 26886,      kEndOfMonthPlusDays,
                                            26888, 26889, kDays,      kDayOfMonth,
                                            26897, 26902, kThirtyDays};
constexpr uint32_t kMandateDateVariable = 31022, kMandateSequenceVariable = 31023;
// The sequences of a direct debit, in the order of their values (0: none).
constexpr uint32_t kSequenceTexts[] = {
    tx::res::ids::kSequencePonctuel, tx::res::ids::kSequencePremier, tx::res::ids::kSequenceSuivant,
    tx::res::ids::kSequenceDernier};
// The index in this array is the slot number, from 0 to 3.
constexpr UINT kSlotRadios[] = {26721, 26722, 26724, 26726};
// Distances in bytes between the same field of two neighbouring slots. For slot 2 the IBAN lies
// 302 bytes after that of slot 0, the RIB 54 and the BIC text 24.
constexpr uint32_t kBankStride = 151, kRibStride = 27, kBicTextWidth = 12;
constexpr int kDunningVariable = 9776;

// The page's edits bound to a field of the bank slot shown.
struct SlotField {
    UINT id;
    uint32_t variable;
};
// This table serves twice: OnInitDialog creates the edits from it, and ShowBankSlot uses its
// variables to decide what to bind again. A field left out would stay on slot 0.
constexpr SlotField kSlotFields[] = {
    {kIbanCountry, 31015}, {kIbanCheck, 31016}, {kIbanAccount, 31017}, {26714, 31018},
    {26715, 31019},        {26719, 31020},      {kBank, 31056},        {kBranch, 31057},
    {kAccount, 31058},     {kKey, 31059},       {kBicText, 31060},     {26720, 31021},
};
constexpr UINT kRibControls[] = {kRibGroup, 27001,    kBank, 27002, kBranch,
                                 27003,     kAccount, 27004, kKey};

} // namespace

// The reference points into the record itself, so writing through it changes the card's data.
// `slot` is not checked and must be 0 to 3; the same holds for the next three accessors.
EIBAN& SlotIBAN(unsigned char* customer, int slot) {
    return *reinterpret_cast<EIBAN*>(customer + Rec::kBanqueIBANPaysOffset + kBankStride * slot);
}

EBIC& SlotBIC(unsigned char* customer, int slot) {
    return *reinterpret_cast<EBIC*>(customer + Rec::kBanqueBICOffset + kBankStride * slot);
}

// The RIBs and the BIC texts form arrays of their own, each with its own stride, apart from the
// blocks that hold the IBAN and BIC.
sRIB& SlotRIB(unsigned char* customer, int slot) {
    return *reinterpret_cast<sRIB*>(customer + Rec::kRibCodeBanqueOffset + kRibStride * slot);
}

char* SlotBICText(unsigned char* customer, int slot) {
    return reinterpret_cast<char*>(customer + Rec::kBicBanquesOffset + kBicTextWidth * slot);
}

void RibToIban(unsigned char* customer, int slot) {
    // The argument types select the overload that converts one RIB into one IBAN, not this
    // function.
    tx::parties::RibToIban(SlotRIB(customer, slot), SlotIBAN(customer, slot));
}

// m_terms receives only the offset of the first terms field, so the build stops if the method's
// code no longer lies 60 bytes after it.
static_assert(Rec::kModeReglementCondOffset == Rec::kEcheanceJoursOffset + 60,
              "the customer's terms end with the method's code");

CCliBanque::CCliBanque(CClientView& card)
    : ClientPage(card, 4187), m_terms(*this, kCustomerTermsIds, Rec::kEcheanceJoursOffset) {}

BEGIN_MESSAGE_MAP(CCliBanque, ClientPage)
ON_COMMAND_RANGE(26721, 26726, OnSlotRadio)
ON_COMMAND_RANGE(kNet, kEndOfMonthPlusDays, OnTermMode)
END_MESSAGE_MAP()

BOOL CCliBanque::OnInitDialog() {
    ClientPage::OnInitDialog();
    // Everything is bound to slot 0 at first; ShowBankSlot at the end of this method moves the
    // bank fields to the slot in m_slot.
    for (const SlotField& field : kSlotFields)
        BindRecordEdit(field.id, field.variable, 0);
    tx::parties::SetRibTips(*this,
                            {{27001, kBank}, {27002, kBranch}, {27003, kAccount}, {27004, kKey}});
    auto date = std::make_unique<CDateEdit>();
    tx::windows::CreateInPlaceOf(*date, *this, kMandateDate);
    // A control is kept only if it was created and bound; otherwise its unique_ptr destroys it at
    // the end of the method. m_controls both owns the controls and is the list ShowBankSlot goes
    // through.
    if (date->IsWindow() &&
        date->BindVariable(Dico(), kMandateDateVariable, m_card.GetRecordBuffer(), 0))
        m_controls.push_back(std::move(date));
    auto sequence = std::make_unique<EComboBox>();
    tx::windows::CreateInPlaceOf(*sequence, *this, kMandateSequence);
    if (sequence->IsWindow()) {
        // The blank entry comes first so that an entry's index equals the stored value: 0 is none,
        // and kSequencePremier, the second text, is 2.
        sequence->AddString(" ");
        for (const uint32_t text : kSequenceTexts)
            sequence->AddString(tx::core::ResourceText(text));
        if (sequence->BindVariable(Dico(), kMandateSequenceVariable, m_card.GetRecordBuffer(), 0)) {
            TakeChoiceAtOnce(*sequence);
            m_controls.push_back(std::move(sequence));
        }
    }
    BindRecordEdit(26895, kDunningVariable);
    BindRecordEdit(kDays, 24601);
    BindRecordEdit(kDayOfMonth, 24667);
    BindRecordCheck(kThirtyDays, 31044);
    m_methods = DossierApp::AllocTable(tx::rec::ModeRegl::kTable);
    auto method = std::make_unique<GEditCombo>();
    tx::windows::CreateInPlaceOf(*method, *this, kPaymentMethod);
    if (m_methods && method->IsWindow() &&
        method->BindVariable(Dico(), 1211, m_card.GetRecordBuffer())) {
        // The list gets a plain pointer, so the table is held in m_methods and not in a local
        // variable.
        method->AttachTable(m_methods.get(), 0, -1);
        m_controls.push_back(std::move(method));
    }
    GroupRadios(*this, {kSlotRadios[0], kSlotRadios[1], kSlotRadios[2], kSlotRadios[3]});
    GroupRadios(
        *this, {kNet, kCustomerTermsIds.endOfMonth, kCustomerTermsIds.decade, kEndOfMonthPlusDays});
    // The slot is shown only after all controls exist, because only those already in m_controls
    // are bound again.
    ShowBankSlot(m_slot);
    UpdateTermsControls();
    return TRUE;
}

// What these controls show depends on values in the record, so they are worked out again each time
// the page comes to the front.
BOOL CCliBanque::OnSetActive() {
    UpdateTermsControls();
    ShowRibControls();
    UpdateMandateControls();
    return ClientPage::OnSetActive();
}

void CCliBanque::UpdateMandateControls() {
    unsigned char* record = m_card.GetRecordBuffer();
    if (!record || !IsWindow())
        return;
    Rec customer(record);
    // A mandate exists when its reference is not empty. Without one, the date becomes today, the
    // sequence becomes 0 and both controls are disabled. With one, a date already set is kept and
    // only a null date becomes today. Merely showing a slot can therefore write to the record.
    const bool mandate = !customer.MandatRUM(m_slot).empty();
    if (!mandate || customer.MandatDateSignature(m_slot).IsNull()) {
        EDate today;
        today.Today();
        customer.SetMandatDateSignature(m_slot, today);
    }
    if (!mandate)
        customer.SetMandatSequence(m_slot, 0);
    for (const UINT id : {kMandateDate, kMandateSequence})
        if (CWnd* control = GetDlgItem(int(id))) {
            control->EnableWindow(mandate);
            // The values were written directly into the record, so the controls have to be told to
            // read them again.
            control->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
        }
}

void CCliBanque::UpdateTermsControls() {
    unsigned char* record = m_card.GetRecordBuffer();
    if (record)
        m_terms.Update(record, record + Rec::kModeReglementOffset);
}

// The terms are changed in the record first, then redisplayed, and the card is told last, so it
// finds the new values when it handles the message.
void CCliBanque::OnTermMode(UINT id) {
    m_terms.OnTermKind(m_card.GetRecordBuffer(), id);
    Redisplay();
    m_card.SendMessage(tx::windows::kMsgFieldModified, id, 0);
}

void CCliBanque::Reload() {
    ShowBankSlot(m_slot);
}

// The message range 26721 to 26726 is wider than the four radios; ids such as 26723 match no slot
// and are ignored.
void CCliBanque::OnSlotRadio(UINT id) {
    for (int slot = 0; slot < 4; ++slot)
        if (kSlotRadios[slot] == id)
            ShowBankSlot(slot);
}

void CCliBanque::ShowBankSlot(int slot) {
    if (!IsWindow())
        return;
    // m_slot is set before anything else because UpdateMandateControls and ShowRibControls below
    // read it.
    m_slot = slot;
    // Only the fields of the bank accounts follow the slot.
    auto isSlotField = [](uint32_t variable) {
        return variable == kMandateDateVariable || variable == kMandateSequenceVariable ||
               std::any_of(
                   std::begin(kSlotFields), std::end(kSlotFields),
                   [variable](const SlotField& field) { return field.variable == variable; });
    };
    // Controls without a bound variable, and those of the terms or payment method, keep their
    // binding. The rest are bound to the same variable again, with `slot` as its index.
    for (const auto& control : m_controls) {
        auto* bound = dynamic_cast<EControl*>(control.get());
        const DVariable* variable = bound ? bound->GetBoundVariable() : nullptr;
        if (variable && isSlotField(variable->GetAccelerator()))
            bound->BindVariable(Dico(), variable->GetAccelerator(), m_card.GetRecordBuffer(), slot);
    }
    CheckOne({kSlotRadios[0], kSlotRadios[1], kSlotRadios[2], kSlotRadios[3]}, kSlotRadios[slot]);
    // This runs before Redisplay because it may fill in the mandate's date and sequence, which are
    // then shown at once.
    UpdateMandateControls();
    Redisplay();
    ShowRibControls();
}

// Overwrites the bank parts of the shown slot with those taken from its IBAN; RibToIban goes the
// other way.
void CCliBanque::IbanToRib() {
    unsigned char* record = m_card.GetRecordBuffer();
    tx::parties::IbanToRib(SlotIBAN(record, m_slot), SlotRIB(record, m_slot));
    Redisplay();
}

void CCliBanque::ShowRibControls() {
    if (m_card.GetRecordBuffer())
        tx::parties::ShowRibControls(*this, SlotIBAN(m_card.GetRecordBuffer(), m_slot),
                                     kRibControls);
}

LRESULT CCliBanque::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    // The base class handles the change first and its result is what is returned; the switch only
    // brings dependent fields up to date.
    const LRESULT result = ClientPage::RelayToCardView(wParam, lParam);
    unsigned char* record = m_card.GetRecordBuffer();
    switch (UINT(wParam)) {
    // A new country can change whether the bank parts apply, so their controls are refreshed as
    // well as their contents.
    case kIbanCountry:
        IbanToRib();
        ShowRibControls();
        break;
    case kIbanAccount:
        IbanToRib();
        break;
    case kBank:
    case kBranch:
    case kAccount:
    case kKey: {
        // The parts are padded with zeros when the card is saved, not while they are typed.
        RibToIban(record, m_slot);
        Redisplay();
        ShowRibControls();
        break;
    }
    // Typing the first character of the reference enables the date and sequence, and emptying it
    // resets and disables them.
    case kMandateReference:
        UpdateMandateControls();
        break;
    case kPaymentMethod:
        // The page is redrawn only when TakeMethod reports true.
        if (m_terms.TakeMethod(record, record + Rec::kModeReglementOffset))
            Redisplay();
        break;
    case kBicText:
        // The typed BIC text and the slot's EBIC are stored in separate places, so the text is
        // carried over here. It is read up to 12 characters, since a full field may have no
        // terminating zero.
        SlotBIC(record, m_slot)
            .SetBIC(std::string_view(SlotBICText(record, m_slot),
                                     strnlen(SlotBICText(record, m_slot), kBicTextWidth)));
        break;
    default:
        break;
    }
    return result;
}

} // namespace tx::parties
