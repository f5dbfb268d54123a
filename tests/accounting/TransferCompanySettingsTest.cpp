// The company's transfer settings through the program's start: discounts posted apart, the
// labels of document and payment entries, one bank entry per payment, the settled due dates,
// VAT on receipts, kits posted through their components and the DEEE detailed by VAT code.
#include "tests/accounting/AccountingTransferFixture.h"

#include "dictionary/rec/ReglementsCompta.h"
#include "documents/CLigneComp.h"
#include "tables/accounting/ComptaTables.h"
#include "tables/items/CArticle.h"
#include "tables/payments/CEchLink.h"

namespace tx::test {
namespace {

class TransferCompanySettingsTest : public AccountingTransferTest {
protected:
    // The entries of `reference`, each as "account side cents", in the file's order.
    static std::vector<std::string> Of(const std::vector<TransferLine>& entries,
                                       const std::string& reference) {
        std::vector<std::string> seen;
        for (const TransferLine& e : entries)
            if (e.reference == reference)
                seen.push_back(e.account + " " + e.sense + " " + std::to_string(e.cents));
        return seen;
    }
    static void ExpectBalanced(const std::vector<TransferLine>& entries) {
        for (const auto& [reference, balance] : Balances(entries))
            EXPECT_EQ(balance, 0) << reference;
    }
    // The label as written, without the blanks that fill it.
    static std::string Trimmed(const std::string& label) {
        return label.substr(0, label.find_last_not_of(' ') + 1);
    }
    // A document of one line of 200 at 20 % with a global discount of 10 % and an additional
    // one of 2 %.
    sPieceKey DiscountedDocument(int kind, const char* prefix, int32_t number) {
        const sPieceKey key = Document(kind, prefix, number, {{"VIS12", "Vis", 2, 100, 1}});
        CPiece pieces;
        EXPECT_GE(pieces.GetEqualPiece(key), 0);
        pieces.Rec().SetRemise1(10);
        pieces.Rec().SetRemise2(2);
        EXPECT_GE(pieces.CalcAndWrite(false, true, nullptr, 0), 0);
        return key;
    }
};

// Discounts taken off the lines, or posted on entries of their own by the company's switches of
// the side: the document balances either way, and the sales (purchases) entry carries the
// gross amount only when both discounts go apart.
TEST_F(TransferCompanySettingsTest, DiscountsArePostedApartAsTheCompanyChooses) {
    struct Case {
        const char* name;
        int kind;
        bool apart, suppApart;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"sale, off the lines",
         tx::documents::kFacture,
         false,
         false,
         {"41 D 21168", "70 C 17640", "4457 C 3528"}},
        {"sale, both apart",
         tx::documents::kFacture,
         true,
         true,
         {"41 D 21168", "665 D 360", "709 D 2000", "70 C 20000", "4457 C 3528"}},
        {"purchase, discount apart",
         tx::documents::kFactureFournisseur,
         true,
         false,
         {"40 C 21168", "609 C 2000", "60 D 19640", "4456 D 3528"}},
    };
    int32_t day = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeCompany([&c](tx::rec::Societe s) {
            s.SetRemiseComptaVente(c.apart);
            s.SetRemiseSuppComptaVente(c.suppApart);
            s.SetRemiseComptaAchat(c.apart);
            s.SetRemiseSuppComptaAchat(c.suppApart);
        });
        m_date = EDate(++day, 2, 2026);
        const bool sale = c.kind == tx::documents::kFacture;
        const char* prefix = sale ? "FC" : "AC";
        const sPieceKey key = DiscountedDocument(c.kind, prefix, day);
        const std::string when = Chaine().Format("%02d/02/2026", day).c_str();
        const std::vector<TransferLine> entries = Entries(
            RunTransfer({sale ? CTransfertComptaDlg::kVentes : CTransfertComptaDlg::kAchats},
                        when.c_str(), when.c_str()));
        EXPECT_EQ(Of(entries, prefix + std::to_string(day)), c.entries);
        EXPECT_EQ(std::llround(NetTTC(key) * 100), 21168);
        ExpectBalanced(entries);
    }
}

