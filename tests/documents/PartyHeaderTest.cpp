// The header a document takes from its customer or supplier: identity, addresses and contacts
// (or empty blocks with the dossier's country), price list, currency and its rate, the
// family's value (or the company's), payment method, shipping costs, early-payment rate.
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/HistDev.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CFraisPort.h"
#include "tables/reference/CHistDev.h"
#include "tests/support/PartiesFixture.h"

#include <cstring>
#include <memory>

using namespace tx::documents;
using tx::rec::Piece;

namespace {

// Checks what CPiece::SetClient and SetFourn write into a document header from a customer or
// supplier record. SetUp prepares the data they draw on: the company's defaults, the dossier
// currency and warehouse, a shipping cost and a customer family. Each test stores a party,
// prepares a header with NewHeader, passes the party's buffer to the setter and reads the header
// back. Old values left in the header show whether the setter replaces, clears or leaves a field.
class PartyHeaderTest : public PartiesTest {
protected:
    void SetUp() override {
        PartiesTest::SetUp();
        SetSociete([](tx::rec::Societe s) {
            // 77, 88 and the family's 45 differ, so ValeurDefautTiers tells which record it came
            // from.
            s.SetDefautClient(77);
            s.SetDefautFournisseur(88);
        });
        m_societe = std::make_unique<CSociete>();
        ASSERT_GE(m_societe->ReadSociete(), 0);
        // AppTables is given a plain pointer, so the object must outlive its use there; TearDown
        // clears AppTables before freeing it.
        AppTables::Get().societe = m_societe.get();
        DocumentContext::Get().dossierCurrency = "EUR";
        DocumentContext::Get().defaultWarehouse = "D1";
        CFraisPort ports;
        ports.InitBuffer();
        tx::rec::FraisPort p = ports.Rec();
        p.SetCode("P5");
        p.SetMode(0); // a rate of the total
        p.SetTaux(5);
        p.SetSoumisTVA(true);
        // Differs from the code 1 that NewHeader sets, so the replacement shows.
        p.SetCodeTVA(2);
        ASSERT_GE(ports.Insert(), 0);
        CFamCli familles;
        familles.InitBuffer();
        familles.Rec().SetCodeFam("FAM");
        familles.Rec().SetReglValeur2(45);
        ASSERT_GE(familles.Insert(), 0);
    }
    void TearDown() override {
        DocumentContext::Get() = DocumentContext();
        AppTables::Get() = AppTables();
        m_societe.reset();
        PartiesTest::TearDown();
    }

    std::unique_ptr<CSociete> m_societe;

    // An invoice header with something in every field the party replaces.
    static void NewHeader(CPiece& pieces, int kind) {
        pieces.InitBuffer();
        Piece h = pieces.Rec();
        h.SetTypePiece(int8_t(kind));
        h.SetDatePiece(EDate(10, 3, 2026));
        // The base of a percentage shipping cost: P5 takes 5 % of it, 10.
        h.SetTotalHT(200);
        h.SetMontantPortHT(12.5); // entered by hand
        h.SetCodeTVAPort(1);
        // Empty fields that the setter has to fill: the warehouse with D1, the currency with the
        // party's own or, if it has none, the dossier's.
        h.SetCodeDepot("");
        h.SetCodeDevise("");
        h.SetAdresse2("old delivery");
        // Contact blocks are compared over 462 bytes. These 20 must disappear when the party has
        // no second contact, so the setter has to blank the block and not just skip it.
        std::memset(h.Contact2(), 'x', 20);
    }

