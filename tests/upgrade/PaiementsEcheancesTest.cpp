// The payments and due-dates upgrade on records shaped as an older version left them.
#include "tests/support/RecordingProgress.h"
#include "tests/upgrade/RecordsFixture.h"
#include "upgrade/UpgradeSteps.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/DescArt.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/HistDev.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "tables/items/ArticleCounter.h"
#include "tables/reference/CImages.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tx::rec::Paiement;

// Records the progress a step shows.
class PaiementsEcheancesTest : public UpgradeRecordsFixture {
protected:
    // The base fixture goes first, as it is what makes `societe`. Warehouse A is then the default
    // that the lines without a warehouse are expected to take.
    void SetUp() override {
        UpgradeRecordsFixture::SetUp();
        societe->Rec().SetCodeDepotDefaut("A");
    }
    // An empty currency with a rate of 0 is the old form of a document. Every document made here
    // is an invoice of customer C1 under the prefix FA.
    void AddPiece(const char* devise, double taux, int numero) {
        Add<tx::rec::Piece>([&](tx::rec::Piece p) {
            p.SetTypePiece(23);
            p.SetPrefixe("FA");
            p.SetNumero(numero);
            p.SetDatePiece(EDate(2, 3, 2019));
            p.SetCodeTiers("C1");
            p.SetCodeDevise(devise);
            p.SetTauxDevise(taux);
        });
    }
    // `in` is 1 for a euro-zone currency, and a `tauxFiche` of 0 means that the record holds no
    // rate.
    void AddDevise(const char* code, int32_t in, double tauxFiche) {
        Add<tx::rec::Devises>([&](tx::rec::Devises d) {
            d.SetCode(code);
            d.SetLibelle(code);
            d.SetDeviseIN(in);
            d.SetTauxFiche(tauxFiche);
        });
    }
    // The rate is against the euro and dated before every document and payment of these tests, so
    // it already applies on their dates.
    void AddTaux(const char* code, double taux) {
        Add<tx::rec::HistDev>([&](tx::rec::HistDev h) {
            h.SetCodeDossier("EUR");
            h.SetCodeDevise(code);
            h.SetDateTaux(EDate(1, 1, 2019));
            h.SetTaux(taux);
        });
    }
    bool Run(IProgressDlg* progress = nullptr) {
        return tx::upgrade::ConvertirPaiementsEcheances(Chaine(folder.c_str()), progress);
    }
    // Binary mode keeps the line ends as written. An empty file gives an empty text, since reading
    // nothing marks only the text stream as failed; a file that cannot be opened gives "missing",
    // so the two cases stay distinct.
    std::string Log(const char* name) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return in ? text.str() : "missing";
    }
};

// Six significant digits, the stream's default: 2.0 / 3 comes out as 0.666667. Where one figure is
// enough, callers pass 0 as the other.
std::string Amounts(double a, double b) {
    std::ostringstream out;
    out << a << "/" << b;
    return out.str();
}

