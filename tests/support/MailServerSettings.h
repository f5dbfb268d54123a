// The user's mail settings of the crm tests (the local SMTP server on `port` and the sender)
// and the customer's contact the documents are e-mailed to.
#pragma once

#include "platform/mail/MailSettings.h"
#include "platform/os/RegKey.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"

namespace tx::test {

inline void UseMailServer(int port) {
    const ERegKey key(kRegAppUser, tx::mail::kMailSettingsKey);
    ERegValue(key, tx::mail::kMailServerValue).Set("127.0.0.1");
    ERegValue(key, tx::mail::kMailPortValue).Set(port);
    ERegValue(key, tx::mail::kMailSenderValue).Set("ventes@atelier-dupont.test");
}

// The customer CLI0042, Boulangerie Martin; its position.
inline int32_t AddMailCustomer() {
    CClient customers;
    customers.InitBuffer();
    customers.Rec().SetsCliCode("CLI0042");
    customers.Rec().SetsCliRaisonSoc("Boulangerie Martin");
    return customers.Insert();
}

// The first contact of the customer CLI0042 (or of `customer`), Paul Martin, with his e-mail
// address; its position.
inline int32_t AddMailContact(const char* customer = "CLI0042") {
    CContacts contacts;
    contacts.InitBuffer();
    contacts.Rec().SetCodeTiers(customer);
    contacts.Rec().SetInterlocuteur("Paul Martin");
    contacts.Rec().SetEmail("paul@martin.test");
    contacts.Rec().SetbPrincipal1(1);
    return contacts.Insert();
}

} // namespace tx::test
