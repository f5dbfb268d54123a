// The company record: defaults by creation date, range settings, lists and checks, and the
// document numbering with its counters, ceiling, rewind, dated switches and date order.
#include "dossier/PieceKinds.h"
#include "tables/company/CNumTemp.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CPays.h"

#include "tests/support/TablesFixture.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Documents, lines and payments as the numbering sees them.
class FakePieces : public INumerosPieces {
public:
    // Answers whether a number above key.numero is in use for the same kind and prefix, and if so
    // raises key.numero to the highest one. With 45 on record, a key at 41 becomes 45 and the
    // answer is true; a key at 45 stays as it is and the answer is false.
    bool ExistePieceSuivante(sPieceKey& key) override {
        auto it = highest.find({key.type, std::string(key.Prefixe())});
        if (it == highest.end() || uint32_t(it->second) <= uint32_t(key.numero))
            return false;
        key.numero = it->second;
        return true;
    }
    bool ExisteReglementCommande(const sPieceKey& order) override {
        const int32_t numero = order.numero;
        return paidOrders.count({std::string(order.Prefixe()), numero}) > 0;
    }
    bool DernierePieceParDate(int8_t kind, sPieceKey& key, EDate& date, Chaine& title) override {
        auto it = last.find(kind);
        if (it == last.end())
            return false;
        key = it->second.key;
        date = it->second.dateEnregistree;
        title = it->second.titre;
        return true;
    }
    bool DernierReglementClient(Chaine& prefixe, int32_t& numero) override {
        // An empty prefix stands for no payment at all, whatever lastPaymentNumber holds.
        if (lastPayment.empty())
            return false;
        prefixe = lastPayment.c_str();
        numero = lastPaymentNumber;
        return true;
    }

    // The prefix is part of the key, so a number used under DV says nothing about DV2. The tests
    // change these members between calls, and societe, which was given the object's address, meets
    // the new values at its next question.
    std::map<std::pair<int, std::string>, int32_t> highest;
    std::set<std::pair<std::string, int32_t>> paidOrders;
    std::map<int, sPieceChrono> last;
    std::string lastPayment;
    int32_t lastPaymentNumber = 0;
};

sPieceKey Key(int kind, const char* prefixe, int32_t numero) {
    sPieceKey k;
    k.type = int8_t(kind);
    k.SetPrefixe(prefixe);
    k.numero = numero;
    return k;
}

sNumeroPiece Numero(const char* prefixe, int32_t numero) {
    sNumeroPiece n;
    // strncpy writes three bytes: zeros after a shorter prefix, but no terminator after a full one
    // such as "INV". What lies behind them is left to the structure's own initialisation.
    std::strncpy(n.prefixe, prefixe, 3);
    n.numero = numero;
    return n;
}

// An empty entry still leaves its bar, which is how the blank first title shows up in "|SA|SARL|".
std::string Texts(const ChoiceList& list) {
    std::string all;
    for (const ChoiceList::Item& item : list.Items())
        all += std::string(item.text.c_str()) + "|";
    return all;
}

class SocieteTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        societe = std::make_unique<CSociete>();
        // The numbering must be connected before the first read, because ReadSociete applies the
        // dated switches that are due, and these depend on the numbers already in use.
        societe->SetNumerosPieces(&pieces);
        ASSERT_GE(societe->ReadSociete(), 0);
    }
    void TearDown() override {
        societe.reset();
        TablesFixture::TearDown();
    }

    // The counter of a kind as it stands on file, read by another table object.
    sNumeroPiece OnFile(int kind) {
        // A separate object has its own buffer, so a value found here was really written. The
        // checks are EXPECT because ASSERT cannot be used in a function that returns a value.
        CSociete other;
        EXPECT_GE(other.ReadSociete(), 0);
        sNumeroPiece n;
        EXPECT_TRUE(other.GetCompteur(kind, n));
        return n;
    }

    // Writes a change of the record made in the buffer.
    void Save() { ASSERT_GE(societe->Update(societe->GetCurrent()), 0); }

    // Reserves with update; the number handed out, or -1 when refused.
    int32_t Reserve(int kind) {
        sNumeroPiece n;
        return societe->GetNextNumPiece(nullptr, kind, &n, true) ? n.numero : -1;
    }

    // Declared before societe and so destroyed after it, as societe was given its address.
    FakePieces pieces;
    std::unique_ptr<CSociete> societe;
};

