/*
 * Carries recipients to the address book dialog and back. The dialog's entries hold just a name
 * and an address, so the flag of each returned recipient is worked out again from whether its
 * address is empty.
 */
#include "windows/controls/KnownAddressBook.h"

#include "platform/ui/AddressBookDialog.h"
#include "windows/controls/MailEdit.h"

bool KnownAddressBook::SelectRecipients(std::vector<MailRecipient>& recipients, CWnd* parent) {
    std::vector<CAddressBookDialog::Entry> known, chosen;
    for (const Chaine& address : ETarlenMailEdit::KnownAddresses())
        known.push_back({address.c_str(), address.c_str()});
    for (const MailRecipient& r : recipients)
        chosen.push_back({r.name.c_str(), r.address.c_str()});
    CAddressBookDialog dialog(known, chosen, parent);
    if (dialog.DoModal() != IDOK)
        return false;
    // Cleared only after OK, so a cancelled dialog leaves the caller's list untouched.
    recipients.clear();
    for (const CAddressBookDialog::Entry& e : dialog.GetChosen())
        recipients.push_back(
            {Chaine(e.name.c_str()), Chaine(e.address.c_str()), !e.address.empty()});
    return true;
}

MailRecipient KnownAddressBook::FindRecipient(const Chaine& name) {
    Chaine trimmed(name);
    trimmed.TrimLeft(' ').TrimRight(' ');
    if (ETarlenMailEdit::IsMailAddress(trimmed))
        return {trimmed, trimmed, true};
    // A name that does not resolve is returned with its blanks, whereas an address is returned
    // trimmed.
    return {name, Chaine(), false};
}