// A line excluded from the footer discounts keeps its whole amount on its account; the
// discount comes off the other lines only, and the VAT entry keeps the document's VAT.
TEST_F(TransferCompanySettingsTest, ALineExcludedFromTheDiscountsKeepsItsWholeAmount) {
    CArticle items;
    items.InitBuffer();
    items.Rec().SetCode("ECR8");
    items.Rec().SetTexteB(1, "7072");
    ASSERT_GE(items.GDataTable::Insert(), 0);
    const sPieceKey key = Invoice(1, {{"VIS12", "Vis", 1, 100, 1}, {"ECR8", "Ecrous", 1, 50, 1}});
    {
        CPiece pieces;
        ASSERT_GE(pieces.GetEqualPiece(key), 0);
        pieces.SetKeyRangeLignes(true);
        CLigne& lines = *pieces.Lignes();
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
            if (lines.Rec().CodeArticle() == "ECR8") {
                lines.Rec().SetHorsRemisePied(1);
                ASSERT_GE(lines.GDataTable::Update(pos), 0);
            }
        ASSERT_GE(pieces.GetEqualPiece(key), 0);
        pieces.Rec().SetRemise1(10);
        ASSERT_GE(pieces.CalcAndWrite(false, true, nullptr, 0), 0);
    }
    ASSERT_EQ(std::llround(NetTTC(key) * 100), 16800);

    const std::vector<TransferLine> entries = Entries(RunTransfer({CTransfertComptaDlg::kVentes}));

    EXPECT_EQ(Of(entries, "FC1"),
              (std::vector<std::string>{"41 D 16800", "70 C 9000", "7072 C 5000", "4457 C 2800"}));
}

// The party's entry of a payment takes the company's label of its side: the text, the number
// of the document it settles and the party's name as the switches say, or the payment's
// comment in their place, or the payment's own label when the company gives none; the other
// entries keep the payment's own label.
TEST_F(TransferCompanySettingsTest, APaymentsPartyEntryTakesTheLabelOfItsSide) {
    CustomerMethodsAndBank();
    struct Case {
        const char* name;
        const char* text;
        bool reference, name_, comment;
        std::string label;
    };
    const Case cases[] = {
        {"text alone", "Regl.", false, false, false, "Regl."},
        {"number and name", "Regl.", true, true, false, "Regl.FC7 Boulangerie Martin"},
        {"name alone", "Regl.", false, true, false, "Regl. Boulangerie Martin"},
        {"the comment", "Regl.", true, true, true, "Virement du 5"},
        {"no label given: the payment's own", "", false, false, false, "Cheque"},
    };
    int32_t number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeCompany([&c](tx::rec::Societe s) {
            s.SetLibelleReglement(c.text);
            s.SetOption2579(c.reference);
            s.SetLibelleReglClientNom(c.name_);
            s.SetCommentaireLibelleReglClient(c.comment);
        });
        const int32_t pos = Payment(++number, "CHQ", 100, true);
        {
            CPaiement payments;
            ASSERT_GE(payments.RePos(pos, true), 0);
            payments.Rec().SetTypePiece(tx::documents::kFacture);
            payments.Rec().SetPrefixe("FC");
            payments.Rec().SetNumero(7);
            payments.Rec().SetTexte("Virement du 5");
            ASSERT_GE(payments.GDataTable::Update(pos), 0);
        }
        const std::vector<TransferLine> entries =
            Entries(RunTransfer({CTransfertComptaDlg::kPaiementsClients}));
        std::vector<std::string> labels;
        for (const TransferLine& e : entries)
            labels.push_back(e.journal + " " + e.account + " " + Trimmed(e.label));
        EXPECT_EQ(labels, (std::vector<std::string>{"BQ 5112 Cheque", "BQ 512000 Cheque",
                                                    "CH 5112 Cheque", "CH 411MARTIN " + c.label}));
    }
}

