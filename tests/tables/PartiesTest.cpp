// Customers with their addresses and contacts: defaults and computed fields, the default
// addresses mirrored both ways and renumbered, the principal contacts, the deletion check and
// the cascade that leaves everything in place when the customer cannot go.
#include "tables/company/CSociete.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"

#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/StatCli.h"
#include "tests/support/PartiesFixture.h"
#include "tests/support/RefuseWrites.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Drives the customer, address and contact tables, which write into each other: a customer's
// billing and delivery blocks are mirrored in its default addresses, and contacts refer to
// addresses by number. The helpers NewClient, NewAddress and NewContact insert a row and leave it
// current, so a test can go on with Rec() and Update. A change made through one table object has
// to be read again in another before it shows. Computed fields are filled by CalcExtensions from
// the buffer alone, without a stored record. The cascade tests at the end compare record counts
// before and after a deletion.
TEST_F(PartiesTest, NewCustomerTakesTheCompanyDefaults) {
    CClient clients;
    clients.InitBuffer();
    // A view on the table's buffer, not a copy: the checks after Insert read the values that
    // Insert itself has set.
    auto r = clients.Rec();
    EXPECT_EQ(r.NbExemplaires(), 1);
    EXPECT_EQ(r.PaysFact(), 12);
    EXPECT_EQ(r.PaysLiv(), 12);
    EXPECT_EQ(r.CodeDevise(), "EUR");
    r.SetsCliCode("C1");
    ASSERT_GE(clients.Insert(), 0);
    EXPECT_EQ(r.Statut(), 51) << "a new customer is a prospect";
    EXPECT_EQ(r.StatutStrategie(), 51);
    EDate today;
    today.Today();
    EXPECT_EQ(r.DateCreation(), today);
}

TEST_F(PartiesTest, SirenFromVatNumberOrSiret) {
    // The VAT number wins when it is long enough, otherwise the SIREN is the first nine characters
    // of the SIRET. A SIRET shorter than nine is taken whole, so "1234" gives "1234".
    struct Case {
        const char* tva;
        const char* siret;
        const char* siren;
    } cases[] = {
        {"FR1234567890", "73282932000074", "732829320"},  // 12 characters: from the SIRET
        {"FR40303265045", "73282932000074", "303265045"}, // 13 or more: its last 9
        {"", "", ""},
        {"", "1234", "1234"},
    };
    CClient clients;
    for (const Case& c : cases) {
        clients.InitBuffer();
        clients.Rec().SetNumTVAIntra(c.tva);
        clients.Rec().SetSiret(c.siret);
        clients.CalcExtensions();
        EXPECT_EQ(clients.Rec().Siren(), c.siren) << c.tva << " / " << c.siret;
    }
}

TEST_F(PartiesTest, ComputedTextsAmountsAndLines) {
    CClient clients;
    clients.InitBuffer();
    auto r = clients.Rec();
    r.SetsCliCode("C1");
    // This rate number does not survive: CalcExtensions puts it back to 0, and the label follows
    // the corrected number.
    r.SetNumTarif(7);
    r.SetNiveauRisque(3);
    r.SetRegimeTaxe(9);
    r.SetModeContact(2);
    // 1000.456 less 200.001 is 800.455, which is rounded to 800.46; over a limit of 500 that
    // leaves an excess of 300.46.
    r.SetTotalFacture(1000.456);
    r.SetTotalRegle(200.001);
    r.SetEncoursMax(500);
    r.SetFactureTTC(1);
    r.SetTauxEscompte(2.5);
    // This address is cut at its line break. The delivery address has none and is wrapped between
    // words: its first line ends at 35 characters, since the next word would make it 39, and the
    // space at the cut is dropped.
    r.SetAdresseFact("12 rue des Lilas\r\nBâtiment B");
    r.SetAdresseLiv("Zone artisanale des Quatre Chemins, lot 14, allée des Tilleuls");
    clients.CalcExtensions();
    EXPECT_EQ(r.NumTarif(), 0);
    EXPECT_EQ(r.LibelleTarif(), "Public");
    EXPECT_EQ(r.LibelleRisque(), "Moyen");
    EXPECT_EQ(r.LibelleRegimeTaxe(), "National");
    EXPECT_EQ(r.LibelleModeContact(), "Courrier");
    EXPECT_DOUBLE_EQ(r.Encours(), 800.46);
    EXPECT_DOUBLE_EQ(r.DepassementEncours(), 300.46);
    EXPECT_EQ(r.TauxEscompte(), 0) << "no early-payment discount on including-VAT invoices";
    EXPECT_EQ(r.LignesAdresseFact(0), "12 rue des Lilas");
    EXPECT_EQ(r.LignesAdresseFact(1), "Bâtiment B");
    EXPECT_EQ(r.LignesAdresseFact(2), "");
    EXPECT_EQ(r.LignesAdresseLiv(0), "Zone artisanale des Quatre Chemins,");
    EXPECT_EQ(r.LignesAdresseLiv(1), "lot 14, allée des Tilleuls");
}

