/*
 * Holds a keyed list of mail recipients and lets the user edit it through the process-wide address
 * book. A click hands a copy of the list to the book; on confirmation SetRecipients rebuilds the
 * list before the parent is told, so the parent's handler already reads the new recipients. When
 * the user cancels, the held list stays as it was and no command is sent.
 */
#include "windows/controls/AddressBookButton.h"

#include "core/Tableau.h"
#include "windows/controls/KnownAddressBook.h"

#include <QPushButton>

IMPLEMENT_DYNAMIC(CButtonAdrBook, CButton)

namespace {
constexpr int kIconSide = 32;
KnownAddressBook g_ownBook;
IAddressBook* g_book = &g_ownBook;
} // namespace

IAddressBook* CButtonAdrBook::SetAddressBook(IAddressBook* book) {
    IAddressBook* previous = g_book;
    // g_book is never null: passing null puts the built-in book back, so the methods use it
    // unchecked. An installed book must stay alive until another replaces it.
    g_book = book != nullptr ? book : &g_ownBook;
    return previous;
}

QWidget* CButtonAdrBook::CreateWidget(QWidget* parent) {
    auto* button = static_cast<QPushButton*>(CButton::CreateWidget(parent));
    button->setIcon(tx::ui::ImageResource(kIcon));
    button->setIconSize(QSize(kIconSide, kIconSide));
    QObject::connect(button, &QPushButton::clicked, button, [this] { OnClicked(); });
    return button;
}

const MailRecipient* CButtonAdrBook::Find(const std::vector<Entry>& entries, const Chaine& key) {
    for (const Entry& e : entries)
        if (e.first.CompareNoCase(key) == 0)
            return &e.second;
    return nullptr;
}

std::vector<MailRecipient> CButtonAdrBook::GetRecipients() const {
    std::vector<MailRecipient> recipients;
    for (const Entry& e : m_recipients)
        recipients.push_back(e.second);
    return recipients;
}

Chaine CButtonAdrBook::FirstAddress() const {
    return m_recipients.empty() ? Chaine() : m_recipients.front().second.address;
}

void CButtonAdrBook::SetRecipients(const std::vector<MailRecipient>& list) {
    std::vector<Entry> held;
    Chaine keys;
    for (const MailRecipient& r : list) {
        // A second "Sales" is kept under its address; a third "Sales" with that same address
        // replaces the second instead of adding an entry.
        const Chaine key = Find(held, r.name) ? r.address : r.name;
        bool replaced = false;
        for (Entry& e : held)
            if (e.first.CompareNoCase(key) == 0) {
                e.second = r;
                replaced = true;
            }
        if (!replaced)
            held.emplace_back(key, r);
        if (!keys.IsEmpty())
            keys += ";";
        keys += key;
    }
    std::vector<Entry> result;
    // A name "Sales;Paris" becomes the parts "Sales" and "Paris"; unless a part is itself a held
    // key, it goes to the address book.
    const PTableau<Chaine> parts = keys.Split(';');
    for (int i = 0; i < parts.GetSize(); ++i) {
        const Chaine& part = parts[i];
        // The joined keys repeat a key whose entry was replaced, and an empty name leaves an empty
        // part; neither may add an entry.
        if (part.IsEmpty() || Find(result, part))
            continue;
        MailRecipient r;
        if (const MailRecipient* known = Find(held, part)) {
            r = *known;
        } else {
            // A part of a name holding ';': looked up in the address book.
            r = g_book->FindRecipient(part);
            if (!r.resolved)
                r = {part, Chaine(), false};
        }
        result.emplace_back(part, r);
    }
    m_recipients = std::move(result);
}

void CButtonAdrBook::OnClicked() {
    std::vector<MailRecipient> chosen = GetRecipients();
    if (!g_book->SelectRecipients(chosen, GetParent()))
        return;
    SetRecipients(chosen);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, kCmdRecipientsChosen, 0);
}
