// The due-date control's decisions over one document: which due dates stay, which go, what the
// verdict says, which links point nowhere and which codes a due date takes.
#include "upgrade/AnalyseEcheances.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tx::upgrade::ChiffresPiece;
using tx::upgrade::EcheanceControle;
using tx::upgrade::LienControle;
using tx::upgrade::PaiementControle;

// Checks the due-date analysis on small documents built in memory, without any database. Due, Paid
// and Figures make the due dates, the payments and the document's figures. AnalyseEcheances then
// marks the due dates and links in place and returns the verdict with its messages. The last test
// calls two further functions directly: one tells whether a document is already right, the other
// fills in missing codes. Unless a date is passed, all due dates share the same one, which matters
// because instalments of one date can be merged.
EcheanceControle Due(int ligne, double montant, double regle = 0, int lettrage = 0,
                     sDate date = sDate(10, 3, 2026)) {
    EcheanceControle e;
    // Ten times the line number, so that taking a position for a line shows up in a test.
    e.position = ligne * 10;
    e.ligne = ligne;
    e.ordre = ligne;
    e.montant = montant;
    e.regle = regle;
    e.lettrage = lettrage;
    e.date = date;
    return e;
}

PaiementControle Paid(int numero, double montant, int lettrage) {
    PaiementControle p;
    p.numero = numero;
    p.ordre = numero;
    p.montant = montant;
    p.lettrage = lettrage;
    // The payments' method, CHQ, differs from the document's VIR, so a test can tell which of the
    // two a due date took.
    p.modeRegl = "CHQ";
    p.devise = "EUR";
    p.deviseRef = "EUR";
    return p;
}

// Totals T, N and P given; E and R summed from the due dates.
ChiffresPiece Figures(double total, double net, const std::vector<EcheanceControle>& dues,
                      const std::vector<PaiementControle>& paid) {
    // The sums come from the lists as they stand at the call. Due dates of 60, 25 and 40, of which
    // 60 and 40 are settled, give echeances 125 and regle 100.
    ChiffresPiece c;
    c.total = total;
    c.netAPayer = net;
    for (const EcheanceControle& e : dues) {
        c.echeances += e.montant;
        c.regle += e.regle;
    }
    for (const PaiementControle& p : paid)
        c.paiements += p.montant;
    c.devise = "EUR";
    c.modeRegl = "VIR";
    return c;
}

// Which due dates stay ('+'), and which are left out ('-').
std::string Kept(const std::vector<EcheanceControle>& dues) {
    // Due dates left out stay in the list with validee false, so the string has one sign per due
    // date, in the order given.
    std::string kept;
    for (const EcheanceControle& e : dues)
        kept += e.validee ? '+' : '-';
    return kept;
}

// One document and what the analysis must make of it. The verdict and the messages are CP1252
// text, and each entry in them ends with a tab.
struct AnalysisCase {
    const char* name;
    double total, net;
    std::vector<EcheanceControle> dues;
    std::vector<PaiementControle> paid;
    bool success;
    const char* verdict;
    const char* kept;
    const char* messages;
};