TEST_F(PaiementsEcheancesTest, DocumentsTheirLinesAndDueDatesTakeTheirCurrencyAndRate) {
    AddPiece("", 0, 1);      // an old document: no currency, no rate
    AddPiece("USD", 1.5, 2); // a foreign-currency document
    struct Echeance {
        // The rows stand in the order of document number and due date, because the expected texts
        // are compared with the table read in order.
        int numero, rang;
        const char* devise; // settlement currency before
        double montant, montantDevise, regle;
        const char* apres; // currencies; amount/settled, then in the settlement currency
    } echeances[] = {
        {1, 1, "", 100, 0, 40, "EUR EUR 100/40 100/40"},
        // Converted at the document's own rate.
        {2, 1, "", 100, 0, 20, "USD USD 150/30 150/30"},
        {2, 2, "USD", 7, 7, 0, " USD 7/0 7/0"}, // already converted: left alone
    };
    // The settled amount goes into both fields, so the 20 in currency of the second row has to be
    // replaced by 20 x 1.5 = 30. The third row already has a settlement currency and stays at 7,
    // where a conversion would give 10.5.
    for (const Echeance& e : echeances)
        Add<tx::rec::GEcheance>([&](tx::rec::GEcheance g) {
            g.SetTypePiece(23);
            g.SetPrefixe("FA");
            g.SetNumero(e.numero);
            g.SetNumEcheance(e.rang);
            g.SetDeviseReglement(e.devise);
            g.SetMontant(e.montant);
            g.SetMontantDevise(e.montantDevise);
            g.SetRegle(e.regle);
            g.SetRegleDevise(e.regle);
        });
    // The line without an item code is the text line, number 2. Neither line has a currency or a
    // warehouse to start with.
    for (const char* article : {"ART", ""})
        Add<tx::rec::Ligne>([&](tx::rec::Ligne l) {
            l.SetTypePiece(23);
            l.SetPrefixe("FA");
            l.SetNumero(2);
            l.SetNumLigne(*article != 0 ? 1 : 2);
            l.SetCodeArticle(article);
        });
    Add<tx::rec::LigneComp>([](tx::rec::LigneComp c) {
        c.SetTypePiece(23);
        c.SetPrefixe("FA");
        c.SetNumero(2);
        c.SetNumLigne(1);
        c.SetCodeArticle("COMP");
    });
    // The second run must find nothing more to do. A due date converted twice would go from 150 to
    // 225.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(Run());
        // Only the rate matters here; the 0 after the slash is filler. The old document takes the
        // dossier's currency at a rate of 1.
        EXPECT_EQ(Rows<tx::rec::Piece>([](tx::rec::Piece p) {
                      return std::string(p.CodeDevise()) + " " + Amounts(p.TauxDevise(), 0);
                  }),
                  (std::vector<std::string>{"EUR 1/0", "USD 1.5/0"}));
        std::vector<std::string> apres;
        for (const Echeance& e : echeances)
            apres.push_back(e.apres);
        EXPECT_EQ(Rows<tx::rec::GEcheance>([](tx::rec::GEcheance g) {
                      return std::string(g.CodeDevise()) + " " + std::string(g.DeviseReglement()) +
                             " " + Amounts(g.Montant(), g.Regle()) + " " +
                             Amounts(g.MontantDevise(), g.RegleDevise());
                  }),
                  apres);
        // Item lines take the document's currency and the default warehouse; text lines not.
        EXPECT_EQ(Rows<tx::rec::Ligne>([](tx::rec::Ligne l) {
                      return std::string(l.CodeDevise()) + "/" + std::string(l.CodeDepot());
                  }),
                  (std::vector<std::string>{"USD/A", "/"}));
        EXPECT_EQ(Rows<tx::rec::LigneComp>([](tx::rec::LigneComp c) {
                      return std::string(c.CodeDevise()) + "/" + std::string(c.CodeDepot());
                  }),
                  (std::vector<std::string>{"USD/A"}));
    }
}

