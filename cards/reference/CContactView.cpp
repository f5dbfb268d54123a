/*
 * Shows and saves one contact, with its layout driven by m_kind. An opener sets the kind and owner
 * through static slots before the card is constructed, and the constructor takes them.
 * RefreshControls then settles the kind from the stored record or writes the preset owner into a
 * new one, and ShowKind adapts the owner lookup and password controls. ValidateRecord checks the
 * owner and writes the final kind. The phone, mail and web commands read straight from the record
 * buffer, and their menu entries are enabled by the same test that the handlers make.
 */
#include "cards/reference/CContactView.h"

#include "cards/parties/CardLinks.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/DossierApp.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Frame.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/PhoneMenuRequest.h"
#include "windows/bound/CivilityChoices.h"
#include "windows/bound/EComboBox.h"
#include "windows/controls/GEditCombo.h"

#include <QCursor>
#include <cstring>

namespace {

using ContactRec = tx::rec::Contacts;

enum : UINT {
    kOwnerLabelId = 26678,
    kOwnerId = 26712,
    kCivilityId = 25835,
    kDisplayNameId = 25132,
    kLastNameId = 26825,
    kFirstNameId = 26562,
    kFunctionId = 25133,
    kPhoneButtonId = 26298,
    kPhoneId = 25134,
    kFaxButtonId = 26300,
    kFaxId = 25216,
    kMobileButtonId = 26301,
    kMobileId = 25960,
    kMailButtonId = 26303,
    kMailId = 4604,
    kWebButtonId = 26304,
    kWebId = 25218,
    kPasswordLabelId = 26677,
    kPasswordId = 26372,
};
// Size of the lookup key in bytes: ten characters of code and the closing zero.
constexpr int kPartyCodeLength = 11;

// Slot through which an opener passes the kind to a card that the framework constructs without
// arguments. It starts at the customers' kind, so a card opened without SetNextKind shows a
// customer's contact.
uint8_t& NextContactKind() {
    static uint8_t kind = CContactView::kCustomerContact;
    return kind;
}

Chaine& NextOwnerCode() {
    static Chaine code;
    return code;
}

// Looks the code up in a table object of its own, not in the ones attached to the owner lookup.
// strncpy fills the rest of the key with zeros and leaves the eleventh byte zero, so all 11 bytes
// compared are defined; a longer code is cut to ten characters. A table that cannot be allocated
// counts as "not found", as does a negative result of GetEqual.
bool PartyExists(uint32_t table, const std::string& code) {
    char key[kPartyCodeLength] = {};
    std::strncpy(key, code.c_str(), sizeof key - 1);
    std::unique_ptr<EDataTable> parties = DossierApp::AllocTable(table);
    return parties && parties->GetEqual(0, key, sizeof key) >= 0;
}

} // namespace

IMPLEMENT_DYNCREATE(CContactView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CContactView, tx::parties::ReferenceCard)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
ON_BN_CLICKED(kPhoneButtonId, OnPhone)
ON_BN_CLICKED(kFaxButtonId, OnFax)
ON_BN_CLICKED(kMobileButtonId, OnMobile)
ON_BN_CLICKED(kMailButtonId, OnMail)
ON_BN_CLICKED(kWebButtonId, OnWebSite)
ON_COMMAND(ID_CONTACT_PHONE, OnPhone)
ON_COMMAND(ID_CONTACT_FAX, OnFax)
ON_COMMAND(ID_CONTACT_MOBILE, OnMobile)
ON_COMMAND(ID_CONTACT_MAIL, OnMail)
ON_COMMAND(ID_CONTACT_WEBSITE, OnWebSite)
ON_UPDATE_COMMAND_UI(ID_CONTACT_PHONE, OnUpdatePhone)
ON_UPDATE_COMMAND_UI(ID_CONTACT_FAX, OnUpdateFax)
ON_UPDATE_COMMAND_UI(ID_CONTACT_MOBILE, OnUpdateMobile)
ON_UPDATE_COMMAND_UI(ID_CONTACT_MAIL, OnUpdateMail)
ON_UPDATE_COMMAND_UI(ID_CONTACT_WEBSITE, OnUpdateWebSite)
END_MESSAGE_MAP()

