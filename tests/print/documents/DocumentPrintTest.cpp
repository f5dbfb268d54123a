// The document print over the program's own start: an invoice written through the documents
// layer prints to a PDF whose text holds its number, date, party, lines, VAT summary and
// totals as the totals layer computed them; a long invoice pages with the totals carried
// forward; the preview shows page 1; a printer job goes to a PDF printer target; a damaged
// model is told and prints nothing; the "PrintFact" verb writes the day's invoices; the party's
// reference and a reverse-charge sale's mention print with the document; a print to a file
// writes nothing, whatever its lines lack.
#include "core/BankIdentifiers.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/Paiement.h"
#include "platform/engine/Backend.h"
#include "platform/report/ModelLibrary.h"
#include "platform/report/Printers.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportPages.h"
#include "print/documents/PrintPieces.h"
#include "print/framework/PrintDoc.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "tables/parties/CClient.h"
#include "tables/payments/CBanque.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CTextes.h"
#include "tests/support/Countries.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/DossierIdentity.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace tx::print;
using namespace tx::test;
using tx::report::FormatNumber;

TEST_F(DocumentPrintTest, AnInvoiceToPdfShowsWhatTheTotalsLayerComputed) {
    const sPieceKey key = Invoice(42, {{"FAR-T65", "Farine de bl\xE9 T65", 25, 1.18, 2},
                                       {"PETR-01",
                                        "P\xE9trin m\xE9"
                                        "canique",
                                        1, 1249.9, 1},
                                       {"LIV", "Livraison et mise en service", 1, 85, 1}});
    const fs::path pdf = m_folder / "facture.pdf";
    ASSERT_TRUE(PrintDocument(key, kEndPdf, pdf.string().c_str()));
    const std::string text = PdfText(pdf);
    ASSERT_FALSE(text.empty());
    const std::vector<unsigned char> record = Stored(key);
    tx::rec::Piece stored(const_cast<unsigned char*>(record.data()));
    for (const char* expected :
         {"FACTURE", "Atelier Dupont", "FC", "42", "03/02/2026", "Boulangerie Martin", "CLI0042",
          "Farine de blé T65", "Pétrin mécanique", "Livraison et mise en service", "29,50",
          "1 249,90", "85,00", "5,50 %", "20,00 %", "Net à payer"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // The VAT summary and the totals, to the cent, as the documents' totals layer wrote them.
    for (double amount :
         {stored.RecapTVABase(0), stored.RecapTVAMontant(0), stored.RecapTVABase(1),
          stored.RecapTVAMontant(1), stored.TotalHT(), stored.TotalTVA(), stored.NetAPayer()})
        EXPECT_NE(text.find(FormatNumber(amount, 2, true)), std::string::npos)
            << FormatNumber(amount, 2, true) << "\n"
            << text;
    EXPECT_NEAR(stored.TotalHT(), 29.5 + 1249.9 + 85, 0.005);
    EXPECT_NEAR(stored.NetAPayer(), 29.5 * 1.055 + (1249.9 + 85) * 1.2, 0.011);
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(DocumentPrintTest, ALongInvoicePagesWithTheTotalsCarriedForward) {
    std::vector<LineSpec> specs;
    std::vector<std::string> names;
    names.reserve(1000);
    for (int i = 1; i <= 1000; ++i) {
        names.push_back("Article " + std::to_string(i));
        specs.push_back({"ART", names.back().c_str(), 1, 10.0 + i % 7, i % 2 + 1});
    }
    const sPieceKey key = Invoice(7, specs);
    const fs::path pdf = m_folder / "longue.pdf";
    ASSERT_TRUE(PrintDocument(key, kEndPdf, pdf.string().c_str()));
    const std::string text = PdfText(pdf);
    const size_t pages = Count(text, "\f");
    EXPECT_GT(pages, 10u);
    // Every page but the last carries forward, every page but the first brings forward.
    EXPECT_EQ(Count(text, "A reporter"), pages - 1);
    EXPECT_EQ(Count(text, "Report :"), pages - 1);
    EXPECT_NE(text.find("Article 1000"), std::string::npos);
    const std::vector<unsigned char> record = Stored(key);
    tx::rec::Piece stored(const_cast<unsigned char*>(record.data()));
    EXPECT_NE(text.find(FormatNumber(stored.NetAPayer(), 2, true)), std::string::npos);
}

// Lines written outside the program's saves (a transfer, an import, an exchange) may have no
// warehouse and another currency than their document: the print computes its totals without
// writing them, and shows the same totals.
TEST_F(DocumentPrintTest, APrintToAFileWritesNothingWhateverItsLinesLack) {
    const sPieceKey key =
        Invoice(8, {{"FAR-T65", "Farine", 25, 1.18, 2}, {"LIV", "Livraison", 1, 85, 1}});
    {
        GDataTable lines{int(tx::rec::Ligne::kTable)};
        lines.SetReadLinks(false);
        ASSERT_TRUE(lines.SetKeyRange(0, &key, int(sizeof key), &key, int(sizeof key)));
        int rewritten = 0;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            tx::rec::Ligne line(lines.GetBuffer());
            line.SetCodeDepot("");
            line.SetCodeDevise("USD");
            ASSERT_GE(lines.Update(pos), 0);
            ++rewritten;
        }
        ASSERT_EQ(rewritten, 2);
    }
    const fs::path pdf = m_folder / "sans-depot.pdf";
    for (int print = 1; print <= 2; ++print) {
        SCOPED_TRACE(print);
        const uint64_t before = tx::engine::ProcessWrites();
        ASSERT_TRUE(PrintDocument(key, kEndPdf, pdf.string().c_str()));
        EXPECT_EQ(tx::engine::ProcessWrites(), before) << "the print wrote";
    }
    const std::vector<unsigned char> record = Stored(key);
    tx::rec::Piece stored(const_cast<unsigned char*>(record.data()));
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find(FormatNumber(stored.NetAPayer(), 2, true)), std::string::npos) << text;
    EXPECT_NE(text.find("Livraison"), std::string::npos);
}

TEST_F(DocumentPrintTest, ThePreviewShowsPageOne) {
    const sPieceKey key = Invoice(3, {{"A", "Baguette tradition", 100, 0.95, 2}});
    ASSERT_TRUE(PrintDocument(key, kEndPreview));
    CDocTemplate* print = m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Print);
    ASSERT_NE(print, nullptr);
    ASSERT_EQ(print->GetDocuments().size(), 1u);
    auto* doc = dynamic_cast<CPrintDoc*>(print->GetDocuments().front());
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->GetPages(), nullptr);
    EXPECT_EQ(doc->GetPages()->Count(), 1);
    const QImage page = doc->GetPages()->ToImage(0, 96);
    EXPECT_FALSE(page.isNull());
    EXPECT_TRUE(page.save(QString::fromStdString((m_folder / "apercu.png").string())));
    EXPECT_NE(doc->GetPages()->AllText().find("Baguette tradition"), std::string::npos);
}

