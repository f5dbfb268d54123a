// The lists and labels of the items, customers and suppliers over the program's own start: the
// menu's commands and the list windows' print run them; each record is followed by its own
// contacts and addresses (or an item by its suppliers, components, uses and linked items, under
// its family when the order begins with it); a label model lays its labels out in its
// grid, as many per record as asked (an item's as many as its stock or packaging gives); a number
// of labels out of range keeps the dialog open; the outstanding list keeps the customers over
// their limit; the items, customers and suppliers printed lie within the codes and names
// chosen.
#include "core/Cp1252.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/ArtLie.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Representant.h"
#include "lists/program/ListPrint.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/ModalRunner.h"
#include "print/framework/PrintDlg.h"
#include "print/options/OptionEtiquettes.h"
#include "print/options/OptionEtiquettesCli.h"
#include "print/options/OptionFactureClient.h"
#include "print/options/RangeValuesPages.h"
#include "print/options/SelectionPages.h"
#include "shell/app/DocTemplates.h"
#include "tables/base/AppTables.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CStatut.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CMemos.h"
#include "tests/support/ClassifiedCustomers.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/SavedFilters.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/controls/SortKey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace tx::print;
using namespace tx::test;
using tx::ui::ModalScript;

constexpr UINT kCustomersList = 20018, kCustomerLabels = 6205, kOutstandings = 20052,
               kItemsList = 20019, kItemLabels = 6206, kSuppliersList = 20020;

class FilePrintsTest : public ListPrintTest {
protected:
    // Those of `names` that `text` holds, in their order, joined by commas.
    static std::string Found(const std::string& text, const std::vector<const char*>& names) {
        std::string found;
        for (const char* name : names)
            if (text.find(name) != std::string::npos)
                found += std::string(found.empty() ? "" : ", ") + name;
        return found;
    }
    using Bounds = std::vector<std::pair<UINT, const char*>>;
    // Those of `names` that the list of `command` prints once `bounds` are typed into its
    // dialog's page at `page`, `more` doing first what else the user does there.
    std::string PrintedWithin(UINT command, int page, const Bounds& bounds,
                              const std::vector<const char*>& names,
                              const std::function<void(CWnd&)>& more = nullptr) {
        const std::string text = PrintedPdf(command, [&](CPrintDlg& dialog) {
            CWnd& shown = ShowPage(dialog, page);
            if (more)
                more(shown);
            for (const auto& [edit, bound] : bounds)
                TypeText(shown, int(edit), bound);
        });
        return Found(text, names);
    }
    int32_t Customer(const char* code, const char* name, double outstanding = 0, double limit = 0) {
        return Write(tx::rec::Client::kTable, [&](unsigned char* buffer) {
            tx::rec::Client r(buffer);
            r.SetsCliCode(code);
            r.SetsCliRaisonSoc(name);
            // The outstanding is what was invoiced and not yet paid.
            r.SetTotalFacture(outstanding);
            r.SetEncoursMax(limit);
        });
    }
    int32_t Supplier(const char* code, const char* name) {
        return Write(tx::rec::Fourn::kTable, [&](unsigned char* buffer) {
            tx::rec::Fourn r(buffer);
            r.SetsFrnCode(code);
            r.SetsFrnRaisonSoc(name);
        });
    }
    // Items of these codes and designations.
    void Items(std::initializer_list<std::pair<const char*, const char*>> items) {
        for (const auto& [code, name] : items)
            Write(tx::rec::Article::kTable, [&](unsigned char* buffer) {
                tx::rec::Article a(buffer);
                a.SetCode(code);
                a.SetDesignation(name);
            });
    }
    void Contact(uint8_t kind, const char* code, const char* name) {
        Write(tx::rec::Contacts::kTable, [&](unsigned char* buffer) {
            tx::rec::Contacts c(buffer);
            c.SetTypeTiers(kind);
            c.SetCodeTiers(code);
            c.SetNom(name);
            c.SetInterlocuteur(name);
        });
    }
    void Address(uint8_t kind, const char* code, uint8_t number, const char* text) {
        Write(tx::rec::Adresses::kTable, [&](unsigned char* buffer) {
            tx::rec::Adresses a(buffer);
            a.SetTypeTiers(kind);
            a.SetCodeTiers(code);
            a.SetNumAdresse(number);
            a.SetAdresse(text);
        });
    }
};

TEST_F(FilePrintsTest, TheCustomersListFollowsEachCustomerWithItsOwnContactsAndAddresses) {
    using tx::parties::kClient;
    Customer("C1", "Boulangerie Martin");
    Customer("C2", "Epicerie Durand");
    Contact(kClient, "C1", "Paul Martin");
    Contact(kClient, "C2", "Anne Durand");
    Address(kClient, "C2", 1, "12 rue des Lilas");
    // A supplier with the same code is no customer's.
    Contact(tx::parties::kFourn, "C1", "Jean Fournier");
    // The memo of a customer shows under its line; a supplier's memo of the same code does not.
    for (const auto& [kind, text] : {std::pair{0, "Livrer le matin"}, {1, "Note fournisseur"}}) {
        CMemos memos;
        memos.InitBuffer();
        Chaine rtf(text);
        memos.SetBlob(0, std::string(rtf.SetRtfFromText(Chaine()).c_str()));
        ASSERT_GE(memos.WriteMemo(kind, "C1", false), 0);
    }
    ModalScript script;
    ToPdf(script);
    RunMenu(kCustomersList);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = Pdf("Préparation de la liste des clients");
    ASSERT_FALSE(text.empty());
    const size_t martin = text.find("Boulangerie Martin"), paul = text.find("Paul Martin"),
                 durand = text.find("Epicerie Durand"), anne = text.find("Anne Durand"),
                 lilas = text.find("12 rue des Lilas");
    ASSERT_NE(lilas, std::string::npos) << text;
    EXPECT_LT(martin, text.find("Livrer le matin")) << text;
    EXPECT_LT(text.find("Livrer le matin"), paul) << text;
    EXPECT_EQ(text.find("Note fournisseur"), std::string::npos) << text;
    EXPECT_LT(martin, paul);
    EXPECT_LT(paul, durand);
    EXPECT_LT(durand, anne);
    EXPECT_LT(anne, lilas);
    EXPECT_EQ(text.find("Jean Fournier"), std::string::npos) << text;
}