TEST_F(PartiesTest, NextBirthday) {
    EDate today;
    today.Today();
    EDate yesterday = today;
    yesterday.Add(-1, 0, 0);
    CClient clients;
    struct Case {
        EDate birth;
        // A birthday that falls today counts as the next one. Yesterday's is counted from
        // yesterday's own year: on 1 January that is 31 December of the year before, and one year
        // more gives the coming 31 December.
        int expectedYear;
    } cases[] = {{today, today.year}, {yesterday, yesterday.year + 1}};
    for (const Case& c : cases) {
        clients.InitBuffer();
        clients.Rec().SetJourNaissance(c.birth.day);
        clients.Rec().SetMoisNaissance(c.birth.month);
        clients.CalcExtensions();
        EXPECT_EQ(clients.Rec().DateProchainAnniversaire(),
                  EDate(c.birth.day, c.birth.month, c.expectedYear));
    }
}

TEST_F(PartiesTest, FrenchBankAccountsGiveTheirParts) {
    CClient clients;
    clients.InitBuffer();
    auto r = clients.Rec();
    r.SetBanqueIBANPays(0, "FR");
    r.SetBanqueIBANCle(0, "76");
    // The 23 characters split into bank 30006, branch 00001, account 12345678901 and key 89, that
    // is 5, 5, 11 and 2.
    r.SetBanqueIBANCompte(0, "30006000011234567890189");
    // The second account has the same length and layout but another country code, so it must not
    // be split into French parts.
    r.SetBanqueIBANPays(1, "MC");
    r.SetBanqueIBANCle(1, "58");
    r.SetBanqueIBANCompte(1, "11222000010123456789030");
    // The BIC is stored as four zero-terminated pieces of 4, 2, 2 and 3 characters, 15 bytes with
    // their zeros. BicBanques joins them, whatever the country of the account.
    std::memcpy(r.BanqueBIC(1), "BNPA\0FR\0PP\0XXX", 15);
    clients.CalcExtensions();
    EXPECT_TRUE(clients.IsIBANFrancais(0));
    EXPECT_FALSE(clients.IsIBANFrancais(1));
    EXPECT_EQ(r.RibCodeBanque(0), "30006");
    EXPECT_EQ(r.RibCodeGuichet(0), "00001");
    EXPECT_EQ(r.RibNumCompte(0), "12345678901");
    EXPECT_EQ(r.RibCle(0), "89");
    EXPECT_EQ(r.RibCodeBanque(1), "");
    EXPECT_EQ(r.BicBanques(1), "BNPAFRPPXXX");
    EXPECT_EQ(r.BicBanques(0), "");
}

TEST_F(PartiesTest, DefaultAddressesFollowTheCustomerBlocks) {
    CContacts contacts;
    // The contact exists before its customer, so creating the customer has to find it and link it
    // to the new delivery address.
    ASSERT_GE(NewContact(0, "C1", "Martin", true, false, contacts), 0);
    CClient clients;
    ASSERT_GE(NewClient(clients, "C1", "", "Lyon"), 0);
    CAdresses addresses;
    EXPECT_LT(addresses.GetDefautClient1("C1"), 0) << "no billing block, no billing address";
    ASSERT_GE(addresses.GetDefautClient0("C1"), 0);
    EXPECT_EQ(addresses.Rec().Ville(), "Lyon");
    // Kept because the contact refers to the address by this number, not by its position; 0 stands
    // for no address.
    const uint8_t delivery = addresses.Rec().NumAdresse();
    ASSERT_GE(contacts.GetFirstClientIndex8("C1"), 0);
    EXPECT_EQ(contacts.Rec().NumAdresseFact(), 0);
    EXPECT_EQ(contacts.Rec().NumAdresseLiv(), delivery) << "the first contact stands for both";

    // One update covers both cases: the billing address does not exist yet and is created, the
    // delivery address exists and is rewritten.
    clients.Rec().SetVilleFact("Paris");
    clients.Rec().SetVilleLiv("Lyon 3e");
    ASSERT_GE(clients.Update(), 0);
    ASSERT_GE(addresses.GetDefautClient1("C1"), 0);
    EXPECT_EQ(addresses.Rec().Ville(), "Paris");
    ASSERT_GE(addresses.GetDefautClient0("C1"), 0);
    EXPECT_EQ(addresses.Rec().Ville(), "Lyon 3e");

    clients.Rec().SetVilleFact("");
    ASSERT_GE(clients.Update(), 0);
    EXPECT_LT(addresses.GetDefautClient1("C1"), 0) << "an emptied block loses its address";
}

