/*
 * Edits one contact at a time in m_buffer, to which the page's edits and boxes are bound directly,
 * and moves it to and from the card's working copy. Show loads a row and clears the pending flags;
 * typing sets one of them through ContactTyped; SaveContact writes the row back and refills the
 * list. The contact's two addresses live in the inherited zone and are saved before the contact,
 * which keeps only their numbers. The working copies are shared with the card, so the contacts are
 * ranged to the party again before each walk or fill. Choosing another row, starting a new contact
 * or leaving the page saves the pending one first.
 */
#include "cards/parties/PartyContactsPage.h"

#include "cards/parties/AddressPickDlg.h"
#include "cards/parties/CardLinks.h"
#include "cards/parties/ClientView.h"
#include "windows/AppointmentRequest.h"
#include "windows/InPlaceControl.h"
#include "windows/PhoneMenuRequest.h"

#include <QCursor>
#include <cstring>
#include <string>
#include <vector>

namespace tx::parties {

namespace {

using ContactRec = tx::rec::Contacts;

enum : UINT { kContactListPlace = 27207 };
constexpr uint32_t kContactColumns[] = {31204, 31206, 31207, 31208, 31211};

// The texts of a contact, in the order of the page's ids.
struct ContactText {
    uint32_t offset;
    uint32_t width;
};
// The order is shared with ContactPageIds::texts and with the indexes used by kReaches,
// kNamingTexts and the named positions below. Moving an entry means changing all of them together.
constexpr ContactText kContactTexts[] = {
    {ContactRec::kInterlocuteurOffset, ContactRec::kInterlocuteurWidth},
    {ContactRec::kFonctionOffset, ContactRec::kFonctionWidth},
    {ContactRec::kNomOffset, ContactRec::kNomWidth},
    {ContactRec::kPrenomOffset, ContactRec::kPrenomWidth},
    {ContactRec::kTelephoneOffset, ContactRec::kTelephoneWidth},
    {ContactRec::kTelecopieOffset, ContactRec::kTelecopieWidth},
    {ContactRec::kPortableOffset, ContactRec::kPortableWidth},
    {ContactRec::kEmailOffset, ContactRec::kEmailWidth},
    {ContactRec::kSiteWebOffset, ContactRec::kSiteWebWidth},
    {ContactRec::kMotDePasseWebOffset, ContactRec::kMotDePasseWebWidth},
};
constexpr ContactPageIds kCustomerContactIds{
    4635,
    {26975, 26976, 26980, 26982, 26977, 26978, 26979, 26973, 26981, 26372},
    28050,
    28051,
    {26727, 26733, 26974, 26858, 26859, 26850},
    "Grilles/Client/Contacts"};
// The texts of which one at least makes a contact (all but the web password).
constexpr size_t kNamingTexts = 9;
// The interlocutor, the e-mail and the web site among the texts.
constexpr size_t kInterlocutorText = 0, kEmailText = 7, kWebSiteText = 8;
constexpr UINT kAddressBook = 25926;
constexpr UINT kContactMenu = 4871;

// What reaches a contact: the card's command, the button beside the field, and the text used.
struct ContactReach {
    UINT command, button;
    size_t text;
};
// Indexes 4, 5 and 6 are the telephone, the fax and the mobile in kContactTexts. Reach treats any
// text other than the e-mail and the web site as a phone number.
constexpr ContactReach kReaches[] = {
    {PartyContactsPage::kDialPhone, 26298, 4},
    {PartyContactsPage::kDialFax, 26300, 5},
    {PartyContactsPage::kDialMobile, 26301, 6},
    {PartyContactsPage::kWriteMail, 26303, kEmailText},
    {PartyContactsPage::kOpenWebSite, 26304, kWebSiteText},
};
constexpr UINT kListCommands[] = {PartyContactsPage::kAdd,        PartyContactsPage::kSave,
                                  PartyContactsPage::kDelete,     PartyContactsPage::kDialPhone,
                                  PartyContactsPage::kDialFax,    PartyContactsPage::kDialMobile,
                                  PartyContactsPage::kWriteMail,  PartyContactsPage::kOpenWebSite,
                                  PartyContactsPage::kAppointment};

} // namespace

PartyContactsPage::PartyContactsPage(CFichiersView& view, PartyCard& party,
                                     const ContactPageIds& ids)
    : AddressZonePage(view, party, ids.templateId, ids.zone), m_ids(ids), m_list(ids.layoutName) {}
PartyContactsPage::~PartyContactsPage() = default;

CCliContact::CCliContact(CClientView& card) : PartyContactsPage(card, card, kCustomerContactIds) {}

BOOL PartyContactsPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    BindZone(false);
    // Each edit writes to its own stretch of m_buffer, so the buffer must be refilled in place and
    // never moved. A field whose id is 0 gets no edit, so m_edits may be shorter than the ids and
    // its indexes do not match theirs.
    for (size_t i = 0; i < m_ids.texts.size(); ++i)
        if (PageEdit* edit = m_ids.texts[i] == 0
                                 ? nullptr
                                 : BindBufferEdit(m_ids.texts[i],
                                                  reinterpret_cast<char*>(m_buffer.data()) +
                                                      kContactTexts[i].offset,
                                                  int(kContactTexts[i].width))) {
            edit->onTyped = [this] { ContactTyped(); };
            m_edits.push_back(edit);
        }
    // A template may lack the address book button; PresetAddressBook then finds no window and does
    // nothing.
    if (GetDlgItem(int(kAddressBook)))
        tx::windows::CreateInPlaceAtItsTurn(m_addressBook, *this, kAddressBook);
    BindBufferFlag(m_ids.principalOne, m_buffer.data() + ContactRec::kbPrincipal1Offset);
    BindBufferFlag(m_ids.principalTwo, m_buffer.data() + ContactRec::kbPrincipal2Offset);
    m_list.Create(*this, kContactListPlace, &m_party.Copies().contacts, kContactColumns,
                  {[this] { SelectRow(); },
                   [this](bool insert) {
                       // RunCommand does not test whether adding or deleting is allowed, so the
                       // list's keys are checked here first.
                       if (IsCommandEnabled(insert ? kAdd : kDelete))
                           RunCommand(insert ? kAdd : kDelete);
                   },
                   [this](CPoint point) { ShowMenu(point); }});
    Reload();
    return TRUE;
}