TEST_F(FilePrintsTest, LabelsFillTheModelsGridAsManyTimesPerCustomerAsAsked) {
    // 24 labels a page (3 x 8): 9 customers by 3 labels take two pages.
    for (int i = 1; i <= 9; ++i)
        Customer(("C" + std::to_string(i)).c_str(),
                 ("Client num\xE9ro " + std::to_string(i)).c_str());
    Contact(tx::parties::kClient, "C4", "Luc Contact");
    ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) {
        TypeText(*dialog.GetPage(0), COptionEtiquettesCli::IDC_COPIES, "3");
    });
    RunMenu(kCustomerLabels);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = Pdf("Préparation des étiquettes Clients");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(Count(text, "\f"), 2u) << text;
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(Count(text, "Client numéro " + std::to_string(i)), 3u) << i << "\n" << text;
    EXPECT_EQ(Count(text, "Luc Contact"), 3u) << text;
}

TEST_F(FilePrintsTest, ANumberOfLabelsOutOfRangeKeepsTheDialogOpen) {
    Customer("C1", "Boulangerie Martin");
    ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) {
        TypeText(*dialog.GetPage(0), COptionEtiquettesCli::IDC_COPIES, "0");
    });
    script.ExpectMessageBox(IDOK, "entre 1 et 99");
    RunMenu(kCustomerLabels);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(fs::exists(m_folder / "Préparation des étiquettes Clients.pdf"));
}

TEST_F(FilePrintsTest, TheOutstandingListKeepsTheCustomersOverTheirLimit) {
    Customer("C1", "Au-dessus", 1500, 1000);
    Customer("C2", "En dessous", 500, 1000);
    Customer("C3", "Sans limite", 9000, 0);
    ModalScript script;
    ToPdf(script);
    RunMenu(kOutstandings);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = Pdf("Préparation des encours dépassés");
    EXPECT_NE(text.find("Au-dessus"), std::string::npos) << text;
    EXPECT_NE(text.find("500,00"), std::string::npos) << "the excess\n" << text;
    EXPECT_EQ(text.find("En dessous"), std::string::npos) << text;
    EXPECT_EQ(text.find("Sans limite"), std::string::npos) << text;
}

// A list with nothing to show says so with the program's own message and writes no PDF: no
// page of headings alone; previewed, it leaves no empty preview open; so does the preview when
// no window in front prints.
TEST_F(FilePrintsTest, AListWithNothingToShowSaysSoAndWritesNoPdf) {
    Customer("C2", "En dessous", 500, 1000);
    const CDocTemplate* previews = m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Print);
    ASSERT_NE(previews, nullptr);
    for (const UINT command : {kSuppliersList, kOutstandings, kItemsList}) {
        ModalScript script;
        ToPdf(script);
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "") << command;
        EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"Il n'y a rien \xE0 imprimer"})
            << command;
        m_boxes.shown.clear();
        for (const auto& entry : fs::directory_iterator(m_folder))
            EXPECT_NE(entry.path().extension(), ".pdf") << command << " " << entry.path();
        ModalScript preview;
        preview.ExpectDialog(CPrintDlg::kTemplate, [](CWnd& dialog) {
            Pump();
            Click(dialog, IDC_PREVIEW);
            return IDCANCEL;
        });
        RunMenu(command);
        EXPECT_EQ(preview.Verify(), "") << command;
        EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"Il n'y a rien \xE0 imprimer"})
            << command;
        m_boxes.shown.clear();
        EXPECT_TRUE(previews->GetDocuments().empty()) << command;
    }
    // "Aperçu avant impression" with no window in front that prints.
    constexpr UINT kPrintPreview = 57609;
    RunMenu(kPrintPreview);
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"Il n'y a rien \xE0 imprimer"});
    m_boxes.shown.clear();
}

TEST_F(FilePrintsTest, TheSuppliersListPrintsTheSelectionWithItsOwnAddresses) {
    using tx::parties::kFourn;
    Supplier("F1", "Minoterie Blanc");
    const int32_t chosen = Supplier("F2", "Salines du Midi");
    Address(kFourn, "F1", 1, "1 chemin du Moulin");
    Address(kFourn, "F2", 1, "2 quai des Salins");
    ModalScript script;
    ToPdf(script);
    const ListPrinter printer = FindListPrinter(tx::rec::Fourn::kTable);
    ASSERT_TRUE(printer);
    printer({chosen}, false);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = Pdf("Aperçu de la liste des fournisseurs");
    EXPECT_NE(text.find("Salines du Midi"), std::string::npos) << text;
    EXPECT_NE(text.find("2 quai des Salins"), std::string::npos) << text;
    EXPECT_EQ(text.find("Minoterie Blanc"), std::string::npos) << text;
    EXPECT_EQ(text.find("1 chemin du Moulin"), std::string::npos) << text;
}