TEST_F(PaiementsEcheancesTest, PaymentsOfADocumentGetItsCurrencyAndTheirAmountsInCurrency) {
    AddDevise("DEM", 1, 0); // a euro-zone currency
    // The rate is found in the history only, as the currency's record has none.
    AddTaux("DEM", 1.95583);
    AddPiece("EUR", 1, 1);
    AddPiece("USD", 1.5, 2);
    struct Row {
        uint8_t cote, type;
        int numero, numPaiement;
        const char* devise;
        // For the third row the amount in currency is missing: 100 x 1.95583 = 195.583, rounded to
        // 195.58. The second row keeps its typed 195.6 although it differs from that product.
        double montant, montantDevise, affecteDevise;
        const char* apres; // kind, currency/reference, rate, amount/amount in currency, assigned
    } rows[] = {
        // In the dossier currency: the amount in currency is the amount.
        {0, 23, 1, 2, "", 50, 0, 0, "23 EUR/EUR 1 50/50 0"},
        // A euro-zone amount typed as it stands is kept; the converted one otherwise.
        {0, 23, 1, 3, "DEM", 100, 195.6, 0, "23 DEM/EUR 1.95583 100/195.6 0"},
        {0, 23, 1, 4, "DEM", 100, 0, 195.58, "23 DEM/EUR 1.95583 100/195.58 195.58"},
        // Recorded without the document's kind: found all the same, and given it.
        {0, 0, 2, 5, "USD", 30, 0, 30, "23 USD/USD 1 30/30 30"},
    };
    // Payment numbers rise from 2 to 5 under one customer, so the table gives the payments back in
    // the order of the rows.
    for (const Row& r : rows)
        Add<Paiement>([&](Paiement p) {
            p.SetCote(r.cote);
            p.SetCodeTiers("C1");
            p.SetNumPaiement(r.numPaiement);
            p.SetTypePiece(int8_t(r.type));
            p.SetPrefixe("FA");
            p.SetNumero(r.numero);
            p.SetDatePaiement(EDate(5, 3, 2019));
            p.SetCodeDevise(r.devise);
            p.SetMontant(r.montant);
            p.SetMontantDevise(r.montantDevise);
            p.SetMontantAffecteDevise(r.affecteDevise);
        });
    ASSERT_TRUE(Run());
    std::vector<std::string> apres;
    for (const Row& r : rows)
        apres.push_back(r.apres);
    // The assigned amount printed last was not set on input: only its counterpart in currency was.
    // The 195.58 and the 30 therefore show that the value was carried over.
    EXPECT_EQ(Rows<Paiement>([](Paiement p) {
                  std::ostringstream out;
                  out << int(p.TypePiece()) << " " << p.CodeDevise() << "/" << p.CodeDeviseRef()
                      << " " << p.TauxDevise() << " " << Amounts(p.Montant(), p.MontantDevise())
                      << " " << p.MontantAffecte();
                  return out.str();
              }),
              apres);
}

// Two purchase-side documents of different kinds under one prefix and number, neither with
// payments of its own: the payment recorded without a kind goes to the lower kind, whose
// currency it takes, once; the other document keeps none.
TEST_F(PaiementsEcheancesTest, APaymentWithoutKindGoesToTheLowerKindOfItsNumber) {
    AddDevise("USD", 0, 0);
    AddTaux("USD", 2);
    // The higher kind is inserted first, so taking the first document inserted would give the
    // wrong one.
    for (const uint8_t kind : {uint8_t(13), uint8_t(12)})
        Add<tx::rec::Piece>([&](tx::rec::Piece p) {
            p.SetTypePiece(kind);
            p.SetPrefixe("FA");
            p.SetNumero(7);
            p.SetDatePiece(EDate(2, 3, 2019));
            p.SetCodeTiers("F1");
            // Only kind 12 has a currency, so the payment's currency tells which document it went
            // to. Kind 13 is an old document with neither currency nor rate.
            p.SetCodeDevise(kind == 12 ? "USD" : "");
            p.SetTauxDevise(kind == 12 ? 2 : 0);
        });
    // Side 2 is the suppliers' side. The payment has no kind and no currency; prefix, number and
    // supplier are all there is to find its document by.
    Add<Paiement>([](Paiement p) {
        p.SetCote(2);
        p.SetCodeTiers("F1");
        p.SetNumPaiement(1);
        p.SetPrefixe("FA");
        p.SetNumero(7);
        p.SetDatePaiement(EDate(5, 3, 2019));
        p.SetMontant(40);
    });
    ASSERT_TRUE(Run());
    // The rate of 2 leaves the 40 alone, because currency and reference are both the document's.
    // The single row also shows that no second payment was made for the other kind.
    EXPECT_EQ(Rows<Paiement>([](Paiement p) {
                  std::ostringstream out;
                  out << int(p.TypePiece()) << " " << p.CodeDevise() << "/" << p.CodeDeviseRef()
                      << " " << Amounts(p.Montant(), p.MontantDevise());
                  return out.str();
              }),
              std::vector<std::string>{"12 USD/USD 40/40"});
}