// The display name is the contact's text in titles and messages.
CContactView::CContactView()
    : ReferenceCard(4583, kOwnerId, 0, ContactRec::kInterlocuteurOffset), m_kind(NextContactKind()),
      m_presetOwner(NextOwnerCode()) {
    m_firstFieldId = kCivilityId;
    // The owner is emptied as soon as it is copied, so a card opened later, even while this one is
    // still open, does not inherit it.
    NextOwnerCode() = Chaine();
}

CContactView::~CContactView() {
    NextContactKind() = kCustomerContact;
}

void CContactView::SetNextKind(uint8_t kind) {
    NextContactKind() = kind;
}

void CContactView::SetNextOwnerCode(const Chaine& code) {
    NextOwnerCode() = code;
}

BOOL CContactView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext))
        return FALSE;
    m_customers = DossierApp::AllocTable(tx::rec::Client::kTable);
    m_suppliers = DossierApp::AllocTable(tx::rec::Fourn::kTable);
    m_owner = Bind<GEditCombo>(*this, kOwnerId, 31201);
    auto* civility = Bind<EComboBox>(*this, kCivilityId, 31203);
    // Pairs of control and record variable. They are bound in one loop, where the first failure
    // abandons the card.
    const std::pair<UINT, uint32_t> edits[] = {
        {kDisplayNameId, 31204}, {kLastNameId, 31206}, {kFirstNameId, 31207}, {kFunctionId, 31205},
        {kPhoneId, 31208},       {kFaxId, 31209},      {kMobileId, 31210},    {kMailId, 31211},
        {kWebId, 31212},         {kPasswordId, 31213}};
    // Later methods test m_owner before use, but the tables are handed to it unchecked in
    // ShowKind, so the card is not created without them.
    if (!m_owner || !civility || !m_customers || !m_suppliers)
        return FALSE;
    for (auto [id, variable] : edits)
        if (!Bind(*this, id, variable))
            return FALSE;
    AddCivilityChoices(*civility);
    SetTip(kPhoneButtonId, tx::res::ids::kComposerNumero);
    SetTip(kFaxButtonId, tx::res::ids::kComposerNumero);
    SetTip(kMobileButtonId, tx::res::ids::kComposerNumero);
    SetTip(kWebButtonId, tx::res::ids::kLancerNavigateur);
    SetTip(kMailButtonId, tx::res::ids::kLancerMessagerie);
    return TRUE;
}

void CContactView::OnInitialUpdate() {
    ReferenceCard::OnInitialUpdate();
    RefreshControls();
}

// Position -1 means a record not stored yet. A stored contact imposes its own kind on the card; a
// new one keeps the kind taken at construction and receives the preset owner, if there is one.
// Both happen before the base refresh, so that the controls are refreshed with the owner in the
// record and the right table behind the lookup.
void CContactView::RefreshControls() {
    unsigned char* record = GetRecordBuffer();
    if (record && GetPosition() != -1)
        m_kind = ContactRec(record).TypeTiers();
    else if (record && !m_presetOwner.IsEmpty())
        ContactRec(record).SetCodeTiers(m_presetOwner.c_str());
    ShowKind();
    ReferenceCard::RefreshControls();
    // A new contact of a preset party stays that party's.
    if (m_owner && GetPosition() == -1 && !m_presetOwner.IsEmpty())
        m_owner->SetReadOnly(true);
}

// A customer's contact shows owner and password, a supplier's shows the owner only, and any other
// kind shows neither.
void CContactView::ShowKind() {
    const bool customer = m_kind == kCustomerContact;
    const bool owned = customer || m_kind == kSupplierContact;
    if (CWnd* label = GetDlgItem(int(kOwnerLabelId))) {
        if (m_kind == kSupplierContact) {
            Chaine text = tx::core::ResourceText(tx::res::ids::kContactFournisseur);
            text += " :";
            label->SetWindowText(text.c_str());
        }
        label->ShowWindow(owned ? SW_SHOW : SW_HIDE);
    }
    if (m_owner) {
        EDataTable* owners = customer ? m_customers.get() : m_suppliers.get();
        // The table is attached only when it differs from the current one, since this runs at each
        // refresh. For an unowned contact `owners` points to the suppliers, but `owned` keeps it
        // from being attached.
        if (owned && m_owner->GetTable() != owners)
            m_owner->AttachTable(owners, 0, -1);
        m_owner->ShowWindow(owned ? SW_SHOW : SW_HIDE);
    }
    for (UINT id : {kPasswordLabelId, kPasswordId})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(customer ? SW_SHOW : SW_HIDE);
}

