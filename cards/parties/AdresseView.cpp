/*
 * Shows one address of a customer or supplier as a card, and lets a new one choose its owner, kind
 * and country. SetNextNew leaves a prefill that the next card constructed takes; RefreshControls
 * writes it into the blank record, then shows the record in the radios, labels and country list.
 * Choices go into the record buffer as they are made, except the kind, which ValidateRecord reads
 * from its buttons. The owner kind decides which table the code field searches, so a change of one
 * goes through ShowOwnerKind to switch the other.
 */
#include "cards/parties/AdresseView.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/DossierApp.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/reference/CPays.h"
#include "windows/CardView.h"
#include "windows/bound/EButton.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/GEditCombo.h"

#include <QComboBox>

#include <algorithm>
#include <cstring>
#include <utility>

IMPLEMENT_DYNCREATE(CAdresseView, tx::parties::ReferenceCard)

namespace {

using tx::rec::Adresses;

enum : UINT {
    kCustomerOwnerButton = 25933,
    kSupplierOwnerButton = 25934,
    kBillingButton = 27650,
    kDeliveryButton = 26554,
    kOwnerCodeId = 26712,
    kCountry = 26864,
    kAddressPostalCode = 26858,
    kMapLink = 26305,
    kAddressCity = 26850,
};
// As TypeTiers stores them; ShowOwnerKind treats a value other than 2 as a customer.
constexpr uint8_t kCustomer = 0, kSupplier = 2;
// An address block: the lines, postcode, town, country and the undeliverable-mail flag.
constexpr size_t kAddressBlockLength = Adresses::kIncompleteOffset + 1 - Adresses::kAdresseOffset;
constexpr UINT kOwnerAndKindButtons[] = {kCustomerOwnerButton, kSupplierOwnerButton, kBillingButton,
                                         kDeliveryButton};

} // namespace

BEGIN_MESSAGE_MAP(CAdresseView, tx::parties::ReferenceCard)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
ON_BN_CLICKED(kCustomerOwnerButton, OnCustomerOwner)
ON_BN_CLICKED(kSupplierOwnerButton, OnSupplierOwner)
ON_BN_CLICKED(kBillingButton, OnKindClicked)
ON_BN_CLICKED(kDeliveryButton, OnKindClicked)
ON_CBN_SELCHANGE(kCountry, OnCountryChosen)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
END_MESSAGE_MAP()

CAdresseView::CAdresseView()
    : ReferenceCard(4625, kOwnerCodeId, 0, Adresses::kCodeTiersOffset),
      m_new(std::exchange(NextNew(), NewAddress())) {}

// One pending prefill for the whole program; the constructor swaps it for an empty one, so it
// serves a single card.
CAdresseView::NewAddress& CAdresseView::NextNew() {
    static NewAddress next;
    return next;
}

// To be called just before the card is constructed; a second call before that replaces the first.
// `block` must hold at least kAddressBlockLength readable bytes, from the address lines to the
// undeliverable flag.
void CAdresseView::SetNextNew(uint8_t ownerKind, const Chaine& ownerCode, bool billing,
                              const unsigned char* block) {
    NewAddress& next = NextNew();
    next.set = true;
    next.ownerKind = ownerKind;
    next.ownerCode = ownerCode;
    next.billing = billing;
    next.block.assign(block, block + kAddressBlockLength);
}

CAdresseView::~CAdresseView() = default;