// Detailed customer payments: each payment of a remittance has its bank entry, labelled with
// the customer's name and the method; without the switch they share one.
TEST_F(TransferCompanySettingsTest, DetailedPaymentsHaveABankEntryEach) {
    CustomerMethodsAndBank();
    ChangeCompany([](tx::rec::Societe s) { s.SetDetailReglementsClients(1); });
    Payment(1, "CHQ", 120, true);
    Payment(2, "CHQ", 80, true);

    const std::vector<TransferLine> entries =
        Entries(RunTransfer({CTransfertComptaDlg::kPaiementsClients}));

    std::vector<std::string> bank;
    for (const TransferLine& e : entries)
        if (e.account == "512000")
            bank.push_back(Trimmed(e.label) + " " + e.sense + " " + std::to_string(e.cents));
    EXPECT_EQ(bank, (std::vector<std::string>{"Boulangerie Martin (CHQ) D 12000",
                                              "Boulangerie Martin (CHQ) D 8000"}));
    ExpectBalanced(entries);
}

// With the settled due dates recorded, each link of a transferred payment to a due date that
// still exists is kept with the transfer's history, for the amount the link settles.
TEST_F(TransferCompanySettingsTest, TheSettledDueDatesAreRecordedWithTheTransfer) {
    CustomerMethodsAndBank();
    const sPieceKey invoice = Invoice(1, {{"VIS12", "Vis", 2, 50, 1}});
    DueDate(invoice, EDate(31, 3, 2026), 70);
    DueDate(invoice, EDate(30, 4, 2026), 50);
    const int32_t pos = Payment(1, "CHQ", 100, true);
    {
        CPaiement payments;
        ASSERT_GE(payments.RePos(pos), 0);
        CGEcheance dueDates;
        CEchLink links;
        dueDates.SetCurKey(0);
        dueDates.SetKeyRange(0, &invoice, int(sizeof invoice), nullptr, 0);
        const auto link = [&](const unsigned char* dueDate, double settled) {
            const int32_t at = links.InsertLien(0, payments.GetBuffer(), dueDate, true);
            ASSERT_GE(at, 0);
            ASSERT_GE(links.RePos(at, true), 0);
            links.Rec().SetMontant(settled);
            ASSERT_GE(links.GDataTable::Update(at), 0);
        };
        ASSERT_GE(dueDates.GetFirst(), 0);
        link(dueDates.GetBuffer(), 70);
        ASSERT_GE(dueDates.GetNext(), 0);
        link(dueDates.GetBuffer(), 30);
        // A link whose due date was deleted settles nothing that can be kept.
        std::vector<unsigned char> gone(dueDates.GetBuffer(),
                                        dueDates.GetBuffer() + tx::rec::GEcheance::kBufferLength);
        tx::rec::GEcheance(gone.data()).SetNumEcheance(99);
        link(gone.data(), 20);
    }
    const int32_t id = [pos] {
        CPaiement payments;
        return payments.RePos(pos) >= 0 ? payments.Rec().IdPaiement() : -1;
    }();

    RunTransfer({CTransfertComptaDlg::kPaiementsClients});
    EXPECT_EQ(CReglementsCompta().GetNbDatas(true), 0) << "not asked";

    ChangeCompany([](tx::rec::Societe s) { s.SetPointageReglements(1); });
    m_laterDialogs.clear();
    CPaiement payments;
    ASSERT_GE(payments.RePos(pos, true), 0);
    payments.Rec().SetComptabilise(0);
    ASSERT_GE(payments.GDataTable::Update(pos), 0);
    RunTransfer({CTransfertComptaDlg::kPaiementsClients});

    CReglementsCompta settled;
    std::vector<std::pair<int32_t, int64_t>> kept;
    for (int32_t at = settled.GetFirst(); at >= 0; at = settled.GetNext()) {
        const tx::rec::ReglementsCompta r(settled.GetBuffer());
        kept.emplace_back(r.IdPaiement(), std::llround(r.Montant() * 100));
    }
    EXPECT_EQ(kept, (std::vector<std::pair<int32_t, int64_t>>{{id, 7000}, {id, 3000}}));
}

