// The lists of the reference tables, and of the items, customers and suppliers, over the
// program's own start: each list's command of the "Impressions" menu opens its print dialog,
// whose range page bounds the records printed by code and by label (bounds inclusive, the "to"
// edits starting on the table's last record), and the bounds chosen come back at the next
// opening when the user keeps the print parameters.
// The price grids list follows each grid with the items it prices, by code or under their
// families, then the families it prices; other lists follow each record with its own lines.
// Every PDF is read back.
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Affaire.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Collection.h"
#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Formule.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Textes.h"
#include "dictionary/rec/Unite.h"
#include "dictionary/rec/Villes.h"
#include "lists/program/ListPrint.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Menu.h"
#include "print/options/EcoParticipationPages.h"
#include "print/options/OptionFicheGrillesTarifs.h"
#include "print/options/PostalCodePages.h"
#include "print/options/RangePages.h"
#include "print/options/RecordListPrint.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>

namespace {

using namespace tx::print;
using namespace tx::test;
using tx::ui::ModalScript;

struct ReferenceList {
    const char* name;
    UINT command;
    uint32_t table;
    const char* codeField;
    const char* labelField; // none: the list is bounded by code only
    const char* pdf;
    // The range page's edits: code from, code to, label from, label to.
    std::array<UINT, 4> edits = {CRangeOptionPage::IDC_CODE_FROM, CRangeOptionPage::IDC_CODE_TO,
                                 CRangeOptionPage::IDC_LABEL_FROM, CRangeOptionPage::IDC_LABEL_TO};
    // A further pair of the page (postcodes, families): its edits, the field it bounds, each
    // record's value and, for a lookup pair, the table whose codes (in `codeField`) it offers.
    struct Further {
        UINT from = 0, to = 0;
        const char* field = nullptr;
        std::array<const char*, 3> values = {};
        uint32_t lookupTable = 0;
        const char* lookupField = nullptr;
    } further = {};
};

void PrintTo(const ReferenceList& list, std::ostream* out) {
    *out << list.name;
}

const ReferenceList kReferenceLists[] = {
    {"DiscountCodes", 20060, tx::rec::Remise::kTable, "CodeRemise", "Libelle",
     "Liste des codes remises"},
    {"Warehouses", 20521, tx::rec::Depot::kTable, "Code", "Libelle", "Liste des dépôts"},
    {"Currencies", 20112, tx::rec::Devises::kTable, "Code", "Libelle", "Liste des devises"},
    {"CustomerFamilies", 20057, tx::rec::FamCli::kTable, "CodeFam", "LibFam",
     "Liste des familles clients"},
    {"SupplierFamilies", 20105, tx::rec::FamilleFourn::kTable, "CodeFam", "LibFam",
     "Liste des familles fournisseurs"},
    {"ItemFamilies", 20021, tx::rec::Famille::kTable, "CodeFam", "LibFam",
     "Liste des familles d'articles"},
    {"Locations", 20062, tx::rec::Localisation::kTable, "CodeLocalisation", "LibelleLocalisation",
     "Liste des localisations"},
    {"PaymentMethods", 20058, tx::rec::ModeRegl::kTable, "CodeModeRegl", "Libelle",
     "Liste des modes de règlements"},
    {"NafCodes", 20131, tx::rec::NAF::kTable, "Code", "Libelle", "Liste des codes NAF"},
    {"Promotions", 20192, tx::rec::Promo::kTable, "CodePromo", "Libelle",
     "Liste des Promotions ou Soldes"},
    {"Units", 20061, tx::rec::Unite::kTable, "CodeUnite", "NomUnite", "Liste des unités"},
    {"Nc8Codes", 20209, tx::rec::CNC8::kTable, "Code", nullptr,
     "Liste des codes de la nomenclature NC8"},
    {"Banks", 20056, tx::rec::Banque::kTable, "CodeBanque", "NomBanque", "Liste des banques"},
    {"DeliveryTerms", 20065, tx::rec::CondLiv::kTable, "CodeCondLiv", "LibelleCondLiv",
     "Liste des conditions de livraisons (D.E.B.)"},
    {"CarriageCosts", 20059, tx::rec::FraisPort::kTable, "Code", "Libelle",
     "Liste des frais de port"},
    {"Deals", 20216, tx::rec::Affaire::kTable, "CodeAffaire", "LibelleAffaire",
     "Liste des affaires"},
    {"GenericItems",
     20416,
     tx::rec::ArtMaster::kTable,
     "CodeMaster",
     "LibelleMaster",
     "Articles génériques",
     {27481, 27482, 27498, 27569}},
    {"Collections", 20417, tx::rec::Collection::kTable, "CodeCollection", "LibelleCollection",
     "Collections"},
    {"Items",
     20019,
     tx::rec::Article::kTable,
     "Code",
     "Designation",
     "Aperçu de la liste des articles",
     {25079, 25080, 25070, 25073},
     {25082, 25083, "CodeFam", {"FA1", "FB2", "FC3"}, tx::rec::Famille::kTable, "CodeFam"}},
    {"Customers",
     20018,
     tx::rec::Client::kTable,
     "sCliCode",
     "sCliRaisonSoc",
     "Préparation de la liste des clients",
     {25067, 25068, 25070, 25073},
     {25077, 25081, "CodePostalFact", {"13001", "69002", "75011"}}},
    {"Suppliers",
     20020,
     tx::rec::Fourn::kTable,
     "sFrnCode",
     "sFrnRaisonSoc",
     "Aperçu de la liste des fournisseurs",
     {25085, 25087, 25070, 25073},
     {25535,
      25536,
      "CodeFamille",
      {"SF1", "SF2", "SF3"},
      tx::rec::FamilleFourn::kTable,
      "CodeFam"}},
    {"Representatives",
     20064,
     tx::rec::Representant::kTable,
     "CodeRepresentant",
     "Nom",
     "Liste des commerciaux",
     {25248, 25249, 27208, 27209}},
};

// Whether the dossier's menu, or one of its submenus, offers `command`.
bool InDossierMenu(UINT command, CMenu* menu = nullptr) {
    CMenu dossierMenu;
    if (menu == nullptr) {
        constexpr UINT kDossierMenu = 159;
        if (!dossierMenu.LoadMenu(kDossierMenu))
            return false;
        menu = &dossierMenu;
    }
    for (int i = 0; i < menu->GetMenuItemCount(); ++i)
        if (menu->GetMenuItemID(i) == -1 ? InDossierMenu(command, menu->GetSubMenu(i))
                                         : menu->GetMenuItemID(i) == int(command))
            return true;
    return false;
}

// Three records whose labels run the other way from their codes.
constexpr std::pair<const char*, const char*> kReferenceRecords[] = {
    {"QA1", "Zinc"}, {"QB2", "Marbre"}, {"QC3", "Ardoise"}};

class ReferenceListsTest : public ListPrintTest, public testing::WithParamInterface<ReferenceList> {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        const ReferenceList::Further& further = GetParam().further;
        for (size_t i = 0; i < std::size(kReferenceRecords); ++i) {
            const auto& [code, label] = kReferenceRecords[i];
            EDataTable records{int(GetParam().table)};
            records.InitBuffer();
            Put(records, GetParam().codeField, code);
            if (GetParam().labelField != nullptr)
                Put(records, GetParam().labelField, label);
            if (further.field != nullptr)
                Put(records, further.field, further.values[i]);
            ASSERT_GE(records.Insert(), 0) << code;
            if (further.lookupTable == 0)
                continue;
            EDataTable lookups{int(further.lookupTable)};
            lookups.InitBuffer();
            Put(lookups, further.lookupField, further.values[i]);
            ASSERT_GE(lookups.Insert(), 0) << further.values[i];
        }
    }
    static void Put(EDataTable& records, const char* field, const char* text) {
        const DVariable* variable = records.GetRubric()->FindVariable(field);
        ASSERT_NE(variable, nullptr) << field;
        std::strcpy(reinterpret_cast<char*>(records.GetBuffer() + variable->GetOffset()), text);
    }
    // Prints the list from its menu command after typing `bounds` (control, text) on its range
    // page; `check` first looks at the page as it opened. The codes the PDF lists, in order.
    std::string Print(std::vector<std::pair<UINT, const char*>> bounds,
                      std::function<void(CWnd& page)> check = nullptr) {
        ModalScript script;
        ToPdf(script, [&](CPrintDlg& dialog) {
            dialog.GetSheet().SetActivePage(1);
            Pump();
            CWnd& page = *dialog.GetPage(1);
            if (check)
                check(page);
            for (const auto& [control, text] : bounds)
                TypeText(page, int(control), text);
        });
        RunMenu(GetParam().command);
        EXPECT_EQ(script.Verify(), "");
        const std::string text = Pdf(GetParam().pdf);
        std::string codes;
        for (const auto& [code, label] : kReferenceRecords)
            if (text.find(code) != std::string::npos)
                codes += std::string(codes.empty() ? "" : " ") + code;
        return codes;
    }
};

