// The grouping of documents through the program's start: the menu commands show the grouping
// wizard (period, parties, kind and date with the options), and Finish groups the documents of
// each customer into one document of the later kind. Nothing is lost or counted twice: the new
// document's lines carry the sources' quantities and its totals are theirs to the cent; each
// source names the document it went into; the documents outside the period, already carried
// over or refused are left alone.
#include "core/Cp1252.h"
#include "doclists/grouping/CWizRegroupementBL.h"
#include "documents/CPieceOrigine.h"
#include "documents/CPieceTxt.h"
#include "platform/ui/ModalRunner.h"
#include "resources/StringIds.h"
#include "shell/app/InstallPayments.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/company/CLock.h"
#include "tables/parties/CClient.h"
#include "tests/support/DocListsFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using tx::test::LineSpec;
using tx::ui::ModalScript;
using namespace tx::documents;
namespace ids = tx::res::ids;

constexpr unsigned kRegroupementLivraisons = 20132, kRegroupementDevis = 6320, kChoixVentes = 6167,
                   kChoixAchats = 6308;
// The lists of quotes, customer orders and supplier orders of the main frame's menus.
constexpr unsigned kListeDevis = 6214, kListeCommandes = 6215, kListeCommandesFourn = 6233;

class GroupingTest : public tx::test::DocListsFixture {
protected:
    void BeforeStart() override {
        DocListsFixture::BeforeStart();
        tx::shell::InstallPayments(*m_app);
    }
    void SetUp() override {
        DocListsFixture::SetUp();
        // The questions go through the script, as a user answers them.
        SetMessageBoxHandler(m_previous);
        for (const char* code : {"CLI0042", "CLI0050"}) {
            CClient clients;
            clients.InitBuffer();
            clients.Rec().SetsCliCode(code);
            clients.Rec().SetsCliRaisonSoc(code);
            ASSERT_GE(clients.Insert(), 0) << code;
        }
        m_date.Today();
    }
    static void Click(CWnd& page, UINT id) {
        CWnd* item = page.GetDlgItem(int(id));
        ASSERT_NE(item, nullptr) << id;
        qobject_cast<QAbstractButton*>(item->GetWidget())->click();
        QApplication::processEvents();
    }
    static UINT Active(CWizRegroupementBL& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    static std::string Text(CWnd& page, UINT id) {
        return tx::core::Cp1252ToUtf8(page.GetDlgItemText(int(id)).c_str());
    }
    static std::vector<std::string> Kinds(CWizRegroupementBL& sheet) {
        auto* combo =
            dynamic_cast<CComboBox*>(sheet.m_page3.GetDlgItem(int(CWizRegroupementBL3::kNature)));
        std::vector<std::string> kinds;
        for (int i = 0; combo != nullptr && i < combo->GetCount(); ++i)
            kinds.push_back(tx::core::Cp1252ToUtf8(combo->GetLBText(i).c_str()));
        return kinds;
    }
    // Pages 1 and 2 as they come, then the options ticked on page 3 and Finish.
    static int Finish(CWizRegroupementBL& sheet, std::initializer_list<UINT> options) {
        EXPECT_EQ(Active(sheet), UINT(CWizRegroupementBL1::IDD));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), UINT(CWizRegroupementBL2::IDD));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), UINT(CWizRegroupementBL3::IDD));
        for (const UINT option : options)
            Click(sheet.m_page3, option);
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    }
    // The command, its wizard worked by `act`, then the questions `after` expects.
    std::string RunCommand(unsigned command, std::function<int(CWizRegroupementBL&)> act,
                           std::function<void(ModalScript&)> after) {
        ModalScript script;
        script.ExpectDialog(ids::kRegroupementDe,
                            [&](CWnd& w) { return act(dynamic_cast<CWizRegroupementBL&>(w)); });
        after(script);
        Command(command);
        return script.Verify();
    }
    static tx::rec::Piece Read(CPiece& piece, const sPieceKey& key) {
        EXPECT_GE(piece.GetEqualPiece(key), 0);
        return piece.Rec();
    }
    // The documents of `kind`, in key order.
    static std::vector<sPieceKey> OfKind(int kind) {
        std::vector<sPieceKey> keys;
        CPiece pieces;
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
            if (pieces.Rec().TypePiece() == kind)
                keys.push_back(pieces.Key());
        return keys;
    }
    // The lines of a document as (type, item, quantity) and their line numbers.
    struct Line {
        int type;
        std::string item;
        double quantity;
        bool operator==(const Line&) const = default;
    };
    static std::vector<Line> Lines(const sPieceKey& key, std::vector<int32_t>* numbers = nullptr) {
        CPiece piece;
        EXPECT_GE(piece.GetEqualPiece(key), 0);
        CLigne lines;
        lines.SetKeyRange(0, piece.GetBuffer(), int(sizeof(sPieceKey)), nullptr, 0);
        std::vector<Line> result;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            const tx::rec::Ligne l = lines.Rec();
            result.push_back({l.TypeLigne(), std::string(l.CodeArticle()), l.Quantite()});
            if (numbers != nullptr)
                numbers->push_back(l.NumLigne());
        }
        return result;
    }
    // The sum of a header amount over documents, to the cent.
    static double Sum(const std::vector<sPieceKey>& keys,
                      double (tx::rec::Piece::*amount)() const) {
        double sum = 0;
        CPiece piece;
        for (const sPieceKey& key : keys)
            sum += (Read(piece, key).*amount)();
        return tx::montants::Arrondi(sum);
    }
    // Whether the document is held for this station.
    static bool Held(const sPieceKey& key) { return CLock().GetEqualPiece(key) >= 0; }
    // The list's command `id` on the selected documents, its wizard worked by `act` when one
    // shows (on its one page, the documents still held), then the questions `after` expects.
    static std::string RunListCommand(CDocListView& list, UINT id,
                                      std::function<void(CWizRegroupementBL&)> act,
                                      std::function<void(ModalScript&)> after) {
        ModalScript script;
        if (act)
            script.ExpectDialog(ids::kRegroupementDe, [&](CWnd& w) {
                auto& sheet = dynamic_cast<CWizRegroupementBL&>(w);
                EXPECT_EQ(sheet.GetPageCount(), 1);
                EXPECT_EQ(Active(sheet), UINT(CWizRegroupementBL3::IDD));
                act(sheet);
                EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                return int(ID_WIZFINISH);
            });
        after(script);
        list.SendMessage(WM_COMMAND, id);
        QApplication::processEvents();
        return script.Verify();
    }
    static std::string TextOf(const sPieceKey& key) {
        CPieceTxt texts;
        if (texts.GetEqualPiece(key) < 0)
            return {};
        Chaine text(texts.GetBlob(0).GetData(), int(texts.GetBlob(0).GetSize()));
        text.RtfToText();
        return tx::core::Cp1252ToUtf8(text.c_str());
    }
};