TEST_F(PartiesTest, DefaultAddressWritesReachTheCustomer) {
    CClient clients;
    ASSERT_GE(NewClient(clients, "C1", "Paris", "Lyon"), 0);
    CAdresses addresses;
    ASSERT_GE(addresses.GetDefautClient1("C1"), 0);
    addresses.Rec().SetVille("Marseille");
    ASSERT_GE(addresses.Update(), 0);
    // A further address is inserted and deleted to show that neither step touches the customer's
    // blocks.
    ASSERT_GE(NewAddress(addresses, "C1", 0, "Entrepôt"), 0);
    ASSERT_GE(addresses.DeleteOne(), 0) << "a further address";

    // Reads the customer again, because the address table changes the stored record and not this
    // object's buffer. The key is padded with zeros to its full 11 bytes, as the lookup compares
    // that length.
    auto reread = [&] {
        auto key = std::string("C1");
        key.resize(11);
        return clients.GetEqualKey(key.data(), 0, 11) >= 0;
    };
    ASSERT_TRUE(reread());
    EXPECT_EQ(clients.Rec().VilleFact(), "Marseille");
    EXPECT_EQ(clients.Rec().VilleLiv(), "Lyon") << "a further address changes nothing";

    // Deleting a default address works back on the customer too: the whole delivery block is
    // emptied, not just the town.
    ASSERT_GE(addresses.GetDefautClient0("C1"), 0);
    ASSERT_TRUE(addresses.DeleteOne());
    ASSERT_TRUE(reread());
    EXPECT_EQ(clients.Rec().VilleLiv(), "");
    EXPECT_EQ(clients.Rec().AdresseLiv(), "");
}

TEST_F(PartiesTest, AddressNumbering) {
    CAdresses addresses;
    ASSERT_GE(NewAddress(addresses, "C1", 1, "Un"), 0);
    ASSERT_GE(NewAddress(addresses, "C1", 3, "Trois"), 0);
    // Number 0 asks for the next one, which is the highest in use plus one: after 1 and 3 it is 4,
    // and the gap at 2 stays open.
    ASSERT_GE(NewAddress(addresses, "C1", 0, "Quatre"), 0);
    EXPECT_EQ(addresses.Rec().NumAdresse(), 4);
    ASSERT_GE(NewAddress(addresses, "C1", 3, "Encore trois", 1), 0) << "a taken number";
    EXPECT_EQ(addresses.Rec().NumAdresse(), 5);
    // Numbers are counted for each customer, so C2 starts at 1.
    ASSERT_GE(NewAddress(addresses, "C2", 0, "Autre client"), 0);
    EXPECT_EQ(addresses.Rec().NumAdresse(), 1);

    // The number is a single byte and 255 is its largest value. From here on neither a request for
    // the next number nor a second 255 can be given a free one, and both inserts must fail.
    ASSERT_GE(NewAddress(addresses, "C1", 255, "Dernière"), 0);
    EXPECT_LT(NewAddress(addresses, "C1", 0, "De trop"), 0) << "no number past 255";
    EXPECT_LT(NewAddress(addresses, "C1", 255, "Doublon"), 0);
    std::vector<int> numbers = Numbers("C1");
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 4, 5, 255})) << "nothing wrapped onto address 1";
}