TEST_F(SocieteTest, NewRecordRatesDependOnCreationDate) {
    struct Case {
        EDate created;
        const char* rates;
        uint8_t oldRules;
    } cases[] = {
        {EDate(15, 3, 2013), "Exo.|20,00|10,00|5,50|19,60|7,00|", 1},
        {EDate(2, 6, 2015), "Exo.|20,00|10,00|5,50|", 0},
    };
    for (const Case& c : cases) {
        CSociete fresh;
        // The date comes first since InitBuffer chooses the rates by it. The last entry carries
        // its own row as data: 5 for the six rates of 2013, 3 for the four of 2015.
        fresh.SetDateCreation(c.created);
        fresh.InitBuffer();
        ChoiceList list;
        fresh.FillComboTVA(list);
        EXPECT_EQ(Texts(list), c.rates);
        EXPECT_EQ(list.Items().back().data, int(list.Items().size()) - 1);
        EXPECT_EQ(fresh.Rec().Option3576(), c.oldRules);
    }
}

TEST_F(SocieteTest, RangeSettingsMustAddUpToNine) {
    // With 1 to 3 levels, that many lengths have to be above zero and total 9. 5+4+3 makes 12 and
    // fails, and so does 9+0 over two levels, whose second length is empty. With 0 or 4 levels the
    // lengths are not checked, so 1, 1, 1 passes.
    struct Case {
        int16_t levels;
        int16_t lengths[3];
        bool ok;
    } cases[] = {
        {2, {5, 4, 0}, true}, {3, {5, 4, 3}, false}, {2, {9, 0, 0}, false}, {1, {9, 0, 0}, true},
        {3, {3, 3, 3}, true}, {0, {1, 1, 1}, true},  {4, {1, 1, 1}, true},  {2, {2, 8, 0}, false},
    };
    for (const Case& c : cases) {
        societe->Rec().SetNbNiveauxGammes(c.levels);
        for (int i = 0; i < 3; ++i)
            societe->Rec().SetLongueurGamme(i, c.lengths[i]);
        // The check is part of ReadSociete, so each setting has to reach the file first.
        Save();
        boxes.shown.clear();
        EXPECT_EQ(societe->ReadSociete() >= 0, c.ok) << c.levels << " levels";
        EXPECT_EQ(boxes.shown.size(), c.ok ? 0u : 1u);
    }
}

TEST_F(SocieteTest, ListsAndChecks) {
    ChoiceList list;
    // A blank name falls back on a numbered label. The same list then serves for the titles, which
    // replace the old entries.
    societe->Rec().SetNomTarif3("");
    societe->FillComboTarifs(list);
    EXPECT_EQ(Texts(list), "Tarif 1|Tarif 2|Tarif 3|Tarif 4|Tarif 5|");
    EXPECT_EQ(list.GetCurSel(), 0);
    societe->FillComboCivilites(list);
    EXPECT_EQ(Texts(list), "|SA|SARL|EURL|Association|Monsieur|Madame|Mademoiselle|EIRL|");
    CSociete::FillComboUnitesPoids(list);
    EXPECT_EQ(list.FindStringExact("Tonne"), 2);

    for (auto [amount, colour] : {std::pair{-0.01, 0xFF0000u}, {0.0, 0u}, {3.0, 0x0000FFu}})
        EXPECT_EQ(GetCouleurMontant(amount), colour) << amount;

    // With dispatch set, 28 is refused while 29 and 0 are accepted; without it, 19 passes and 21
    // does not. A refusal shows one box.
    struct Regime {
        bool dispatch;
        int16_t regime;
        bool ok;
    } regimes[] = {{true, 28, false},
                   {true, 29, true},
                   {true, 0, true},
                   {false, 19, true},
                   {false, 21, false}};
    for (const Regime& r : regimes) {
        boxes.shown.clear();
        EXPECT_EQ(CSociete::IsRegimeDEBValide(nullptr, r.dispatch, r.regime), r.ok) << r.regime;
        EXPECT_EQ(boxes.shown.size(), r.ok ? 0u : 1u);
    }
    EXPECT_TRUE(CSociete::IsCondLivValide(nullptr, 2));
    EXPECT_FALSE(CSociete::IsCondLivValide(nullptr, 3));
}

