// The program's own address book, standing in for the desktop mail client's: it offers the
// addresses the mail edits found valid (the latest first) in the address book dialog, the
// recipients already held checked. A name resolves only when it is itself a valid address.
#pragma once

#include "windows/controls/AddressBookButton.h"

class KnownAddressBook final : public IAddressBook {
public:
    bool SelectRecipients(std::vector<MailRecipient>& recipients, CWnd* parent) override;
    MailRecipient FindRecipient(const Chaine& name) override;
};