TEST_F(PaiementsEcheancesTest, PaymentsOfNoDocumentLoseTheirLinksIntoTheLog) {
    AddDevise("USD", 0, 0);
    // An invoice's due date still to be settled, and a settled one.
    for (int numero : {1, 2})
        Add<tx::rec::GEcheance>([&](tx::rec::GEcheance g) {
            g.SetTypePiece(23);
            g.SetPrefixe("FA");
            g.SetNumero(numero);
            g.SetNumEcheance(1);
            g.SetNumLettrage(9);
            g.SetMontant(40);
            g.SetRegle(numero == 1 ? 10 : 40);
        });
    struct Row {
        uint8_t cote;
        const char* code;
        int32_t lettrage;
        // C6 leads to the unsettled invoice and is logged; C7 leads to the settled one and is not.
        // C2 and F1 are logged for their link numbers, and the payments without link or number
        // leave no trace in the log.
        int lien; // the invoice its link leads to, 0: no link
        const char* devise;
        const char* reference;
        // C4 has the dossier's currency as reference and keeps 100/150. C5 is the same payment the
        // other way round: its amounts are exchanged from 150/100 to 100/150. Both end with a rate
        // of 100 / 150 = 0.666667.
        double montant, montantDevise;
        const char* apres; // reference, rate, amount/amount in currency, link number
    } rows[] = {
        {0, "C1", 0, 0, "EUR", "", 12.5, 0, "EUR 1 12.5/12.5 0"},
        {0, "C2", 7, 0, "EUR", "EUR", 20, 20, "EUR 1 20/20 0"},
        {0, "C3", 0, 0, "USD", "USD", 80, 0, "USD 1 80/80 0"},
        // Recorded in other currencies: exchanged unless the reference is the dossier's.
        {0, "C4", 0, 0, "USD", "EUR", 100, 150, "EUR 0.666667 100/150 0"},
        {0, "C5", 0, 0, "EUR", "USD", 150, 100, "USD 0.666667 100/150 0"},
        {0, "C6", 0, 1, "EUR", "EUR", 30, 30, "EUR 1 30/30 0"},
        {0, "C7", 0, 2, "EUR", "EUR", 31, 31, "EUR 1 31/31 0"},
        {2, "F1", 4, 0, "EUR", "EUR", 5, 5, "EUR 1 5/5 0"},
    };
    int numero = 2;
    for (const Row& r : rows) {
        // Every payment starts with 3 assigned in both fields, and the 0/0 added to each expected
        // row shows that both were cleared.
        Add<Paiement>([&](Paiement p) {
            p.SetCote(r.cote);
            p.SetCodeTiers(r.code);
            p.SetNumPaiement(numero);
            p.SetNumLettrage(r.lettrage);
            p.SetDatePaiement(EDate(5, 3, 2019));
            p.SetCodeDevise(r.devise);
            p.SetCodeDeviseRef(r.reference);
            p.SetMontant(r.montant);
            p.SetMontantDevise(r.montantDevise);
            p.SetMontantAffecte(3);
            p.SetMontantAffecteDevise(3);
        });
        // A link names its payment by side, code and payment number, so it has to be made before
        // `numero` moves on.
        if (r.lien != 0)
            Add<tx::rec::EchLink>([&](tx::rec::EchLink l) {
                l.SetTypeTiers(r.cote);
                l.SetCodeTiers(r.code);
                l.SetNumPaiement(numero);
                l.SetPrefixePiece("FA");
                l.SetNumPiece(r.lien);
            });
        ++numero;
    }
    // A payment of a document the dossier no longer has is left as it is.
    Add<Paiement>([](Paiement p) {
        p.SetCodeTiers("C9");
        p.SetNumPaiement(99);
        p.SetTypePiece(23);
        p.SetPrefixe("FA");
        p.SetNumero(77);
        p.SetNumLettrage(3);
        p.SetMontantAffecte(3);
    });
    ASSERT_TRUE(Run());
    // In key 0 order: the payment of a document comes before the supplier's.
    std::vector<std::string> apres;
    for (const Row& r : rows)
        apres.push_back(std::string(r.code) + " " + r.apres + " 0/0");
    // Inserted just before F1, as side 0 comes ahead of side 2. The two spaces after C9 enclose
    // its empty reference, and its link number 3 and assigned 3 are still there.
    apres.insert(apres.end() - 1, "C9  0 0/0 3 3/0");
    EXPECT_EQ(Rows<Paiement>([](Paiement p) {
                  std::ostringstream out;
                  out << p.CodeTiers() << " " << p.CodeDeviseRef() << " " << p.TauxDevise() << " "
                      << Amounts(p.Montant(), p.MontantDevise()) << " " << p.NumLettrage() << " "
                      << Amounts(p.MontantAffecte(), p.MontantAffecteDevise());
                  return out.str();
              }),
              apres);
    // Suppliers' payments are logged under the same word.
    EXPECT_EQ(Log("Paiements.log"), "Client C2 Paiement du 05/03/2019 : 20.00 EUR\r\n"
                                    "Client C6 Paiement du 05/03/2019 : 30.00 EUR\r\n"
                                    "Client F1 Paiement du 05/03/2019 : 5.00 EUR\r\n");
    // The log is there but empty; had it not been written, Log would return "missing".
    EXPECT_EQ(Log("Echeances.log"), "");
}