TEST_P(ReferenceListsTest, TheRangePageKeepsTheRecordsWithinItsCodesAndLabelsAndComesBack) {
    const UINT codeFrom = GetParam().edits[0], codeTo = GetParam().edits[1],
               labelFrom = GetParam().edits[2], labelTo = GetParam().edits[3];
    EXPECT_TRUE(InDossierMenu(GetParam().command));
    ERegValue(ERegKey(kRegAppUser, "Settings"), "Sauvegarder les param\xE8tres des impressions")
        .SetBool(true);
    // The page as it opens covers the whole table: its "to" code on the last record, but for
    // the promotions, whose codes both open empty.
    const char* lastCode = GetParam().table == tx::rec::Promo::kTable ? "" : "QC3";
    EXPECT_EQ(Print({},
                    [codeTo, lastCode](CWnd& page) {
                        EXPECT_EQ(page.GetDlgItem(codeTo)->GetWindowText(), lastCode);
                    }),
              "QA1 QB2 QC3");
    EXPECT_EQ(Print({{codeFrom, "QB2"}}), "QB2 QC3");
    if (GetParam().labelField == nullptr) {
        EXPECT_EQ(Print({{codeFrom, "QA1"}, {codeTo, "QB2"}}), "QA1 QB2");
        // The bounds kept come back and bound the next print.
        EXPECT_EQ(Print({},
                        [codeTo](CWnd& page) {
                            EXPECT_EQ(page.GetDlgItem(codeTo)->GetWindowText(), "QB2");
                        }),
                  "QA1 QB2");
        return;
    }
    EXPECT_EQ(Print({{codeFrom, ""}, {labelFrom, "Marbre"}}), "QA1 QB2");
    EXPECT_EQ(Print({{labelFrom, "Ardoise"}, {labelTo, "Marbre"}}), "QB2 QC3");
    EXPECT_EQ(Print({},
                    [labelFrom, labelTo](CWnd& page) {
                        EXPECT_EQ(page.GetDlgItem(labelFrom)->GetWindowText(), "Ardoise");
                        EXPECT_EQ(page.GetDlgItem(labelTo)->GetWindowText(), "Marbre");
                    }),
              "QB2 QC3");
    const ReferenceList::Further& further = GetParam().further;
    if (further.field == nullptr)
        return;
    // The further pair alone keeps its records, and comes back too.
    EXPECT_EQ(Print({{labelFrom, ""},
                     {labelTo, ""},
                     {further.from, further.values[0]},
                     {further.to, further.values[1]}}),
              "QA1 QB2");
    EXPECT_EQ(Print({},
                    [&further](CWnd& page) {
                        EXPECT_EQ(page.GetDlgItem(further.from)->GetWindowText(),
                                  further.values[0]);
                        EXPECT_EQ(page.GetDlgItem(further.to)->GetWindowText(), further.values[1]);
                    }),
              "QA1 QB2");
}

