/*
 * Edits one contact at a time in m_buffer, a record image the edits and flags are bound to, and
 * keeps the contacts working copy and the list in step with it. Show loads a contact or blanks the
 * buffer, Typed marks it as new or modified, and SaveContact writes it to the working copy. Show
 * overwrites the buffer and clears both marks, so choosing another row or starting a new contact
 * saves first. A position of -1 means that the buffer belongs to no stored contact.
 */
#include "cards/parties/ClientContactsPage.h"

#include "cards/parties/ClientView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/DataListCtrl.h"

#include <QTreeWidget>
#include <cstring>

namespace tx::parties {

namespace {

using ContactRec = tx::rec::Contacts;

enum : UINT { kContactListPlace = 27207, kPrincipalBilling = 28050, kPrincipalDelivery = 28051 };
constexpr uint32_t kContactColumns[] = {31204, 31206, 31207, 31208, 31211};
constexpr uint8_t kContactOfCustomer = 0;

// The edits of the page and the texts of the contact they show.
struct ContactText {
    UINT id;
    uint32_t offset;
    uint32_t width;
};
// The order matters: HasText looks at the first nine entries only, so the web password has to stay
// last. NewContact gives the focus to the first entry that could be bound.
constexpr ContactText kTexts[] = {
    {26975, ContactRec::kInterlocuteurOffset, ContactRec::kInterlocuteurWidth},
    {26976, ContactRec::kFonctionOffset, ContactRec::kFonctionWidth},
    {26980, ContactRec::kNomOffset, ContactRec::kNomWidth},
    {26982, ContactRec::kPrenomOffset, ContactRec::kPrenomWidth},
    {26977, ContactRec::kTelephoneOffset, ContactRec::kTelephoneWidth},
    {26978, ContactRec::kTelecopieOffset, ContactRec::kTelecopieWidth},
    {26979, ContactRec::kPortableOffset, ContactRec::kPortableWidth},
    {26973, ContactRec::kEmailOffset, ContactRec::kEmailWidth},
    {26981, ContactRec::kSiteWebOffset, ContactRec::kSiteWebWidth},
    {26372, ContactRec::kMotDePasseWebOffset, ContactRec::kMotDePasseWebWidth},
};
// The texts of which one at least makes a contact (all but the web password).
constexpr size_t kNamingTexts = 9;

} // namespace

CCliContact::CCliContact(CClientView& card) : ClientPage(card, 4635) {}
// Defined here, where EDataListCtrl is a complete type, because the header only declares it and
// the unique_ptr member must be able to delete it.
CCliContact::~CCliContact() = default;

BOOL CCliContact::OnInitDialog() {
    ClientPage::OnInitDialog();
    for (const ContactText& text : kTexts)
        if (PageEdit* edit = BindBufferEdit(
                text.id, reinterpret_cast<char*>(m_buffer.data()) + text.offset, int(text.width))) {
            edit->onTyped = [this] { Typed(); };
            m_edits.push_back(edit);
        }
    BindBufferFlag(kPrincipalBilling, m_buffer.data() + ContactRec::kbPrincipal1Offset);
    BindBufferFlag(kPrincipalDelivery, m_buffer.data() + ContactRec::kbPrincipal2Offset);
    {
        m_list = std::make_unique<EDataListCtrl>();
        tx::windows::CreateInPlaceOf(*m_list, *this, kContactListPlace);
        // The list reads the working copy, not m_buffer, so its row shows typed text only once
        // SaveContact has written it.
        m_list->SetColumns(
            &m_card.Copies().contacts,
            std::vector<uint32_t>(std::begin(kContactColumns), std::end(kContactColumns)));
        if (auto* tree = qobject_cast<QTreeWidget*>(m_list->GetWidget()))
            QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree,
                             [this] { SelectRow(); });
    }
    Reload();
    return TRUE;
}

BOOL CCliContact::OnKillActive() {
    SaveContact();
    return ClientPage::OnKillActive();
}

void CCliContact::Reload() {
    if (!IsWindow() || !m_card.GetRecordBuffer())
        return;
    CCliContactsTemp& copy = m_card.Copies().contacts;
    copy.SetRangeClient(m_card.Code());
    int32_t current = -1;
    // The first contact is kept until one marked principal for billing is found. With contacts at
    // 4, 7 and 9 and the mark on 7, current goes from -1 to 4, then to 7, and the loop stops.
    // Without any contact it stays at -1 and Show blanks the page.
    for (int32_t pos = copy.GetFirst(); pos >= 0; pos = copy.GetNext())
        if (current < 0 || copy.Rec().bPrincipal1()) {
            current = pos;
            if (copy.Rec().bPrincipal1())
                break;
        }
    Show(current);
}

void CCliContact::Show(int32_t pos) {
    CCliContactsTemp& copy = m_card.Copies().contacts;
    m_new = m_modified = false;
    // A position the working copy can no longer reach is treated like -1 and gives a blank
    // contact.
    m_pos = pos >= 0 && copy.RePos(pos) >= 0 ? pos : -1;
    if (m_pos >= 0)
        std::memcpy(m_buffer.data(), copy.GetBuffer(), m_buffer.size());
    else
        m_buffer.fill(0);
    // The controls are bound to the buffer's memory and do not notice that it was overwritten, so
    // they must be told to read it again.
    Redisplay();
    FillList();
}

