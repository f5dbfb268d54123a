// A dossier with a company record (country 12, currency EUR, price lists named) and helpers
// that write customers, contacts and addresses.
#pragma once

#include "tables/company/CSociete.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tests/support/TablesFixture.h"

#include <string>
#include <vector>

// Adds a company record to the base fixture's dossier and gives tests short ways to fill and read
// the parties' tables. The New helpers write through the caller's table object and return the
// result of Insert unchecked, so the caller tests it for a negative value. SetSociete, Numbers and
// Count work on table objects of their own.
class PartiesTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        CSociete societe;
        societe.InitBuffer();
        // `s` writes into the table's buffer, which Insert then stores, so InitBuffer must come
        // before the setters.
        auto s = societe.Rec();
        s.SetPaysDefaut(12);
        s.SetCodeDevise("EUR");
        s.SetNomTarif1("Public");
        s.SetNomTarif3("Revendeurs");
        ASSERT_GE(societe.Insert(), 0);
    }

    // Changes the company record.
    template <class Change> void SetSociete(Change change) {
        CSociete societe;
        // A failed assertion leaves only this helper; the calling test goes on unless it checks
        // for a fatal failure.
        ASSERT_GE(societe.GetFirst(), 0);
        change(societe.Rec());
        ASSERT_GE(societe.Update(), 0);
    }

    // A new customer with the given billing and delivery cities (empty: no block).
    int32_t NewClient(CClient& clients, const char* code, const char* billingCity,
                      const char* deliveryCity) {
        // Starts from a new buffer, so one table object can write several customers without
        // carrying fields over.
        clients.InitBuffer();
        auto r = clients.Rec();
        r.SetsCliCode(code);
        r.SetVilleFact(billingCity);
        r.SetVilleLiv(deliveryCity);
        return clients.Insert();
    }

    // The two principal flags are stored as given; this helper does not clear them on the party's
    // other contacts.
    int32_t NewContact(uint8_t kind, const char* code, const char* name, bool principal1,
                       bool principal2, CContacts& contacts) {
        contacts.InitBuffer();
        auto c = contacts.Rec();
        c.SetTypeTiers(kind);
        c.SetCodeTiers(code);
        c.SetNom(name);
        c.SetbPrincipal1(principal1);
        c.SetbPrincipal2(principal2);
        return contacts.Insert();
    }

    // The caller chooses the number; nothing here looks for one already used.
    int32_t NewAddress(CAdresses& addresses, const char* code, uint8_t number, const char* text,
                       uint8_t addressKind = 0) {
        addresses.InitBuffer();
        auto a = addresses.Rec();
        a.SetCodeTiers(code);
        a.SetNumAdresse(number);
        a.SetTypeAdresse(addressKind);
        a.SetAdresse(text);
        return addresses.Insert();
    }

    // The numbers come in the order the range is walked, so a test can check the order too; a
    // customer without addresses gives an empty vector.
    std::vector<int> Numbers(const char* code) {
        CAdresses addresses;
        addresses.SetRangeClient(code);
        std::vector<int> numbers;
        for (int32_t p = addresses.GetFirst(); p >= 0; p = addresses.GetNext())
            numbers.push_back(addresses.Rec().NumAdresse());
        return numbers;
    }

    int64_t Count(int table) {
        GDataTable t(table);
        return t.GetNbDatas(true);
    }
};