TEST_F(SocieteTest, EachKindTakesItsOwnCounter) {
    struct Case {
        int kind;
        const char* prefixe;
    } cases[] = {{20, "DV"}, {22, "BL"}, {23, "FC"}, {12, "AC"}, {21, "CC"}, {10, "CF"},
                 {13, "BE"}, {25, "BS"}, {11, "BR"}, {26, "OF"}, {27, "BT"}, {9, "INV"},
                 {19, "FA"}, {2, ""},    {0, "RE"},  {5, "RE"}};
    // Kinds 0 and 5 share the RE counter, so kind 0 gets 1 and kind 5 gets 2. The other kinds each
    // start at 1 on their own.
    int32_t reglements = 0;
    for (const Case& c : cases) {
        sNumeroPiece n;
        ASSERT_TRUE(societe->GetNextNumPiece(nullptr, c.kind, &n, true)) << c.kind;
        const int32_t expected = std::string(c.prefixe) == "RE" ? ++reglements : 1;
        EXPECT_STREQ(n.prefixe, c.prefixe) << c.kind;
        EXPECT_EQ(n.numero, expected) << c.kind;
        EXPECT_EQ(OnFile(c.kind).numero, expected) << c.kind;
    }
}

TEST_F(SocieteTest, TillReceiptsHaveNoCounter) {
    sNumeroPiece n = Numero("ZZ", 77);
    // The call succeeds without touching n: the caller's own prefix and number come back.
    EXPECT_TRUE(societe->GetNextNumPiece(nullptr, tx::documents::kTicket, &n, true));
    EXPECT_STREQ(n.prefixe, "ZZ");
    EXPECT_EQ(n.numero, 77);
    EXPECT_FALSE(societe->GetCompteur(tx::documents::kTicket, n));
}

TEST_F(SocieteTest, ReservationSkipsNumbersAlreadyUsed) {
    // Set before 45 is put on record: SetCompteurPiece raises a counter to the highest used
    // number, and the reservation would have nothing left to skip. The counter holds the last
    // number taken, hence 60 on file further down and not 61.
    ASSERT_TRUE(societe->SetCompteurPiece(23, Numero("FC", 41)));
    pieces.highest[{23, "FC"}] = 45;
    EXPECT_EQ(Reserve(23), 46);
    EXPECT_EQ(OnFile(23).numero, 46);
    pieces.highest[{23, "FC"}] = 60;
    ASSERT_TRUE(societe->SetCompteurPiece(23, Numero("FC", 10)));
    EXPECT_EQ(OnFile(23).numero, 60) << "a setting is raised past what is used";
}

TEST_F(SocieteTest, PreviewLeavesTheCounter) {
    sNumeroPiece n;
    ASSERT_TRUE(societe->GetNextNumPiece(nullptr, 20, &n, false));
    EXPECT_EQ(n.numero, 1);
    EXPECT_EQ(OnFile(20).numero, 0);
}

TEST_F(SocieteTest, NumbersStopBelowTheCeiling) {
    // 2147483646 is the last number given out. The first row reaches it from 2147483645; the
    // second would need 2147483647 and is refused; in the third the setting of 10 is raised to the
    // used 2147483646 and meets the same stop.
    struct Case {
        int32_t counter;
        int32_t used;
        int32_t expected;
    } cases[] = {
        {2147483645, 0, 2147483646},
        {2147483646, 0, -1},
        {10, 2147483646, -1},
    };
    for (const Case& c : cases) {
        pieces.highest[{22, "BL"}] = c.used;
        ASSERT_TRUE(societe->SetCompteurPiece(22, Numero("BL", c.counter)));
        const int32_t before = OnFile(22).numero;
        boxes.shown.clear();
        EXPECT_EQ(Reserve(22), c.expected) << c.counter;
        if (c.expected < 0) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_NE(boxes.shown[0].find("maximum  2147483647,"), std::string::npos);
            EXPECT_EQ(boxes.lastIcon, TaskIcon::Error);
            EXPECT_EQ(OnFile(22).numero, before) << "nothing written";
        }
    }
}