TEST_F(PartiesTest, DeletedAddressIsReleasedByItsContacts) {
    CAdresses addresses;
    ASSERT_GE(NewAddress(addresses, "C1", 1, "Un"), 0);
    ASSERT_GE(NewAddress(addresses, "C1", 2, "Deux"), 0);
    const int32_t second = addresses.GetCurrent();
    CContacts contacts;
    // The links to address 2 fall back to 0 and those to address 1 stay. The four pairs show that
    // the billing and delivery links are released independently of each other.
    struct Link {
        uint8_t fact, liv, factAfter, livAfter;
    } links[] = {{2, 2, 0, 0}, {2, 1, 0, 1}, {1, 2, 1, 0}, {1, 1, 1, 1}};
    std::vector<int32_t> positions;
    for (const Link& l : links) {
        NewContact(0, "C1", "X", false, false, contacts);
        contacts.Rec().SetNumAdresseFact(l.fact);
        contacts.Rec().SetNumAdresseLiv(l.liv);
        positions.push_back(contacts.Update());
    }
    ASSERT_TRUE(addresses.DeleteOne(second));
    for (size_t i = 0; i < positions.size(); ++i) {
        // The deletion changed the contacts on file, so each one is read again before its links
        // are compared.
        ASSERT_GE(contacts.RePos(positions[i]), 0);
        EXPECT_EQ(contacts.Rec().NumAdresseFact(), links[i].factAfter) << i;
        EXPECT_EQ(contacts.Rec().NumAdresseLiv(), links[i].livAfter) << i;
    }
}

TEST_F(PartiesTest, FindNomMatchesWholeTexts) {
    CAdresses addresses;
    // The two long names share their first 40 characters, and the longer one is inserted first. A
    // search that compared just those 40 could stop at the wrong record.
    const std::string forty(40, 'A');
    ASSERT_GE(NewAddress(addresses, "C1", 0, (forty + "B").c_str()), 0);
    ASSERT_GE(NewAddress(addresses, "C1", 0, forty.c_str()), 0);
    const int32_t exact = addresses.GetCurrent();
    ASSERT_GE(NewAddress(addresses, "C1", 0, "Court"), 0);
    EXPECT_EQ(addresses.FindNom("C1", 0, forty, 0), exact);
    // The beginning of a name is no match either, here 30 of its 40 characters.
    EXPECT_LT(addresses.FindNom("C1", 0, forty.substr(0, 30), 0), 0);
    EXPECT_GE(addresses.FindNom("C1", 0, "Court", 0), 0);
    EXPECT_LT(addresses.FindNom("C1", 0, "Court", 1), 0);
}

TEST_F(PartiesTest, DisplayNameFromNameAndFirstName) {
    // Insert builds the display name when it is empty, putting a space between the parts only if
    // both are there. A name that was typed in is kept.
    struct Case {
        const char* shown;
        const char* name;
        const char* first;
        const char* expected;
    } cases[] = {{"", "Durand", "Anne", "Durand Anne"},
                 {"", "", "Anne", "Anne"},
                 {"", "Durand", "", "Durand"},
                 {"Mme la directrice", "Durand", "Anne", "Mme la directrice"}};
    CContacts contacts;
    for (const Case& c : cases) {
        contacts.InitBuffer();
        contacts.Rec().SetInterlocuteur(c.shown);
        contacts.Rec().SetNom(c.name);
        contacts.Rec().SetPrenom(c.first);
        ASSERT_GE(contacts.Insert(), 0);
        EXPECT_EQ(contacts.Rec().Interlocuteur(), c.expected);
    }
}

TEST_F(PartiesTest, OnePrincipalContactPerPartyWhenChecked) {
    CContacts contacts;
    // With the check on, a new principal contact takes the mark away from the one before it.
    contacts.SetCheckPrincipal(true);
    const int32_t c1 = NewContact(0, "C1", "Un", true, true, contacts);
    const int32_t c2 = NewContact(0, "C1", "Deux", true, false, contacts);
    const int32_t c3 = NewContact(0, "C1", "Trois", false, true, contacts);
    const int32_t f1 = NewContact(2, "C1", "Un", true, true, contacts);
    const int32_t f2 = NewContact(2, "C1", "Deux", true, true, contacts);
    const int32_t n1 = NewContact(3, "C1", "Un", true, true, contacts);
    const int32_t n2 = NewContact(3, "C1", "Deux", true, true, contacts);
    // For party type 0 each mark is held once: c2 takes the first from c1 and c3 the second. For
    // type 2 just the first is exclusive, so f1 keeps its second mark. For type 3 nothing is taken
    // away. The types also stay apart, since f1 and f2 share the code C1 with the customer's
    // contacts and leave their marks alone.
    struct Expect {
        int32_t pos;
        uint8_t p1, p2;
    } expected[] = {{c1, 0, 0}, {c2, 1, 0}, {c3, 0, 1}, {f1, 0, 1},
                    {f2, 1, 1}, {n1, 1, 1}, {n2, 1, 1}};
    for (const Expect& e : expected) {
        ASSERT_GE(contacts.RePos(e.pos), 0);
        EXPECT_EQ(contacts.Rec().bPrincipal1(), e.p1) << e.pos;
        EXPECT_EQ(contacts.Rec().bPrincipal2(), e.p2) << e.pos;
    }
    EXPECT_EQ(contacts.GetFirstClientIndex9("C1"), c3);
}

