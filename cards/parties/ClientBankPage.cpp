#include "cards/parties/ClientBankPage.h"

#include "cards/parties/ClientView.h"
#include "dictionary/rec/Client.h"
#include "tables/parties/PartyRecord.h"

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
};
constexpr UINT kSlotRadios[] = {26721, 26722, 26724, 26726};
constexpr uint32_t kBankStride = 151, kRibStride = 27, kBicTextWidth = 12;
constexpr int kDunningVariable = 9776;

// The page's edits bound to a field of the bank slot shown.
struct SlotField {
    UINT id;
    uint32_t variable;
};
constexpr SlotField kSlotFields[] = {
    {kIbanCountry, 31015}, {kIbanCheck, 31016}, {kIbanAccount, 31017}, {26714, 31018},
    {26715, 31019},        {26719, 31020},      {kBank, 31056},        {kBranch, 31057},
    {kAccount, 31058},     {kKey, 31059},       {kBicText, 31060},     {26720, 31021},
};
constexpr UINT kRibControls[] = {kRibGroup, 27001,    kBank, 27002, kBranch,
                                 27003,     kAccount, 27004, kKey};

} // namespace

EIBAN& SlotIBAN(unsigned char* customer, int slot) {
    return *reinterpret_cast<EIBAN*>(customer + Rec::kBanqueIBANPaysOffset + kBankStride * slot);
}

EBIC& SlotBIC(unsigned char* customer, int slot) {
    return *reinterpret_cast<EBIC*>(customer + Rec::kBanqueBICOffset + kBankStride * slot);
}

sRIB& SlotRIB(unsigned char* customer, int slot) {
    return *reinterpret_cast<sRIB*>(customer + Rec::kRibCodeBanqueOffset + kRibStride * slot);
}

char* SlotBICText(unsigned char* customer, int slot) {
    return reinterpret_cast<char*>(customer + Rec::kBicBanquesOffset + kBicTextWidth * slot);
}

void RibToIban(unsigned char* customer, int slot) {
    tx::parties::RibToIban(SlotRIB(customer, slot), SlotIBAN(customer, slot));
}

BEGIN_MESSAGE_MAP(CCliBanque, ClientPage)
ON_COMMAND_RANGE(26721, 26726, OnSlotRadio)
END_MESSAGE_MAP()

BOOL CCliBanque::OnInitDialog() {
    ClientPage::OnInitDialog();
    for (const SlotField& field : kSlotFields)
        BindRecordEdit(field.id, field.variable, 0);
    BindRecordEdit(26895, kDunningVariable);
    ShowBankSlot(m_slot);
    return TRUE;
}

BOOL CCliBanque::OnSetActive() {
    ShowRibControls();
    return ClientPage::OnSetActive();
}

void CCliBanque::Reload() {
    ShowBankSlot(m_slot);
}

void CCliBanque::OnSlotRadio(UINT id) {
    for (int slot = 0; slot < 4; ++slot)
        if (kSlotRadios[slot] == id)
            ShowBankSlot(slot);
}

void CCliBanque::ShowBankSlot(int slot) {
    if (!IsWindow())
        return;
    m_slot = slot;
    for (const auto& control : m_controls) {
        auto* edit = dynamic_cast<PageEdit*>(control.get());
        const DVariable* variable = edit ? edit->GetBoundVariable() : nullptr;
        if (variable && variable->GetAccelerator() != uint32_t(kDunningVariable))
            edit->BindVariable(Dico(), variable->GetAccelerator(), m_card.GetRecordBuffer(), slot);
    }
    CheckOne({kSlotRadios[0], kSlotRadios[1], kSlotRadios[2], kSlotRadios[3]}, kSlotRadios[slot]);
    Redisplay();
    ShowRibControls();
}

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
    const LRESULT result = ClientPage::RelayToCardView(wParam, lParam);
    unsigned char* record = m_card.GetRecordBuffer();
    switch (UINT(wParam)) {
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
    case kBicText:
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
