// The customers of the letter runs: a customer and its main contact, who carries the e-mail
// address or the mobile number a letter goes to.
#pragma once

#include "dictionary/rec/Client.h"
#include "platform/engine/EDataTable.h"
#include "tables/parties/CContacts.h"

#include <gtest/gtest.h>

namespace tx::test {

inline void AddLetterCustomer(const char* code, const char* name) {
    EDataTable customers{int(tx::rec::Client::kTable)};
    customers.InitBuffer();
    tx::rec::Client r(customers.GetBuffer());
    r.SetsCliCode(code);
    r.SetsCliRaisonSoc(name);
    ASSERT_GE(customers.Insert(), 0);
}

// The customer's main contact, of the customer's name; `email` and `mobile` may be empty.
inline void AddMainContact(const char* code, const char* name, const char* email,
                           const char* mobile) {
    CContacts contacts;
    contacts.InitBuffer();
    auto c = contacts.Rec();
    c.SetTypeTiers(0);
    c.SetCodeTiers(code);
    c.SetNom(name);
    c.SetInterlocuteur(name);
    c.SetEmail(email);
    c.SetPortable(mobile);
    c.SetbPrincipal1(1);
    ASSERT_GE(contacts.Insert(), 0);
}

} // namespace tx::test
