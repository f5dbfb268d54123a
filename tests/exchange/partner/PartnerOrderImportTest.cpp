// The partner's order import over the program's own start, with the stand-in platform library
// serving the orders of the request file: the documents created under the partner's identifier
// and name, a second import of the same orders refused, and the refusals that end a run
// answered with their codes.
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPieceTxt.h"
#include "exchange/webshop/OxaSessionBlock.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tests/exchange/partner/PartnerExchangeFixture.h"
#include "tests/support/FakeNubrantOrders.h"

#include <map>

namespace tx::test {
namespace {

using namespace tx::webshop;

// What the partner import made of an order.
struct PartnerDocument {
    int kind = 0;
    std::string customer, reference;
    double quantity = 0;
};

// A partner's order: its identifier as text, its kind, the buyer's code, one line of 2.5.
FakeNubrantOrder PartnerFileOrder(uint64_t id, const char* date, uint8_t kind, const char* code,
                                  const DownloadBuyer& buyer) {
    FakeNubrantOrder served =
        DownloadOrder(int32_t(id), date, buyer, {{"ISV1", "Tournevis", 0, 8, 20}});
    PutText(served.order.data(), order::kNumber64, 21, std::to_string(id).c_str());
    served.order[order::kKind] = kind;
    PutText(served.customer.data(), buyer::kCode, buyer::kCodeWidth, code);
    PutDouble(served.lines[0].data(), orderline::kQuantityD, 2.5);
    return served;
}

class PartnerOrderImportTest : public PartnerWebShopTest {
protected:
    // The documents the partner import created, by the partner's identifier.
    static std::map<int64_t, PartnerDocument> Imported() {
        std::map<int64_t, PartnerDocument> found;
        CPiece pieces;
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
            const tx::rec::Piece piece = pieces.Rec();
            if (piece.OrigineExterne() != 3)
                continue;
            PartnerDocument& document = found[piece.IdExterne()];
            document.kind = piece.TypePiece();
            document.customer = std::string(piece.CodeTiers());
            CPieceTxt texts;
            if (texts.GetEqualPiece(pieces.Key()) >= 0)
                document.reference.assign(texts.GetBlob(0).GetData(), texts.GetBlob(0).GetSize());
            GDataTable lines{int(tx::rec::Ligne::kTable)};
            for (int32_t line = lines.GetFirst(); line >= 0; line = lines.GetNext())
                if (std::memcmp(lines.GetBuffer(), pieces.GetBuffer(), 9) == 0)
                    document.quantity += tx::rec::Ligne(lines.GetBuffer()).Quantite();
        }
        return found;
    }
    IsvResponse Import(const std::string& name, const std::string& body) {
        Drop("IN_" + name + ".xml", Request(body));
        IdleRound();
        return Response("OUT_" + name + ".xml");
    }
};

constexpr const char* kImportPiece = "<action>IMPORT</action><subaction>PIECE</subaction>";

TEST_F(PartnerOrderImportTest, TheRequestsOrdersBecomeDocumentsOnceUnderThePartnersName) {
    AddCustomer("CLI1", "Garage Martin");
    m_fake->orders = {
        PartnerFileOrder(9001, "2026-12-10", 21, "cli1", {0, "", "Martin", "achat@martin.example"}),
        PartnerFileOrder(9002, "2026-12-11", 23, "new1", {0, "Cafe du Port", "Roux", ""}),
    };
    // The first buyer, a new contact of CLI1, has the goods delivered to an address CLI1 lacks.
    uint8_t* delivery = m_fake->orders[0].order.data() + order::kDeliveryAddress;
    PutText(delivery, 0, 101, "3 rue des Lilas");
    PutText(delivery, 101, 10, "69001");
    PutText(delivery, 111, 33, "Lyon");
    const IsvResponse response =
        Import("cmd", std::string(kImportPiece) + "<isvname>Caisse Nord</isvname>");

    EXPECT_EQ(Element(response, "errorcode"), "0") << Element(response, "errormessage");
    const std::string summary = Element(response, "resumemessage");
    for (const char* line : {"1 Facture(s) import\xE9"
                             "e(s)\n1 Commande(s) Client import\xE9"
                             "e(s)\n",
                             "1 Fiche(s) Client cr\xE9\xE9(s)"})
        EXPECT_NE(summary.find(line), std::string::npos) << summary;
    // The orders are read from the request file itself, in the partner's session, which does not
    // speak for the shop account.
    EXPECT_EQ(fs::path(m_fake->readSource), Folder("In") / "IN_cmd.xml");
    ASSERT_FALSE(m_fake->sessionBlocks.empty());
    EXPECT_EQ(GetInt16(m_fake->sessionBlocks.back().data(), session::kConnectionMode), 1024);
    EXPECT_EQ(m_fake->identities.back().substr(0, 2), "||");
    const auto documents = Imported();
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents.at(9001).kind, 21);
    EXPECT_EQ(documents.at(9001).customer, "CLI1");
    EXPECT_EQ(documents.at(9001).reference, "Commande Client import\xE9"
                                            "e (Caisse Nord) N\xB0 9001");
    EXPECT_DOUBLE_EQ(documents.at(9001).quantity, 2.5);
    CAdresses addresses;
    addresses.SetRangeClient("CLI1");
    std::vector<std::string> delivered;
    for (int32_t pos = addresses.GetFirst(); pos >= 0; pos = addresses.GetNext())
        if (addresses.Rec().TypeAdresse() == 0)
            delivered.push_back(std::string(addresses.Rec().Adresse()) + "|" +
                                std::string(addresses.Rec().Ville()));
    EXPECT_EQ(delivered, std::vector<std::string>{"3 rue des Lilas|Lyon"});
    EXPECT_EQ(documents.at(9002).kind, 23);
    // A customer the dossier lacks is created under the partner's code.
    EXPECT_EQ(documents.at(9002).customer, "NEW1");
    EXPECT_EQ(documents.at(9002).reference, "Facture import\xE9"
                                            "e (Caisse Nord) N\xB0 9002");
    EXPECT_TRUE(fs::exists(Folder("OK") / "IN_cmd.xml"));