// The list of an empty table: the program says there is nothing to print and writes no PDF.
TEST_P(ReferenceListsTest, AnEmptyTableSaysThereIsNothingToPrint) {
    EDataTable records{int(GetParam().table)};
    for (int32_t pos = records.GetFirst(); pos >= 0; pos = records.GetFirst())
        ASSERT_TRUE(records.DeleteOne(pos));
    ModalScript script;
    ToPdf(script);
    RunMenu(GetParam().command);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"Il n'y a rien \xE0 imprimer"});
    m_boxes.shown.clear();
    EXPECT_FALSE(std::filesystem::exists(m_folder / (std::string(GetParam().pdf) + ".pdf")));
}

INSTANTIATE_TEST_SUITE_P(Lists, ReferenceListsTest, testing::ValuesIn(kReferenceLists),
                         [](const testing::TestParamInfo<ReferenceList>& info) {
                             return std::string(info.param.name);
                         });

// The transport modes and transaction natures are numbered: their range pages take the codes
// as numbers and bound them as numbers (1207 lies between 311 and 4009, which text would not
// say), a bound of 0 bounding nothing; their labels bound them as text.
TEST_F(ListPrintTest, NumberedCodesBoundTheirListsAsNumbers) {
    ERegValue(ERegKey(kRegAppUser, "Settings"), "Sauvegarder les param\xE8tres des impressions")
        .SetBool(false);
    const struct {
        UINT command;
        uint32_t table;
        int width; // of the code
        const char* pdf;
    } lists[] = {
        {20103, tx::rec::ModeTransport::kTable, 4, "Liste des modes de Transport (D.E.B.)"},
        {20104, tx::rec::NatTrans::kTable, 2, "Liste des natures de transactions"},
    };
    constexpr std::pair<int32_t, const char*> kRecords[] = {
        {311, "Zinc"}, {1207, "Marbre"}, {4009, "Ardoise"}};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.pdf);
        for (const auto& [code, label] : kRecords) {
            EDataTable records{int(list.table)};
            records.InitBuffer();
            std::memcpy(records.GetBuffer(), &code, size_t(list.width));
            std::strcpy(reinterpret_cast<char*>(records.GetBuffer() + list.width), label);
            ASSERT_GE(records.Insert(), 0) << code;
        }
        const auto print = [&](std::vector<std::pair<UINT, const char*>> bounds,
                               const char* shownTo) {
            ModalScript script;
            ToPdf(script, [&](CPrintDlg& dialog) {
                CWnd& page = ShowPage(dialog, 1);
                EXPECT_EQ(page.GetDlgItem(CRangeOptionPage::IDC_CODE_TO)->GetWindowText(), shownTo);
                for (const auto& [control, text] : bounds)
                    TypeText(page, int(control), text);
            });
            RunMenu(list.command);
            EXPECT_EQ(script.Verify(), "");
            const std::string text = Pdf(list.pdf);
            std::string codes;
            for (const auto& [code, label] : kRecords)
                if (text.find(label) != std::string::npos)
                    codes += (codes.empty() ? "" : " ") + std::to_string(code);
            return codes;
        };
        using Page = CRangeOptionPage;
        EXPECT_EQ(print({}, "4009"), "311 1207 4009");
        EXPECT_EQ(print({{Page::IDC_CODE_FROM, "1207"}}, "4009"), "1207 4009");
        EXPECT_EQ(print({{Page::IDC_CODE_FROM, "311"}, {Page::IDC_CODE_TO, "1207"}}, "4009"),
                  "311 1207");
        // A bound of 0 bounds nothing.
        EXPECT_EQ(print({{Page::IDC_CODE_FROM, "0"}, {Page::IDC_CODE_TO, "1207"}}, "4009"),
                  "311 1207");
        EXPECT_EQ(
            print({{Page::IDC_LABEL_FROM, "Ardoise"}, {Page::IDC_LABEL_TO, "Marbre"}}, "4009"),
            "1207 4009");
    }
}