// The same steps run on both tables: Insert and Update leave a given date alone in the work copy,
// while in the real table it becomes today's.
TEST_F(PartiesTest, WorkCopyKeepsTheModificationDate) {
    CContactsTemp work;
    work.InitBuffer();
    work.Rec().SetNom("Durand");
    const EDate given(1, 2, 2020);
    work.Rec().SetDateModif(given);
    ASSERT_GE(work.Insert(), 0);
    ASSERT_GE(work.Update(), 0);
    EXPECT_EQ(work.Rec().DateModif(), given);
    CContacts contacts;
    contacts.InitBuffer();
    contacts.Rec().SetDateModif(given);
    ASSERT_GE(contacts.Insert(), 0);
    ASSERT_GE(contacts.Update(), 0);
    EDate today;
    today.Today();
    EXPECT_EQ(contacts.Rec().DateModif(), today);
}

TEST_F(PartiesTest, DeletionCheck) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they fit a plain function pointer; the customer's code
        // has to come in as the argument.
        void (*add)(const char* code);
        bool deletable;
    } cases[] = {
        {"nothing", [](const char*) {}, true},
        {"line of a till receipt",
         [](const char* code) {
             GDataTable t(1818);
             t.InitBuffer();
             tx::rec::Ligne(t.GetBuffer()).SetTypePiece(24);
             tx::rec::Ligne(t.GetBuffer()).SetCodeTiers(code);
             t.Insert();
         },
         false},
        {"deposit invoice only",
         [](const char* code) {
             GDataTable t(2005);
             t.InitBuffer();
             // Documents are told apart by their type: type 19 does not hold the customer back,
             // type 21 in the next case does.
             tx::rec::Piece(t.GetBuffer()).SetTypePiece(19);
             tx::rec::Piece(t.GetBuffer()).SetCodeTiers(code);
             t.Insert();
         },
         true},
        {"order",
         [](const char* code) {
             GDataTable t(2005);
             t.InitBuffer();
             tx::rec::Piece(t.GetBuffer()).SetTypePiece(21);
             tx::rec::Piece(t.GetBuffer()).SetCodeTiers(code);
             t.Insert();
         },
         false},
        {"payment",
         [](const char* code) {
             GDataTable t(1938);
             t.InitBuffer();
             tx::rec::Paiement(t.GetBuffer()).SetCodeTiers(code);
             t.Insert();
         },
         false},
        {"action",
         [](const char* code) {
             GDataTable t(16045);
             t.InitBuffer();
             tx::rec::HistAction(t.GetBuffer()).SetCodeClient(code);
             t.Insert();
         },
         false},
    };
    CClient clients;
    int n = 0;
    for (const Case& c : cases) {
        // Each case has a customer of its own, K0, K1 and so on, so rows left by earlier cases
        // cannot decide a later one.
        const std::string code = "K" + std::to_string(n++);
        ASSERT_GE(NewClient(clients, code.c_str(), "", ""), 0);
        c.add(code.c_str());
        // Another customer becomes the current record before the code is put back in the buffer.
        // The check must therefore go by the code in the buffer, not by the record's position.
        ASSERT_GE(NewClient(clients, (code + "X").c_str(), "", ""), 0);
        clients.Rec().SetsCliCode(code);
        EXPECT_EQ(clients.IsSupprimable(nullptr, true), c.deletable) << c.what;
    }
    EXPECT_TRUE(boxes.shown.empty()) << "no window, no message";
}

TEST_F(PartiesTest, ChecksBeforeADocumentAndCreditLimit) {
    CClient clients;
    clients.InitBuffer();
    auto r = clients.Rec();
    r.SetsCliCode("C1");
    // True means that the document must be stopped, so a customer with nothing against it gives
    // false.
    EXPECT_FALSE(clients.CheckAvantPiece(nullptr));
    r.SetAdresseLivIncomplete(1);
    r.SetCompteBloque(1);
    EXPECT_TRUE(clients.CheckAvantPiece(nullptr));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("facturation impossible"), std::string::npos)
        << "the blocked account first";

    r.SetEncoursMax(100);
    // An outstanding amount equal to the limit still passes; the question comes one cent above it,
    // and the answer decides the result.
    r.SetEncours(100);
    EXPECT_FALSE(clients.CheckEncours(true));
    r.SetEncours(100.01);
    boxes.answer = kResultYes;
    EXPECT_FALSE(clients.CheckEncours(true)) << "the user goes on";
    boxes.answer = kResultNo;
    EXPECT_TRUE(clients.CheckEncours(true));
    // 100.01 has no exact binary form, so the difference is compared within a tolerance.
    EXPECT_NEAR(r.DepassementEncours(), 0.01, 1e-9);
}