TEST_F(DocumentPrintTest, APrinterJobGoesToItsPrinterAndMarksTheDocumentPrinted) {
    const sPieceKey key = Invoice(5, {{"A", "Croissant", 12, 1.1, 2}});
    const fs::path target = m_folder / "imprimante-factures.pdf";
    tx::report::QVXPrn::SetDevice(tx::report::kPrinterFacture, target.string().c_str());
    ASSERT_TRUE(PrintDocument(key, kEndPrint));
    EXPECT_NE(PdfText(target).find("Croissant"), std::string::npos);
    std::vector<unsigned char> record = Stored(key);
    EXPECT_EQ(tx::rec::Piece(record.data()).Imprime(), 1);
}

TEST_F(DocumentPrintTest, ADamagedModelIsToldAndNothingPrints) {
    const sPieceKey key = Invoice(6, {{"A", "Brioche", 1, 4, 2}});
    ASSERT_NE(GetObjLib(), nullptr);
    std::ofstream(fs::path(ModelsFolder().c_str()) / "VenteFactureHT.xml") << "<report family=";
    GetObjLib()->Refresh();
    const fs::path pdf = m_folder / "rien.pdf";
    EXPECT_FALSE(PrintDocument(key, kEndPdf, pdf.string().c_str()));
    EXPECT_FALSE(fs::exists(pdf));
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("Mod\xE8le introuvable"), std::string::npos)
        << m_boxes.shown[0];
}

TEST_F(DocumentPrintTest, TheDayInvoicesGoToOnePdf) {
    EDate today;
    today.Today();
    m_date = today;
    Invoice(10, {{"A", "Pain de mie", 2, 2.5, 2}});
    Invoice(11, {{"B", "Chouquettes", 20, 0.3, 2}});
    ASSERT_TRUE(PrintInvoicesOfDay(m_folder.string().c_str(), 0));
    char name[64];
    std::snprintf(name, sizeof name, "Factures du %02d-%02d-%04d.pdf", today.day, today.month,
                  today.year);
    const std::string text = PdfText(m_folder / name);
    EXPECT_NE(text.find("Pain de mie"), std::string::npos);
    EXPECT_NE(text.find("Chouquettes"), std::string::npos);
}