TEST_F(FilePrintsTest, TheItemsListShowsEachItemsSuppliers) {
    Items({{"FAR", "Farine T65"}, {"SEL", "Sel marin"}});
    Write(tx::rec::ArtFourn::kTable, [](unsigned char* buffer) {
        tx::rec::ArtFourn l(buffer);
        l.SetCodeArticle("SEL");
        l.SetCodeFournisseur("F2");
        l.SetRefFournisseur("REF-SEL-25");
    });
    ModalScript script;
    ToPdf(script);
    RunMenu(kItemsList);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = Pdf("Aperçu de la liste des articles");
    const size_t farine = text.find("Farine T65"), sel = text.find("Sel marin"),
                 ref = text.find("REF-SEL-25");
    ASSERT_NE(ref, std::string::npos) << text;
    EXPECT_LT(farine, sel) << text;
    EXPECT_LT(sel, ref) << text;
}

TEST_F(FilePrintsTest, TheItemsListFollowsTheOrderChosen) {
    // Code order and designation order disagree.
    Items({{"A1", "Zeste de citron"}, {"B2", "Abricot sec"}});
    ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) { ChooseOrder(dialog, 1122); });
    RunMenu(kItemsList);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = Pdf("Aperçu de la liste des articles");
    const size_t abricot = text.find("Abricot sec"), zeste = text.find("Zeste de citron");
    ASSERT_NE(zeste, std::string::npos) << text;
    EXPECT_LT(abricot, zeste) << text;
}

// Item labels: one per unit of current stock begun (none for an item out of stock), a fixed
// number, or one per unit of packaging; the items page bounds the items labelled.
TEST_F(FilePrintsTest, ItemLabelsCountTheStockTheCopiesOrThePackaging) {
    struct Item {
        const char *code, *name;
        double in, out;
        float packaging;
    };
    for (const Item& item :
         {Item{"A1", "Farine T65", 2, 0, 4}, Item{"B2", "Sel marin", 1, 1, 0},
          Item{"C3", "Sucre roux", 0, 1, 1}, Item{"D4", "Miel doux", 1.5, 0, 1.5f}})
        Write(tx::rec::Article::kTable, [&](unsigned char* buffer) {
            tx::rec::Article a(buffer);
            a.SetCode(item.code);
            a.SetDesignation(item.name);
            a.SetQteEntrees(item.in);
            a.SetQteSorties(item.out);
            a.SetColisage(item.packaging);
        });
    using P = COptionEtiquettes;
    const auto labels = [this](std::function<void(CPrintDlg&)> act) {
        const std::string text = PrintedPdf(kItemLabels, std::move(act));
        std::string counts;
        for (const char* name : {"Farine T65", "Sel marin", "Sucre roux", "Miel doux"})
            counts += std::to_string(Count(text, name));
        return counts;
    };
    EXPECT_EQ(labels([](CPrintDlg& dialog) {
                  CWnd& general = ShowPage(dialog, 0);
                  EXPECT_TRUE(IsChecked(general, int(P::IDC_STOCK)));
                  EXPECT_FALSE(general.GetDlgItem(int(P::IDC_COPIES))->IsWindowEnabled());
              }),
              "2002");
    EXPECT_EQ(labels([](CPrintDlg& dialog) {
                  CWnd& general = ShowPage(dialog, 0);
                  Click(general, int(P::IDC_FIXED_COPIES));
                  EXPECT_TRUE(general.GetDlgItem(int(P::IDC_COPIES))->IsWindowEnabled());
                  TypeText(general, int(P::IDC_COPIES), "3");
                  TypeText(ShowPage(dialog, 1), 25079, "B2");
              }),
              "0333");
    EXPECT_EQ(labels([](CPrintDlg& dialog) {
                  CWnd& general = ShowPage(dialog, 0);
                  Click(general, int(P::IDC_PACKAGING));
                  TypeText(ShowPage(dialog, 1), 25080, "B2");
              }),
              "4000");
}