// Every case compares the outcome, the verdict, the signs of Kept and the messages, since two
// documents can keep the same due dates for different reasons.
TEST(AnalyseEcheancesTest, DecidesWhichDueDatesMakeTheDocument) {
    // A second date, which prevents two instalments from being merged.
    const sDate other(10, 4, 2026);
    // In the first case the due dates make 200 for a total of 100, and the surplus of 100 is the
    // second one. In the last they make 200.01, so the surplus is 100.01 and the first one goes.
    // With 60, 25 and 40, the two settled ones already make 100 and the 25 is dropped. In the
    // failing case with two dates, 100 - 60 leaves the 40.00 of the verdict, and the 100.00 is the
    // total less payments of 0.
    const std::vector<AnalysisCase> cases = {
        {"a copied due date is the surplus",
         100,
         100,
         {Due(1, 100), Due(2, 100)},
         {},
         true,
         "Les \xE9"
         "ch\xE9"
         "ances sont corrig\xE9"
         "es\t",
         "+-",
         ""},
        {"instalments of one date, nothing paid, are merged",
         100,
         100,
         {Due(1, 60), Due(2, 40)},
         {},
         true,
         "Les \xE9"
         "ch\xE9"
         "ances ont \xE9t\xE9 regroup\xE9"
         "es\t",
         "+-",
         ""},
        {"instalments of two dates stay as they are",
         100,
         100,
         {Due(1, 60), Due(2, 40, 0, 0, other)},
         {},
         true,
         "OK apr\xE8s prise en compte des \xE9"
         "ch\xE9"
         "ances non point\xE9"
         "es\t",
         "++",
         ""},
        {"the due dates the payments settled make a paid document",
         100,
         0,
         {Due(1, 60, 60, 1), Due(2, 25), Due(3, 40, 40, 2)},
         {Paid(1, 60, 1), Paid(2, 40, 2)},
         true,
         "Paiements coh\xE9rents avec pi\xE8"
         "ce\t",
         "+-+",
         ""},
        {"a payment found settled nowhere is reported",
         100,
         0,
         {Due(1, 30), Due(2, 30)},
         {Paid(1, 100, 0)},
         false,
         "Erreur r\xE9siduelle en fin de course: 100.00 (malgr\xE9 paiements coh\xE9rents avec "
         "pi\xE8"
         "ce)\t",
         "--",
         "Paiement 100.00 non retrouv\xE9 dans les \xE9"
         "ch\xE9"
         "ances\t"},
        {"due dates that cannot be explained stay and the document fails",
         100,
         50,
         {Due(1, 30), Due(2, 30, 0, 0, other)},
         {},
         false,
         "Erreur r\xE9siduelle en fin de course: 40.00 (paiements en d\xE9"
         "calage de 100.00, "
         "Net \xE0 payer pi\xE8"
         "ce de 50.00)\t",
         "++",
         ""},
        // Amounts a cent apart are not equal.
        {"a cent off is not the remainder",
         100,
         100,
         {Due(1, 100.01), Due(2, 100)},
         {},
         true,
         "Les \xE9"
         "ch\xE9"
         "ances sont corrig\xE9"
         "es\t",
         "-+",
         ""},
    };
    for (const AnalysisCase& t : cases) {
        // A copy, because the analysis writes its decisions into the list and the cases are const.
        std::vector<EcheanceControle> dues = t.dues;
        std::vector<LienControle> links;
        const auto v = tx::upgrade::AnalyseEcheances(Figures(t.total, t.net, dues, t.paid), dues,
                                                     t.paid, links, Chaine());
        EXPECT_EQ(v.succes, t.success) << t.name;
        EXPECT_STREQ(v.bilan.c_str(), t.verdict) << t.name;
        EXPECT_EQ(Kept(dues), t.kept) << t.name;
        EXPECT_STREQ(v.messages.c_str(), t.messages) << t.name;
    }
}