// Lists whose records are written through their record views; the words of interest of a
// list's PDF, in their order.
class RecordsListTest : public ListPrintTest {
protected:
    template <class Record, class Fill> void Write(Fill fill) {
        EDataTable records{int(Record::kTable)};
        records.InitBuffer();
        Record record(records.GetBuffer());
        fill(record);
        ASSERT_GE(records.Insert(), 0);
    }
    std::string Words(UINT command, const char* pdf, std::vector<std::string> shown,
                      std::function<void(CPrintDlg&)> act = nullptr) {
        ModalScript script;
        ToPdf(script, act);
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "");
        const std::string text = Pdf(pdf);
        std::string words;
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find_first_of(" \n", at);
            const std::string word = text.substr(at, end - at);
            if (std::find(shown.begin(), shown.end(), word) != shown.end())
                words += (words.empty() ? "" : " ") + word;
            at = end == std::string::npos ? end : end + 1;
        }
        return words;
    }
};

class PriceGridsTest : public RecordsListTest {
protected:
    void Grid(const char* code, const char* label) {
        Write<tx::rec::GrilleTarifs>([&](auto& r) {
            r.SetCodeGrille(code);
            r.SetLibelle(label);
        });
    }
    void Entry(const char* grid, uint8_t kind, const char* code) {
        Write<tx::rec::GTArtFam>([&](auto& r) {
            r.SetCodeGrille(grid);
            r.SetTypeLigne(kind);
            r.SetCode(code);
        });
    }
    void Item(const char* code, const char* family) {
        Write<tx::rec::Article>([&](auto& r) {
            r.SetCode(code);
            r.SetCodeFam(family);
        });
    }
    void SetUp() override {
        RecordsListTest::SetUp();
        Write<tx::rec::Famille>([](auto& r) {
            r.SetCodeFam("FA");
            r.SetLibFam("Famille Alpha");
        });
        Write<tx::rec::Famille>([](auto& r) {
            r.SetCodeFam("FB");
            r.SetLibFam("Famille Beta");
        });
        Item("ITEM1", "FB");
        Item("ITEM2", "FA");
        Item("ITEM3", "FB");
        Grid("GRA", "Bravo");
        Grid("GRB", "alpha");
        Grid("GRC", "Charlie");
        for (const char* item : {"ITEM3", "ITEM1", "ITEM2", "GONE9"})
            Entry("GRA", 0, item);
        Entry("GRA", 1, "FA");
        Entry("GRC", 1, "FB");
    }
    std::string Print(std::function<void(CPrintDlg&)> act) {
        return Words(20290, "Liste des Grilles de Tarifs",
                     {"GRA", "GRB", "GRC", "ITEM1", "ITEM2", "ITEM3", "GONE9", "Alpha", "Beta",
                      "FA", "FB", "Articles", "Familles"},
                     act);
    }
};

TEST_F(PriceGridsTest, EachGridListsItsItemsByCodeOrUnderTheirFamiliesThenItsFamilies) {
    // A grid without entries shows itself only; one with families only, its families.
    EXPECT_EQ(Print(nullptr), "GRA Articles GONE9 ITEM1 ITEM2 ITEM3 Familles FA GRB GRC "
                              "Familles FB");
    // Under their families (Alpha before Beta), by code within each; an item gone is left out.
    EXPECT_EQ(Print([](CPrintDlg& dialog) {
                  Click(*dialog.GetPage(0), COptionFicheGrillesTarifs::IDC_BY_FAMILY);
              }),
              "GRA Articles Alpha ITEM2 Beta ITEM1 ITEM3 Familles FA GRB GRC Familles FB");
}

TEST_F(PriceGridsTest, ALabelRangeIgnoresCaseAndACodeRangeDoesNot) {
    EXPECT_EQ(Print([](CPrintDlg& dialog) {
                  dialog.GetSheet().SetActivePage(1);
                  Pump();
                  TypeText(*dialog.GetPage(1), CRangeOptionPage::IDC_LABEL_FROM, "alpha");
                  TypeText(*dialog.GetPage(1), CRangeOptionPage::IDC_LABEL_TO, "Bravo");
              }),
              "GRA Articles GONE9 ITEM1 ITEM2 ITEM3 Familles FA GRB");
    EXPECT_EQ(Print([](CPrintDlg& dialog) {
                  dialog.GetSheet().SetActivePage(1);
                  Pump();
                  TypeText(*dialog.GetPage(1), CRangeOptionPage::IDC_CODE_FROM, "GRB");
              }),
              "GRB GRC Familles FB");
}