// Item labels with the promotions' discounted prices: an item's own value in the promotion
// comes before the promotion's, a family listed holds its items, an unlisted item is outside;
// the promotions of the period, or of the codes chosen, count; the items outside, or those
// inside, may be left out, and that choice opens the next dialog.
TEST_F(FilePrintsTest, ItemLabelsShowThePromotionalPriceOfThePromotionsChosen) {
    for (const auto& [code, name, family, price] :
         {std::tuple("A1", "Farine T65", "", 10.0), std::tuple("B2", "Sel marin", "", 4.0),
          std::tuple("C3", "Sucre roux", "EPI", 3.0)})
        Write(tx::rec::Article::kTable, [&](unsigned char* buffer) {
            tx::rec::Article a(buffer);
            a.SetCode(code);
            a.SetDesignation(name);
            a.SetCodeFam(family);
            a.SetPxVenteHT(0, price);
        });
    // "ETE" always runs, 10 %; "FLASH" ran for ten days of 2001, 1.00 off every item.
    for (const auto& [code, from, to, value, amount] :
         {std::tuple("ETE", EDate(1, 1, 2000), EDate(31, 12, 2099), 10.0, 0),
          std::tuple("FLASH", EDate(10, 1, 2001), EDate(20, 1, 2001), 1.0, 1)})
        Write(tx::rec::Promo::kTable, [&](unsigned char* buffer) {
            tx::rec::Promo p(buffer);
            p.SetCodePromo(code);
            p.SetLibelle(code);
            p.SetDateDebut(from);
            p.SetDateFin(to);
            p.SetValeur(value);
            p.SetTypePromo(uint8_t(amount));
        });
    for (const auto& [kind, target, value] : {std::tuple(0, "A1", 25.0), std::tuple(1, "EPI", 0.0)})
        Write(tx::rec::PromItem::kTable, [&](unsigned char* buffer) {
            tx::rec::PromItem l(buffer);
            l.SetCodePromo("ETE");
            l.SetTypeCible(uint8_t(kind));
            l.SetCodeCible(target);
            l.SetValeur(value);
        });
    using P = COptionEtiquettes;
    const struct {
        UINT exclusion;   // 0: none
        const char* from; // by codes from this one; null: by period
        const char* labels;
        std::vector<const char*> prices;
    } cases[] = {
        {0, nullptr, "111", {"Prix sold\xE9 : 7,50 HT", "Prix sold\xE9 : 2,70 HT"}},
        {P::IDC_EXCLUDE_OUTSIDE, nullptr, "101", {"7,50", "2,70"}},
        {0, "FLASH", "111", {"9,00", "3,00", "2,00"}},
        {P::IDC_EXCLUDE_INSIDE, nullptr, "010", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.labels);
        const std::string text = PrintedPdf(kItemLabels, [&](CPrintDlg& dialog) {
            CWnd& general = ShowPage(dialog, 0);
            Click(general, int(P::IDC_FIXED_COPIES));
            TypeText(general, int(P::IDC_COPIES), "1");
            if (!IsChecked(general, int(P::IDC_USE_PROMOTIONS)))
                Click(general, int(P::IDC_USE_PROMOTIONS));
            for (UINT box : {P::IDC_EXCLUDE_OUTSIDE, P::IDC_EXCLUDE_INSIDE})
                if (IsChecked(general, int(box)) != (box == c.exclusion))
                    Click(general, int(box));
            if (c.from != nullptr) {
                Click(general, int(P::IDC_BY_CODES));
                auto* first = dynamic_cast<GEditCombo*>(general.GetDlgItem(int(P::IDC_FIRST_CODE)));
                ASSERT_NE(first, nullptr);
                first->SetWindowText(c.from);
                first->CheckOnLeave(nullptr);
            }
        });
        std::string counts;
        for (const char* name : {"Farine T65", "Sel marin", "Sucre roux"})
            counts += std::to_string(Count(text, name));
        EXPECT_EQ(counts, c.labels) << text;
        EXPECT_EQ(Count(text, "Prix sold\xC3\xA9"), c.prices.size()) << text;
        for (const char* price : c.prices)
            EXPECT_NE(text.find(tx::core::Cp1252ToUtf8(price)), std::string::npos) << price;
    }
    // The exclusion chosen last is where the next dialog opens.
    PrintedPdf(kItemLabels, [](CPrintDlg& dialog) {
        CWnd& general = ShowPage(dialog, 0);
        EXPECT_TRUE(IsChecked(general, int(P::IDC_USE_PROMOTIONS)));
        EXPECT_TRUE(IsChecked(general, int(P::IDC_EXCLUDE_INSIDE)));
        // Ticking one exclusion unticks the other.
        Click(general, int(P::IDC_EXCLUDE_OUTSIDE));
        EXPECT_FALSE(IsChecked(general, int(P::IDC_EXCLUDE_INSIDE)));
        // Promotions no longer used grey their choices, which stay as they are.
        Click(general, int(P::IDC_USE_PROMOTIONS));
        EXPECT_FALSE(general.GetDlgItem(int(P::IDC_EXCLUDE_OUTSIDE))->IsWindowEnabled());
        EXPECT_TRUE(IsChecked(general, int(P::IDC_EXCLUDE_OUTSIDE)));
        // The copies are chosen afresh: by stock, none of these items would have a label.
        Click(general, int(P::IDC_FIXED_COPIES));
        TypeText(general, int(P::IDC_COPIES), "1");
    });
}

// Item labels counted by stock in a dossier of several warehouses: each warehouse chosen gives
// each item as many labels as its stock there, each naming its warehouse; the warehouses serve
// the count by stock only.
TEST_F(FilePrintsTest, ItemLabelsByStockCountEachWarehouseChosenApart) {
    CDepot depots;
    depots.InitBuffer();
    depots.Rec().SetCode("ZS");
    depots.Rec().SetLibelle("Entrepot Sud");
    ASSERT_GE(depots.Insert(), 0);
    Items({{"A1", "Farine T65"}, {"B2", "Sel marin"}});
    m_party = "FRN01";
    Document(tx::documents::kFactureFournisseur, "FF", 1, {{"A1", "Farine T65", 2, 1, 1}});
    m_depot = "ZS";
    Document(tx::documents::kFactureFournisseur, "FF", 2,
             {{"A1", "Farine T65", 1, 1, 1}, {"B2", "Sel marin", 3, 1, 1}});
    const std::string main(AppTables::Get().DepotDefaut().c_str());
    using P = COptionEtiquettes;
    const std::string byDepot = PrintedPdf(kItemLabels, [&main](CPrintDlg& dialog) {
        const int last = dialog.GetSheet().GetPageCount() - 1;
        ChooseDepots(dialog, last, main.c_str(), "ZS");
        CWnd& depotsPage = ShowPage(dialog, last);
        EXPECT_TRUE(
            depotsPage.GetDlgItem(int(COptionPrintDepots::IDC_ALL_DEPOTS))->IsWindowEnabled());
        Click(ShowPage(dialog, 0), int(P::IDC_FIXED_COPIES));
        EXPECT_FALSE(
            depotsPage.GetDlgItem(int(COptionPrintDepots::IDC_ALL_DEPOTS))->IsWindowEnabled());
        Click(ShowPage(dialog, 0), int(P::IDC_STOCK));
        EXPECT_TRUE(
            depotsPage.GetDlgItem(int(COptionPrintDepots::IDC_ALL_DEPOTS))->IsWindowEnabled());
    });
    // The main warehouse's two labels of the flour come first, then the south warehouse's.
    EXPECT_EQ(Count(byDepot, "Farine T65"), 3u) << byDepot;
    EXPECT_EQ(Count(byDepot, "Sel marin"), 3u) << byDepot;
    EXPECT_EQ(Count(byDepot, "ZS"), 4u) << byDepot;
    EXPECT_LT(byDepot.find(main), byDepot.find("ZS")) << byDepot;
    // A fixed number of labels counts no stock: one label each, naming no warehouse.
    const std::string fixed = PrintedPdf(kItemLabels, [](CPrintDlg& dialog) {
        Click(ShowPage(dialog, 0), int(P::IDC_FIXED_COPIES));
    });
    EXPECT_EQ(Count(fixed, "Farine T65"), 1u) << fixed;
    EXPECT_EQ(Count(fixed, "Sel marin"), 1u) << fixed;
    EXPECT_EQ(Count(fixed, "ZS"), 0u) << fixed;
}