TEST(AnalyseEcheancesTest, LinksConfirmTheirDueDateOrGo) {
    // A pointed due date of the whole total with its link, a copy of it, a link whose payment is
    // gone and one whose due date is not the payment's.
    std::vector<EcheanceControle> dues = {Due(1, 100, 100, 5), Due(2, 100)};
    // A method other than the payment's, so that the change to CHQ below can be seen.
    dues[0].modeRegl = "ESP";
    const std::vector<PaiementControle> paid = {Paid(1, 100, 5)};
    // After the link's own number come two values for its payment and two for its due date. Link
    // 71 names payment 9, which does not exist. Link 72 names due date 2, which exists but does
    // not carry the payment's lettrage 5.
    std::vector<LienControle> links = {{70, 1, 1, 1, 1}, {71, 9, 9, 1, 1}, {72, 1, 1, 2, 2}};
    const auto v = tx::upgrade::AnalyseEcheances(Figures(100, 0, dues, paid), dues, paid, links,
                                                 Chaine("before\t"));
    EXPECT_TRUE(v.succes);
    EXPECT_EQ(Kept(dues), "+-");
    EXPECT_EQ(v.liensConserves, 1);
    EXPECT_FALSE(links[0].supprime);
    EXPECT_TRUE(links[1].supprime);
    EXPECT_TRUE(links[2].supprime);
    // Messages passed in stay in front, and the new ones follow in the order of the links.
    EXPECT_STREQ(v.messages.c_str(), "before\tPaiement IP=9 IS=9.000000 introuvable\t"
                                     "Ech\xE9"
                                     "ance IP=2 IS=2.000000 Pointage=5 introuvable\t");
    // The confirmed due date takes its payment's codes.
    EXPECT_TRUE(dues[0].modifiee);
    // A confirmed link replaces a method that was already there, whereas CompleteCodes further
    // down keeps codes already set.
    EXPECT_EQ(dues[0].modeRegl, "CHQ");
    EXPECT_EQ(dues[0].devise, "EUR");

    // With no due date pointed, every link goes.
    std::vector<EcheanceControle> unpointed = {Due(1, 50), Due(2, 50, 0, 0, sDate(1, 5, 2026))};
    // The due dates make the total but have lettrage 0, so there is nothing this link could
    // confirm.
    std::vector<LienControle> stale = {{80, 1, 1, 1, 1}};
    const auto w = tx::upgrade::AnalyseEcheances(Figures(100, 100, unpointed, {}), unpointed, {},
                                                 stale, Chaine());
    EXPECT_TRUE(stale[0].supprime);
    EXPECT_EQ(w.liensConserves, 0);
    EXPECT_EQ(Kept(unpointed), "++");
}

TEST(AnalyseEcheancesTest, RightDueDatesOnlyTakeTheCodesTheyLack) {
    using tx::upgrade::EcheancesConformes;
    const std::vector<PaiementControle> two = {Paid(1, 60, 1), Paid(2, 40, 2)};
    const std::vector<EcheanceControle> settled = {Due(1, 60, 60, 1), Due(2, 40, 40, 2)};
    EXPECT_TRUE(EcheancesConformes(Figures(100, 0, settled, two), settled, two, false));
    // The same document is refused when the last argument is true.
    EXPECT_FALSE(EcheancesConformes(Figures(100, 0, settled, two), settled, two, true));
    // One due date more than payments, the due dates making the total.
    const std::vector<PaiementControle> one = {Paid(1, 60, 1)};
    const std::vector<EcheanceControle> rest = {Due(1, 60, 60, 1), Due(2, 40)};
    EXPECT_TRUE(EcheancesConformes(Figures(100, 40, rest, one), rest, one, false));
    // Without the payment there are two due dates more than payments, and one is the most that is
    // accepted here.
    EXPECT_FALSE(EcheancesConformes(Figures(100, 40, rest, {}), rest, {}, false));

    // Three situations: pointed to a payment, neither pointed nor settled, and settled without
    // being pointed.
    std::vector<EcheanceControle> dues = {Due(1, 60, 60, 1), Due(2, 30), Due(3, 10, 10)};
    // Already set, so it must survive while the empty devise beside it is filled.
    dues[1].deviseRef = "USD";
    tx::upgrade::CompleteCodes(Figures(100, 30, dues, one), dues, one);
    // The pointed due date takes its codes from the payment of the same lettrage.
    EXPECT_EQ(dues[0].modeRegl, "CHQ");
    EXPECT_EQ(dues[0].devise, "EUR");
    // Neither pointed nor settled: the document's currency, no method.
    EXPECT_EQ(dues[1].modeRegl, "");
    EXPECT_EQ(dues[1].devise, "EUR");
    EXPECT_EQ(dues[1].deviseRef, "USD");
    // Settled but not pointed, so the method comes from the document.
    EXPECT_EQ(dues[2].modeRegl, "VIR");
    for (const EcheanceControle& e : dues)
        EXPECT_TRUE(e.modifiee);
    // A second pass over completed due dates must mark none as changed, not even the one whose
    // method stays empty. The flags are cleared first because the copy carries those of the first
    // pass.
    std::vector<EcheanceControle> again = dues;
    for (EcheanceControle& e : again)
        e.modifiee = false;
    tx::upgrade::CompleteCodes(Figures(100, 30, again, one), again, one);
    for (const EcheanceControle& e : again)
        EXPECT_FALSE(e.modifiee);
}

} // namespace