// A list follows the order chosen on its first page, whatever key the table read by before.
TEST_F(RecordsListTest, AListFollowsTheOrderChosen) {
    for (const auto& [code, label] : kReferenceRecords)
        Write<tx::rec::Famille>([&](auto& r) {
            r.SetCodeFam(code);
            r.SetLibFam(label);
        });
    constexpr uint32_t kFamilyLabelVariable = 1385;
    EXPECT_EQ(Words(20021, "Liste des familles d'articles", {"QA1", "QB2", "QC3"},
                    [](CPrintDlg& dialog) { ChooseOrder(dialog, kFamilyLabelVariable); }),
              "QC3 QB2 QA1");
}

// A discount code is followed by its grid rates, a promotion by its items and item families
// (never its collective items), a customer family by its periodic invoices.
TEST_F(RecordsListTest, ListsFollowEachRecordWithItsOwnLines) {
    for (const char* code : {"QR1", "QR2"})
        Write<tx::rec::Remise>([&](auto& r) { r.SetCodeRemise(code); });
    for (const char* grid : {"GX2", "GX1"})
        Write<tx::rec::RemiseGrille>([&](auto& r) {
            r.SetCodeRemise("QR1");
            r.SetCodeGrille(grid);
        });
    EXPECT_EQ(Words(20060, "Liste des codes remises", {"QR1", "QR2", "GX1", "GX2"}),
              "QR1 GX1 GX2 QR2");

    for (const char* code : {"PRM1", "PRM2"})
        Write<tx::rec::Promo>([&](auto& r) { r.SetCodePromo(code); });
    for (const auto& [kind, target] :
         {std::pair{2, "COLL9"}, std::pair{1, "FAMZ"}, std::pair{0, "ITEMA"}})
        Write<tx::rec::PromItem>([&](auto& r) {
            r.SetCodePromo("PRM1");
            r.SetTypeCible(uint8_t(kind));
            r.SetCodeCible(target);
        });
    EXPECT_EQ(Words(20192, "Liste des Promotions ou Soldes",
                    {"PRM1", "PRM2", "Articles", "Familles", "ITEMA", "FAMZ", "COLL9"}),
              "PRM1 Articles ITEMA Familles FAMZ PRM2");

    for (const char* code : {"FC1", "FC2"})
        Write<tx::rec::FamCli>([&](auto& r) { r.SetCodeFam(code); });
    Write<tx::rec::FactPeriode>([](auto& r) {
        r.SetTypeTiers(1);
        r.SetCodeTiers("FC1");
        r.SetPiecePrefixe("ABO");
    });
    // A customer's periodic invoice with the family's code is not the family's.
    Write<tx::rec::FactPeriode>([](auto& r) {
        r.SetTypeTiers(0);
        r.SetCodeTiers("FC2");
        r.SetPiecePrefixe("ENT");
    });
    EXPECT_EQ(Words(20057, "Liste des familles clients", {"FC1", "FC2", "ABO", "ENT"}),
              "FC1 ABO FC2");
}

// The representatives' page bounds them by code and name and keeps the state chosen; each
// representative is followed by its commission formulas.
TEST_F(RecordsListTest, RepresentativesOfTheStateChosenComeWithTheirFormulas) {
    using P = COptionRepresentant;
    for (const auto& [code, name, state] :
         {std::tuple{"REPA", "Zola", 0}, std::tuple{"REPB", "Martin", 1},
          std::tuple{"REPC", "Durand", 0}})
        Write<tx::rec::Representant>([&](auto& r) {
            r.SetCodeRepresentant(code);
            r.SetNom(name);
            r.SetStatut(int16_t(state));
        });
    // The formulas come by their lower bound.
    for (const auto& [item, from] : {std::pair{"ARTB", 100.0}, std::pair{"ARTA", 50.0}})
        Write<tx::rec::Formule>([&](auto& r) {
            r.SetCodeRepresentant("REPA");
            r.SetCodeArticle(item);
            r.SetBorneDe(from);
        });
    const std::vector<std::string> shown = {"REPA", "REPB", "REPC", "ARTA", "ARTB"};
    const auto onPage = [](std::function<void(CWnd&)> act) {
        return [act](CPrintDlg& dialog) {
            dialog.GetSheet().SetActivePage(1);
            Pump();
            act(*dialog.GetPage(1));
        };
    };
    EXPECT_EQ(Words(20064, "Liste des commerciaux", shown), "REPA ARTA ARTB REPB REPC");
    EXPECT_EQ(Words(20064, "Liste des commerciaux", shown,
                    onPage([](CWnd& page) { EXPECT_TRUE(Choose(page, P::IDC_STATE, "Actif")); })),
              "REPA ARTA ARTB REPC");
    EXPECT_EQ(Words(20064, "Liste des commerciaux", shown, onPage([](CWnd& page) {
                        TypeText(page, P::IDC_NAME_FROM, "Durand");
                        TypeText(page, P::IDC_NAME_TO, "Martin");
                    })),
              "REPB REPC");
}

TEST_F(RecordsListTest, PaymentMethodsOfTheKindChosenOnly) {
    for (const auto& [code, kind] : {std::pair{"PMCHQ", 0}, std::pair{"PMCB", 3}})
        Write<tx::rec::ModeRegl>([&](auto& r) {
            r.SetCodeModeRegl(code);
            r.SetTypeModeRegl(uint8_t(kind));
        });
    EXPECT_EQ(Words(20058, "Liste des modes de règlements", {"PMCHQ", "PMCB"},
                    [](CPrintDlg& dialog) {
                        dialog.GetSheet().SetActivePage(1);
                        Pump();
                        EXPECT_TRUE(Choose(*dialog.GetPage(1), COptionModeRegl::IDC_KIND,
                                           "Carte bancaire"));
                    }),
              "PMCB");
}

