// Import of contacts: which stored contact an imported one updates under each duplicate
// option, and the owner it is attached to.
#include "tests/imports/ImportFixture.h"

#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/ImportOptions.h"

namespace tx::test {
namespace {

// Stores the owners the imported contacts refer to: customers C1 and C2, and supplier F1. Any
// other code in a test, such as C9, is an unknown owner.
class ImportContacts : public ImportFixture {
protected:
    ImportContacts() {
        for (const char* code : {"C1", "C2"}) {
            CClient customers;
            customers.InitBuffer();
            customers.Rec().SetsCliCode(code);
            EXPECT_GE(customers.Insert(), 0);
        }
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode("F1");
        EXPECT_GE(suppliers.Insert(), 0);
    }

    // Starts again from one stored contact of C1: Jean Dupont, jean@x.fr.
    void Reset() {
        CContacts contacts;
        // Each round goes back to GetFirst instead of GetNext, so the loop never steps on from a
        // record just deleted; it ends when the table is empty.
        for (int32_t pos = contacts.GetFirst(); pos >= 0; pos = contacts.GetFirst())
            ASSERT_TRUE(contacts.DeleteOne(pos));
        contacts.InitBuffer();
        // Rec() gives access to the table's own buffer, so what is set through c is what Insert
        // stores. Interlocuteur is not set here; the interlocutor case relies on that.
        auto c = contacts.Rec();
        c.SetTypeTiers(0);
        c.SetCodeTiers("C1");
        c.SetNom("Dupont");
        c.SetPrenom("Jean");
        c.SetEmail("jean@x.fr");
        ASSERT_GE(contacts.Insert(), 0);
    }
};

TEST_F(ImportContacts, DuplicateOptionsDecideWhichContactIsUpdated) {
    // The three flags are the duplicate options, in the order they are copied below; updated tells
    // whether the line must land on the stored contact or make a second one.
    struct Case {
        const char* name;
        bool nomPrenom, interlocuteur, email;
        std::string file;
        bool updated;
    };
    const std::string names = "TypeTiers;CodeTiers;Nom;Prenom\n";
    // Options that are on must all agree: same names with another e-mail make a new contact. An
    // option whose columns are absent from the file is left out of the comparison, so with no
    // e-mail column the names alone decide. Letter case does not count, but the owner does: Jean
    // Dupont of C2 is not the one of C1.
    const Case cases[] = {
        {"no option: always new", false, false, false, names + "0;C1;Dupont;Jean\n", false},
        {"names differing in case", true, false, false, names + "0;C1;DUPONT;jean\n", true},
        {"same names, another owner", true, false, false, names + "0;C2;Dupont;Jean\n", false},
        {"names and e-mail agree", true, false, true,
         "TypeTiers;CodeTiers;Nom;Prenom;Email\n0;C1;Dupont;Jean;JEAN@x.fr\n", true},
        {"names agree, e-mail differs", true, false, true,
         "TypeTiers;CodeTiers;Nom;Prenom;Email\n0;C1;Dupont;Jean;other@x.fr\n", false},
        {"no e-mail column: the names decide", true, false, true, names + "0;C1;Dupont;Jean\n",
         true},
        {"e-mail only, nothing to compare: the first contact", false, false, true,
         "TypeTiers;CodeTiers;Fonction\n0;C1;Buyer\n", true},
        {"other names", true, false, false, names + "0;C1;Durand;Jean\n", false},
        {"interlocutor (the stored one made of the names)", false, true, false,
         "TypeTiers;CodeTiers;Interlocuteur\n0;C1;dupont jean\n", true},
        {"names agree, interlocutor differs", true, true, false,
         "TypeTiers;CodeTiers;Nom;Prenom;Interlocuteur\n0;C1;Dupont;Jean;Someone\n", false},
    };
    for (const Case& c : cases) {
        // Each case needs the single stored contact again, because the case before may have
        // rewritten it or added another; the counts below depend on it.
        Reset();
        CContacts contacts;
        EContactAuxImport options;
        options.DoublonNomPrenom = c.nomPrenom;
        options.DoublonInterlocuteur = c.interlocuteur;
        options.DoublonEMail = c.email;
        const auto report = Import(contacts, options, c.file);
        // The contact found is rewritten, or counted unchanged when the line changes nothing
        // in it.
        EXPECT_EQ(report.updated + report.unchanged, c.updated ? 1u : 0u) << c.name;
        EXPECT_EQ(report.created, c.updated ? 0u : 1u) << c.name;
        // Reset leaves one contact, so a match keeps the table at 1 and a new contact brings it to
        // 2.
        EXPECT_EQ(Count(tx::rec::Contacts::kTable), c.updated ? 1 : 2) << c.name;
    }
}

TEST_F(ImportContacts, OwnersAreChecked) {
    CContacts contacts;
    EContactAuxImport options;
    const auto report = Import(contacts, options,
                               "TypeTiers;CodeTiers;Nom;bPrincipal1;bPrincipal2\n"
                               "0;C9;Unknown;1;1\n"
                               "2;F1;Supplier;1;1\n"
                               "0;;Nobody;1;0\n");
    // An unknown or missing owner does not refuse the line: the contact is still created, but
    // without an owner.
    ASSERT_EQ(report.created, 3u);
    const struct {
        const char* nom;
        int type;
        const char* code;
        int principal1, principal2;
    } expected[] = {{"Unknown", 3, "", 0, 0}, {"Supplier", 2, "F1", 1, 0}, {"Nobody", 3, "", 0, 0}};
    CContacts stored;
    for (const auto& e : expected) {
        bool found = false;
        // Contacts are looked up by name, as the import may have changed their type and code. The
        // search starts from the first record for each expected row, so the stored order does not
        // matter.
        for (int32_t pos = stored.GetFirst(); pos >= 0 && !found; pos = stored.GetNext()) {
            auto c = stored.Rec();
            if (c.Nom() != e.nom)
                continue;
            found = true;
            EXPECT_EQ(c.TypeTiers(), e.type) << e.nom;
            EXPECT_EQ(c.CodeTiers(), e.code) << e.nom;
            EXPECT_EQ(c.bPrincipal1(), e.principal1) << e.nom;
            EXPECT_EQ(c.bPrincipal2(), e.principal2) << e.nom;
        }
        // The checks above run only on a contact that was found; without this one a missing
        // contact would pass unnoticed.
        EXPECT_TRUE(found) << e.nom;
    }
}

} // namespace
} // namespace tx::test