TEST_F(GroupingTest, DeliveryNotesOfEachCustomerBecomeOneInvoiceWithTheirTotals) {
    const std::vector<LineSpec> first = {{"VIS12", "Vis", 2, 10.15, 1},
                                         {"ECR8", "Ecrou", 3, 4.33, 1}};
    const std::vector<LineSpec> second = {{"VIS12", "Vis", 5, 10.15, 1}};
    const sPieceKey bl1 = Make(kBonLivraison, "BL", 1, m_date, "CLI0042", first);
    const sPieceKey bl2 = Make(kBonLivraison, "BL", 2, m_date, "CLI0050", second);
    const sPieceKey bl3 = Make(kBonLivraison, "BL", 3, m_date, "CLI0042", second);
    // Outside the period, and already carried over: left alone.
    EDate old = m_date;
    old.AddDays(-60);
    const sPieceKey ancien = Make(kBonLivraison, "BL", 4, old, "CLI0042", second);
    const sPieceKey fait = Make(kBonLivraison, "BL", 5, m_date, "CLI0042", second);
    {
        CPiece piece;
        ASSERT_GE(piece.GetEqualPiece(fait), 0);
        piece.Rec().SetEtatTransfert(1);
        ASSERT_GE(piece.GDataTable::Update(), 0);
    }
    const std::vector<sPieceKey> sources42 = {bl1, bl3}, sources50 = {bl2};
    const double ht42 = Sum(sources42, &tx::rec::Piece::TotalHT),
                 ttc42 = Sum(sources42, &tx::rec::Piece::NetAPayer),
                 ht50 = Sum(sources50, &tx::rec::Piece::TotalHT);
    ASSERT_GT(ht42, 0);

    EXPECT_EQ(
        RunCommand(
            kRegroupementLivraisons,
            [](CWizRegroupementBL& sheet) {
                EXPECT_EQ(tx::core::Cp1252ToUtf8(sheet.Titre().c_str()),
                          "Regroupement de Bons de Livraison");
                EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                EXPECT_EQ(Kinds(sheet), std::vector<std::string>{"Facture"});
                EXPECT_EQ(Text(sheet.m_page3, CWizRegroupementBL3::kSousTotaux),
                          "&Générer un sous-total par Bon de livraison");
                // Merging is offered for delivery notes; ticking it rules out subtotals.
                EXPECT_TRUE(
                    sheet.m_page3.GetDlgItem(CWizRegroupementBL3::kFusion)->IsWindowEnabled());
                sheet.SetActivePage(0);
                return Finish(sheet, {CWizRegroupementBL3::kSousTotaux});
            },
            [](ModalScript& s) {
                s.ExpectMessageBox(IDYES, "Confirmez-vous");
                s.ExpectMessageBox(IDNO, tx::core::Utf8ToCp1252Lossy("2 pièce(s) générée(s)"));
            }),
        "");
    const std::vector<sPieceKey> invoices = OfKind(kFacture);
    ASSERT_EQ(invoices.size(), 2u);
    CPiece piece;
    std::map<std::string, sPieceKey> byParty;
    for (const sPieceKey& key : invoices)
        byParty[std::string(Read(piece, key).CodeTiers())] = key;
    ASSERT_EQ(byParty.size(), 2u);
    const sPieceKey f42 = byParty["CLI0042"], f50 = byParty["CLI0050"];
    // Every line of both notes, each note closed by its subtotal; the totals are theirs.
    std::vector<int32_t> numbers;
    const std::vector<Line> expected42 = {
        {1, "VIS12", 2}, {1, "ECR8", 3}, {3, "", 0}, {1, "VIS12", 5}, {3, "", 0}};
    EXPECT_EQ(Lines(f42, &numbers), expected42);
    EXPECT_EQ(Read(piece, f42).TotalHT(), ht42);
    EXPECT_EQ(tx::montants::Arrondi(Read(piece, f42).NetAPayer()), ttc42);
    EXPECT_EQ(Read(piece, f50).TotalHT(), ht50);
    EXPECT_EQ(Lines(f50), (std::vector<Line>{{1, "VIS12", 5}, {3, "", 0}}));
    // Line numbers rise through the run.
    for (size_t i = 1; i < numbers.size(); ++i)
        EXPECT_GT(numbers[i], numbers[i - 1]);
    // Each source names its invoice; the others are as they were.
    for (const auto& [source, invoice] :
         {std::pair{bl1, f42}, std::pair{bl3, f42}, std::pair{bl2, f50}}) {
        const tx::rec::Piece s = Read(piece, source);
        EXPECT_EQ(s.EtatTransfert(), kFacture);
        EXPECT_EQ(s.TypePieceSuite(), kFacture);
        EXPECT_EQ(s.PrefixeSuite(), std::string_view(invoice.Prefixe()));
        const int32_t number = invoice.numero;
        EXPECT_EQ(s.NumeroSuite(), number);
    }
    EXPECT_EQ(Read(piece, ancien).EtatTransfert(), 0);
    EXPECT_EQ(Read(piece, ancien).TypePieceSuite(), 0);
    EXPECT_EQ(Read(piece, fait).TypePieceSuite(), 0);
    const std::string text = TextOf(f42);
    EXPECT_EQ(text.rfind("Regroupement", 0), 0u) << text;
    EXPECT_NE(text.find("Bon de livraison"), std::string::npos) << text;
    // A second run finds nothing left to group.
    EXPECT_EQ(
        RunCommand(
            kRegroupementLivraisons, [](CWizRegroupementBL& sheet) { return Finish(sheet, {}); },
            [](ModalScript& s) {
                s.ExpectMessageBox(IDYES, "Confirmez-vous");
                s.ExpectMessageBox(IDOK,
                                   tx::core::Utf8ToCp1252Lossy("Aucune pièce n'a été générée"));
            }),
        "");
    EXPECT_EQ(OfKind(kFacture).size(), 2u);
}

