// A quote carried to an order, delivered in two parts and invoiced; deleting documents gives
// their origins back their quantities and links; a failure at any step changes nothing.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/LiensPieces.h"
#include "documents/CLiensPieces.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/DocumentEffects.h"
#include "tables/company/CSociete.h"
#include "tests/documents/TransferSupport.h"
#include "tests/support/StoreRecord.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace tx::documents;
using tx::rec::Piece;

namespace {

// Effects that count their calls and fail at one of them.
class FailingEffects : public DocumentEffects {
public:
    bool PosteLigne(unsigned char*, const unsigned char*, bool) override { return Step(); }
    bool RecalculeTotaux(CPiece&) override { return Step(); }
    bool GenereEcheances(CPiece&) override { return Step(); }
    bool SupprimeEcheancesReglements(CPiece&) override { return Step(); }
    bool CheckRuptureStock(CPiece&, bool) override { return Step(); }
    bool TransferePaiements(CPiece&, CPiece&, bool) override { return Step(); }
    int calls = 0;
    int failAt = -1;

private:
    bool Step() { return calls++ != failAt; }
};

// Stock as the postings left it: each line's effect (what is left to deliver of an order line,
// the quantity of any other) added when posted and taken back when unposted.
class RecordingEffects : public DocumentEffects {
public:
    bool PosteLigne(unsigned char* line, const unsigned char*, bool apply) override {
        posted[Key(line)] += apply ? Effect(line) : -Effect(line);
        return true;
    }
    static std::string Key(const unsigned char* line) {
        return std::string(reinterpret_cast<const char*>(line), 13);
    }
    static double Effect(const unsigned char* line) {
        const tx::rec::Ligne l(const_cast<unsigned char*>(line));
        const bool order = l.TypePiece() == kCommandeClient;
        return l.TypeLigne() != CLigne::kArticle ? 0
               : order                           ? l.Quantite() - l.QuantiteLivree()
                                                 : l.Quantite();
    }
    // Every line of the dossier is posted with its current figures, but those of a delivery
    // note carried over, which went to the invoice; nothing else is posted.
    void ExpectMatchesLines() const {
        std::map<std::string, double> expected;
        CLigne lines;
        GDataTable documents(Piece::kTable);
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            const bool carried = lines.Rec().TypePiece() == kBonLivraison &&
                                 documents.GetEqual(0, lines.GetBuffer(), sizeof(sPieceKey)) >= 0 &&
                                 Piece(documents.GetBuffer()).EtatTransfert() != 0;
            expected[Key(lines.GetBuffer())] = carried ? 0 : Effect(lines.GetBuffer());
        }
        for (const auto& [key, value] : posted)
            EXPECT_EQ(value, expected.count(key) ? expected[key] : 0.0);
        for (const auto& [key, value] : expected)
            EXPECT_TRUE(value == 0 || posted.count(key)) << "a line never posted";
    }
    std::map<std::string, double> posted;
};