// In a dossier of two ranges the items list also bounds the items by their generic item and by
// the values of each range in use; a bound left empty does not bound (an item of no generic item
// lies below every lower bound).
TEST_F(FilePrintsTest, TheGenericItemsPageBoundsTheItemsByGenericItemAndRangeValues) {
    Ranges(2, {"PULLOVR", "TSHIRTS"},
           {{tx::rec::Gamme1::kTable, "S"},
            {tx::rec::Gamme1::kTable, "M"},
            {tx::rec::Gamme2::kTable, "BLE"},
            {tx::rec::Gamme2::kTable, "ROU"}});
    struct Variant {
        const char *code, *name, *master, *size, *colour;
    };
    for (const Variant& v : {Variant{"P-S-B", "Pull petit bleu", "PULLOVR", "S", "BLE"},
                             Variant{"T-S-R", "Tee petit rouge", "TSHIRTS", "S", "ROU"},
                             Variant{"T-M-B", "Tee moyen bleu", "TSHIRTS", "M", "BLE"},
                             Variant{"Z1", "Sac simple", "", "", ""}})
        Write(tx::rec::Article::kTable, [&v](unsigned char* buffer) {
            tx::rec::Article a(buffer);
            a.SetCode(v.code);
            a.SetDesignation(v.name);
            a.SetCodeArtMaster(v.master);
            a.SetGamme1(v.size);
            a.SetGamme2(v.colour);
        });
    using P = COptionArticleGenerique;
    const auto printed = [this](const Bounds& bounds) {
        return PrintedWithin(
            kItemsList, 3, bounds,
            {"Pull petit bleu", "Tee petit rouge", "Tee moyen bleu", "Sac simple"}, [](CWnd& page) {
                EXPECT_EQ(dynamic_cast<CPropertyPage&>(page).GetCaption(), " Gamme 1 Gamme 2");
                EXPECT_FALSE(Shown(page, P::IDC_FROM3));
            });
    };
    EXPECT_EQ(printed({}), "Pull petit bleu, Tee petit rouge, Tee moyen bleu, Sac simple");
    EXPECT_EQ(printed({{P::IDC_MASTER_FROM, "TSHIRTS"}}), "Tee petit rouge, Tee moyen bleu");
    EXPECT_EQ(printed({{P::IDC_MASTER_TO, "PULLOVR"}}), "Pull petit bleu, Sac simple");
    EXPECT_EQ(printed({{P::IDC_FROM1, "M"}, {P::IDC_TO1, "M"}}), "Tee moyen bleu");
    EXPECT_EQ(printed({{P::IDC_TO2, "BLE"}}), "Pull petit bleu, Tee moyen bleu, Sac simple");
}

// With the invoice date filter on, the customers list keeps the customers invoiced in the period,
// each followed by its invoices of the period, then its periodic invoicing; the labels keep the
// same customers; the switch comes back on at the next opening.
TEST_F(FilePrintsTest, TheInvoiceDateFilterKeepsTheCustomersInvoicedInThePeriod) {
    Customer("C1", "Boulangerie Martin");
    Customer("C2", "Epicerie Durand");
    Customer("C3", "Fromagerie Blanc");
    m_party = "C1";
    m_date = {3, 2, 2026};
    Invoice(101, {{"A1", "Farine", 1, 10, 1}});
    m_date = {20, 2, 2026};
    Invoice(102, {{"A1", "Farine", 1, 20, 1}});
    m_date = {2, 3, 2026};
    Invoice(103, {{"A1", "Farine", 1, 30, 1}});
    m_party = "C2";
    Invoice(104, {{"A1", "Farine", 1, 40, 1}});
    Write(tx::rec::FactPeriode::kTable, [](unsigned char* buffer) {
        tx::rec::FactPeriode periodic(buffer);
        periodic.SetTypeTiers(tx::parties::kClient);
        periodic.SetCodeTiers("C1");
        periodic.SetPiecePrefixe("ABO");
        periodic.SetPieceNumero(777);
    });
    KeepPeriod("S\xE9lection de la date de facturation", 16, "2026-02-01", "2026-02-28");
    using P = COptionFactureClient;
    const std::string list = PrintedPdf(kCustomersList, [](CPrintDlg& dialog) {
        CWnd& page = ShowPage(dialog, 1);
        EXPECT_FALSE(page.GetDlgItem(int(P::IDC_START))->IsWindowEnabled());
        Click(page, int(P::IDC_INVOICE_FILTER));
        EXPECT_TRUE(page.GetDlgItem(int(P::IDC_START))->IsWindowEnabled());
    });
    const size_t martin = list.find("Boulangerie Martin"), first = list.find("101"),
                 second = list.find("102"), periodic = list.find("777");
    ASSERT_NE(periodic, std::string::npos) << list;
    EXPECT_LT(martin, first) << list;
    EXPECT_LT(first, second) << list;
    EXPECT_LT(second, periodic) << list;
    for (const char* absent : {"103", "104", "Epicerie Durand", "Fromagerie Blanc"})
        EXPECT_EQ(list.find(absent), std::string::npos) << absent << "\n" << list;
    const std::string labels = PrintedPdf(kCustomerLabels, [](CPrintDlg& dialog) {
        CWnd& page = ShowPage(dialog, 1);
        EXPECT_TRUE(IsChecked(page, int(P::IDC_INVOICE_FILTER)));
        TypeText(*dialog.GetPage(0), COptionEtiquettesCli::IDC_COPIES, "2");
    });
    EXPECT_EQ(Count(labels, "Boulangerie Martin"), 2u) << labels;
    EXPECT_EQ(Count(labels, "Epicerie Durand"), 0u) << labels;
}