BOOL PartyContactsPage::OnKillActive() {
    SaveContact();
    return RecordPage::OnKillActive();
}

// Chooses the contact to show: the first one carrying the first principal mark, else the first of
// the party. With rows 4, 7 and 9 where 7 is marked, `current` becomes 4, then 7, and the walk
// stops. Without contacts it stays -1 and Show presents a blank one.
void PartyContactsPage::Reload() {
    if (!IsWindow() || !m_view.GetRecordBuffer())
        return;
    StampedContactsTemp& copy = m_party.Copies().contacts;
    m_party.Copies().RangeContacts(m_party.Code());
    int32_t current = -1;
    for (int32_t pos = copy.GetFirst(); pos >= 0; pos = copy.GetNext())
        if (current < 0 || copy.Rec().bPrincipal1()) {
            current = pos;
            if (copy.Rec().bPrincipal1())
                break;
        }
    Show(current);
}

// Clears the pending flags without saving, so a caller that wants to keep the typing must call
// SaveContact before. A negative position, or one that no longer reads, gives an all-zero buffer
// and m_contactPos -1, the state of a contact not yet stored.
void PartyContactsPage::Show(int32_t pos) {
    StampedContactsTemp& copy = m_party.Copies().contacts;
    m_contactNew = m_contactModified = false;
    m_contactPos = pos >= 0 && copy.RePos(pos) >= 0 ? pos : -1;
    if (m_contactPos >= 0)
        std::memcpy(m_buffer.data(), copy.GetBuffer(), m_buffer.size());
    else
        m_buffer.fill(0);
    ShowAddresses();
    PresetAddressBook();
    FillList();
}

void PartyContactsPage::ShowAddresses() {
    StampedAddressesTemp& addresses = m_party.Copies().addresses;
    // Number 0 means the contact has no address of that kind, and -1 is passed so that the zone's
    // address is loaded as none. Other numbers are looked up among the addresses of this party and
    // owner.
    for (Kind kind : {kBilling, kDelivery}) {
        const uint8_t number =
            kind == kBilling ? Contact().NumAdresseFact() : Contact().NumAdresseLiv();
        LoadAddress(kind, number == 0 ? -1
                                      : addresses.GetFirstNumero(m_party.Code(), number,
                                                                 m_party.Copies().Owner()));
    }
    // Both kinds have been reloaded, so the controls are bound again to the kind that was on view.
    BindKind(m_shown);
}