class LifecycleTest : public TablesFixture {
protected:
    void TearDown() override {
        DocumentEffects::Install(nullptr);
        TablesFixture::TearDown();
    }
    // A document of `kind` numbered `number` with `port` of shipping costs and its lines (of
    // `types` and `quantities`, numbered from 1), each posted.
    static int32_t Document(int kind, const char* prefix, int32_t number,
                            const std::vector<std::pair<int, double>>& lines, double port = 0) {
        CPiece pieces;
        pieces.InitBuffer();
        Piece rec = pieces.Rec();
        rec.SetTypePiece(int8_t(kind));
        rec.SetPrefixe(prefix);
        rec.SetNumero(number);
        rec.SetDatePiece(EDate(3, 2, 2026));
        rec.SetMontantPortHT(port);
        const int32_t pos = pieces.Insert();
        int line = 0;
        for (const auto& [type, quantity] : lines) {
            CLigne* ligne = pieces.Lignes();
            ligne->InitBuffer();
            std::memcpy(ligne->GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
            ligne->Rec().SetNumLigne(++line);
            ligne->Rec().SetTypeLigne(uint8_t(type));
            ligne->Rec().SetQuantite(quantity);
            EXPECT_GE(ligne->InsertLigne(0), 0);
            DocumentEffects::Get().PosteLigne(ligne->GetBuffer(), pieces.GetBuffer(), true);
        }
        return pos;
    }
    // A quote with two item lines (10 and 5) around a text line.
    static int32_t Quote() {
        return Document(kDevis, "DE", 1,
                        {{CLigne::kArticle, 10}, {CLigne::kTexte, 0}, {CLigne::kArticle, 5}});
    }
    // An order of `kind` with two item lines (10 and 5, numbered 1 and 2).
    static int32_t Order(int kind, int32_t number, double port) {
        return Document(kind, "CO", number, {{CLigne::kArticle, 10}, {CLigne::kArticle, 5}}, port);
    }
    static void Company(const std::function<void(tx::rec::Societe)>& set) {
        CSociete societe;
        ASSERT_GE(societe.ReadSociete(), 0);
        set(societe.Rec());
        ASSERT_GE(societe.Update(societe.GetCurrent()), 0);
    }
    // Item quantities (delivered quantities with `delivered`) of a document, in line order.
    static std::vector<double> Quantities(const sPieceKey& key, bool delivered = false) {
        CLigne lines;
        lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
        std::vector<double> q;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
            if (lines.Rec().TypeLigne() == CLigne::kArticle)
                q.push_back(delivered ? lines.Rec().QuantiteLivree() : lines.Rec().Quantite());
        return q;
    }
    static CPiece& Read(CPiece& pieces, const sPieceKey& key) {
        EXPECT_GE(pieces.GetEqualPiece(key), 0);
        return pieces;
    }
    static sPieceKey Suite(const CPiece& piece) {
        sPieceKey key;
        key.type = int8_t(piece.Rec().TypePieceSuite());
        key.SetPrefixe(piece.Rec().PrefixeSuite());
        key.numero = piece.Rec().NumeroSuite();
        return key;
    }
    static int64_t Count(int table) {
        GDataTable t(table);
        return t.GetNbDatas(false);
    }
};

using Q = std::vector<double>;

bool Same(const sPieceKey& a, const sPieceKey& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(LifecycleTest, QuoteOrderTwoDeliveriesInvoiceAndBack) {
    RecordingEffects stock;
    DocumentEffects::Install(&stock);
    CPiece quote, order, delivery1, delivery2, invoice;
    ASSERT_GE(quote.RePos(Quote()), 0);
    ASSERT_GE(Transfer(quote, order, Vers(kCommandeClient)), 0);
    const sPieceKey orderKey = order.Key();
    EXPECT_EQ(Quantities(orderKey), (Q{10, 5}));
    Read(quote, quote.Key());
    EXPECT_EQ(quote.Rec().EtatTransfert(), 1);
    EXPECT_TRUE(Same(Suite(quote), orderKey));
    EXPECT_EQ(Quantities(quote.Key(), true), (Q{0, 0})) << "a quote is not delivered";
    stock.ExpectMatchesLines();

    const sTransfert partial = Vers(kBonLivraison, {{2, 4}, {4, 0}});
    ASSERT_GE(Transfer(order, delivery1, partial), 0);
    EXPECT_EQ(Quantities(delivery1.Key()), (Q{4}));
    Read(order, orderKey);
    EXPECT_EQ(Quantities(orderKey, true), (Q{4, 0}));
    EXPECT_EQ(order.Rec().EtatTransfert(), 0);
    EXPECT_EQ(order.Rec().PartiellementLivre(), 1);
    EXPECT_TRUE(Same(Suite(order), delivery1.Key()));
    stock.ExpectMatchesLines();

    ASSERT_GE(Transfer(order, delivery2, Vers(kBonLivraison)), 0);
    EXPECT_EQ(Quantities(delivery2.Key()), (Q{6, 5})) << "what was left of each line";
    Read(order, orderKey);
    EXPECT_EQ(Quantities(orderKey, true), (Q{10, 5}));
    EXPECT_EQ(order.Rec().EtatTransfert(), 1);
    EXPECT_TRUE(Same(Suite(order), delivery2.Key()));
    stock.ExpectMatchesLines();

    ASSERT_GE(Transfer(delivery2, invoice, Vers(kFacture)), 0);
    EXPECT_EQ(Quantities(invoice.Key()), (Q{6, 5}));
    Read(delivery2, delivery2.Key());
    EXPECT_EQ(delivery2.Rec().EtatTransfert(), 1);
    EXPECT_EQ(Quantities(delivery2.Key(), true), (Q{0, 0})) << "a delivery is carried whole";
    stock.ExpectMatchesLines();

    // Deleting the invoice frees the delivery note.
    EXPECT_FALSE(delivery2.CheckSuppression(nullptr));
    ASSERT_TRUE(Read(invoice, invoice.Key()).DeleteOne());
    Read(delivery2, delivery2.Key());
    EXPECT_EQ(delivery2.Rec().EtatTransfert(), 0);
    EXPECT_EQ(delivery2.Rec().TypePieceSuite(), 0);
    EXPECT_TRUE(delivery2.CheckSuppression(nullptr));
    stock.ExpectMatchesLines();

    // Deleting the second delivery gives the order its quantities back and relinks it to the
    // first delivery.
    ASSERT_TRUE(delivery2.DeleteOne());
    Read(order, orderKey);
    EXPECT_EQ(Quantities(orderKey, true), (Q{4, 0}));
    EXPECT_EQ(order.Rec().EtatTransfert(), 0);
    EXPECT_EQ(order.Rec().PartiellementLivre(), 1);
    EXPECT_TRUE(Same(Suite(order), delivery1.Key()));
    EXPECT_EQ(Quantities(delivery2.Key()), Q{}) << "its lines went with it";
    stock.ExpectMatchesLines();
}

TEST_F(LifecycleTest, InvoicesAreDeletedFromTheLastNumberBack) {
    CPiece quote, order, invoice1, invoice2;
    ASSERT_GE(quote.RePos(Quote()), 0);
    ASSERT_GE(Transfer(quote, order, Vers(kCommandeClient)), 0);
    const sTransfert part = Vers(kFacture, {{2, 1}});
    ASSERT_GE(Transfer(order, invoice1, part), 0);
    ASSERT_GE(Transfer(order, invoice2, part), 0);
    ASSERT_GE(Read(invoice1, invoice1.Key()).GetCurrent(), 0);
    EXPECT_FALSE(invoice1.CheckSuppression(reinterpret_cast<CWnd*>(1)));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(Read(invoice2, invoice2.Key()).CheckSuppression(nullptr));
}

TEST_F(LifecycleTest, AFailedStepLeavesEverythingAsItWas) {
    CPiece quote, order;
    ASSERT_GE(quote.RePos(Quote()), 0);
    ASSERT_GE(Transfer(quote, order, Vers(kCommandeClient)), 0);
    const sPieceKey orderKey = order.Key();
    const int32_t counter = Counter(kBonLivraison);
    const int64_t documents = Count(Piece::kTable), lines = Count(tx::rec::Ligne::kTable),
                  links = Count(tx::rec::LiensPieces::kTable);
    FailingEffects effects;
    DocumentEffects::Install(&effects);
    for (int step = 0;; ++step) {
        effects.calls = 0;
        effects.failAt = step;
        CPiece delivery;
        Read(order, orderKey);
        const int32_t result = Transfer(order, delivery, Vers(kBonLivraison));
        if (effects.calls <= step) {
            // Every step went through: the last run succeeded. Undo it by deleting.
            ASSERT_GE(result, 0);
            ASSERT_GE(step, 3) << "lines, totals at least";
            break;
        }
        EXPECT_LT(result, 0) << step;
        EXPECT_EQ(Counter(kBonLivraison), counter) << "no number burned at step " << step;
        EXPECT_EQ(Count(Piece::kTable), documents) << step;
        EXPECT_EQ(Count(tx::rec::Ligne::kTable), lines) << step;
        EXPECT_EQ(Count(tx::rec::LiensPieces::kTable), links) << step;
        EXPECT_EQ(Quantities(orderKey, true), (Q{0, 0})) << step;
        EXPECT_EQ(Read(order, orderKey).Rec().EtatTransfert(), 0) << step;
    }
    DocumentEffects::Install(nullptr);
    // A write the file refuses, as a full disk would.
    RefuseWrites(tx::rec::LiensPieces::kTable, "INSERT");
    CPiece delivery;
    const int32_t invoices = Counter(kFacture);
    EXPECT_LT(Transfer(Read(order, orderKey), delivery, Vers(kFacture)), 0);
    EXPECT_EQ(Counter(kFacture), invoices) << "no invoice number burned";
    EXPECT_EQ(Quantities(orderKey, true), (Q{10, 5})) << "as the last run left them";
}

// The shipping costs of an order go with its first delivery or reception only when the
// company's setting of its side says so, whether the later one is a transfer or a grouping; a
// copy of the order keeps them.
TEST_F(LifecycleTest, AnOrderDeliveredInPartCarriesItsShippingCostsOnceWhenTheDossierSaysSo) {
    const struct {
        int kind, target;
        bool once;
        bool grouped;
    } cases[] = {
        {kCommandeClient, kBonLivraison, true, false},
        {kCommandeClient, kBonLivraison, false, false},
        {kCommandeClient, kFacture, true, true},
        {kCommandeClient, kFacture, false, true},
        {kCommandeFournisseur, kReception, true, false},
        {kCommandeFournisseur, kFactureFournisseur, false, true},
    };
    int32_t number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " once " << c.once << " grouped " << c.grouped);
        // Only the setting of the order's side counts: the other one says the opposite.
        const bool sales = c.kind == kCommandeClient;
        Company([&](tx::rec::Societe s) {
            s.SetPortPremiereLivraison(sales == c.once ? 1 : 0);
            s.SetPortPremiereReception(sales != c.once ? 1 : 0);
        });
        CPiece order, first, second, copy;
        const int32_t pos = Order(c.kind, ++number, 12.5);
        ASSERT_GE(order.RePos(pos), 0);
        ASSERT_GE(Transfer(order, first, Vers(c.target, {{1, 4}, {2, 0}})), 0);
        EXPECT_EQ(first.Rec().MontantPortHT(), 12.5) << "the first takes them";
        ASSERT_EQ(Read(order, order.Key()).Rec().PartiellementLivre(), 1);

        sTransfert copie = Vers(c.kind);
        copie.copie = true;
        ASSERT_GE(Transfer(order, copy, copie), 0);
        EXPECT_EQ(copy.Rec().MontantPortHT(), 12.5) << "a copy is no delivery";

        ASSERT_GE(order.RePos(pos), 0);
        if (c.grouped) {
            ASSERT_NO_FATAL_FAILURE(Group(order, pos, c.target, {{1, 3}}, second));
        } else {
            ASSERT_GE(Transfer(order, second, Vers(c.target)), 0);
        }
        EXPECT_EQ(second.Rec().MontantPortHT(), c.once ? 0 : 12.5);
    }
}