// The countries and the standard texts print from one page, in name order, bounded by names
// only from a first name chosen: an upper name alone leaves the whole list.
struct NameList {
    const char* name;
    UINT command;
    uint32_t table;
    const char* nameField;
    const char* pdf;
};

void PrintTo(const NameList& list, std::ostream* out) {
    *out << list.name;
}

class NameListsTest : public RecordsListTest, public testing::WithParamInterface<NameList> {
protected:
    void SetUp() override {
        RecordsListTest::SetUp();
        for (const char* name : {"QMARBRE", "QZINC", "QARDOISE"}) {
            EDataTable records{int(GetParam().table)};
            records.InitBuffer();
            const DVariable* field = records.GetRubric()->FindVariable(GetParam().nameField);
            ASSERT_NE(field, nullptr);
            std::strcpy(reinterpret_cast<char*>(records.GetBuffer() + field->GetOffset()), name);
            ASSERT_GE(records.Insert(), 0) << name;
        }
    }
    std::string Print(const char* from, const char* to) {
        return Words(GetParam().command, GetParam().pdf, {"QARDOISE", "QMARBRE", "QZINC"},
                     [&](CPrintDlg& dialog) {
                         CWnd& page = ShowPage(dialog, 0);
                         EXPECT_FALSE(Shown(page, tx::print::IDC_PRINT_SELECTION))
                             << "a command prints no selection";
                         if (from != nullptr)
                             TypeText(page, CRangeOptionPage::IDC_LABEL_FROM, from);
                         if (to != nullptr)
                             TypeText(page, CRangeOptionPage::IDC_LABEL_TO, to);
                     });
    }
};

TEST_P(NameListsTest, NamesBoundTheListFromAFirstNameChosen) {
    EXPECT_EQ(Print(nullptr, nullptr), "QARDOISE QMARBRE QZINC");
    EXPECT_EQ(Print("QMARBRE", nullptr), "QMARBRE QZINC");
    EXPECT_EQ(Print("QARDOISE", "QMARBRE"), "QARDOISE QMARBRE");
    EXPECT_EQ(Print(nullptr, "QARDOISE"), "QARDOISE QMARBRE QZINC");
}

INSTANTIATE_TEST_SUITE_P(Lists, NameListsTest,
                         testing::Values(NameList{"Countries", 20068, tx::rec::Pays::kTable,
                                                  "NomPays", "Liste des pays"},
                                         NameList{"StandardTexts", 20063, tx::rec::Textes::kTable,
                                                  "NomTexte", "Liste des textes standards"}),
                         [](const testing::TestParamInfo<NameList>& info) {
                             return std::string(info.param.name);
                         });

// The postal codes and the departments, keyed by country first. The dossier's country holds
// the towns 13001, 69001 and 75001 of departments 13 "Bouches", 69 "Rhone" and 75 "Paris";
// another country the towns 1200 of department GE "geneve" and 1250 of a department 50 it does
// not have.
class PostalCodesListTest : public RecordsListTest {
protected:
    void SetUp() override {
        RecordsListTest::SetUp();
        for (const char* name : {"QPAYSUN", "QPAYSDEUX"}) {
            EDataTable countries{int(tx::rec::Pays::kTable)};
            countries.InitBuffer();
            tx::rec::Pays(countries.GetBuffer()).SetNomPays(name);
            ASSERT_GE(countries.Insert(), 0);
            (m_home == 0 ? m_home : m_abroad) = tx::rec::Pays(countries.GetBuffer()).NumPays();
        }
        ASSERT_NE(m_home, m_abroad);
        CSociete& company = *AppTables::Get().societe;
        company.Rec().SetPaysDefaut(m_home);
        ASSERT_GE(company.Update(-1), 0);
        for (const auto& [code, town, department, country] :
             {std::tuple("75001", "Paris", "75", m_home), std::tuple("69001", "Lyon", "69", m_home),
              std::tuple("13001", "Marseille", "13", m_home),
              std::tuple("1200", "Geneve", "GE", m_abroad),
              std::tuple("1250", "Nyon", "50", m_abroad)})
            Write<tx::rec::Villes>([&](auto& r) {
                r.SetCodePostal(code);
                r.SetVille(town);
                r.SetCodeDepart(department);
                r.SetPaysVille(country);
            });
        for (const auto& [code, name, country] :
             {std::tuple("75", "Paris", m_home), std::tuple("69", "Rhone", m_home),
              std::tuple("13", "Bouches", m_home), std::tuple("GE", "geneve", m_abroad)})
            m_departments.push_back(
                ListPrintTest::Write(tx::rec::Depart::kTable, [&](unsigned char* record) {
                    tx::rec::Depart department(record);
                    department.SetCodeDepart(code);
                    department.SetLibelleDepart(name);
                    department.SetCodePays(country);
                }));
    }
    // What the user does in the dialog: the key chosen, then the texts typed on each page.
    struct Choices {
        int key = 0;
        std::vector<std::tuple<int, UINT, const char*>> typed = {};
    };
    std::string Print(UINT command, const char* pdf, const std::vector<std::string>& shown,
                      const Choices& choices) {
        return Words(command, pdf, shown, [&](CPrintDlg& dialog) {
            ChooseIndex(ShowPage(dialog, 0), IDC_SORT_COMBO, choices.key);
            for (const auto& [page, id, text] : choices.typed)
                TypeText(ShowPage(dialog, page), int(id), text);
        });
    }
    // What the print shows after those choices.
    struct Case {
        const char* what;
        Choices choices;
        const char* printed;
    };
    std::string Towns(const Choices& choices) {
        return Print(20066, "Impression des codes postaux",
                     {"13001", "69001", "75001", "1200", "1250"}, choices);
    }
    std::string Departments(const Choices& choices) {
        return Print(20067, kDepartmentsPdf, {"QPAYSUN", "QPAYSDEUX", "13", "69", "75", "GE"},
                     choices);
    }
    static constexpr const char* kDepartmentsPdf = "Liste des d\xC3\xA9partements";
    int16_t m_home = 0, m_abroad = 0;
    std::vector<int32_t> m_departments;
};