TEST_F(PaiementsEcheancesTest, CurrenciesItemsFamiliesAndCustomersAreCompleted) {
    AddDevise("USD", 0, 1.25); // a rate in the record and no history: the history gets it
    AddDevise("CHF", 0, 0);    // no rate to take
    AddDevise("GBP", 0, 0.9);  // a history of its own already
    AddTaux("GBP", 0.8);
    struct Fiche {
        const char* code;
        // The flag expected afterwards is 1 for the odd statuses 1 and 3 and 0 for 0 and 2,
        // whatever it was before. A3 has the right value already, so three of the four change.
        int16_t statut;
        uint8_t option;
        uint8_t apres;
    } fiches[] = {{"A0", 0, 1, 0}, {"A1", 1, 0, 1}, {"A2", 2, 1, 0}, {"A3", 3, 1, 1}};
    for (const Fiche& f : fiches) {
        // The same four cases go into items and families under the same codes, so one table of
        // rows checks both.
        Add<tx::rec::Article>([&](tx::rec::Article a) {
            a.SetCode(f.code);
            a.SetStatut(f.statut);
            a.SetOption(0, f.option);
        });
        Add<tx::rec::Famille>([&](tx::rec::Famille a) {
            a.SetCodeFam(f.code);
            a.SetStatut(f.statut);
            a.SetOption1(f.option);
        });
    }
    // Pictures and a description without a valid date: stored again, the empty picture dropped.
    CImages images;
    for (const char* code : {"A0", "A1"}) {
        images.InitBuffer();
        images.Rec().SetTypeProprietaire(4);
        images.Rec().SetCodeProprietaire(code);
        // A0 gets a picture and A1 an empty one. The code is made a string so that its text is
        // compared and not its address.
        images.SetBlob(0, std::string(code) == "A0" ? "picture" : "");
        ASSERT_GE(images.EDataTable::Insert(), 0);
    }
    Add<tx::rec::DescArt>([](tx::rec::DescArt d) { d.SetCodeDesc("A2"); });
    for (const char* devise : {"", "USD"})
        Add<tx::rec::Client>([&](tx::rec::Client c) {
            c.SetsCliCode(*devise != 0 ? "C2" : "C1");
            c.SetCodeDevise(devise);
        });
    // The counter keeps running from one use to the next, so the test takes the difference over
    // the run.
    const long calculs = ArticleCalcExtCount();
    ASSERT_TRUE(Run());
    // Only the three items whose flag changes are read through their class.
    EXPECT_EQ(ArticleCalcExtCount() - calculs, 3);
    EDate today;
    today.Today();
    // CHF has no row, having no rate to take, and GBP keeps the 0.8 of its history over the 0.9 of
    // its record. The added rate is dated the day of the run, hence the word in place of a fixed
    // date.
    EXPECT_EQ(Rows<tx::rec::HistDev>([&](tx::rec::HistDev h) {
                  std::ostringstream out;
                  out << h.CodeDossier() << " " << h.CodeDevise() << " "
                      << (h.DateTaux() == today ? "today" : "earlier") << " " << h.Taux();
                  return out.str();
              }),
              (std::vector<std::string>{"EUR GBP earlier 0.8", "EUR USD today 1.25"}));
    for (const Fiche& f : fiches) {
        SCOPED_TRACE(f.code);
        // Each table is walked to find the record of the code, the view being laid anew on the
        // buffer after each read.
        EDataTable articles(tx::rec::Article::kTable), familles(tx::rec::Famille::kTable);
        for (int32_t pos = articles.GetFirst(); pos >= 0; pos = articles.GetNext())
            if (tx::rec::Article(articles.GetBuffer()).Code() == f.code) {
                EXPECT_EQ(tx::rec::Article(articles.GetBuffer()).Option(0), f.apres);
            }
        for (int32_t pos = familles.GetFirst(); pos >= 0; pos = familles.GetNext())
            if (tx::rec::Famille(familles.GetBuffer()).CodeFam() == f.code) {
                EXPECT_EQ(tx::rec::Famille(familles.GetBuffer()).Option1(), f.apres);
            }
    }
    EXPECT_EQ(images.GetNbDatas(true), 1);
    // The search brings A0's record into the buffer that the next check reads, so the test stops
    // here if it is not found.
    ASSERT_GE(images.GetEqualImage(4, "A0"), 0);
    EXPECT_EQ(images.Bytes(), "picture");
    EXPECT_EQ(Rows<tx::rec::DescArt>([](tx::rec::DescArt d) {
                  return std::string(d.DateModif().IsValid() ? "dated" : "undated");
              }),
              (std::vector<std::string>{"dated"}));
    EXPECT_EQ(Rows<tx::rec::Client>([](tx::rec::Client c) { return std::string(c.CodeDevise()); }),
              (std::vector<std::string>{"EUR", "USD"}));
}