void PartyContactsPage::FillList() {
    m_party.Copies().RangeContacts(m_party.Code());
    m_list.Fill(m_contactPos);
}

// The chosen row is read before SaveContact, because saving refills the list around the contact
// just saved. Choosing the current contact again does nothing, which leaves its typing pending.
void PartyContactsPage::SelectRow() {
    const int32_t chosen = m_list.Chosen();
    if (chosen < 0 || chosen == m_contactPos)
        return;
    SaveContact();
    Show(chosen);
}

void PartyContactsPage::ShowMenu(CPoint point) {
    m_list.ShowMenu(
        point, kContactMenu, kListCommands, [this](UINT id) { return IsCommandEnabled(id); },
        m_view);
}

// The first change decides how the contact will be saved: with a stored position it is a
// modification, without one it is new. Later changes keep that decision, so the two flags are
// never set together here.
void PartyContactsPage::ContactTyped() {
    if (!m_contactNew && !m_contactModified)
        (m_contactPos >= 0 ? m_contactModified : m_contactNew) = true;
    m_view.SetModified(TRUE);
    PresetAddressBook();
}

// From the edits: the one being typed has not stored its text yet.
void PartyContactsPage::PresetAddressBook() {
    if (!m_addressBook.IsWindow())
        return;
    // A field missing from the template gives an empty text.
    auto typed = [this](size_t text) {
        CWnd* edit = m_ids.texts[text] != 0 ? GetDlgItem(int(m_ids.texts[text])) : nullptr;
        return edit ? Chaine(edit->GetWindowText().c_str()) : Chaine();
    };
    m_addressBook.SetRecipients({MailRecipient{typed(kInterlocutorText), typed(kEmailText)}});
}

BOOL PartyContactsPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == CButtonAdrBook::kCmdRecipientsChosen) {
        TakeChosenAddress();
        return TRUE;
    }
    if (LOWORD(wParam) == kPickAddress && HIWORD(wParam) == BN_CLICKED) {
        PickAddress();
        return TRUE;
    }
    for (const ContactReach& reach : kReaches)
        if (LOWORD(wParam) == reach.button) {
            Reach(reach.text, reach.button);
            return TRUE;
        }
    return RecordPage::OnCommand(wParam, lParam);
}

void PartyContactsPage::TakeChosenAddress() {
    const Chaine address = m_addressBook.FirstAddress();
    if (address.IsEmpty())
        return;
    char* email = reinterpret_cast<char*>(m_buffer.data()) + kContactTexts[kEmailText].offset;
    // The field is cleared first and at most width - 1 characters are copied, so a long address is
    // cut and the text always ends with a zero.
    std::memset(email, 0, kContactTexts[kEmailText].width);
    std::strncpy(email, address.c_str(), kContactTexts[kEmailText].width - 1);
    // The edits must show the new e-mail before ContactTyped runs, since it presets the address
    // book from their texts and not from the buffer.
    Redisplay();
    ContactTyped();
}

// Looks at the first byte of each text in the buffer, so typing still held by an edit is not seen
// until TakeTyping has run. A contact with only a web password has no text in this sense.
bool PartyContactsPage::HasText() {
    for (size_t i = 0; i < kNamingTexts; ++i)
        if (m_buffer[kContactTexts[i].offset] != 0)
            return true;
    return false;
}

void PartyContactsPage::NewContact() {
    SaveContact();
    Show(-1);
    // Show has just cleared the flags, so this one is set after it. The contact counts as being
    // edited before anything is typed, which disables adding and deleting; if it stays empty,
    // SaveContact writes nothing.
    m_contactNew = true;
    m_view.SetModified(TRUE);
    if (!m_edits.empty())
        m_edits.front()->SetFocus();
}

// Makes each edit store its text in the buffer, then does the same for the address zone.
// SaveContact depends on this to test and write what the user sees.
void PartyContactsPage::TakeTyping() {
    for (PageEdit* edit : m_edits)
        edit->ValidateOnLeave(edit);
    AddressZonePage::TakeTyping();
}