TEST_F(PostalCodesListTest, TheBoundsOfEachPageKeepTheirTowns) {
    using D = COptionDepartements;
    constexpr UINT kFrom = CRangeOptionPage::IDC_CODE_FROM, kTo = CRangeOptionPage::IDC_CODE_TO,
                   kNameFrom = CRangeOptionPage::IDC_LABEL_FROM;
    const Case cases[] = {
        {"the dossier's country alone", {}, "13001 69001 75001"},
        {"a lower code alone", {0, {{1, kFrom, "69001"}}}, "69001 75001"},
        {"both codes", {0, {{1, kFrom, "13001"}, {1, kTo, "69001"}}}, "13001 69001"},
        {"by town", {1, {}}, "69001 13001 75001"},
        // Once the departments' page is shown, its countries bound: from none to the last.
        {"every country", {0, {{2, D::IDC_COUNTRY_FROM, ""}}}, "13001 69001 75001 1200 1250"},
        // Read by country and department from the first country and department 13 to the last
        // country and department 69; kept within 13 and 69, whatever their country.
        {"by department",
         {2, {{2, D::IDC_COUNTRY_FROM, "QPAYSUN"}, {2, kFrom, "13"}, {2, kTo, "69"}}},
         "13001 69001 1250"},
        // Byte by byte, "geneve" comes after "Rhone"; a department not found keeps its town.
        {"a lower department name", {0, {{2, kNameFrom, "Rhone"}}}, "69001 1200 1250"},
        {"an upper department name",
         {0, {{2, CRangeOptionPage::IDC_LABEL_TO, "Paris"}}},
         "13001 75001 1250"},
    };
    EXPECT_TRUE(InDossierMenu(20066));
    for (const auto& c : cases)
        EXPECT_EQ(Towns(c.choices), c.printed) << c.what;
}

TEST_F(PostalCodesListTest, TheDepartmentsPrintUnderTheirCountry) {
    using D = COptionDepartements;
    const Case cases[] = {
        {"the dossier's country alone", {}, "QPAYSUN 13 69 75"},
        {"every country", {0, {{1, D::IDC_COUNTRY_FROM, ""}}}, "QPAYSUN 13 69 75 QPAYSDEUX GE"},
        {"by name", {1, {{1, D::IDC_COUNTRY_FROM, ""}}}, "QPAYSUN 13 75 69 QPAYSDEUX GE"},
        // Without regard to case, "geneve" comes before "Rhone".
        {"a lower name",
         {0, {{1, D::IDC_COUNTRY_FROM, ""}, {1, CRangeOptionPage::IDC_LABEL_FROM, "Rhone"}}},
         "QPAYSUN 69"},
        // Once the page is shown, its countries bound: from none to the last, every one.
        {"a lower code",
         {0, {{1, CRangeOptionPage::IDC_CODE_FROM, "69"}}},
         "QPAYSUN 69 75 QPAYSDEUX GE"},
        {"one country",
         {0, {{1, D::IDC_COUNTRY_FROM, "QPAYSDEUX"}, {1, D::IDC_COUNTRY_TO, "QPAYSDEUX"}}},
         "QPAYSDEUX GE"},
    };
    EXPECT_TRUE(InDossierMenu(20067));
    for (const auto& c : cases)
        EXPECT_EQ(Departments(c.choices), c.printed) << c.what;
}