// Decides the kind that is saved. Without an owner code the contact becomes kNoOwner, whatever the
// card was opened for. With a code, m_kind chooses the table: kind 2 looks in the suppliers, and
// only if the code is found there is 2 written to the record. An unknown code gives a warning and
// stops the save, leaving the type as it was.
BOOL CContactView::ValidateRecord() {
    ContactRec contact(GetRecordBuffer());
    const std::string owner(contact.CodeTiers());
    if (owner.empty()) {
        contact.SetTypeTiers(kNoOwner);
        return TRUE;
    }
    if (m_kind == kCustomerContact || m_kind == kSupplierContact) {
        const bool customer = m_kind == kCustomerContact;
        if (!PartyExists(customer ? tx::rec::Client::kTable : tx::rec::Fourn::kTable, owner)) {
            Tell(customer ? tx::res::ids::kVerifiezCodeClient
                          : tx::res::ids::kVerifiezCodeFournisseur,
                 kTaskOk, TaskIcon::Warning);
            return FALSE;
        }
        contact.SetTypeTiers(m_kind);
    }
    return TRUE;
}

void CContactView::OnRecordSaved() {
    // The table makes the display name from the names when none was typed.
    if (CWnd* name = GetDlgItem(int(kDisplayNameId)))
        name->SendMessage(tx::windows::kMsgRedisplay, 0, 0);
}

// A text field is empty when its first byte is zero, so one byte is enough to test. The const_cast
// is there to call GetRecordBuffer from a const method; the record is only read.
bool CContactView::HasField(uint32_t offset) const {
    const unsigned char* record = const_cast<CContactView*>(this)->GetRecordBuffer();
    return record && record[offset] != 0;
}

Chaine CContactView::Field(uint32_t offset) const {
    const unsigned char* record = const_cast<CContactView*>(this)->GetRecordBuffer();
    return record ? Chaine(reinterpret_cast<const char*>(record + offset)) : Chaine();
}

// Serves both the buttons and the menu commands, as they share handlers. The request therefore
// names the button's window even when the command came from a menu; fromButton is false only if
// the form lacks that button. The cursor position is filled in either way.
void CContactView::Dial(uint32_t numberOffset, UINT buttonId) {
    const unsigned char* record = GetRecordBuffer();
    if (!record || !HasField(numberOffset))
        return;
    tx::windows::PhoneMenuRequest request = tx::windows::ContactPhoneRequest(record, numberOffset);
    request.window = GetDlgItem(int(buttonId));
    request.fromButton = request.window != nullptr;
    const QPoint cursor = QCursor::pos();
    request.cursor = CPoint{cursor.x(), cursor.y()};
    tx::windows::ShowPhoneMenu(request);
}

void CContactView::OnPhone() {
    Dial(ContactRec::kTelephoneOffset, kPhoneButtonId);
}

void CContactView::OnFax() {
    Dial(ContactRec::kTelecopieOffset, kFaxButtonId);
}

void CContactView::OnMobile() {
    Dial(ContactRec::kPortableOffset, kMobileButtonId);
}

void CContactView::OnMail() {
    // Tested here as well as in OnUpdateMail, because the button reaches this handler without
    // passing through the menu's enabling.
    if (HasField(ContactRec::kEmailOffset))
        tx::parties::OpenMailAddress(this, Field(ContactRec::kEmailOffset));
}

void CContactView::OnWebSite() {
    if (HasField(ContactRec::kSiteWebOffset))
        tx::parties::OpenWebAddress(this, Field(ContactRec::kSiteWebOffset));
}

void CContactView::OnUpdatePhone(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasField(ContactRec::kTelephoneOffset));
}

void CContactView::OnUpdateFax(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasField(ContactRec::kTelecopieOffset));
}

void CContactView::OnUpdateMobile(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasField(ContactRec::kPortableOffset));
}

void CContactView::OnUpdateMail(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasField(ContactRec::kEmailOffset));
}

void CContactView::OnUpdateWebSite(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasField(ContactRec::kSiteWebOffset));
}