TEST_F(GroupingTest, MergedQuotesMakeOneLinePerItemAndRefusedQuotesStayOut) {
    const sPieceKey d1 = Make(kDevis, "DE", 1, m_date, "CLI0042",
                              {{"VIS12", "Vis", 2, 10, 1}, {"ECR8", "Ecrou", 1, 3, 1}});
    const sPieceKey d2 = Make(kDevis, "DE", 2, m_date, "CLI0042", {{"VIS12", "Vis", 4, 10, 1}});
    const sPieceKey refuse = Make(kDevis, "DE", 3, m_date, "CLI0042", {{"VIS12", "Vis", 9, 10, 1}});
    // Lines that cancel out leave a document with nothing: it is not kept.
    const sPieceKey n1 = Make(kDevis, "DE", 4, m_date, "CLI0050", {{"VIS12", "Vis", 5, 10, 1}});
    const sPieceKey n2 = Make(kDevis, "DE", 5, m_date, "CLI0050", {{"VIS12", "Vis", -5, 10, 1}});
    CPiece piece;
    ASSERT_GE(piece.GetEqualPiece(refuse), 0);
    ASSERT_TRUE(piece.SetEtatDevis(3));
    ASSERT_GE(piece.GDataTable::Update(), 0);
    const double ht = Sum({d1, d2}, &tx::rec::Piece::TotalHT);
    const int32_t counter = Counter(kCommandeClient);
    CDocListView* ordersList = OpenList(kListeCommandes);
    ASSERT_NE(ordersList, nullptr);
    EXPECT_TRUE(Rows(*ordersList).empty());

    EXPECT_EQ(
        RunCommand(
            kRegroupementDevis,
            [](CWizRegroupementBL& sheet) {
                sheet.PressButton(PSBTN_NEXT);
                sheet.PressButton(PSBTN_NEXT);
                EXPECT_EQ(Kinds(sheet), (std::vector<std::string>{"Commande Client",
                                                                  "Bon de livraison", "Facture"}));
                sheet.SetActivePage(0);
                return Finish(sheet, {CWizRegroupementBL3::kFusion});
            },
            [](ModalScript& s) {
                s.ExpectMessageBox(IDYES, "Confirmez-vous");
                s.ExpectMessageBox(IDNO, tx::core::Utf8ToCp1252Lossy("1 pièce(s) générée(s)"));
            }),
        "");
    const std::vector<sPieceKey> orders = OfKind(kCommandeClient);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(Lines(orders[0]), (std::vector<Line>{{1, "VIS12", 6}, {1, "ECR8", 1}}));
    EXPECT_EQ(Read(piece, orders[0]).TotalHT(), ht);
    EXPECT_EQ(Read(piece, orders[0]).CodeTiers(), std::string_view("CLI0042"));
    EXPECT_EQ(Rows(*ordersList).size(), 1u) << "the open list shows the order generated";
    // One number taken: the discarded order's went back to the counter.
    EXPECT_EQ(Counter(kCommandeClient), counter + 1);
    for (const sPieceKey& key : {d1, d2})
        EXPECT_EQ(Read(piece, key).EtatDevis(), 2);
    EXPECT_EQ(Read(piece, refuse).EtatTransfert(), 0);
    EXPECT_EQ(Read(piece, refuse).EtatDevis(), 3);
    // The discarded order's sources are carried over but name no document.
    for (const sPieceKey& key : {n1, n2}) {
        EXPECT_NE(Read(piece, key).EtatTransfert(), 0);
        EXPECT_EQ(Read(piece, key).TypePieceSuite(), 0);
    }
}