// The customers and suppliers pages bound the records printed by code and by company name.
TEST_F(FilePrintsTest, TheCustomersAndSuppliersPrintedLieWithinTheCodesAndNamesChosen) {
    // Names sort the other way from codes.
    Customer("C1", "Zola Epicerie");
    Customer("C2", "Martin Primeurs");
    Customer("C3", "Bernard Fromages");
    Supplier("F1", "Salines du Midi");
    Supplier("F2", "Minoterie Blanc");
    const auto printed = [this](UINT command, const Bounds& bounds,
                                const std::vector<const char*>& names) {
        return PrintedWithin(command, 1, bounds, names);
    };
    const std::vector<const char*> customers = {"Zola Epicerie", "Martin Primeurs",
                                                "Bernard Fromages"};
    EXPECT_EQ(printed(kCustomersList, {{25067, "C2"}}, customers),
              "Martin Primeurs, Bernard Fromages");
    EXPECT_EQ(printed(kCustomersList, {{25073, "Martin Primeurs"}}, customers),
              "Martin Primeurs, Bernard Fromages");
    EXPECT_EQ(printed(kSuppliersList, {{25087, "F1"}}, {"Salines du Midi", "Minoterie Blanc"}),
              "Salines du Midi");
    EXPECT_EQ(printed(kSuppliersList, {{25070, "Salines du Midi"}},
                      {"Salines du Midi", "Minoterie Blanc"}),
              "Salines du Midi");
}

// The customers list also bounds the customers by postcode, representative and family, each
// pair alone or together with the others; a customer without a representative or family lies
// below every lower bound.
TEST_F(FilePrintsTest, TheCustomersListKeepsThePostcodesRepresentativesAndFamiliesChosen) {
    for (const char* code : {"R1", "R2"})
        Write(tx::rec::Representant::kTable, [code](unsigned char* buffer) {
            tx::rec::Representant r(buffer);
            r.SetCodeRepresentant(code);
            r.SetNom(code);
        });
    for (const char* code : {"FA", "FB"})
        Write(tx::rec::FamCli::kTable, [code](unsigned char* buffer) {
            tx::rec::FamCli f(buffer);
            f.SetCodeFam(code);
            f.SetLibFam(code);
        });
    struct Party {
        const char *code, *name, *postcode, *representative, *family;
    };
    for (const Party& p : {Party{"C1", "Boulangerie Martin", "13001", "R1", "FA"},
                           Party{"C2", "Epicerie Durand", "69002", "R2", "FB"},
                           Party{"C3", "Fromagerie Blanc", "75011", "", ""}})
        Write(tx::rec::Client::kTable, [&p](unsigned char* buffer) {
            tx::rec::Client r(buffer);
            r.SetsCliCode(p.code);
            r.SetsCliRaisonSoc(p.name);
            r.SetCodePostalFact(p.postcode);
            r.SetCodeRepresentant(p.representative);
            r.SetCodeFamille(p.family);
        });
    using P = COptionFactureClient;
    const auto printed = [this](const Bounds& bounds) {
        return PrintedWithin(kCustomersList, 1, bounds,
                             {"Boulangerie Martin", "Epicerie Durand", "Fromagerie Blanc"});
    };
    EXPECT_EQ(printed({}), "Boulangerie Martin, Epicerie Durand, Fromagerie Blanc");
    EXPECT_EQ(printed({{P::IDC_POSTCODE_FROM, "50000"}}), "Epicerie Durand, Fromagerie Blanc");
    EXPECT_EQ(printed({{P::IDC_POSTCODE_FROM, "13000"}, {P::IDC_POSTCODE_TO, "70000"}}),
              "Boulangerie Martin, Epicerie Durand");
    EXPECT_EQ(printed({{P::IDC_REPR_FROM, "R2"}}), "Epicerie Durand");
    EXPECT_EQ(printed({{P::IDC_REPR_FROM, "R1"}, {P::IDC_REPR_TO, "R1"}}), "Boulangerie Martin");
    EXPECT_EQ(printed({{P::IDC_FAMILY_FROM, "FA"}, {P::IDC_FAMILY_TO, "FA"}}),
              "Boulangerie Martin");
    EXPECT_EQ(printed({{P::IDC_FAMILY_FROM, "FA"}, {P::IDC_POSTCODE_FROM, "50000"}}),
              "Epicerie Durand");
    // Sorted by postcode, the postcodes chosen bound the run of the key read, both ends kept.
    const auto byPostcode = [this](const Bounds& bounds) {
        const std::string text = PrintedPdf(kCustomersList, [&](CPrintDlg& dialog) {
            ChooseOrder(dialog, 31001);
            CWnd& page = ShowPage(dialog, 1);
            for (const auto& [edit, bound] : bounds)
                TypeText(page, int(edit), bound);
        });
        return Found(text, {"Boulangerie Martin", "Epicerie Durand", "Fromagerie Blanc"});
    };
    EXPECT_EQ(byPostcode({{P::IDC_POSTCODE_FROM, "13001"}, {P::IDC_POSTCODE_TO, "69002"}}),
              "Boulangerie Martin, Epicerie Durand");
    EXPECT_EQ(byPostcode({{P::IDC_POSTCODE_FROM, "69002"}}), "Epicerie Durand, Fromagerie Blanc");
    EXPECT_EQ(byPostcode({{P::IDC_POSTCODE_TO, "13001"}}), "Boulangerie Martin");
}