// A delivery of quantities given line by line passes on the order's discount rates rather than
// the amounts they gave the whole order; the order's additional costs go with the delivery that
// completes it.
TEST_F(LifecycleTest, APartialDeliveryTakesTheOrdersRatesAndTheLastOneItsAdditionalCosts) {
    int32_t number = 0;
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "grouped" : "transferred");
        const int32_t pos = Order(kCommandeClient, ++number, 0);
        CPiece order, first, second;
        ASSERT_GE(order.RePos(pos), 0);
        Piece rec = order.Rec();
        rec.SetRemise1(10);
        rec.SetRemise1EnMontant(1);
        rec.SetMontantRemise1(30);
        rec.SetRemise2(2);
        rec.SetRemise2EnMontant(1);
        rec.SetMontantRemise2(5);
        rec.SetMontantDiversTTC(8);
        ASSERT_GE(order.GDataTable::Update(pos), 0);
        const auto deliver = [&](CPiece& target, std::map<int32_t, double> quantities) {
            ASSERT_GE(order.RePos(pos), 0);
            if (!grouped) {
                ASSERT_GE(Transfer(order, target, Vers(kBonLivraison, quantities)), 0);
                return;
            }
            Group(order, pos, kBonLivraison, quantities, target);
        };
        deliver(first, {{1, 4}, {2, 0}});
        const Piece part = first.Rec();
        EXPECT_EQ(part.Remise1(), 10);
        EXPECT_EQ(part.Remise1EnMontant(), 0);
        EXPECT_EQ(part.Remise2EnMontant(), 0);
        EXPECT_EQ(part.MontantRemise1(), 0);
        EXPECT_EQ(part.MontantRemise2(), 0);
        EXPECT_EQ(part.MontantDiversTTC(), 0) << "the order is not complete";

        deliver(second, {});
        EXPECT_EQ(second.Rec().MontantDiversTTC(), 8) << "the last delivery";
        EXPECT_EQ(second.Rec().Remise1EnMontant(), 1) << "quantities not given: as it stands";
    }
}

} // namespace