// VAT due on receipts: the VAT entries take the accounts on receipts of their code.
TEST_F(TransferCompanySettingsTest, VatOnReceiptsTakesTheAccountsOnReceipts) {
    ChangeCompany([](tx::rec::Societe s) {
        s.SetTvaEncaissementVente(1);
        s.SetCompteTvaEncB(1, "44571E");
    });
    Invoice(1, {{"VIS12", "Vis", 1, 100, 1}});

    const std::vector<TransferLine> entries = Entries(RunTransfer({CTransfertComptaDlg::kVentes}));

    EXPECT_EQ(Of(entries, "FC1"),
              (std::vector<std::string>{"41 D 12000", "70 C 10000", "44571E C 2000"}));
}

// A kit line posted through its components when the company asks: one sales entry per
// component's account and none for the kit's; the document still balances.
TEST_F(TransferCompanySettingsTest, AKitIsPostedThroughItsComponents) {
    for (const auto& [code, account] : {std::pair{"PIED", "7071"}, std::pair{"PLATEAU", "7072"}}) {
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode(code);
        items.Rec().SetTexteB(1, account);
        ASSERT_GE(items.GDataTable::Insert(), 0);
    }
    const sPieceKey key = Invoice(1, {{"TABLE", "Table", 1, 100, 1}});
    {
        CPiece pieces;
        ASSERT_GE(pieces.GetEqualPiece(key), 0);
        pieces.SetKeyRangeLignes(true);
        ASSERT_GE(pieces.Lignes()->GetFirst(), 0);
        CLigneComp components;
        int16_t n = 0;
        for (const auto& [code, amount] : {std::pair{"PIED", 40.0}, std::pair{"PLATEAU", 60.0}}) {
            components.InitBuffer();
            std::memcpy(components.GetBuffer(), pieces.Lignes()->GetBuffer(),
                        CLigneComp::kLineKeyLength);
            tx::rec::LigneComp c = components.Rec();
            c.SetNumComposant(++n);
            c.SetCodeArticle(code);
            c.SetQuantite(1);
            c.SetCodeTVA(1);
            c.SetPrixUnitaireHT(amount);
            ASSERT_GE(components.GDataTable::Insert(), 0);
        }
    }
    ChangeCompany([](tx::rec::Societe s) { s.SetDetailComposants(1); });

    const std::vector<TransferLine> entries = Entries(RunTransfer({CTransfertComptaDlg::kVentes}));

    EXPECT_EQ(Of(entries, "FC1"), (std::vector<std::string>{"41 D 12000", "7071 C 4000",
                                                            "7072 C 6000", "4457 C 2000"}));
}

// The DEEE detailed by VAT code: each code's base on the company's DEEE account of the code
// ("DEEE Exo." for the exempt one) and its VAT on the code's VAT account.
TEST_F(TransferCompanySettingsTest, TheDeeeDetailedByVatCodeHasItsBasesAndVat) {
    ChangeCompany([](tx::rec::Societe s) { s.SetCompteVenteTva1("707011"); });
    const sPieceKey key = Invoice(1, {{"VIS12", "Vis", 1, 100, 1}});
    {
        CPiece pieces;
        ASSERT_GE(pieces.GetEqualPiece(key), 0);
        tx::rec::Piece r = pieces.Rec();
        r.SetDEEEParCodeTVA(1);
        r.SetDEEEHT(0, 3);
        r.SetDEEEHT(1, 10);
        r.SetDEEETVA(1, 2);
        r.SetTotalDEEE(15);
        r.SetNetTTC(r.NetTTC() + 15);
        ASSERT_GE(pieces.GDataTable::Update(), 0);
    }

    const std::vector<TransferLine> entries = Entries(RunTransfer({CTransfertComptaDlg::kVentes}));

    EXPECT_EQ(Of(entries, "FC1"),
              (std::vector<std::string>{"41 D 13500", "70701 C 300", "4457 C 2200", "707011 C 1000",
                                        "70 C 10000"}));
    ExpectBalanced(entries);
}

} // namespace
} // namespace tx::test