    // Returns the position of the stored record, negative on failure. The customer has a billing
    // address but no delivery address, and no shipping cost when shipping is empty.
    int32_t NewCustomer(const char* code, const char* shipping) {
        CClient clients;
        clients.InitBuffer();
        tx::rec::Client c = clients.Rec();
        c.SetsCliCode(code);
        c.SetsCliRaisonSoc("Dupont SA");
        c.SetVilleFact("Lyon");
        c.SetPaysFact(33);
        c.SetNumTarif(3);
        c.SetModeReglement("CHQ");
        c.SetCodeFraisPort(shipping);
        c.SetTauxEscompte(2);
        c.SetTauxRemise(5);
        c.SetCodeFamille("FAM");
        c.SetAutoLiquidation(true);
        c.SetCodeDevise("USD");
        return clients.Insert();
    }
};

TEST_F(PartyHeaderTest, CustomerFillsTheHeader) {
    {
        CDevises devises;
        devises.InitBuffer();
        devises.Rec().SetCode("USD");
        ASSERT_GE(devises.Insert(), 0);
        CHistDev historique;
        historique.InitBuffer();
        historique.Rec().SetCodeDossier("EUR");
        historique.Rec().SetCodeDevise("USD");
        // Dated nine days before the document of 10 March: the rate must be found although no
        // entry bears the document's own date.
        historique.Rec().SetDateTaux(EDate(1, 3, 2026));
        historique.Rec().SetTaux(1.0825);
        ASSERT_GE(historique.Insert(), 0);
    }
    ASSERT_GE(NewCustomer("C1", ""), 0);
    CContacts contacts;
    // The first flag makes this the contact of block 1; the supplier test sets the second flag
    // instead and finds its contact in block 2.
    ASSERT_GE(NewContact(0, "C1", "Martin", true, false, contacts), 0);
    CClient clients;
    ASSERT_GE(clients.GetEqualKey(KeyText("C1", 11).data(), 0, 11), 0);

    CPiece pieces;
    NewHeader(pieces, kFacture);
    pieces.SetClient(clients.GetBuffer());
    const Piece h = pieces.Rec();
    EXPECT_EQ(h.CodeTiers(), "C1");
    EXPECT_EQ(h.NomTiers(), "Dupont SA");
    EXPECT_EQ(h.CategoriePrix(), 3);
    EXPECT_EQ(h.CodeDepot(), "D1") << "the application's warehouse";
    EXPECT_EQ(h.CodeDevise(), "USD") << "the customer's currency";
    EXPECT_DOUBLE_EQ(h.TauxDevise(), 1.0825) << "its rate at the document date";
    EXPECT_EQ(h.ValeurDefautTiers(), 45) << "from the customer's family";
    EXPECT_EQ(h.CodeModeRegl(), "CHQ");
    EXPECT_DOUBLE_EQ(h.Remise1(), 5);
    EXPECT_DOUBLE_EQ(h.Escompte(), 2) << "the customer's early-payment rate";
    EXPECT_DOUBLE_EQ(h.Remise2(), 0) << "and not as a second discount";
    EXPECT_EQ(h.TVAAlternative(), 1);
    // The billing block made a default address (country 33); no delivery address: an empty
    // block with the dossier's country.
    EXPECT_STREQ(reinterpret_cast<const char*>(h.Data() + Piece::kAdresse1Offset + 111), "Lyon");
    EXPECT_EQ(h.TiersAdresse1CodePa(), 33);
    EXPECT_EQ(h.Adresse2(), "");
    EXPECT_EQ(h.TiersAdresse2CodePa(), 12);
    // contacts still holds the record just stored, so the whole block can be compared with it.
    EXPECT_EQ(std::memcmp(h.Contact1(), contacts.Rec().DonneesContact(), 462), 0);
    const unsigned char vide[462] = {};
    EXPECT_EQ(std::memcmp(h.Contact2(), vide, sizeof vide), 0) << "no second contact";
}

TEST_F(PartyHeaderTest, ShippingCostsFollowTheCustomersCode) {
    const struct {
        const char* code;
        double montant;
        int codeTVA;
    } cases[] = {
        {"", 0, 0},    // no code: even a hand-entered amount goes
        {"P5", 10, 2}, // 5 % of 200, the record's VAT code
    };
    for (const auto& c : cases) {
        // The prefix gives each case its own customer, S and SP5.
        const std::string code = std::string("S") + c.code;
        ASSERT_GE(NewCustomer(code.c_str(), c.code), 0);
        CClient clients;
        ASSERT_GE(clients.GetEqualKey(KeyText(code, 11).data(), 0, 11), 0);
        CPiece pieces;
        NewHeader(pieces, kFacture);
        pieces.SetClient(clients.GetBuffer());
        EXPECT_EQ(pieces.Rec().CodeFraisPort(), c.code);
        EXPECT_DOUBLE_EQ(pieces.Rec().MontantPortHT(), c.montant) << c.code;
        EXPECT_EQ(pieces.Rec().CodeTVAPort(), c.codeTVA) << c.code;
    }
}

TEST_F(PartyHeaderTest, SupplierDelayFamilyDefaultAndContacts) {
    CFourn fourns;
    fourns.InitBuffer();
    tx::rec::Fourn f = fourns.Rec();
    f.SetsFrnCode("F1");
    f.SetsFrnRaisonSoc("Grossiste");
    f.SetDelaiLivraison(10);
    f.SetEcoMobilierPieces(7);
    f.SetModeReglement("VIR");
    ASSERT_GE(fourns.Insert(), 0);
    CContacts contacts;
    ASSERT_GE(NewContact(2, "F1", "Achats", false, true, contacts), 0);

    CPiece pieces;
    NewHeader(pieces, kCommandeFournisseur);
    // SetFourn must leave these two values alone, unlike SetClient, which takes both from the
    // customer.
    pieces.Rec().SetEscompte(1.5);
    pieces.Rec().SetTVAAlternative(1);
    // The supplier's contact goes to block 2, so block 1 must be blanked rather than keep this
    // text.
    std::memset(pieces.Rec().Contact1(), 'y', 30);
    pieces.SetFourn(fourns.GetBuffer());
    const Piece h = pieces.Rec();
    EXPECT_EQ(h.NomTiers(), "Grossiste");
    EXPECT_EQ(h.DelaiLivraison(), 10);
    EXPECT_EQ(h.DateSeconde(), EDate(20, 3, 2026)) << "ten days after the document date";
    // The supplier's 7 arrives as 1: the number is not copied as it is.
    EXPECT_EQ(h.EcoMobilierHorsNet(), 1);
    EXPECT_EQ(h.ValeurDefautTiers(), 88) << "no family: the company's default";
    EXPECT_EQ(h.CodeModeRegl(), "VIR");
    EXPECT_EQ(h.CodeDevise(), "EUR") << "the dossier currency";
    EXPECT_DOUBLE_EQ(h.Escompte(), 1.5) << "a supplier's is not taken";
    EXPECT_EQ(h.TVAAlternative(), 1);
    const unsigned char vide[462] = {};
    EXPECT_EQ(std::memcmp(h.Contact1(), vide, sizeof vide), 0);
    EXPECT_EQ(std::memcmp(h.Contact2(), contacts.Rec().DonneesContact(), 462), 0);
    // No address was stored for the supplier, so the block gets the dossier's country, as the
    // customer's missing delivery address does.
    EXPECT_EQ(h.TiersAdresse1CodePa(), 12);
}

} // namespace