namespace {

// Deleting an invoice, a till receipt or a supplier invoice gives its customer or supplier the
// reference of their last remaining one of that kind; with none left the reference is cleared
// (taking the deleted one out of their figures) rather than left naming a document that is gone.
TEST_F(LifecycleTest, DeletingALastInvoiceGivesTheThirdPartyItsPreviousOne) {
    Store<tx::rec::Client>([](tx::rec::Client& c) { c.SetsCliCode("T1"); });
    Store<tx::rec::Fourn>([](tx::rec::Fourn& f) { f.SetsFrnCode("T1"); });
    struct Reference {
        EDate date;
        std::string prefixe;
        int64_t numero;
        bool operator==(const Reference&) const = default;
    };
    auto reference = [](int kind) {
        GDataTable tiers(IsCoteFournisseur(kind) ? int(tx::rec::Fourn::kTable)
                                                 : int(tx::rec::Client::kTable));
        const std::string code("T1\0\0\0\0\0\0\0\0\0", 11);
        EXPECT_GE(tiers.GetEqual(0, code.data(), 11), 0);
        if (IsCoteFournisseur(kind)) {
            const tx::rec::Fourn f(tiers.GetBuffer());
            return Reference{f.DateDerniereFacture(),
                             std::string(f.PrefixeDerniereFacture()).c_str(),
                             f.NumDerniereFacture()};
        }
        const tx::rec::Client c(tiers.GetBuffer());
        if (kind == kTicket)
            return Reference{c.DateDernierTicket(), std::string(c.PrefixeDernierTicket()).c_str(),
                             c.NumDernierTicket()};
        return Reference{c.DateDerniereFacture(), std::string(c.PrefixeDerniereFacture()).c_str(),
                         c.NumDerniereFacture()};
    };
    for (int kind : {kFacture, kTicket, kFactureFournisseur}) {
        SCOPED_TRACE(kind);
        std::vector<int32_t> positions;
        for (int n : {1, 2}) {
            CPiece pieces;
            pieces.InitBuffer();
            Piece rec = pieces.Rec();
            rec.SetTypePiece(int8_t(kind));
            rec.SetPrefixe("P");
            rec.SetNumero(n);
            rec.SetCodeTiers("T1");
            rec.SetDatePiece(EDate(n, 4, 2026));
            positions.push_back(pieces.Insert());
            ASSERT_GE(positions.back(), 0);
        }
        CPiece pieces;
        ASSERT_TRUE(pieces.DeleteOne(positions[1]));
        EXPECT_EQ(reference(kind), (Reference{EDate(1, 4, 2026), "P", 1}));
        ASSERT_TRUE(pieces.DeleteOne(positions[0]));
        EXPECT_EQ(reference(kind), (Reference{EDate(), "", 0}));
    }
}

} // namespace