TEST_F(SocieteTest, RewindAfterDeletingTheLastDocument) {
    struct Case {
        bool paid;
        int32_t laterOrder;
        int32_t expected;
    } cases[] = {{false, 0, 11}, {true, 0, 12}, {false, 13, 12}};
    for (const Case& c : cases) {
        pieces.paidOrders.clear();
        pieces.highest.clear();
        // The counter is set while highest is empty. With order 13 already on record the setting
        // would land on 13 instead of 12.
        ASSERT_TRUE(societe->SetCompteurPiece(21, Numero("CC", 12)));
        if (c.paid)
            pieces.paidOrders.insert({"CC", 12});
        if (c.laterOrder != 0)
            pieces.highest[{21, "CC"}] = c.laterOrder;
        const char prefixe[4] = "CC";
        // The call returns true whether or not the counter moves. It steps back to 11 only when
        // order 12 has no payment and no later order exists.
        EXPECT_TRUE(societe->RewindCompteurPiece(21, prefixe, 12));
        EXPECT_EQ(OnFile(21).numero, c.expected) << c.paid << " " << c.laterOrder;
    }
}

TEST_F(SocieteTest, DatedSwitchesApplyWhenDue) {
    EDate today;
    today.Today();
    EDate tomorrow = today;
    tomorrow.Add(1, 0, 0);
    // A switch that is due has its date cleared even when it is not carried out: with DV2 already
    // used up to 3, a restart at 0 is refused and DV stays. One dated tomorrow keeps its date.
    struct Case {
        EDate date;
        int32_t used; // highest quote already numbered DV2
        const char* prefixe;
        int32_t numero;
        bool cleared;
    } cases[] = {
        {today, 0, "DV2", 0, true},
        {tomorrow, 0, "DV", 0, false},
        {today, 3, "DV", 0, true},
    };
    for (const Case& c : cases) {
        pieces.highest.clear();
        if (c.used != 0)
            pieces.highest[{20, "DV2"}] = c.used;
        ASSERT_TRUE(societe->SetCompteurPiece(20, Numero("DV", 0)));
        // Brings the buffer level with the file before it is changed, since Save writes the buffer
        // back.
        ASSERT_GE(societe->ReadSociete(), 0);
        tx::rec::Societe r = societe->Rec();
        r.SetBasculeDateDevis(c.date);
        r.SetBasculePrefixeDevis("DV2");
        r.SetBasculeNumeroDevis(0);
        Save();
        // This read is what carries out the switch.
        ASSERT_GE(societe->ReadSociete(), 0);
        sNumeroPiece n = OnFile(20);
        EXPECT_STREQ(n.prefixe, c.prefixe);
        EXPECT_EQ(n.numero, c.numero);
        EXPECT_EQ(societe->Rec().BasculeDateDevis().IsNull(), c.cleared);
    }
    EXPECT_EQ(Reserve(20), 1);
}

TEST_F(SocieteTest, PaymentSwitchNeedsTheLastPaymentBelowIt) {
    EDate today;
    today.Today();
    // The new counter of 100 is taken only over a last payment with the same prefix and a lower
    // number. Number 500, another prefix or no payment at all blocks it, and unlike the quote
    // switch above, the date then stays set.
    struct Case {
        const char* lastPrefixe;
        int32_t lastNumero;
        bool applied;
    } cases[] = {{"RE", 5, true}, {"RE", 500, false}, {"XX", 5, false}, {"", 0, false}};
    for (const Case& c : cases) {
        pieces.lastPayment = c.lastPrefixe;
        pieces.lastPaymentNumber = c.lastNumero;
        ASSERT_TRUE(societe->SetCompteurPiece(0, Numero("RE", 5)));
        ASSERT_GE(societe->ReadSociete(), 0);
        tx::rec::Societe r = societe->Rec();
        r.SetBasculeDateReglement(today);
        r.SetBasculePrefixeReglement("RE");
        r.SetBasculeNumeroReglement(100);
        Save();
        ASSERT_GE(societe->ReadSociete(), 0);
        EXPECT_EQ(OnFile(0).numero, c.applied ? 100 : 5) << c.lastPrefixe << c.lastNumero;
        EXPECT_EQ(societe->Rec().BasculeDateReglement().IsNull(), c.applied);
        // A switch left pending would be tried again by the first read of the next row.
        societe->Rec().SetBasculeDateReglement(EDate());
        Save();
    }
}