BOOL CAdresseView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext))
        return FALSE;
    m_customers = DossierApp::AllocTable(tx::rec::Client::kTable);
    m_suppliers = DossierApp::AllocTable(tx::rec::Fourn::kTable);
    m_owner = Bind<GEditCombo>(*this, kOwnerCodeId, 31101);
    m_postalCode = Bind<EEditComboCP>(*this, kAddressPostalCode, 31103);
    // A missing control or table fails the creation, so the other methods use m_owner,
    // m_postalCode and both tables without checking them.
    if (!m_owner || !m_postalCode || !m_customers || !m_suppliers || !Bind(*this, 26974, 31102) ||
        !Bind(*this, kAddressCity, 31104) || !Bind<EButton>(*this, 26682, 31106))
        return FALSE;
    // There is no country yet; RefreshControls supplies it from the record.
    tx::parties::BindPostalLookup(*m_postalCode, nullptr);
    SetTip(kMapLink, tx::res::ids::kGeolocalisation);
    m_code = m_owner;
    // Customers to begin with; ShowOwnerKind switches the table for a supplier's address.
    m_owner->AttachTable(m_customers.get(), 0, -1);
    tx::parties::GroupRadios(*this, {kCustomerOwnerButton, kSupplierOwnerButton});
    tx::parties::GroupRadios(*this, {kBillingButton, kDeliveryButton});
    QComboBox* countries = tx::parties::FormCombo(*this, kCountry);
    if (!countries)
        return FALSE;
    ChoiceList list;
    CPays::FillListePays(list, 0);
    // The country number goes along as item data; selection works by it and not by row.
    for (const ChoiceList::Item& item : list.Items())
        countries->addItem(tx::ui::FromCp1252(item.text.c_str()), item.data);
    return TRUE;
}

void CAdresseView::CheckButton(UINT id, bool on) {
    if (CWnd* button = GetDlgItem(int(id)))
        button->SendMessage(BM_SETCHECK, on ? 1 : 0);
}

bool CAdresseView::IsChecked(UINT id) {
    CWnd* button = GetDlgItem(int(id));
    return button && button->SendMessage(BM_GETCHECK) == 1;
}

void CAdresseView::RefreshControls() {
    unsigned char* record = GetRecordBuffer();
    // Only an untouched new record is filled: once it is modified, filling it again would
    // overwrite what was typed.
    if (record && GetPosition() == -1 && !IsModified()) {
        // A new address: a customer's billing address in the company's country, unless the
        // card was opened for a party's address it does not have yet.
        Adresses address(record);
        address.SetTypeTiers(m_new.set ? m_new.ownerKind : kCustomer);
        // 1 is billing and 0 delivery: without a prefill the result is 1, with one it is the kind
        // asked for.
        address.SetTypeAdresse(!m_new.set || m_new.billing ? 1 : 0);
        address.SetPays(tx::parties::CompanyCountry());
        if (m_new.set) {
            address.SetCodeTiers(std::string(m_new.ownerCode.c_str()));
            // Comes after SetPays because the block holds a country too, which replaces the
            // company's.
            std::memcpy(record + Adresses::kAdresseOffset, m_new.block.data(), m_new.block.size());
        }
    }
    // The postcode is sought among the towns of the address's country.
    m_postalCode->m_country = record ? record + Adresses::kPaysOffset : nullptr;
    ReferenceCard::RefreshControls();
    if (!record)
        return;
    const Adresses address(record);
    // Owner and kind can be chosen only while the address is new; a stored one keeps them.
    for (UINT id : kOwnerAndKindButtons)
        if (CWnd* button = GetDlgItem(int(id)))
            button->EnableWindow(GetPosition() == -1);
    CheckButton(kBillingButton, address.TypeAdresse() != 0);
    CheckButton(kDeliveryButton, address.TypeAdresse() == 0);
    CheckButton(kCustomerOwnerButton, address.TypeTiers() == kCustomer);
    CheckButton(kSupplierOwnerButton, address.TypeTiers() == kSupplier);
    ShowOwnerKind(address.TypeTiers());
    SelectCountry();
}

void CAdresseView::ShowOwnerKind(uint8_t kind) {
    const bool supplier = kind == kSupplier;
    if (CWnd* billing = GetDlgItem(kBillingButton))
        billing->SetWindowText(tx::core::ResourceText(
            supplier ? tx::res::ids::kAnotherCommande : tx::res::ids::kAnotherFacturation));
    if (CWnd* delivery = GetDlgItem(kDeliveryButton))
        delivery->SetWindowText(tx::core::ResourceText(supplier ? tx::res::ids::kAnotherEnlevement
                                                                : tx::res::ids::kAnotherLivraison));
    EDataTable* owners = supplier ? m_suppliers.get() : m_customers.get();
    // The table is attached only when it differs, but the code is redisplayed each time, as
    // ChangeOwnerKind may just have emptied it.
    if (m_owner->GetTable() != owners)
        m_owner->AttachTable(owners, 0, -1);
    m_owner->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
}