// The departments' list window prints its selection in its order, each country's line ("Pays")
// before the first department of that country that follows another's; a department of no
// country gets none.
TEST_F(PostalCodesListTest, TheSelectedDepartmentsPrintInTheirOrder) {
    const int32_t countryless = ListPrintTest::Write(tx::rec::Depart::kTable, [](unsigned char* r) {
        tx::rec::Depart department(r);
        department.SetCodeDepart("00");
        department.SetLibelleDepart("Aucun");
    });
    ModalScript script;
    ToPdf(script);
    const ListPrinter printer = FindListPrinter(tx::rec::Depart::kTable);
    ASSERT_TRUE(printer);
    ASSERT_TRUE(FindListPrinter(tx::rec::Villes::kTable));
    printer({countryless, m_departments[3], m_departments[0], m_departments[1]}, false);
    EXPECT_EQ(script.Verify(), "");
    std::string words;
    std::istringstream text(Pdf(kDepartmentsPdf));
    for (std::string word; text >> word;)
        if (word == "Pays" || word == "QPAYSUN" || word == "QPAYSDEUX" || word == "00" ||
            word == "GE" || word == "75" || word == "69")
            words += (words.empty() ? "" : " ") + word;
    EXPECT_EQ(words, "00 Pays QPAYSDEUX GE Pays QPAYSUN 75 69");
}

// The addresses print from their list window only: the records selected there.
TEST_F(RecordsListTest, TheAddressesListPrintsTheSelection) {
    int32_t chosen = -1;
    for (const auto& [party, street] :
         {std::pair{"CLIA", "1 rue Haute"}, std::pair{"CLIB", "2 rue Basse"}}) {
        EDataTable addresses{int(tx::rec::Adresses::kTable)};
        addresses.InitBuffer();
        tx::rec::Adresses address(addresses.GetBuffer());
        address.SetCodeTiers(party);
        address.SetAdresse(street);
        chosen = addresses.Insert();
        ASSERT_GE(chosen, 0);
    }
    EXPECT_EQ(tx::print::RecordListOfCommand(0), 0u);
    ModalScript script;
    ToPdf(script);
    const ListPrinter printer = FindListPrinter(tx::rec::Adresses::kTable);
    ASSERT_TRUE(printer);
    printer({chosen}, false);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = Pdf("Liste des adresses");
    EXPECT_NE(text.find("2 rue Basse"), std::string::npos) << text;
    EXPECT_EQ(text.find("1 rue Haute"), std::string::npos) << text;
}

// The furniture eco-participation lists print every eco-organisation until their range page is
// shown, then the one it chooses ("Valdelia" first) within the item and scale codes; the
// scales' page has no item codes. The WEEE scales are bounded by label.
TEST_F(RecordsListTest, EcoParticipationListsKeepTheOrganisationAndTheCodesChosen) {
    using P = COptionPrintEcoMobilier;
    for (const auto& [code, scale, organisation] :
         {std::tuple{"EC1", "B2", 0}, std::tuple{"EC2", "B1", 1}, std::tuple{"EC3", "B3", 0}})
        Write<tx::rec::EcoMobilier>([&](auto& r) {
            r.SetCodeEco(code);
            r.SetCodeBareme(scale);
            r.SetOrganisme(uint8_t(organisation));
        });
    const auto onPage = [](std::function<void(CWnd&)> act) {
        return [act](CPrintDlg& dialog) { act(ShowPage(dialog, 1)); };
    };
    const auto codes = [&](std::function<void(CPrintDlg&)> act) {
        return Words(20794, "Impression des codes article de l'éco-participation sur mobilier",
                     {"EC1", "EC2", "EC3"}, act);
    };
    EXPECT_EQ(codes(nullptr), "EC1 EC2 EC3");
    EXPECT_EQ(codes(onPage([](CWnd&) {})), "EC1 EC3");
    EXPECT_EQ(codes(onPage(
                  [](CWnd& page) { EXPECT_TRUE(Choose(page, P::IDC_ORGANISME, "Eco-Mobilier")); })),
              "EC2");
    EXPECT_EQ(codes(onPage([](CWnd& page) {
                  TypeText(page, P::IDC_CODE_TO, "EC2");
                  TypeText(page, P::IDC_LABEL_FROM, "B2");
              })),
              "EC1");

    for (const auto& [scale, organisation] : {std::pair{"BV1", 0}, std::pair{"BE2", 1}})
        Write<tx::rec::BaremeEcoMobilier>([&](auto& r) {
            r.SetCodeBareme(scale);
            r.SetOrganisme(uint8_t(organisation));
        });
    const auto scales = [&](std::function<void(CPrintDlg&)> act) {
        return Words(20802, "Impression des barèmes de l'éco-participation sur mobilier",
                     {"BV1", "BE2"}, act);
    };
    EXPECT_EQ(scales(nullptr), "BV1 BE2");
    EXPECT_EQ(scales(onPage([](CWnd& page) {
                  EXPECT_FALSE(Shown(page, P::IDC_CODE_FROM));
                  EXPECT_FALSE(Shown(page, P::IDC_ITEM_CODES));
                  EXPECT_TRUE(Shown(page, P::IDC_LABEL_FROM));
              })),
              "BV1");

    for (const char* label : {"Lampes", "Ecrans", "Outillage"})
        Write<tx::rec::DEEE>([&](auto& r) { r.SetLibelleDEEE(label); });
    EXPECT_EQ(Words(20463, "Impression des barèmes DEEE", {"Lampes", "Ecrans", "Outillage"},
                    onPage([](CWnd& page) {
                        TypeText(page, COptionPrintDEEE::IDC_LABEL_FROM, "Ecrans");
                        TypeText(page, COptionPrintDEEE::IDC_LABEL_TO, "Lampes");
                    })),
              "Lampes Ecrans");
}

} // namespace