// True also covers having nothing to write: no pending change, or a contact without text. On false
// the pending flags are still set, so the save can be tried again.
bool PartyContactsPage::SaveContact() {
    TakeTyping();
    if ((!m_contactNew && !m_contactModified) || !HasText())
        return true;
    // The addresses go first because this step puts their numbers into the contact, which is then
    // written with them.
    if (!SaveAddresses())
        return false;
    StampedContactsTemp& copy = m_party.Copies().contacts;
    // This record is a view on m_buffer, so the owner and code set through it are part of what is
    // copied to the row below.
    ContactRec contact = Contact();
    contact.SetTypeTiers(m_party.Copies().Owner());
    contact.SetCodeTiers(m_party.Code());
    // RePos puts the working copy on the contact's row before its buffer is overwritten. If that
    // row can no longer be read, the contact is inserted as a new one instead.
    if (m_contactModified && m_contactPos >= 0 && copy.RePos(m_contactPos) >= 0) {
        std::memcpy(copy.GetBuffer(), m_buffer.data(), m_buffer.size());
        if (copy.Update(m_contactPos) < 0)
            return false;
    } else {
        const CardStamp& stamp = m_party.Copies().Stamp();
        contact.SetDateModif(stamp.date);
        contact.SetHeureModif(stamp.RecordTime());
        std::memcpy(copy.GetBuffer(), m_buffer.data(), m_buffer.size());
        const int32_t pos = copy.Insert();
        if (pos < 0)
            return false;
        m_contactPos = pos;
    }
    // Takes the row back as the working copy holds it after the write, so that buffer and row
    // agree.
    std::memcpy(m_buffer.data(), copy.GetBuffer(), m_buffer.size());
    // One principal contact of each kind: the saved one.
    const bool billing = Contact().bPrincipal1(), delivery = Contact().bPrincipal2();
    m_party.Copies().RangeContacts(m_party.Code());
    // The positions are collected first and updated afterwards, because RePos and Update in the
    // middle of the walk would disturb GetNext. Each mark is handled by itself: if the saved
    // contact has only the first one, another contact holding both loses the first and keeps the
    // second.
    std::vector<int32_t> others;
    for (int32_t pos = copy.GetFirst(); pos >= 0; pos = copy.GetNext())
        if (pos != m_contactPos &&
            ((billing && copy.Rec().bPrincipal1()) || (delivery && copy.Rec().bPrincipal2())))
            others.push_back(pos);
    for (int32_t pos : others)
        if (copy.RePos(pos) >= 0) {
            if (billing)
                copy.Rec().SetbPrincipal1(0);
            if (delivery)
                copy.Rec().SetbPrincipal2(0);
            copy.Update(pos);
        }
    m_contactNew = m_contactModified = false;
    FillList();
    return true;
}

// Handles both kinds, whichever is on view. If the delivery address is written and the billing one
// fails, the delivery number is already in the buffer and the contact stays pending, so a later
// save can complete it.
bool PartyContactsPage::SaveAddresses() {
    for (Kind kind : {kDelivery, kBilling}) {
        const tx::rec::Adresses address = Address(kind);
        // Only the street address, the postal code and the town count; an address with other
        // fields filled but these three blank is taken as none.
        const bool empty =
            address.Adresse().empty() && address.CodePostal().empty() && address.Ville().empty();
        if (empty) {
            // The address stays among the party's; the contact no longer has one of this kind.
            m_pos[kind] = -1;
            m_new[kind] = m_modified[kind] = false;
        } else if (!SaveAddress(kind)) {
            return false;
        }
        // The address is read again after SaveAddress, so a number given during the save is the
        // one recorded. With no delivery address and a billing address numbered 3, the contact
        // gets 0 and 3.
        const uint8_t number = empty ? 0 : Address(kind).NumAdresse();
        if (kind == kBilling)
            Contact().SetNumAdresseFact(number);
        else
            Contact().SetNumAdresseLiv(number);
    }
    return true;
}

void PartyContactsPage::PickAddress() {
    StampedAddressesTemp& addresses = m_party.Copies().addresses;
    // The dialog works on the shared working copy, which is therefore restricted to the kind on
    // view beforehand.
    Restrict(m_shown);
    AddressPickDlg dialog(addresses, this);
    if (dialog.DoModal() != IDOK || dialog.Picked() < 0)
        return;
    TakeAddress(dialog.Picked());
}