TEST_F(GroupingTest, TheKindChoiceRunsTheCommandOfTheKindChosen) {
    struct Case {
        unsigned command;
        int answer;
        const char* title;
        bool customers;
    };
    const Case cases[] = {
        {kChoixVentes, kCommandeClient, "Regroupement de Commandes Client", true},
        {kChoixAchats, kReception, "Regroupement de Bons de réception", false},
    };
    for (const Case& c : cases) {
        ModalScript script;
        script.ExpectMessageBox(c.answer,
                                tx::core::Utf8ToCp1252Lossy("Choisissez le type de pièce"));
        script.ExpectDialog(ids::kRegroupementDe, [&](CWnd& w) {
            auto& sheet = dynamic_cast<CWizRegroupementBL&>(w);
            EXPECT_EQ(tx::core::Cp1252ToUtf8(sheet.Titre().c_str()), c.title);
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            CWnd& page = sheet.m_page2;
            // Shown or hidden by the page (the sheet itself is not on screen).
            const auto shown = [&page](UINT id) {
                return !page.GetDlgItem(int(id))->GetWidget()->isHidden();
            };
            EXPECT_EQ(shown(CWizRegroupementBL2::kClientDe), c.customers);
            EXPECT_EQ(shown(CWizRegroupementBL2::kGroupeClientA), c.customers);
            EXPECT_EQ(shown(CWizRegroupementBL2::kFournDe), !c.customers);
            EXPECT_EQ(shown(CWizRegroupementBL2::kGroupeFournA), !c.customers);
            if (c.customers) {
                EXPECT_EQ(Text(page, CWizRegroupementBL2::kNomDe), "CLI0042");
            }
            return int(IDCANCEL);
        });
        Command(c.command);
        EXPECT_EQ(script.Verify(), "") << c.command;
    }
    // Cancelled, the choice opens nothing.
    ModalScript script;
    script.ExpectMessageBox(IDCANCEL, tx::core::Utf8ToCp1252Lossy("Choisissez le type de pièce"));
    Command(kChoixVentes);
    EXPECT_EQ(script.Verify(), "");
}