// In a dossier that classifies its customers, the classification chosen on the customers page
// keeps the customers of that status, whose run of the key the orders then begin with.
TEST_F(FilePrintsTest, TheClassificationChosenKeepsItsCustomersAndLeadsTheOrders) {
    ClassifyCustomers();
    struct Party {
        const char *code, *name;
        int16_t status;
    };
    for (const Party& p : {Party{"C1", "Boulangerie Martin", CStatut::kClient},
                           Party{"C2", "Epicerie Durand", CStatut::kProspect},
                           Party{"C3", "Fromagerie Blanc", CStatut::kProspect}})
        Write(tx::rec::Client::kTable, [&p](unsigned char* buffer) {
            tx::rec::Client r(buffer);
            r.SetsCliCode(p.code);
            r.SetsCliRaisonSoc(p.name);
            r.SetStatut(p.status);
        });
    const std::string text = PrintedPdf(kCustomersList, [](CPrintDlg& dialog) {
        CWnd& customers = ShowPage(dialog, 1);
        auto* classifications =
            dynamic_cast<CComboBox*>(customers.GetDlgItem(int(COptionClient::IDC_CLASSIFICATION)));
        ASSERT_NE(classifications, nullptr);
        const int prospect =
            classifications->FindStringExact(-1, LibelleStatutFixe(CStatut::kProspect).c_str());
        ASSERT_GT(prospect, 0);
        ChooseIndex(customers, int(COptionClient::IDC_CLASSIFICATION), prospect);
        auto* orders = static_cast<CPrintDefaultPage*>(dialog.GetPage(0))->GetSortVariableCombo();
        ASSERT_NE(orders, nullptr);
        EXPECT_EQ(orders->GetPrefixSegments(), 1);
    });
    EXPECT_EQ(Found(text, {"Boulangerie Martin", "Epicerie Durand", "Fromagerie Blanc"}),
              "Epicerie Durand, Fromagerie Blanc");
}