    // The same orders again: the first one is refused and nothing is added.
    const IsvResponse again = Import("again", kImportPiece);
    EXPECT_EQ(Element(again, "errorcode"), "69");
    EXPECT_NE(Element(again, "errormessage").find("(order ID=9001) existe d"), std::string::npos)
        << Element(again, "errormessage");
    EXPECT_EQ(Imported().size(), 2u);
    EXPECT_TRUE(fs::exists(Folder("Failed") / "IN_again.xml"));
}

TEST_F(PartnerOrderImportTest, ARequestWithOnlyATaskImportsUnderThePartnersOwnWording) {
    m_fake->orders = {
        PartnerFileOrder(9100, "2026-12-12", 20, "", {0, "Cafe du Port", "Roux", ""})};
    const IsvResponse response = Import("task", "<task/><isvname>##BOUTIQUE-</isvname>");

    EXPECT_EQ(Element(response, "errorcode"), "0") << Element(response, "errormessage");
    EXPECT_EQ(Element(response, "action"), "IMPORT");
    EXPECT_EQ(Element(response, "subaction"), "PIECE");
    const auto documents = Imported();
    ASSERT_EQ(documents.count(9100), 1u);
    EXPECT_EQ(documents.at(9100).kind, 20);
    EXPECT_EQ(documents.at(9100).reference, "BOUTIQUE-9100");
}

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(PartnerOrderImportTest, ARefusalIsAnsweredWithItsCodeAndCreatesNothing) {
    // An invoice of the dossier later than the partner's; a contact whose customer is gone.
    Document(tx::documents::kFacture, "FA", 1, {{"VIS12", "Vis", 1, 10, 1}});
    CContacts contacts;
    contacts.InitBuffer();
    contacts.Rec().SetCodeTiers("PARTI");
    contacts.Rec().SetEmail("orphelin@example.org");
    ASSERT_GE(contacts.Insert(), 0);
    const DownloadBuyer someone{0, "Cafe du Port", "Roux", ""};
    FakeNubrantOrder unknownMethod = PartnerFileOrder(9206, "2026-12-10", 21, "", someone);
    PutDouble(unknownMethod.order.data(), order::kPaidAmount, 10);
    PutText(unknownMethod.order.data(), order::kPaymentCode, 7, "zz");
    const struct {
        const char* what;
        std::vector<FakeNubrantOrder> orders;
        const char* body;
        int code;
        const char* message; // part of "errormessage"
    } cases[] = {
        {"no order", {}, "", 71, "Rien n'a pu \xEAtre import\xE9 !"},
        {"an invalid date",
         {PartnerFileOrder(9201, "2026-13-45", 21, "", someone)},
         "",
         72,
         "La date de la pi\xE8"
         "ce est invalide."},
        {"an invoice before the last one",
         {PartnerFileOrder(9202, "2026-01-05", 23, "", someone)},
         "",
         99,
         "est inf\xE9rieure \xE0 la pi\xE8"
         "ce"},
        {"a delivery note",
         {PartnerFileOrder(9203, "2026-12-10", 22, "", someone)},
         "",
         66,
         "Type de pi\xE8"
         "ce non support\xE9"},
        {"a contact without customer",
         {PartnerFileOrder(9204, "2026-12-10", 21, "", {0, "", "Inconnu", "orphelin@example.org"})},
         "",
         73,
         "orphelin@example.org correspond \xE0 un contact non rattach\xE9"},
        {"an unknown warehouse",
         {PartnerFileOrder(9205, "2026-12-10", 21, "", someone)},
         "<deposit>NULLEPART</deposit>",
         92,
         "(none)"},
        {"an unknown payment method",
         {unknownMethod},
         "",
         99,
         "Le mode de r\xE8glement ZZ indiqu\xE9 n'existe pas"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_fake->Reset();
        m_fake->orders = c.orders;
        const std::string name = "r" + std::to_string(++n);
        const IsvResponse response = Import(name, kImportPiece + std::string(c.body));
        EXPECT_EQ(Element(response, "errorcode"), std::to_string(c.code));
        // Told once: a message filled a second time holds its first filling inside it.
        const std::string message = Element(response, "errormessage");
        EXPECT_EQ(Occurrences(message, c.message), 1) << message;
        EXPECT_TRUE(fs::exists(Folder("Failed") / ("IN_" + name + ".xml")));
    }
    EXPECT_TRUE(Imported().empty());
}

} // namespace
} // namespace tx::test