void PartyContactsPage::TakeAddress(int32_t pos) {
    // Typing is taken in while the zone still holds the old address, before LoadAddress replaces
    // it.
    TakeTyping();
    LoadAddress(m_shown, pos);
    // The address could not be loaded, so the contact is not marked as changed.
    if (m_pos[m_shown] < 0)
        return;
    // The contact now refers to that address: saving the contact records its number.
    m_modified[m_shown] = true;
    m_view.SetModified(TRUE);
    ContactTyped();
    BindKind(m_shown);
}

// Only the appointment and the reach commands are tested here. Adding saves the pending contact
// first, saving does nothing without a change, and deletion refuses by itself while one is
// pending.
void PartyContactsPage::RunCommand(UINT id) {
    if (id == kAdd)
        NewContact();
    else if (id == kSave)
        SaveContact();
    else if (id == kDelete)
        DeleteSelected();
    else if (id == kProperties)
        m_list.ShowProperties(m_view);
    else if (id == kAppointment && IsCommandEnabled(id))
        tx::windows::MakeAppointment(uint8_t(m_party.Copies().Owner()), m_view.GetRecordBuffer(),
                                     m_buffer.data());
    for (const ContactReach& reach : kReaches)
        if (reach.command == id && IsCommandEnabled(id))
            Reach(reach.text, reach.button);
}

bool PartyContactsPage::HasSelectedRow() const {
    return m_list.Chosen() >= 0;
}

bool PartyContactsPage::IsCommandEnabled(UINT id) {
    const bool shown = IsWindow() && IsWindowVisible();
    const bool editing = m_contactNew || m_contactModified;
    if (id == kAdd)
        return shown && !editing;
    // Saving needs the window but not its visibility, so a pending contact can be saved while
    // another page is in front.
    if (id == kSave)
        return IsWindow() && editing && HasText();
    if (id == kDelete)
        return shown && HasSelectedRow() && !editing;
    // Position -1 means the party itself is not stored yet.
    if (id == kAppointment)
        return tx::windows::IsAppointmentInstalled() && m_view.GetPosition() != -1 && shown &&
               HasSelectedRow() && !m_contactNew;
    // A contact being modified can still be reached, a new one cannot. The text must not be empty
    // in the buffer: without a mobile number, kDialMobile stays disabled while kDialPhone may be
    // enabled.
    for (const ContactReach& reach : kReaches)
        if (reach.command == id)
            return shown && HasSelectedRow() && !m_contactNew &&
                   m_buffer[kContactTexts[reach.text].offset] != 0;
    return false;
}

void PartyContactsPage::Reach(size_t text, UINT button) {
    // The field being typed gives its text first.
    for (PageEdit* edit : m_edits)
        edit->ValidateOnLeave(edit);
    const uint32_t offset = kContactTexts[text].offset;
    const Chaine value(reinterpret_cast<const char*>(m_buffer.data()) + offset);
    if (value.IsEmpty())
        return;
    if (text == kEmailText) {
        OpenMailAddress(this, value);
        return;
    }
    if (text == kWebSiteText) {
        OpenWebAddress(this, value);
        return;
    }
    // The phone menu gets the whole contact record and the offset of the number inside it, so
    // `offset` must be that of a phone field; the e-mail and the web site have returned above.
    tx::windows::PhoneMenuRequest request =
        tx::windows::ContactPhoneRequest(m_buffer.data(), offset);
    request.partyName = Chaine(std::string(m_party.Code()).c_str());
    request.window = GetDlgItem(int(button));
    // If the template has no such button the request carries no window, and the cursor position is
    // supplied in either case.
    request.fromButton = request.window != nullptr;
    const QPoint cursor = QCursor::pos();
    request.cursor = CPoint{cursor.x(), cursor.y()};
    tx::windows::ShowPhoneMenu(request);
}

// A pending contact blocks deletion, so Show below has no typing to lose.
void PartyContactsPage::DeleteSelected() {
    const int32_t chosen = m_list.Chosen();
    if (chosen < 0 || m_contactNew || m_contactModified)
        return;
    StampedContactsTemp& copy = m_party.Copies().contacts;
    if (copy.RePos(chosen) < 0 || !copy.DeleteOne(chosen))
        return;
    m_party.Copies().RangeContacts(m_party.Code());
    // After the deletion the party's first remaining contact is shown, whether principal or not.
    // When none is left GetFirst is negative and the page becomes blank.
    Show(copy.GetFirst());
    m_view.SetModified(TRUE);
}

} // namespace tx::parties