void CAdresseView::ChangeOwnerKind(uint8_t kind) {
    unsigned char* record = GetRecordBuffer();
    // A stored address keeps its owner, and choosing the same kind again must not erase the code.
    if (!record || GetPosition() != -1 || Adresses(record).TypeTiers() == kind)
        return;
    Adresses address(record);
    // A customer's code does not identify a supplier, nor the reverse, so the code goes with the
    // kind.
    address.SetCodeTiers("");
    address.SetTypeTiers(kind);
    ShowOwnerKind(kind);
    SetModified(TRUE);
}

void CAdresseView::OnCustomerOwner() {
    // Acts only when the click leaves this button checked.
    if (IsChecked(kCustomerOwnerButton))
        ChangeOwnerKind(kCustomer);
}

void CAdresseView::OnSupplierOwner() {
    if (IsChecked(kSupplierOwnerButton))
        ChangeOwnerKind(kSupplier);
}

void CAdresseView::OnKindClicked() {
    // The kind is taken from the buttons at save.
    SetModified(TRUE);
}

void CAdresseView::SelectCountry() {
    QComboBox* countries = tx::parties::FormCombo(*this, kCountry);
    // findData gives -1 for a country missing from the list, which leaves nothing selected.
    if (countries && GetRecordBuffer())
        countries->setCurrentIndex(countries->findData(Adresses(GetRecordBuffer()).Pays()));
}

void CAdresseView::OnCountryChosen() {
    QComboBox* countries = tx::parties::FormCombo(*this, kCountry);
    if (!countries || countries->currentIndex() < 0 || !GetRecordBuffer())
        return;
    Adresses address(GetRecordBuffer());
    const auto number = int16_t(countries->currentData().toInt());
    if (number == address.Pays())
        return;
    // The postal lookup points at this field of the record, so it follows the new country without
    // being told.
    address.SetPays(number);
    SetModified(TRUE);
}

LRESULT CAdresseView::OnFieldModified(WPARAM wParam, LPARAM lParam) {
    // The general handling comes first and gives the return value; the town is then sought with
    // the postal code in the record.
    const LRESULT result = OnModification(wParam, lParam);
    unsigned char* record = GetRecordBuffer();
    std::string city;
    int16_t country = 0;
    if (UINT(wParam) == kAddressPostalCode && record &&
        tx::parties::ChosenTown(*m_postalCode, Adresses(record).CodePostal(), city, country)) {
        Adresses address(record);
        // The town and country found replace those in the record, and their two controls are then
        // brought in line.
        address.SetVille(city);
        address.SetPays(country);
        if (CWnd* cityEdit = GetDlgItem(kAddressCity))
            cityEdit->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
        SelectCountry();
    }
    return result;
}

// A record passes only with an owner code found in the table of its owner kind.
BOOL CAdresseView::ValidateRecord() {
    Adresses address(GetRecordBuffer());
    if (address.CodeTiers().empty()) {
        // Enter in the empty code moves on to the address kind without a message.
        if (m_owner->GetWidget() && m_owner->GetWidget()->hasFocus()) {
            if (CWnd* billing = GetDlgItem(kBillingButton))
                billing->SetFocus();
            return FALSE;
        }
        return CheckCode();
    }
    const bool supplier = address.TypeTiers() == kSupplier;
    EDataTable& owners = supplier ? *m_suppliers : *m_customers;
    // The search uses all 11 bytes, so a shorter code is padded: "C12" gives three characters and
    // eight zeros. A longer one is cut at 11.
    char key[11] = {};
    std::memcpy(key, address.CodeTiers().data(), std::min(address.CodeTiers().size(), sizeof key));
    if (owners.GetEqual(0, key, int(sizeof key)) < 0) {
        m_owner->SetFocus();
        Tell(supplier ? tx::res::ids::kVerifiezCodeFournisseur : tx::res::ids::kVerifiezCodeClient,
             kTaskOk, TaskIcon::Warning);
        return FALSE;
    }
    // The kind reaches the record only after the owner check, so a refused record keeps its former
    // kind.
    address.SetTypeAdresse(IsChecked(kBillingButton) ? 1 : 0);
    return TRUE;
}