TEST_F(SocieteTest, InvoiceDatesFollowTheLastInvoice) {
    sPieceChrono lastInvoice{Key(23, "FC", 45), EDate(5, 3, 2026), "Facture FC 45"};
    pieces.last[23] = lastInvoice;
    sPieceChrono fresh{Key(23, "FC", 46), EDate(), "Facture FC 46"};
    // The date tested is 3 March, two days before the last invoice. Mode 0 refuses it, mode 1
    // leaves it to the user's answer, and an unattended run passes without any box.
    struct Case {
        uint8_t mode;
        bool unattended;
        int answer; // the user's answer to a question
        bool ok;
        const char* shown;
    } cases[] = {
        {0, false, kResultOk, false, "La date du 03/03/2026"},
        {1, false, kResultYes, true, "Voulez-vous poursuivre"},
        {1, false, kResultNo, false, "Voulez-vous poursuivre"},
        {0, true, kResultOk, true, nullptr},
    };
    for (const Case& c : cases) {
        // Changed in the buffer only, with no Save: the check takes the mode from there.
        societe->Rec().SetModeChronologie(c.mode);
        boxes.shown.clear();
        boxes.answer = c.answer;
        EXPECT_EQ(societe->CheckChronologiePiece(nullptr, 23, EDate(3, 3, 2026), "TEST", &fresh,
                                                 c.unattended),
                  c.ok);
        if (c.shown == nullptr) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_NE(boxes.shown[0].find(c.shown), std::string::npos) << boxes.shown[0];
        }
    }
    boxes.shown.clear();
    societe->Rec().SetModeChronologie(0);
    // Carries the key of the last invoice and a registered date equal to the one asked for, so 3
    // March passes although pieces still gives FC 45 the date of 5 March.
    sPieceChrono resaved = lastInvoice;
    resaved.dateEnregistree = EDate(3, 3, 2026);
    EXPECT_TRUE(
        societe->CheckChronologiePiece(nullptr, 23, EDate(3, 3, 2026), "TEST", &resaved, false))
        << "the last invoice itself, its date unchanged";
    EXPECT_TRUE(
        societe->CheckChronologiePiece(nullptr, 20, EDate(1, 1, 2020), "TEST", nullptr, false))
        << "quotes are not checked";
    EXPECT_FALSE(
        societe->CheckChronologiePiece(nullptr, 23, EDate(6, 3, 2026), "TEST", nullptr, true))
        << "unattended needs the document";
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SocieteTest, TemporaryNumbersFollowTheCounter) {
    ASSERT_TRUE(societe->SetCompteurPiece(11, Numero("BR", 0)));
    // One counter runs through all the rows, so their order counts. The result is one more than
    // the larger of the number asked and the last one given: 100 gives 101, then 50 gives 102.
    // Kind 24 keeps the caller's ZZ, while the others take the prefix of their company counter.
    struct Case {
        int kind;
        int32_t asked;
        int32_t given;
        const char* prefixe;
    } cases[] = {
        {23, 100, 101, "FC"}, {23, 50, 102, "FC"}, {24, 200, 201, "ZZ"}, {11, 0, 202, "BR"}};
    CNumTemp counter;
    for (const Case& c : cases) {
        sNumeroPiece n = Numero("ZZ", c.asked);
        ASSERT_TRUE(counter.GetNextNumero(*societe, c.kind, n));
        EXPECT_EQ(n.numero, c.given) << c.asked;
        EXPECT_STREQ(n.prefixe, c.prefixe) << c.kind;
    }
}

TEST_F(SocieteTest, CountriesAreFoundByNameInUpperCase) {
    CPays pays;
    Chaine lower = "belgique";
    const int32_t created = pays.GetOrInsertPays(lower);
    ASSERT_GT(created, 0);
    EXPECT_EQ(lower, Chaine("BELGIQUE")) << "the caller's text comes back in upper case";
    Chaine upper = "BELGIQUE";
    EXPECT_EQ(pays.GetOrInsertPays(upper), created);
    Chaine other = "Suisse";
    EXPECT_NE(pays.GetOrInsertPays(other), created);

    ChoiceList list;
    list.AddItem("FRANCE", 1);
    list.AddItem("BELGIQUE", created);
    pays.SelectComboPays(list, int16_t(created));
    EXPECT_EQ(list.GetCurSel(), 1);
    pays.SelectComboPays(list, 999);
    EXPECT_EQ(list.GetCurSel(), 1) << "an unknown number changes nothing";
    // Zero is not treated as an unknown number: it goes to the first row.
    pays.SelectComboPays(list, 0);
    EXPECT_EQ(list.GetCurSel(), 0);
}

} // namespace