// The documents a grouping may take, whatever lists them.
TEST_F(GroupingTest, TheOriginFilterTakesOpenDocumentsOfThePeriod) {
    EDate before = m_date, after = m_date;
    before.AddDays(-1);
    after.AddDays(1);
    struct Case {
        int kind;
        int etatDevis;
        int transfert;
        int suiteKind;
        int32_t suiteNumber;
        int ownerKind;
        int period;
        EDate date;
        bool accepted;
    };
    const Case cases[] = {
        {kBonLivraison, 0, 0, 0, 0, kFacture, 1, m_date, true},
        {kBonLivraison, 0, 0, 0, 0, kFacture, 1, before, false},
        {kBonLivraison, 0, 0, 0, 0, kFacture, 0, before, true},
        {kDevis, 3, 0, 0, 0, kCommandeClient, 0, m_date, false},
        {kDevis, 2, 0, 0, 0, kCommandeClient, 1, m_date, true},
        // Marked: refused when it names a document, even by its number alone ...
        {kBonLivraison, 0, 1, 0, 7, kFacture, 0, m_date, false},
        {kBonLivraison, 0, 1, kFacture, 0, kFacture, 0, m_date, false},
        // ... or when the owner's kind does not come before it.
        {kBonLivraison, 0, 1, 0, 0, kFacture, 0, m_date, false},
        {kFacture, 0, 1, 0, 0, kBonLivraison, 0, m_date, true},
    };
    CPiece piece;
    for (const Case& c : cases) {
        piece.InitBuffer();
        tx::rec::Piece p = piece.Rec();
        p.SetTypePiece(int8_t(c.kind));
        p.SetEtatDevis(uint8_t(c.etatDevis));
        p.SetEtatTransfert(uint8_t(c.transfert));
        p.SetTypePieceSuite(uint8_t(c.suiteKind));
        p.SetNumeroSuite(c.suiteNumber);
        p.SetDatePiece(c.date);
        piece.CalcExtensions();
        ProprietaireRegroupement owner;
        owner.type = int8_t(c.ownerKind);
        owner.periode = uint8_t(c.period);
        owner.debut = m_date;
        owner.fin = after;
        EXPECT_EQ(CTestRegroupement::AcceptePiece(&piece, &owner), c.accepted)
            << c.kind << " " << c.etatDevis << " " << c.transfert << " " << c.suiteNumber;
    }
    EXPECT_FALSE(CTestRegroupement::AcceptePiece(&piece, nullptr));
}