TEST_F(PartiesTest, RangeFilter) {
    CClient clients;
    for (const char* code : {"A1", "b2", "C3", "D4"}) {
        ASSERT_GE(NewClient(clients, code, "", ""), 0);
        clients.Rec().SetCodePostalFact(code[0] == 'C' ? "69000" : "75001");
        clients.Update();
    }
    // Starts with every criterion empty, and an empty one sets no bound. A1 lies below the code
    // range; b2 and D4 are inside it but their postal code 75001 is above 70000, which leaves C3.
    sCriteresClient criteria{};
    std::strcpy(criteria.codeMin, "B");
    std::strcpy(criteria.codeMax, "d9");
    std::strcpy(criteria.codePostalMax, "70000");
    clients.Criteres = &criteria;
    // Lifts any key range, so the criteria alone decide which customers pass; the count below has
    // to respect them as well.
    clients.SetKeyRange(0, nullptr, 0, nullptr, 0);
    std::vector<std::string> passed;
    for (int32_t p = clients.GetFirst(); p >= 0; p = clients.GetNext())
        passed.emplace_back(clients.Rec().sCliCode());
    EXPECT_EQ(passed, (std::vector<std::string>{"C3"}));
    EXPECT_EQ(clients.GetNbDatas(true), 1);
    clients.Criteres = nullptr;
    EXPECT_EQ(clients.GetNbDatas(true), 4) << "no criteria: every customer";
    // A one-byte key with no upper key keeps the codes that begin with it: D4 is not counted,
    // although it sorts after C.
    ASSERT_TRUE(clients.SetKeyRange(0, "C", 1, nullptr, 0));
    EXPECT_EQ(clients.GetNbDatas(true), 1) << "the range's customers";
}

class CascadeTest : public PartiesTest {
protected:
    // A customer with everything that hangs on it, and another one that must stay whole.
    void SetUp() override {
        PartiesTest::SetUp();
        for (const char* code : {"C1", "C2"}) {
            CContacts contacts;
            // The contact comes first, so that creating the customer also links it to the default
            // addresses.
            NewContact(0, code, "Martin", true, true, contacts);
            CClient clients;
            position[code] = NewClient(clients, code, "Paris", "Lyon");
            GDataTable stats(2738), periodic(16600);
            stats.InitBuffer();
            tx::rec::StatCli(stats.GetBuffer()).SetCodeClient(code);
            stats.Insert();
            periodic.InitBuffer();
            tx::rec::FactPeriode(periodic.GetBuffer()).SetCodeTiers(code);
            periodic.Insert();
        }
    }

    struct Counts {
        int64_t clients, addresses, contacts, stats, periodic;
        bool operator==(const Counts&) const = default;
    };
    // The counts are listed in the order of the struct's fields; changing one order without the
    // other would compare the wrong tables.
    Counts Now() { return {Count(1190), Count(22765), Count(14979), Count(2738), Count(16600)}; }

    std::map<std::string, int32_t> position;
};

TEST_F(CascadeTest, DeletingACustomerTakesWhatHangsOnIt) {
    CClient clients;
    ASSERT_TRUE(clients.DeleteOne(position["C1"]));
    // Both customers had two addresses, a contact, a statistics row and a periodic invoicing row.
    // What is left is C2's share, so the four addresses become two.
    EXPECT_EQ(Now(), (Counts{1, 2, 1, 1, 1}));
}

TEST_F(CascadeTest, FailedDeletionLeavesEverythingInPlace) {
    const Counts before = Now();
    // The customers file refuses every deletion, as a full or damaged disk would.
    CClient clients;
    // The refusal holds for the customers file alone, so the deletions in the other tables could
    // go through. Equal counts show that nothing hanging on the customer is lost when its own
    // record cannot go.
    ASSERT_TRUE(RefuseWritesIn(clients.GetPathFileName().c_str(), 1190, "DELETE"));
    EXPECT_FALSE(clients.DeleteOne(position["C1"]));
    EXPECT_EQ(Now(), before);
}

} // namespace