// Each item is followed by its components, the items it is a component of and its linked
// items, each line naming the other item; sorted by family, each family opens its group.
TEST_F(FilePrintsTest, TheItemsListFollowsEachItemWithItsComponentsUsesAndLinks) {
    for (const auto& [code, name, family] : {std::tuple{"A1", "Farine T65", "FB"},
                                             {"B2", "Sel marin", "FA"},
                                             {"K1", "Kit boulanger", "FB"}})
        Write(tx::rec::Article::kTable, [&](unsigned char* buffer) {
            tx::rec::Article a(buffer);
            a.SetCode(code);
            a.SetDesignation(name);
            a.SetCodeFam(family);
        });
    for (const auto& [component, quantity] : {std::pair{"A1", 2.0}, {"B2", 0.5}})
        Write(tx::rec::Composant::kTable, [&](unsigned char* buffer) {
            tx::rec::Composant c(buffer);
            c.SetCodeArticleCompose("K1");
            c.SetCodeArticle(component);
            c.SetQuantite(quantity);
        });
    Write(tx::rec::ArtLie::kTable, [](unsigned char* buffer) {
        tx::rec::ArtLie l(buffer);
        l.SetCodeArticlePrincipal("A1");
        l.SetCodeArticleLie("B2");
        l.SetQteLiee(3);
    });
    const std::string text =
        PrintedPdf(kItemsList, [](CPrintDlg& dialog) { ChooseOrder(dialog, 1124); });
    // Family FA (B2), then FB (A1, K1).
    const size_t fa = text.find("Famille : FA"), fb = text.find("Famille : FB");
    ASSERT_NE(fb, std::string::npos) << text;
    EXPECT_LT(fa, text.find("Sel marin")) << text;
    EXPECT_LT(text.find("Sel marin"), fb) << text;
    EXPECT_EQ(Count(text, "Famille : "), 2u) << text;
    // K1's components with their designations and quantities.
    EXPECT_EQ(LinesWith(text, {"A1", "Farine T65", "2,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"B2", "Sel marin", "0,50"}), 1u) << text;
    // A1 and B2 are components of K1; A1 is linked to B2.
    EXPECT_EQ(Count(text, "Composant de"), 2u) << text;
    EXPECT_EQ(Count(text, "Kit boulanger"), 3u) << text;
    EXPECT_EQ(LinesWith(text, {"B2", "Sel marin", "3,00"}), 1u) << text;
    EXPECT_EQ(Count(text, "Articles liés"), 1u) << text;
}

// The items page also bounds the items by family and by nature ("Tous" first, then active,
// dormant and not invoiced), alone or together.
TEST_F(FilePrintsTest, TheItemsPageKeepsTheFamiliesAndTheNatureChosen) {
    for (const char* code : {"FA", "FB"})
        Write(tx::rec::Famille::kTable, [code](unsigned char* buffer) {
            tx::rec::Famille family(buffer);
            family.SetCodeFam(code);
            family.SetLibFam(code);
        });
    struct Item {
        const char *code, *name, *family;
        int16_t nature;
    };
    for (const Item& i : {Item{"A1", "Farine T65", "FA", 1}, Item{"B2", "Sel marin", "FB", 2},
                          Item{"C3", "Sucre roux", "FB", 1}, Item{"D4", "Miel doux", "", 0}})
        Write(tx::rec::Article::kTable, [&i](unsigned char* buffer) {
            tx::rec::Article a(buffer);
            a.SetCode(i.code);
            a.SetDesignation(i.name);
            a.SetCodeFam(i.family);
            a.SetStatut(i.nature);
        });
    using P = COptionArticle;
    constexpr int kEveryNature = 0, kDormant = 2, kActive = 1;
    const auto printed = [this](const Bounds& bounds, int nature) {
        return PrintedWithin(
            kItemsList, 1, bounds, {"Farine T65", "Sel marin", "Sucre roux", "Miel doux"},
            [nature](CWnd& page) { ChooseIndex(page, int(P::IDC_NATURE), nature); });
    };
    EXPECT_EQ(printed({}, kEveryNature), "Farine T65, Sel marin, Sucre roux, Miel doux");
    EXPECT_EQ(printed({{P::IDC_FAMILY_FROM, "FB"}}, kEveryNature), "Sel marin, Sucre roux");
    EXPECT_EQ(printed({{P::IDC_FAMILY_FROM, "FA"}, {P::IDC_FAMILY_TO, "FA"}}, kEveryNature),
              "Farine T65");
    EXPECT_EQ(printed({}, kDormant), "Sel marin");
    EXPECT_EQ(printed({{P::IDC_FAMILY_FROM, "FB"}}, kActive), "Sucre roux");
}

// The items and customers pages offer the saved filters of their table: the one chosen keeps
// its records, alone or with the page's bounds. The nature chosen makes the first page's orders
// begin with it; "Tous" takes it off again.
TEST_F(FilePrintsTest, TheItemsAndCustomersPagesKeepTheRecordsOfTheSavedFilterChosen) {
    Items({{"A1", "Farine T65"}, {"B2", "Sel marin"}, {"C3", "Sucre roux"}});
    Customer("C1", "Zola Epicerie");
    Customer("C2", "Martin Primeurs");
    Customer("C3", "Bernard Fromages");
    constexpr uint32_t kDesignation = 1122;
    ASSERT_GT(SaveTableFilter(CArticle(), kDesignation, "Avec ar", EConditionOp::Contains, "ar"),
              0);
    ASSERT_GT(SaveCustomerFilter("Sauf C2", EConditionOp::Different, "C2"), 0);
    const auto printed = [this](UINT command, const char* filter, const Bounds& bounds,
                                const std::vector<const char*>& names) {
        return PrintedWithin(command, 1, bounds, names, [filter](CWnd& page) {
            EXPECT_TRUE(Choose(page, int(IDC_FILTER_COMBO), filter)) << filter;
        });
    };
    const std::vector<const char*> items = {"Farine T65", "Sel marin", "Sucre roux"};
    EXPECT_EQ(printed(kItemsList, "Avec ar", {}, items), "Farine T65, Sel marin");
    EXPECT_EQ(printed(kItemsList, "Avec ar", {{25079, "B2"}}, items), "Sel marin");
    const std::vector<const char*> customers = {"Zola Epicerie", "Martin Primeurs",
                                                "Bernard Fromages"};
    EXPECT_EQ(printed(kCustomersList, "Sauf C2", {}, customers), "Zola Epicerie, Bernard Fromages");
    EXPECT_EQ(printed(kCustomerLabels, "Sauf C2", {{25067, "C2"}}, customers), "Bernard Fromages");

    PrintedPdf(kItemsList, [](CPrintDlg& dialog) {
        auto& first = dynamic_cast<CPrintDefaultPage&>(ShowPage(dialog, 0));
        const auto leading = [&first] {
            const SortKey* order = first.GetSortVariableCombo()->GetSelectedIndex();
            return order != nullptr && order->Count() > 0 && order->Segments()[0].variable
                       ? order->Segments()[0].variable->GetAccelerator()
                       : 0u;
        };
        constexpr uint32_t kNature = kItemNatureVariable;
        constexpr int kEveryNature = 0, kDormant = 2;
        EXPECT_NE(leading(), kNature);
        ChooseIndex(ShowPage(dialog, 1), int(COptionArticle::IDC_NATURE), kDormant);
        EXPECT_EQ(leading(), kNature);
        ChooseIndex(ShowPage(dialog, 1), int(COptionArticle::IDC_NATURE), kEveryNature);
        EXPECT_NE(leading(), kNature);
    });
}

// The supplier page keeps the items linked to a supplier within its bounds; an item linked to
// none is left out, one linked only to suppliers that are gone is kept.
TEST_F(FilePrintsTest, TheSupplierPageKeepsTheItemsOfTheSuppliersChosen) {
    Items({{"A1", "Farine T65"}, {"B2", "Sel marin"}, {"C3", "Sucre roux"}, {"D4", "Miel doux"}});
    Supplier("F1", "Minoterie Blanc");
    Supplier("F2", "Salines du Midi");
    for (const auto& [item, supplier] : {std::pair{"A1", "F1"}, {"B2", "F2"}, {"D4", "FX"}})
        Write(tx::rec::ArtFourn::kTable, [&](unsigned char* buffer) {
            tx::rec::ArtFourn l(buffer);
            l.SetCodeArticle(item);
            l.SetCodeFournisseur(supplier);
        });
    const std::string text = PrintedPdf(
        kItemsList, [](CPrintDlg& dialog) { TypeText(ShowPage(dialog, 2), 25087, "F1"); });
    std::string printed;
    for (const char* name : {"Farine T65", "Sel marin", "Sucre roux", "Miel doux"})
        if (text.find(name) != std::string::npos)
            printed += std::string(printed.empty() ? "" : ", ") + name;
    EXPECT_EQ(printed, "Farine T65, Miel doux") << text;
}

} // namespace