// Grouping from the sales list takes the selected quotes only, whatever their date: one order
// per customer, the refused quote and the quotes not selected left alone; the selected
// documents are held while the wizard is open and let go after.
TEST_F(GroupingTest, TheSelectedQuotesOfTheSalesListBecomeOneOrderPerCustomer) {
    EDate old = m_date;
    old.AddDays(-400);
    const sPieceKey d1 = Make(kDevis, "DE", 1, m_date, "CLI0042", {{"VIS12", "Vis", 2, 10, 1}});
    const sPieceKey d2 = Make(kDevis, "DE", 2, old, "CLI0042", {{"ECR8", "Ecrou", 3, 4.33, 1}});
    const sPieceKey d3 = Make(kDevis, "DE", 3, m_date, "CLI0050", {{"VIS12", "Vis", 5, 10, 1}});
    const sPieceKey autre = Make(kDevis, "DE", 4, m_date, "CLI0042");
    const sPieceKey refuse = Make(kDevis, "DE", 5, m_date, "CLI0042");
    CPiece piece;
    ASSERT_GE(piece.GetEqualPiece(refuse), 0);
    ASSERT_TRUE(piece.SetEtatDevis(3));
    ASSERT_GE(piece.GDataTable::Update(), 0);
    const double ht42 = Sum({d1, d2}, &tx::rec::Piece::TotalHT);

    CDocListView* list = OpenList(kListeDevis);
    ASSERT_NE(list, nullptr);
    TypePeriod(*list, "01/01/2000", "31/12/2099");
    ASSERT_EQ(Rows(*list).size(), 5u);
    Select(*list, {"DE 1", "DE 2", "DE 3", "DE 5"});
    EXPECT_TRUE(MenuEnabled(*list, CDocListView::ID_GROUP_PIECES));
    EXPECT_EQ(
        RunListCommand(
            *list, CDocListView::ID_GROUP_PIECES,
            [&](CWizRegroupementBL& sheet) {
                EXPECT_EQ(Kinds(sheet), (std::vector<std::string>{"Commande Client",
                                                                  "Bon de livraison", "Facture"}));
                for (const sPieceKey& key : {d1, d2, d3, refuse})
                    EXPECT_TRUE(Held(key)) << key.numero;
                EXPECT_FALSE(Held(autre));
            },
            [](ModalScript& s) {
                s.ExpectMessageBox(IDYES, "Confirmez-vous");
                s.ExpectMessageBox(IDNO, tx::core::Utf8ToCp1252Lossy("2 pièce(s) générée(s)"));
            }),
        "");
    std::map<std::string, sPieceKey> byParty;
    for (const sPieceKey& key : OfKind(kCommandeClient))
        byParty[std::string(Read(piece, key).CodeTiers())] = key;
    ASSERT_EQ(byParty.size(), 2u);
    // A customer's quotes come in date order: the old one first.
    EXPECT_EQ(Lines(byParty["CLI0042"]), (std::vector<Line>{{1, "ECR8", 3}, {1, "VIS12", 2}}));
    EXPECT_EQ(Read(piece, byParty["CLI0042"]).TotalHT(), ht42);
    EXPECT_EQ(Lines(byParty["CLI0050"]), (std::vector<Line>{{1, "VIS12", 5}}));
    for (const sPieceKey& key : {d1, d2, d3}) {
        EXPECT_EQ(Read(piece, key).EtatDevis(), 2);
        EXPECT_EQ(Read(piece, key).TypePieceSuite(), kCommandeClient);
    }
    EXPECT_EQ(Read(piece, autre).EtatTransfert(), 0);
    EXPECT_EQ(Read(piece, refuse).EtatTransfert(), 0);
    for (const sPieceKey& key : {d1, d2, d3, autre, refuse})
        EXPECT_FALSE(Held(key)) << key.numero;
}

// Supplier orders selected in the purchase list become one reception of their supplier; the
// command without text (27211) groups as "Regrouper..." does.
TEST_F(GroupingTest, TheSelectedSupplierOrdersOfThePurchaseListBecomeOneReception) {
    const sPieceKey c1 =
        Make(kCommandeFournisseur, "CF", 1, m_date, "FRN01", {{"VIS12", "Vis", 4, 2.5, 1}});
    const sPieceKey c2 =
        Make(kCommandeFournisseur, "CF", 2, m_date, "FRN01", {{"VIS12", "Vis", 6, 2.5, 1}});
    CDocListView* list = OpenList(kListeCommandesFourn);
    ASSERT_NE(list, nullptr);
    Select(*list, {"CF 1", "CF 2"});
    EXPECT_EQ(
        RunListCommand(
            *list, CDocListView::ID_GROUP_SELECTION,
            [](CWizRegroupementBL& sheet) {
                EXPECT_EQ(Kinds(sheet),
                          (std::vector<std::string>{"Bon de réception", "Facture Fournisseur"}));
            },
            [](ModalScript& s) {
                s.ExpectMessageBox(IDYES, "Confirmez-vous");
                s.ExpectMessageBox(IDNO, tx::core::Utf8ToCp1252Lossy("1 pièce(s) générée(s)"));
            }),
        "");
    const std::vector<sPieceKey> receptions = OfKind(kReception);
    ASSERT_EQ(receptions.size(), 1u);
    EXPECT_EQ(Lines(receptions[0]), (std::vector<Line>{{1, "VIS12", 4}, {1, "VIS12", 6}}));
    CPiece piece;
    for (const sPieceKey& key : {c1, c2})
        EXPECT_EQ(Read(piece, key).TypePieceSuite(), kReception);
}