TEST_F(PaiementsEcheancesTest, SixPhasesEachOverItsTableAndTwoLogsEmptied) {
    // One document and one currency are the only records added, which is what gives the counts of
    // the phases below.
    AddPiece("", 0, 1);
    AddDevise("USD", 0, 0);
    // Logs of an earlier run are emptied.
    std::ofstream(folder + "/Paiements.log") << "old";
    RecordingProgress progress;
    ASSERT_TRUE(Run(&progress));
    // The window's caption, then the phase.
    std::vector<std::string> captions;
    // \xE9 is the single byte of an accented e in the Windows Latin code page. The escape ends
    // there because the r after it is not a hexadecimal digit.
    for (int phase = 1; phase <= 6; ++phase)
        captions.push_back("V\xE9rification en cours... " + std::to_string(phase) + "/6");
    EXPECT_EQ(progress.m_captions, captions);
    // Phase 1 counts the document and phase 3 the currency; the others meet empty tables and still
    // announce themselves with a maximum of 0.
    EXPECT_EQ(progress.m_maxima, (std::vector<int>{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(progress.m_steps, (std::vector<int>{1, 0, 1, 0, 0, 0}));
    // Code and label, which AddDevise makes the same. The currency's phase is the last one with a
    // record to show.
    EXPECT_EQ(progress.m_lines.back(), "USD|USD");
    // The text left by the earlier run is gone, and the other log, which did not exist before, has
    // been created empty.
    EXPECT_EQ(Log("Paiements.log"), "");
    EXPECT_EQ(Log("Echeances.log"), "");
}

} // namespace
