// The tax rates of an open document, in the program started on its demonstration dossier: the
// VAT detail of its eco-contributions behind the footer's links, per VAT code and to the cent;
// the VAT update of the lines tab after the dossier's rates or the items' codes changed.
#include "dictionary/rec/DEEE.h"
#include "entry/tabs/DetailTaxesEcoDlg.h"
#include "entry/tabs/MethodeMiseAJourTVADlg.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/items/CArticle.h"
#include "tables/items/EcoMobilier.h"
#include "tests/entry/EntryFixture.h"
#include "tests/support/StoreRecord.h"

#include <QAbstractButton>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tx::documents;
using tx::entry::TexteMontant;
using tx::montants::Arrondi;

constexpr int16_t kDEEE = 4, kEcoMobilier = 5;
constexpr double kDEEETTC = 0.5, kEcoBareme = 2.0;

class EntryRatesTest : public tx::test::EntryFixture {
protected:
    // An item at `price` on every price list (no coefficient), taxed at VAT code `code`.
    static void Item(const char* code, double price, uint8_t vat,
                     const std::function<void(tx::rec::Article&)>& more = {}) {
        CArticle items;
        items.InitBuffer();
        tx::rec::Article a = items.Rec();
        a.SetCode(code);
        a.SetDesignation(code);
        for (int list = 0; list < 5; ++list) {
            a.SetPxVenteHT(list, price);
            a.SetCodeTVA(list, vat);
        }
        if (more)
            more(a);
        ASSERT_GE(items.Insert(), 0);
    }
    static void ChangeItem(const char* code, const std::function<void(tx::rec::Article&)>& change) {
        CArticle items;
        ASSERT_GE(items.GetEqualCode(code), 0);
        tx::rec::Article a = items.Rec();
        change(a);
        ASSERT_GE(items.Update(), 0);
    }
    // A new document of `kind` for `party` with these lines (item, quantity), not saved.
    void NewDocument(const std::vector<std::pair<const char*, const char*>>& lines,
                     int kind = kFacture, const char* party = "C0001") {
        OpenNewDocument(kind, party);
        for (auto [item, quantity] : lines)
            AddLine(item, quantity);
    }
    tx::rec::Piece Rec() { return Doc()->Copie().Rec(); }
    // The VAT code and unit price of the document's first line.
    std::pair<int, double> FirstLine() {
        CLigne& lines = *Doc()->Copie().Lignes();
        EXPECT_GE(lines.RePos(Grid().GetRowPosition(0)), 0);
        return {lines.Rec().CodeTVA(), lines.Rec().PrixUnitaireHT()};
    }
    // The dossier's VAT rate of `code`, as its settings are.
    static void DossierRate(int code, double rate) {
        CSociete* company = AppTables::Get().societe;
        ASSERT_GE(company->ReadSociete(), 0);
        tx::rec::Societe s = company->Rec();
        if (code == 4)
            s.SetTauxTva4(rate);
        else
            s.SetTauxTva2(rate);
        ASSERT_GE(company->Update(), 0);
    }
    // The lines tab's context menu, its VAT update chosen, the method dialog answered by `act`;
    // then the message `refused` when given.
    void VatUpdate(const std::function<int(CWnd&)>& act, const char* refused = nullptr) {
        CFactureView* lines = Tab<CFactureView>();
        ASSERT_NE(lines, nullptr);
        tx::ui::ModalScript script;
        script.ExpectMenu(CFactureView::kCmdMajTVA);
        script.ExpectDialog(CDlgMethodeMiseAJourTVA::IDD, act);
        if (refused != nullptr)
            script.ExpectMessageBox(IDOK, refused);
        lines->ShowMenuLignes(2, CPoint(4, 4));
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
};

TEST_F(EntryRatesTest, TheEcoContributionsShowTheirVATPerCodeToTheCentAsTheFooterTotals) {
    Store<tx::rec::DEEE>([](tx::rec::DEEE& d) {
        d.SetNumDEEE(kDEEE);
        d.SetMontantTTC(kDEEETTC);
    });
    CBaremeEcoMobilier scales;
    scales.InitBuffer();
    scales.Rec().SetOrganisme(1);
    scales.Rec().SetCodeBareme("B1");
    scales.Rec().SetMontantBareme(kEcoBareme);
    ASSERT_GE(scales.Insert(), 0);
    CEcoMobilier codes;
    codes.InitBuffer();
    codes.Rec().SetCodeEcoMobilier(kEcoMobilier);
    codes.Rec().SetOrganisme(1);
    codes.Rec().SetCodeBareme("B1");
    ASSERT_GE(codes.Insert(), 0);
    // A lamp on code 1 takes the scale's 2.00; a chair on code 2 its own 1.35.
    const auto eco = [](double own) {
        return [own](tx::rec::Article& a) {
            a.SetReglageFamCourt2(kDEEE);
            a.SetCodeEcoMobilier(kEcoMobilier);
            a.SetMontantEcoMobilier(own);
        };
    };
    Item("LAMPE", 30, 1, eco(0));
    Item("CHAISE", 45, 2, eco(1.35));
    NewDocument({{"LAMPE", "3"}, {"CHAISE", "7"}});
    CPiedTabView* footer = Tab<CPiedTabView>();
    ASSERT_NE(footer, nullptr);
    Doc()->UpdateAllViews(nullptr, tx::entry::kHintMontants);
    const double r1 = Rec().TauxTVA(1), r2 = Rec().TauxTVA(2);
    ASSERT_NE(r1, 0);
    ASSERT_NE(r2, 0);
    ASSERT_NE(r1, r2);

    // Per code: the levy's base and VAT, from its amount including tax (DEEE) or excluding it
    // (furniture), at that code's rate.
    struct Attendu {
        double base[3] = {}, tva[3] = {};
        double Total() const { return base[1] + tva[1] + base[2] + tva[2]; }
    } deee, mobilier;
    const double rates[3] = {0, r1, r2};
    const double quantities[3] = {0, 3, 7};
    const double ownEco[3] = {0, kEcoBareme, 1.35};
    for (int code = 1; code <= 2; ++code) {
        const double ttc = Arrondi(quantities[code] * kDEEETTC);
        deee.base[code] = Arrondi(ttc / (1 + rates[code] / 100));
        deee.tva[code] = Arrondi(ttc - deee.base[code]);
        mobilier.base[code] = Arrondi(quantities[code] * ownEco[code]);
        mobilier.tva[code] = Arrondi(mobilier.base[code] * rates[code] / 100);
    }
    EXPECT_EQ(Shown(*footer, PiedPieceView::kTotalDEEE), TexteMontant(deee.Total()).c_str());
    EXPECT_EQ(Shown(*footer, PiedPieceView::kTotalEcoMobilier),
              TexteMontant(mobilier.Total()).c_str());

    struct Case {
        UINT link;
        UINT dialog;
        const Attendu& attendu;
    };
    for (const Case& c :
         {Case{PiedPieceView::kLienDEEE, CDlgTVADEEE::IDD, deee},
          Case{PiedPieceView::kLienEcoMobilier, CDlgTVAEcoMobilier::IDD, mobilier}}) {
        ASSERT_FALSE(footer->GetDlgItem(int(c.link))->GetWidget()->isHidden()) << c.link;
        std::vector<std::string> shown;
        tx::ui::ModalScript script;
        script.ExpectDialog(c.dialog, [&](CWnd& dialog) {
            CGrilleTaux& grid = static_cast<DetailTaxesEcoDlg&>(dialog).GetGrille();
            for (int row = 0; row < grid.GetRowCount(); ++row)
                shown.push_back(std::string(grid.GetCellText(row, CGrilleTaux::kColBase).c_str()) +
                                " | " + grid.GetCellText(row, CGrilleTaux::kColMontant).c_str());
            return IDOK;
        });
        footer->SendMessage(WM_COMMAND, MAKELONG(WORD(c.link), WORD(BN_CLICKED)),
                            LPARAM(footer->GetDlgItem(int(c.link))));
        EXPECT_EQ(script.Verify(), "");
        ASSERT_GE(shown.size(), 3u) << c.link;
        EXPECT_EQ(shown[0], std::string(TexteMontant(0).c_str()) + " | " + TexteMontant(0).c_str());
        for (int code = 1; code <= 2; ++code)
            EXPECT_EQ(shown[size_t(code)], std::string(TexteMontant(c.attendu.base[code]).c_str()) +
                                               " | " + TexteMontant(c.attendu.tva[code]).c_str())
                << c.link << " code " << code;
    }
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
}

TEST_F(EntryRatesTest, TheVATUpdateTakesTheItemsNewCodesOrTariffAndCancelChangesNothing) {
    Item("VIS12", 10, 1);
    NewDocument({{"VIS12", "2"}});
    ASSERT_EQ(FirstLine(), std::make_pair(1, 10.0));
    const double r1 = Rec().TauxTVA(1);
    ASSERT_NE(r1, 0);
    ASSERT_EQ(Rec().TauxTVA(4), 0) << "the demonstration dossier has no rate on code 4";
    EXPECT_EQ(Rec().TotalTVA(), Arrondi(20 * r1 / 100));
    Doc()->SetModifiedFlag(FALSE);
    // The dossier gets 8.5 % on code 4 and the screw moves there, at a new price.
    DossierRate(4, 8.5);
    ChangeItem("VIS12", [](tx::rec::Article& a) {
        for (int list = 0; list < 5; ++list) {
            a.SetCodeTVA(list, 4);
            a.SetPxVenteHT(list, 12.5);
        }
    });

    VatUpdate([](CWnd&) { return IDCANCEL; });
    EXPECT_EQ(FirstLine(), std::make_pair(1, 10.0));
    EXPECT_EQ(Rec().TauxTVA(4), 0);
    EXPECT_EQ(Rec().TotalTVA(), Arrondi(20 * r1 / 100));
    EXPECT_FALSE(Doc()->IsModified());

    // OK as it opens: the new code and rate only, the price stays.
    VatUpdate([](CWnd&) { return IDOK; });
    EXPECT_EQ(FirstLine(), std::make_pair(4, 10.0));
    EXPECT_EQ(Rec().TauxTVA(4), 8.5);
    EXPECT_EQ(Rec().TotalHT(), 20);
    EXPECT_EQ(Rec().TotalTVA(), 1.7);
    EXPECT_EQ(Rec().NetTTC(), 21.7);
    EXPECT_TRUE(Doc()->IsModified());
    CPiedTabView* footer = Tab<CPiedTabView>();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(Shown(*footer, PiedPieceView::kNetAPayer), NetShown(21.7));
    EXPECT_EQ(Shown(*Tab<CFactureView>(), CFactureView::kTotalTTC), TexteMontant(21.7).c_str());

    // The whole tariff: the new price at the new code.
    VatUpdate([](CWnd& dialog) {
        auto* whole = qobject_cast<QAbstractButton*>(
            dialog.GetDlgItem(int(CDlgMethodeMiseAJourTVA::kTarifComplet))->GetWidget());
        whole->click();
        return IDOK;
    });
    EXPECT_EQ(FirstLine(), std::make_pair(4, 12.5));
    EXPECT_EQ(Rec().TotalHT(), 25);
    EXPECT_EQ(Rec().TotalTVA(), Arrondi(25 * 0.085));

    // A new rate on a code the document already uses otherwise cannot be placed: said, and
    // the document stays as it is.
    const double r2 = Rec().TauxTVA(2);
    ASSERT_NE(r2, 0);
    DossierRate(2, r2 + 1.25);
    VatUpdate([](CWnd&) { return IDOK; },
              "La mise \xE0 jour de la TVA est impossible automatiquement.");
    EXPECT_EQ(Rec().TauxTVA(2), r2);
    EXPECT_EQ(Rec().TauxTVA(4), 8.5);
    EXPECT_EQ(Rec().TotalTVA(), Arrondi(25 * 0.085));

    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
}

TEST_F(EntryRatesTest, APurchaseDocumentTakesItsItemsPurchaseVATCode) {
    Item("VIS12", 10, 1, [](tx::rec::Article& a) {
        a.SetTVAAchat(1);
        a.SetPxAchat(6);
    });
    NewDocument({{"VIS12", "2"}}, kFactureFournisseur, "F0001");
    ASSERT_EQ(FirstLine().first, 1);
    DossierRate(4, 8.5);
    ChangeItem("VIS12", [](tx::rec::Article& a) { a.SetTVAAchat(4); });

    VatUpdate([](CWnd&) { return IDOK; });
    EXPECT_EQ(FirstLine().first, 4);
    EXPECT_EQ(Rec().TauxTVA(4), 8.5);
    EXPECT_EQ(Rec().TotalHT(), 12);
    EXPECT_EQ(Rec().TotalTVA(), 1.02);
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
}

} // namespace