void CCliContact::FillList() {
    m_card.Copies().contacts.SetRangeClient(m_card.Code());
    if (!m_list)
        return;
    auto* tree = qobject_cast<QTreeWidget*>(m_list->GetWidget());
    // Filling the list and restoring its selection would otherwise run SelectRow, which can save
    // and call Show, and so come back here.
    const QSignalBlocker block(tree);
    m_list->Fill();
    PUniqueT<int> selected;
    if (m_pos >= 0)
        selected.Add(m_pos);
    m_list->SetSelected(selected);
}

void CCliContact::SelectRow() {
    // Read before the save, because SaveContact refills the list and puts the selection back on
    // the saved contact.
    const PUniqueT<int> selected = m_list->GetSelected();
    if (selected.GetSize() == 0 || selected[0] == m_pos)
        return;
    SaveContact();
    Show(selected[0]);
}

void CCliContact::Typed() {
    // The first change decides the mark: modified for a stored contact, new for a blank one. Later
    // changes leave it alone, so the two marks are never set together.
    if (!m_new && !m_modified)
        (m_pos >= 0 ? m_modified : m_new) = true;
    m_card.SetModified(TRUE);
}

bool CCliContact::HasText() {
    // A text is empty when its first byte is zero, so a single space already counts as text.
    for (size_t i = 0; i < kNamingTexts; ++i)
        if (m_buffer[kTexts[i].offset] != 0)
            return true;
    return false;
}

void CCliContact::NewContact() {
    SaveContact();
    Show(-1);
    // Set after Show, which clears both marks.
    m_new = true;
    m_card.SetModified(TRUE);
    if (!m_edits.empty())
        m_edits.front()->SetFocus();
}

bool CCliContact::SaveContact() {
    // A save can come while an edit still has the focus, so each one is validated as if it were
    // being left before the buffer is examined.
    for (PageEdit* edit : m_edits)
        edit->ValidateOnLeave(edit);
    if ((!m_new && !m_modified) || !HasText())
        return true;
    CCliContactsTemp& copy = m_card.Copies().contacts;
    // This is a view of m_buffer, not a copy: the values set through it reach the working copy
    // with the memcpy below, and must therefore be set before it.
    ContactRec contact = Contact();
    contact.SetTypeTiers(kContactOfCustomer);
    contact.SetCodeTiers(m_card.Code());
    // A modified contact whose record can no longer be reached is inserted as a new one.
    if (m_modified && m_pos >= 0 && copy.RePos(m_pos) >= 0) {
        std::memcpy(copy.GetBuffer(), m_buffer.data(), m_buffer.size());
        if (copy.Update(m_pos) < 0)
            return false;
    } else {
        const CardStamp& stamp = m_card.Copies().Stamp();
        contact.SetDateModif(stamp.date);
        contact.SetHeureModif(stamp.RecordTime());
        std::memcpy(copy.GetBuffer(), m_buffer.data(), m_buffer.size());
        const int32_t pos = copy.Insert();
        if (pos < 0)
            return false;
        m_pos = pos;
    }
    // Taken back now, since the loops below move the working copy to other records.
    std::memcpy(m_buffer.data(), copy.GetBuffer(), m_buffer.size());
    // One principal contact of each kind: the saved one.
    const bool billing = Contact().bPrincipal1(), delivery = Contact().bPrincipal2();
    copy.SetRangeClient(m_card.Code());
    std::vector<int32_t> others;
    for (int32_t pos = copy.GetFirst(); pos >= 0; pos = copy.GetNext())
        if (pos != m_pos &&
            ((billing && copy.Rec().bPrincipal1()) || (delivery && copy.Rec().bPrincipal2())))
            others.push_back(pos);
    // The positions were collected first so that no update disturbs the walk through the range. If
    // the saved contact is principal for billing only, another one holding both marks loses the
    // billing mark and keeps the delivery one.
    for (int32_t pos : others)
        if (copy.RePos(pos) >= 0) {
            if (billing)
                copy.Rec().SetbPrincipal1(0);
            if (delivery)
                copy.Rec().SetbPrincipal2(0);
            copy.Update(pos);
        }
    m_new = m_modified = false;
    FillList();
    return true;
}

void CCliContact::DeleteSelected() {
    // A pending contact blocks the deletion; it has to be saved or replaced first.
    if (!m_list || m_new || m_modified)
        return;
    const PUniqueT<int> selected = m_list->GetSelected();
    CCliContactsTemp& copy = m_card.Copies().contacts;
    if (selected.GetSize() == 0 || copy.RePos(selected[0]) < 0 || !copy.DeleteOne(selected[0]))
        return;
    copy.SetRangeClient(m_card.Code());
    // The first remaining contact becomes current; when none is left, the negative position blanks
    // the page.
    Show(copy.GetFirst());
    m_card.SetModified(TRUE);
}

} // namespace tx::parties