TEST_F(DocumentPrintTest, TheDossiersAddressHeadsTheDocument) {
    ChangeDossierIdentity([](sInfos& identity) {
        identity.SetText(infos::kAdresse, "12 rue des Lilas\r\nZone artisanale du Pr\xE9");
    });
    const sPieceKey key = Invoice(7, {{"A", "Pain de mie", 2, 2.5, 2}});
    const fs::path pdf = m_folder / "adresse.pdf";
    ASSERT_TRUE(PrintDocument(key, kEndPdf, pdf.string().c_str()));
    const std::string text = PdfText(pdf);
    for (const char* line : {"12 rue des Lilas", "Zone artisanale du Pré"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// A sale prints the party's reference and its reverse-charge mention; a purchase its reference;
// a document without them prints neither.
TEST_F(DocumentPrintTest, TheReferenceAndTheReverseChargeMentionPrintWithTheDocument) {
    const struct {
        int kind;
        int32_t number;
        const char* reference;
        const char* mention;
        bool mentionPrinted;
    } cases[] = {
        {tx::documents::kFacture, 51, "BC-4471", "Autoliquidation - article 283-2 du CGI", true},
        {tx::documents::kCommandeFournisseur, 52, "DEV-88", "Mention d'un achat", false},
        {tx::documents::kFacture, 53, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const sPieceKey key = Document(c.kind, "PR", c.number, {{"A", "Pain de mie", 2, 2.5, 2}});
        {
            CPiece pieces;
            ASSERT_GE(pieces.GetEqualPiece(key), 0);
            pieces.Rec().SetReference(c.reference);
            pieces.Rec().SetMentionAutoLiquidation(c.mention);
            ASSERT_GE(pieces.GDataTable::Update(), 0);
        }
        const fs::path pdf = m_folder / ("reference" + std::to_string(c.number) + ".pdf");
        ASSERT_TRUE(PrintDocument(key, kEndPdf, pdf.string().c_str()));
        const std::string text = PdfText(pdf);
        ASSERT_NE(text.find("Pain de mie"), std::string::npos) << text;
        const size_t reference = text.find(std::string("Votre référence : ") + c.reference);
        EXPECT_EQ(reference != std::string::npos, *c.reference != '\0') << text;
        EXPECT_EQ(text.find("Votre référence") != std::string::npos, *c.reference != '\0');
        EXPECT_EQ(text.find(c.mention) != std::string::npos && *c.mention != '\0', c.mentionPrinted)
            << text;
    }
}

// A negative invoice is a credit note, and its print says so at its head, on the sales side
// and on the purchase side: a customer given back part of an invoice is not sent a "FACTURE"
// for a negative amount.
TEST_F(DocumentPrintTest, ACreditNoteIsHeadedAsOne) {
    const struct {
        int kind;
        const char* prefix;
        double quantity;
        const char* heading;
        const char* absent;
    } cases[] = {
        {tx::documents::kFacture, "FC", 3, "FACTURE", "AVOIR"},
        {tx::documents::kFacture, "FC", -2, "AVOIR", "FACTURE"},
        {tx::documents::kFactureFournisseur, "FF", 3, "FACTURE FOURNISSEUR", "AVOIR"},
        {tx::documents::kFactureFournisseur, "FF", -2, "AVOIR FOURNISSEUR", "FACTURE"},
    };
    int32_t number = 80;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const sPieceKey key =
            Document(c.kind, c.prefix, ++number, {{"A", "Toile de lin", c.quantity, 12.5, 1}});
        const fs::path pdf = m_folder / (std::to_string(number) + ".pdf");
        ASSERT_TRUE(PrintDocument(key, kEndPdf, pdf.string().c_str()));
        const std::string text = PdfText(pdf);
        ASSERT_NE(text.find("Toile de lin"), std::string::npos) << text;
        EXPECT_NE(text.find(c.heading), std::string::npos) << text;
        EXPECT_EQ(text.find(c.absent), std::string::npos) << text;
    }
}

// An invoice abroad prints what its regime and its currency call for: the buyer's VAT number,
// the country of its address, the VAT exemption of an intra-EU sale or of an export, the
// currency it is written in, named in the amount in words too, and what was already paid
// between the total and the net to pay; every invoice names the company's bank and its
// registration. A French invoice prints none of the mentions of a sale abroad.
TEST_F(DocumentPrintTest, AnInvoiceAbroadPrintsWhatItsRegimeAndCurrencyCallFor) {
    const int16_t germany = AddCountry("ALLEMAGNE", "DE");
    const int16_t switzerland = AddCountry("SUISSE", "CH");
    ASSERT_GE(germany, 0);
    ASSERT_GE(switzerland, 0);
    ChangeDossierIdentity([](sInfos& identity) {
        identity.SetText(infos::kSiret, "81234567600009");
        identity.SetText(infos::kVilleRcs, "Strasbourg");
    });
    {
        CDevises currencies;
        currencies.InitBuffer();
        tx::rec::Devises franc(currencies.GetBuffer());
        franc.SetCode("CHF");
        franc.SetLibelle("Franc suisse");
        franc.SetNomUnite("francs suisses,franc suisse");
        franc.SetNomSousUnite("centimes,centime");
        ASSERT_GE(currencies.Insert(), 0);
        CBanque banks;
        banks.InitBuffer();
        tx::rec::Banque bank = banks.Rec();
        bank.SetCodeBanque("BQ1");
        bank.SetNomBanque("Banque du Rhin");
        bank.SetIBANPays("FR");
        bank.SetIBANCle("76");
        bank.SetIBANCompte("30006000011234567890189");
        EBIC bic;
        bic.SetBIC("AGRIFRPP");
        std::memcpy(bank.Data() + tx::rec::Banque::kBICBanqueOffset, &bic, sizeof bic);
        ASSERT_GE(banks.Insert(), 0);
        // The dossier's own wording of the export mention takes the default's place.
        CTextes texts;
        texts.InitBuffer();
        texts.Rec().SetIdTexte(0);
        texts.Rec().SetNomTexte(tx::core::ResourceText(tx::res::ids::kTexteMentionExport).c_str());
        const Chaine rtf = Chaine("Exportation : article 262 I du CGI").SetRtfFromText(Chaine());
        texts.SetBlob(0, std::string_view(rtf.c_str(), size_t(rtf.GetLength())));
        ASSERT_GE(texts.Insert(), 0);
    }
    const struct {
        const char* party;
        uint8_t regime;
        const char* vatNumber;
        int16_t country;
        const char* currency;
        std::vector<const char*> printed, absent;
    } cases[] = {
        {"DE001",
         1,
         "DE123456789",
         germany,
         "",
         {"DE123456789", "ALLEMAGNE", "262 ter I", "livraison intracommunautaire", "Déjà réglé",
          "100,00"},
         {"Devise :", "Exportation"}},
        {"CH001",
         2,
         "",
         switzerland,
         "CHF",
         {"SUISSE", "Devise : Franc suisse (CHF)", "cent cinquante francs suisses",
          "Exportation : article 262 I du CGI"},
         {"262 ter", "Déjà réglé", "zéro centime"}},
        {"FR001",
         0,
         "",
         0,
         "",
         {},
         {"ALLEMAGNE", "SUISSE", "Devise :", "Exonération", "Déjà réglé", "intracommunautaire :"}},
    };
    int32_t number = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.party);
        {
            CClient customers;
            customers.InitBuffer();
            customers.Rec().SetsCliCode(c.party);
            customers.Rec().SetsCliRaisonSoc(c.party);
            customers.Rec().SetNumTVAIntra(c.vatNumber);
            ASSERT_GE(customers.Insert(), 0);
        }
        m_party = c.party;
        const sPieceKey key = Invoice(++number, {{"A", "Toile de lin", 10, 12.5, 1}});
        {
            CPiece pieces;
            ASSERT_GE(pieces.GetEqualPiece(key), 0);
            tx::rec::Piece rec = pieces.Rec();
            rec.SetRegimeTVA(c.regime);
            rec.SetRegimeTVA2(uint8_t(c.vatNumber[0]));
            rec.SetTiersAdresse1CodePa(c.country);
            rec.SetCodeDevise(c.currency);
            ASSERT_GE(pieces.GDataTable::Update(), 0);
        }
        if (c.regime == 1) {
            GDataTable payments(tx::rec::Paiement::kTable);
            payments.InitBuffer();
            tx::rec::Paiement paid(payments.GetBuffer());
            paid.SetCote(tx::documents::SidePaiement(key.type));
            paid.SetCodeTiers(c.party);
            paid.SetTypePiece(key.type);
            paid.SetPrefixe("FC");
            paid.SetNumero(key.numero);
            paid.SetMontant(100);
            paid.SetMontantDevise(100);
            paid.SetNumPaiement(1);
            ASSERT_GE(payments.Insert(), 0);
        }
        const fs::path pdf = m_folder / (std::string(c.party) + ".pdf");
        ASSERT_TRUE(PrintDocument(key, kEndPdf, pdf.string().c_str()));
        const std::string text = PdfText(pdf);
        ASSERT_NE(text.find("Toile de lin"), std::string::npos) << text;
        for (const char* printed : {"IBAN FR76 3000 6000 0112 3456 7890 189", "BIC AGRIFRPP",
                                    "RCS Strasbourg 812 345 676"})
            EXPECT_NE(text.find(printed), std::string::npos) << printed << "\n" << text;
        for (const char* printed : c.printed)
            EXPECT_NE(text.find(printed), std::string::npos) << printed << "\n" << text;
        for (const char* absent : c.absent)
            EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    }
}

} // namespace