// Grouping from a list wants several documents, says why none of them can be grouped, stops at
// a document held by another station, and is not offered for invoices.
TEST_F(GroupingTest, GroupingFromAListSaysWhyItGroupsNothing) {
    const sPieceKey refuse1 = Make(kDevis, "DE", 1, m_date, "CLI0042");
    const sPieceKey refuse2 = Make(kDevis, "DE", 2, m_date, "CLI0042");
    const sPieceKey fait = Make(kDevis, "DE", 3, m_date, "CLI0042");
    const sPieceKey libre = Make(kDevis, "DE", 4, m_date, "CLI0042");
    const sPieceKey tenu = Make(kDevis, "DE", 5, m_date, "CLI0042");
    const sPieceKey commande = Make(kCommandeClient, "CO", 1, m_date, "CLI0042");
    Make(kFacture, "FC", 1, m_date, "CLI0042");
    Make(kFacture, "FC", 2, m_date, "CLI0042");
    CPiece piece;
    for (const sPieceKey& key : {refuse1, refuse2}) {
        ASSERT_GE(piece.GetEqualPiece(key), 0);
        ASSERT_TRUE(piece.SetEtatDevis(3));
        ASSERT_GE(piece.GDataTable::Update(), 0);
    }
    // Carried over into an order that exists.
    ASSERT_GE(piece.GetEqualPiece(fait), 0);
    piece.Rec().SetEtatTransfert(kCommandeClient);
    piece.Rec().SetTypePieceSuite(kCommandeClient);
    piece.Rec().SetPrefixeSuite(commande.Prefixe());
    piece.Rec().SetNumeroSuite(commande.numero);
    ASSERT_GE(piece.GDataTable::Update(), 0);
    // Another station holds DE 5.
    CLock other;
    ASSERT_GE(other.LockPiece(tenu), 0);

    CDocListView* list = OpenList(kListeDevis);
    ASSERT_NE(list, nullptr);
    struct Case {
        std::vector<std::string> selection;
        UINT command;
        const char* message;
    };
    const Case cases[] = {
        {{"DE 4"}, CDocListView::ID_GROUP_PIECES, "Sélectionnez plusieurs pièces..."},
        {{"DE 1", "DE 2"}, CDocListView::ID_GROUP_SELECTION, "ont été refusés"},
        {{"DE 1", "DE 3"}, CDocListView::ID_GROUP_PIECES, "ont déjà été traitées"},
        {{"DE 4", "DE 5"}, CDocListView::ID_GROUP_PIECES, "Opération impossible"},
    };
    for (const Case& c : cases) {
        Select(*list, c.selection);
        const std::string message = tx::core::Utf8ToCp1252Lossy(c.message);
        EXPECT_EQ(
            RunListCommand(*list, c.command, nullptr,
                           [&](ModalScript& s) { s.ExpectMessageBox(IDOK, message.c_str()); }),
            "")
            << c.message;
        EXPECT_FALSE(Held(libre)) << c.message;
    }
    EXPECT_TRUE(OfKind(kBonLivraison).empty());
    EXPECT_EQ(OfKind(kCommandeClient).size(), 1u);

    // Invoices are not grouped: the menu greys the command and the other one does nothing.
    PickKind(*list, {19, 20, 21, 22, 23}, kFacture);
    Select(*list, {"FC 1", "FC 2"});
    EXPECT_FALSE(MenuEnabled(*list, CDocListView::ID_GROUP_PIECES));
    EXPECT_EQ(RunListCommand(*list, CDocListView::ID_GROUP_SELECTION, nullptr, [](ModalScript&) {}),
              "");
}

} // namespace
