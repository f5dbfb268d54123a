// The master-item card, the combination-tree card and the range-value card of the program
// started on the demonstration dossier, each opened from its list as the menu opens it: the
// variants a master's combinations become when it is saved, their codes and designations, a
// save refused by one variant that leaves nothing written, the master's designation carried
// over to its variants, a family reaching them, a used variant kept in the tree, and the
// combination-tree and range-value cards' checks.
#include "cards/items/ArtMasterVariants.h"
#include "cards/items/CArbreView.h"
#include "cards/items/CArtMasterComplements.h"
#include "cards/items/CArtMasterDesc.h"
#include "cards/items/CArtMasterInfos.h"
#include "cards/items/CArtMasterQteInitiale.h"
#include "cards/items/CArtMasterReappro.h"
#include "cards/items/CArtMasterTarifs.h"
#include "cards/items/CArtMasterView.h"
#include "cards/items/CDlgFraisApproche.h"
#include "cards/items/CGammeView.h"
#include "cards/items/MasterWebPages.h"
#include "cards/parties/NotesPage.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/CombiGammes.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme3.h"
#include "lists/lookup/BrowseDlg.h"
#include "platform/os/RegKey.h"
#include "platform/ui/FileDialog.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/company/DossierTables.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArbreRepartition.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tables/items/CDescArt.h"
#include "tables/items/CFamille.h"
#include "tables/items/CGamme.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"
#include "tables/reference/PetitesTables.h"
#include "tables/stats/CStatArt.h"
#include "tests/shell/Warehouses.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/GammeCombinations.h"
#include "windows/controls/ProgressDlg.h"
#include "windows/frames/EPropertySheet.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

using tx::rec::Article;

constexpr unsigned kMastersList = 20383, kTreesList = 20421, kRange1List = 20410,
                   kRange3List = 20412;
constexpr UINT kImportCombinations = 20454;
constexpr UINT kUpdateVariantsDialog = 4754;

class MasterItemCardTest : public tx::test::ProgramListsTest {
protected:
    void SetUp() override {
        ProgramListsTest::SetUp();
        // Two ranges, colours then sizes, whose codes take three and six characters (nine in all).
        CSociete& company = *AppTables::Get().societe;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetNbNiveauxGammes(2);
        company.Rec().SetLongueurGamme(0, 3);
        company.Rec().SetLongueurGamme(1, 6);
        ASSERT_GE(company.Update(), 0);
        // The item table codes the variants it copies with the dossier's settings.
        tx::tables::ChargeArticleSociete(company);
        for (auto [range, code, label] :
             {std::tuple{1, "R", "Rouge"}, {1, "B", "Bleu"}, {2, "XL", "XL"}, {2, "M", "Moyen"}}) {
            std::unique_ptr<CGamme1> values =
                range == 1 ? std::make_unique<CGamme1>() : std::make_unique<CGamme2>();
            values->InitBuffer();
            values->Rec().SetCode(code);
            values->Rec().SetLibelle(label);
            ASSERT_GE(values->Insert(), 0);
        }
        CArbreRepartition trees;
        trees.InitBuffer();
        trees.Rec().SetCodeArbre("T1");
        trees.Rec().SetLibelleArbre("Polos");
        trees.Rec().SetParametreArbre((1 << 1) | (1 << 2));
        ASSERT_GE(trees.Insert(), 0);
        CCombiGammes combinations;
        // The range tables keep their codes padded to their lengths.
        for (auto [colour, size] :
             {std::pair{"R00", "XL0000"}, {"B00", "XL0000"}, {"R00", "M00000"}}) {
            combinations.InitBuffer();
            combinations.Rec().SetCodeArbre("T1");
            combinations.Rec().SetGamme1(colour);
            combinations.Rec().SetGamme2(size);
            ASSERT_GE(combinations.Insert(), 0);
        }
    }

    // A new master card with its code (unless null) and designation typed and the combinations
    // of tree T1 imported, the sizes above the colours.
    CArtMasterView* NewPolo(const char* code = "POL0001") {
        auto* card = NewCard<CArtMasterView>(kMastersList, tx::rec::ArtMaster::kTable);
        if (!card)
            return nullptr;
        if (code)
            Type(card->GetDlgItem(CArtMasterView::kCodeId), code);
        Type(card->GetDlgItem(CArtMasterView::kDesignationId), "Polo");
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_BROWSE, IDOK);
        card->SendMessage(WM_COMMAND, kImportCombinations);
        EXPECT_EQ(script.Verify(), "");
        GGammeDataTreeCtrl& tree = card->Tree();
        EXPECT_TRUE(tree.SelectPath({"B00"}));
        EXPECT_TRUE(tree.MoveSelectedLevel(false));
        return card;
    }

    // The variants of master POL0001: code, designation.
    static std::map<std::string, std::string> Variants() {
        std::map<std::string, std::string> found;
        CArticle items;
        for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext())
            if (items.Rec().CodeArtMaster() == "POL0001")
                found[std::string(items.Rec().Code())] = std::string(items.Rec().Designation());
        return found;
    }
};

// The master's combinations become items coded by the master's code and the values padded to
// their ranges' lengths, designated by the labels in the order of the levels; the master keeps
// its levels, and opens again on its variants.
TEST_F(MasterItemCardTest, AMasterSavedWritesOneVariantPerCombination) {
    CArtMasterView* card = NewPolo();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Tree().GetGammeOrder(), Chaine("2;1"));
    EPropertySheet& sheet = *card->GetSheet();
    sheet.SetActivePage(sheet.GetPageIndex(&card->InfoPage()));
    QTest::keyClicks(card->InfoPage().GetDlgItem(26980)->GetWidget(), "Coton bio");
    EXPECT_EQ(Save(*card), "");
    EXPECT_EQ(Variants(), (std::map<std::string, std::string>{
                              {"POL0001B00XL0000", "Polo (XL - Bleu)"},
                              {"POL0001R00M00000", "Polo (Moyen - Rouge)"},
                              {"POL0001R00XL0000", "Polo (XL - Rouge)"},
                          }));
    CArtMaster masters;
    ASSERT_GE(masters.GetEqual(0, "POL0001", 8), 0);
    EXPECT_EQ(masters.Rec().ListeNumerosMaster(), std::string_view("2;1"));
    EXPECT_EQ(masters.Rec().ParametreArbreMaster(), (1 << 1) | (1 << 2));
    CMemos memos;
    for (const char* code : {"POL0001", "POL0001R00M00000"})
        EXPECT_GE(memos.GetEqualMemo(code == std::string("POL0001") ? 7 : 4, code), 0) << code;

    card->GetParentFrame()->DestroyWindow();
    auto* again =
        StoredCard<CArtMasterView>(kMastersList, tx::rec::ArtMaster::kTable, "POL0001", 8);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Tree().Outline(),
              (std::vector<std::string>{"Moyen", "  Rouge", "XL", "  Bleu", "  Rouge"}));
    EXPECT_FALSE(again->IsModified());
}

// With automatic codes a new master's code is never typed: it is made from the designation at
// the save, and the variants are coded from it.
TEST_F(MasterItemCardTest, AutomaticCodesGiveANewMasterItsCodeAtTheSave) {
    CSociete& company = *AppTables::Get().societe;
    company.Rec().SetCodeArtMasterAuto(1);
    ASSERT_GE(company.Update(), 0);
    CArtMasterView* card = NewPolo(nullptr);
    ASSERT_NE(card, nullptr);
    auto* code = dynamic_cast<EEdit*>(card->GetDlgItem(CArtMasterView::kCodeId));
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->IsReadOnly());
    EXPECT_EQ(Save(*card), "");
    EXPECT_EQ(card->Master().CodeMaster(), "POL0001");
    EXPECT_EQ(Variants().size(), 3u);
    EXPECT_TRUE(code->IsReadOnly());
    company.Rec().SetCodeArtMasterAuto(0);
    ASSERT_GE(company.Update(), 0);
    card->SendMessage(WM_COMMAND, ID_CARD_NEW);
    QApplication::processEvents();
    EXPECT_FALSE(code->IsReadOnly()) << "typed again";
}

// The card starts on the code only when the user types it: a stored master, or a new one with
// automatic codes, starts on the designation.
TEST_F(MasterItemCardTest, TheCardStartsOnTheCodeOnlyWhenItIsTyped) {
    CArtMasterView* stored = NewPolo();
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(Save(*stored), "");
    stored->GetParentFrame()->DestroyWindow();
    const struct {
        bool automatic, existing;
        UINT focused;
    } cases[] = {
        {false, false, CArtMasterView::kCodeId},
        {true, false, CArtMasterView::kDesignationId},
        {false, true, CArtMasterView::kDesignationId},
    };
    CSociete& company = *AppTables::Get().societe;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.automatic << c.existing);
        company.Rec().SetCodeArtMasterAuto(c.automatic ? 1 : 0);
        ASSERT_GE(company.Update(), 0);
        CArtMasterView* card =
            c.existing
                ? StoredCard<CArtMasterView>(kMastersList, tx::rec::ArtMaster::kTable, "POL0001", 8)
                : NewCard<CArtMasterView>(kMastersList, tx::rec::ArtMaster::kTable);
        ASSERT_NE(card, nullptr);
        // What the card's idle update does first.
        Enabled(*card, ID_CARD_FOCUS_REQUEST);
        QWidget* field = card->GetDlgItem(int(c.focused))->GetWidget();
        EXPECT_EQ(field->window()->focusWidget(), field);
        card->GetParentFrame()->DestroyWindow();
        QApplication::processEvents();
    }
    company.Rec().SetCodeArtMasterAuto(0);
    ASSERT_GE(company.Update(), 0);
}

// A moment after a save the tree is read again and shows the variants as stored, unless the
// user has begun changing the master again.
TEST_F(MasterItemCardTest, TheTreeIsReadAgainAMomentAfterASave) {
    CArtMasterView* card = NewPolo();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(Save(*card), "");
    // A variant another workstation writes meanwhile.
    CArticle items;
    items.InitBuffer();
    items.Rec().SetCode("POL0001B00M00000");
    items.Rec().SetCodeArtMaster("POL0001");
    items.Rec().SetGamme1("B00");
    items.Rec().SetGamme2("M00000");
    ASSERT_GE(items.Insert(), 0);
    const std::vector<std::string> withIt{"Moyen", "  Bleu", "  Rouge", "XL", "  Bleu", "  Rouge"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return card->Tree().Outline() == withIt; }, 5000));

    // A deletion made right after the next save is still held once the moment has passed.
    GGammeDataTreeCtrl& tree = card->Tree();
    ASSERT_TRUE(tree.SelectPath({"M00000", "B00"}));
    card->SendMessage(WM_COMMAND, GGammeDataTreeCtrl::ID_BAR_DELETE);
    ASSERT_EQ(Save(*card), "");
    ASSERT_TRUE(tree.SelectPath({"XL0000", "B00"}));
    card->SendMessage(WM_COMMAND, GGammeDataTreeCtrl::ID_BAR_DELETE);
    QTest::qWait(800);
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(tree.Outline(), (std::vector<std::string>{"Moyen", "  Rouge", "XL", "  Rouge"}));
}

// A variant that cannot be written (its code is another item's) refuses the save: neither the
// master nor any variant is written, and the card stays on its new master, ready to save again.
TEST_F(MasterItemCardTest, ARefusedVariantLeavesNothingWritten) {
    CArticle items;
    ASSERT_GE(items.GetEqualCode("QUINC001"), 0);
    items.Rec().SetCode("POL0001R00M00000");
    ASSERT_GE(items.Insert(), 0);
    CArtMasterView* card = NewPolo();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Save(*card, {{IDOK, "L'insertion a"}}), "");
    EXPECT_LT(PositionOf(tx::rec::ArtMaster::kTable, "POL0001", 8), 0);
    EXPECT_TRUE(Variants().empty());
    EXPECT_EQ(card->GetPosition(), -1);
    EXPECT_TRUE(card->IsModified());

    ASSERT_GE(items.GetEqualCode("POL0001R00M00000"), 0);
    ASSERT_TRUE(items.DeleteOne(items.GetCurrent()));
    EXPECT_EQ(Save(*card), "");
    EXPECT_EQ(Variants().size(), 3u);
    EXPECT_GE(card->GetPosition(), 0);
}

// Two thousand combinations (fifty colours by forty sizes) are written as variants in one
// transaction, under the save's progress window: a variant refused near the end takes every
// variant written before it back with it; once the way is clear the save writes them all.
TEST_F(MasterItemCardTest, TwoThousandVariantsAreWrittenTogetherOrNotAtAll) {
    CArbreRepartition trees;
    trees.InitBuffer();
    trees.Rec().SetCodeArbre("A2K");
    trees.Rec().SetLibelleArbre("Grand choix");
    trees.Rec().SetParametreArbre((1 << 1) | (1 << 2));
    ASSERT_GE(trees.Insert(), 0);
    CGamme1 colours;
    CGamme2 sizes;
    CCombiGammes combinations;
    char code[8];
    for (int c = 1; c <= 50; ++c) {
        std::snprintf(code, sizeof code, "C%02d", c);
        colours.InitBuffer();
        colours.Rec().SetCode(code);
        colours.Rec().SetLibelle(code);
        ASSERT_GE(colours.Insert(), 0);
        for (int z = 1; z <= 40; ++z) {
            char size[8];
            std::snprintf(size, sizeof size, "S%02d", z);
            if (c == 1) {
                sizes.InitBuffer();
                sizes.Rec().SetCode(size);
                sizes.Rec().SetLibelle(size);
                ASSERT_GE(sizes.Insert(), 0);
            }
            combinations.InitBuffer();
            combinations.Rec().SetCodeArbre("A2K");
            combinations.Rec().SetGamme1(code);
            combinations.Rec().SetGamme2((std::string(size) + "000").c_str());
            ASSERT_GE(combinations.Insert(), 0);
        }
    }
    // The last variant's code is taken.
    CArticle items;
    ASSERT_GE(items.GetEqualCode("QUINC001"), 0);
    items.Rec().SetCode("BIG0001C50S40000");
    ASSERT_GE(items.Insert(), 0);

    auto* card = NewCard<CArtMasterView>(kMastersList, tx::rec::ArtMaster::kTable);
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(CArtMasterView::kCodeId), "BIG0001");
    Type(card->GetDlgItem(CArtMasterView::kDesignationId), "Grand choix");
    {
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_BROWSE, IDOK);
        card->SendMessage(WM_COMMAND, kImportCombinations);
        ASSERT_EQ(script.Verify(), "");
    }
    const auto variants = [] {
        CArticle found;
        size_t count = 0;
        tx::cards::items::ForEachVariant(found, "BIG0001", {}, {}, [&] { return ++count > 0; });
        return count;
    };
    size_t writtenBeforeRefusal = 0;
    {
        tx::ui::ModalScript script;
        script.ExpectShownMessageBox(IDOK, "L'insertion a", [&](QWidget&) {
            auto* progress = dynamic_cast<CProgressDlg*>(card->SaveProgress());
            ASSERT_NE(progress, nullptr);
            EXPECT_TRUE(progress->IsWindowVisible());
            writtenBeforeRefusal = variants();
        });
        card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_GT(writtenBeforeRefusal, 1000u) << "the refused variant comes late";
    EXPECT_EQ(variants(), 0u);
    EXPECT_LT(PositionOf(tx::rec::ArtMaster::kTable, "BIG0001", 8), 0);
    EXPECT_EQ(card->SaveProgress(), nullptr) << "the progress window is closed";
    EXPECT_TRUE(card->IsModified());

    ASSERT_GE(items.GetEqualCode("BIG0001C50S40000"), 0);
    ASSERT_TRUE(items.DeleteOne(items.GetCurrent()));
    EXPECT_EQ(Save(*card), "");
    EXPECT_EQ(variants(), 2000u);
    ASSERT_GE(items.GetEqualCode("BIG0001C50S40000"), 0);
    EXPECT_EQ(items.Rec().Designation(), "Grand choix (C50 - S40)");
}

// The variants of a new master take its location and its long description; a location
// chosen later on the stored master reaches them when the user keeps its box ticked.
TEST_F(MasterItemCardTest, VariantsTakeTheMastersLocationAndDescription) {
    CLocalisation locations;
    for (const char* code : {"RAYON1", "RAYON2"}) {
        locations.InitBuffer();
        std::memcpy(locations.GetBuffer(), code, std::strlen(code));
        ASSERT_GE(locations.Insert(), 0);
    }
    CArtMasterView* card = NewPolo();
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(CArtMasterView::kLocationId), "RAYON1");
    EPropertySheet& sheet = *card->GetSheet();
    sheet.SetActivePage(sheet.GetPageIndex(&card->DescriptionPage()));
    QTest::keyClicks(card->DescriptionPage().GetDlgItem(26980)->GetWidget(), "Maille piquee");
    ASSERT_EQ(Save(*card), "");
    CDescArt descriptions;
    CArticle items;
    for (const char* code : {"POL0001R00M00000", "POL0001B00XL0000"}) {
        SCOPED_TRACE(code);
        ASSERT_GE(items.GetEqualCode(code), 0);
        EXPECT_EQ(items.Rec().TexteFam3(), "RAYON1");
        ASSERT_GE(descriptions.GetEqualDesc(CArtMasterDesc::kItemKind, code), 0);
        EXPECT_NE(std::string(descriptions.Rec().DescriptionTexte()).find("Maille piquee"),
                  std::string::npos);
    }

    Type(card->GetDlgItem(CArtMasterView::kLocationId), "RAYON2");
    tx::ui::ModalScript script;
    script.ExpectDialog(kUpdateVariantsDialog, [](CWnd& dialog) {
        EXPECT_TRUE(dialog.GetDlgItem(25742)->IsWindowEnabled()) << "the location";
        return IDOK;
    });
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_EQ(script.Verify(), "");
    for (const char* code : {"POL0001R00M00000", "POL0001R00XL0000", "POL0001B00XL0000"}) {
        ASSERT_GE(items.GetEqualCode(code), 0);
        EXPECT_EQ(items.Rec().TexteFam3(), "RAYON2") << code;
    }
}

// A new designation of a stored master is offered to its variants: taken, each variant's
// designation is made again; declined, they keep theirs.
TEST_F(MasterItemCardTest, TheMastersDesignationIsCarriedOverToItsVariantsWhenChosen) {
    CArtMasterView* card = NewPolo();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(Save(*card), "");
    for (const auto& [answer, expected] :
         {std::pair{IDCANCEL, "Polo (XL - Bleu)"}, {IDOK, "Polo manches courtes (XL - Bleu)"}}) {
        SCOPED_TRACE(expected);
        Type(card->GetDlgItem(CArtMasterView::kDesignationId), "Polo manches courtes");
        tx::ui::ModalScript script;
        script.ExpectDialog(kUpdateVariantsDialog, [answer](CWnd& dialog) {
            EXPECT_TRUE(dialog.GetDlgItem(27578)->IsWindowEnabled());
            EXPECT_FALSE(dialog.GetDlgItem(27584)->IsWindowEnabled());
            EXPECT_NE(dialog.GetDlgItemText(26212).find("POL0001"), std::string::npos);
            return answer;
        });
        card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(Variants()["POL0001B00XL0000"], expected);
    }
}

// A family chosen on a stored master: declined, its variants take only its code at the save,
// with no question about the rest; accepted, they take its settings too.
TEST_F(MasterItemCardTest, AFamilyChosenOnAStoredMasterReachesItsVariants) {
    CFamille families;
    for (const char* code : {"FAMA", "FAMB"}) {
        families.InitBuffer();
        families.Rec().SetCodeFam(code);
        families.Rec().SetLibFam(code);
        for (int n = 0; n < 5; ++n)
            families.Rec().SetCoeff(n, 3.5);
        ASSERT_GE(families.Insert(), 0);
    }
    CArtMasterView* card = NewPolo();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(Save(*card), "");
    CArticle items;
    ASSERT_GE(items.GetEqualCode("POL0001R00XL0000"), 0);
    const double before = items.Rec().Coeff(0);
    ASSERT_NE(before, 3.5);
    for (const auto& [answer, family, coefficient] :
         {std::tuple{IDNO, "FAMA", before}, {IDYES, "FAMB", 3.5}}) {
        SCOPED_TRACE(family);
        auto* edit = dynamic_cast<EEdit*>(card->GetDlgItem(CArtMasterView::kFamilyId));
        ASSERT_NE(edit, nullptr);
        auto* line = qobject_cast<QLineEdit*>(edit->GetWidget());
        ASSERT_NE(line, nullptr);
        tx::ui::ModalScript script;
        script.ExpectMessageBox(answer, "appliquer les param");
        line->selectAll();
        QTest::keyClicks(line, family);
        edit->ValidateOnLeave(nullptr);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(Save(*card), "");
        ASSERT_GE(items.GetEqualCode("POL0001R00XL0000"), 0);
        EXPECT_EQ(items.Rec().CodeFam(), family);
        EXPECT_DOUBLE_EQ(items.Rec().Coeff(0), coefficient);
    }
}

// A node whose variants include one in use (a kit's component) stays in the tree with every
// item under it; a node of unused variants goes, and so do its items at the save.
TEST_F(MasterItemCardTest, ANodeWithAVariantInUseCannotBeDeleted) {
    CArtMasterView* card = NewPolo();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(Save(*card), "");
    CComposant components;
    components.InitBuffer();
    components.Rec().SetCodeArticleCompose("QUINC001");
    components.Rec().SetCodeArticle("POL0001R00M00000");
    ASSERT_GE(components.Insert(), 0);

    GGammeDataTreeCtrl& tree = card->Tree();
    ASSERT_TRUE(tree.SelectPath({"M00000"}));
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "Suppression impossible");
    card->SendMessage(WM_COMMAND, GGammeDataTreeCtrl::ID_BAR_DELETE);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(tree.Outline(),
              (std::vector<std::string>{"Moyen", "  Rouge", "XL", "  Bleu", "  Rouge"}));

    ASSERT_TRUE(tree.SelectPath({"XL0000", "B00"}));
    card->SendMessage(WM_COMMAND, GGammeDataTreeCtrl::ID_BAR_DELETE);
    QApplication::processEvents();
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(Save(*card), "");
    EXPECT_EQ(Variants().count("POL0001B00XL0000"), 0u);
    EXPECT_EQ(Variants().size(), 2u);
}

// A stored master of three variants whose family enters its second price list including tax,
// its prices page shown.
class MasterItemGridTest : public MasterItemCardTest {
protected:
    CArtMasterView* StoredPolo() {
        CFamille families;
        families.InitBuffer();
        families.Rec().SetCodeFam("FAMT");
        families.Rec().SetLibFam("TTC en tarif 2");
        families.Rec().SetArrondi(1, 1);
        if (families.Insert() < 0)
            return nullptr;
        CArtMasterView* card = NewPolo();
        if (!card)
            return nullptr;
        card->Master().SetCodeFamilleMaster("FAMT");
        if (Save(*card) != "")
            return nullptr;
        EPropertySheet& sheet = *card->GetSheet();
        sheet.SetActivePage(sheet.GetPageIndex(&card->PricesPage()));
        return card;
    }
    // Types `text` in the cell of `column` on grid row `row` of `page`; above a final item the
    // column is chosen in "Sélection" first.
    static bool TypeCell(CArtMasterGestionGrille& page, int row, uint32_t column,
                         const char* text) {
        if (!page.IsFinalItem() && !page.SelectValue(column))
            return false;
        EGrid& grid = page.Grid();
        return grid.SetFocusLine(row) && grid.SetCellText(column, text);
    }
    // Whether "Sélection" of `page` offers `column`.
    static bool Offers(CArtMasterGestionGrille& page, uint32_t column) {
        for (int entry = 0; entry < page.Selection().GetCount(); ++entry)
            if (page.Selection().GetItemData(entry) == column)
                return true;
        return false;
    }
    static std::unique_ptr<CArticle> Variant(const char* code) {
        auto items = std::make_unique<CArticle>();
        EXPECT_GE(items->GetEqualCode(code), 0) << code;
        return items;
    }
};

// Above a final item the entry level decides the rows: a purchase price and a coefficient
// typed once for every variant reach all three, a price typed for the red ones reaches those
// two; each variant works out its own price or coefficient, written to the cent at the save.
TEST_F(MasterItemGridTest, PricesTypedOnTheMasterReachItsVariants) {
    CArtMasterView* card = StoredPolo();
    ASSERT_NE(card, nullptr);
    CArtMasterTarifs& prices = card->PricesPage();
    const auto enterAt = [&prices](int level) {
        prices.EntryLevel().SetCurSel(level);
        prices.OnEntryLevelChanged();
        return prices.RowTitles();
    };
    ASSERT_TRUE(card->Tree().SelectPath({}));
    QApplication::processEvents();
    EXPECT_EQ(prices.EntryLevel().GetCount(), 3);
    EXPECT_EQ(prices.RowTitles().size(), 3u) << "one row per variant at first";
    EXPECT_EQ(enterAt(0), (std::vector<Chaine>{"*"}));
    EXPECT_TRUE(TypeCell(prices, 0, CArtMasterTarifs::kPurchase, "12,5"));
    EXPECT_TRUE(
        TypeCell(prices, 0, CArtMasterTarifs::ListColumn(CArtMasterTarifs::kCoefficient, 0), "2"));
    EXPECT_FALSE(TypeCell(prices, 0, CArtMasterTarifs::kCostPrice, "1")) << "follows the purchase";
    EXPECT_EQ(enterAt(1), (std::vector<Chaine>{"Bleu", "Rouge"}));
    EXPECT_TRUE(TypeCell(
        prices, 1, CArtMasterTarifs::ListColumn(CArtMasterTarifs::kPriceExclTax, 0), "29,99"));
    EXPECT_TRUE(card->IsModified());
    EXPECT_DOUBLE_EQ(Variant("POL0001R00M00000")->Rec().PxAchat(), 0) << "held until the save";

    ASSERT_EQ(Save(*card), "");
    for (const auto& [code, price, coefficient] : {std::tuple{"POL0001B00XL0000", 25.0, 2.0},
                                                   {"POL0001R00XL0000", 29.99, 2.3992},
                                                   {"POL0001R00M00000", 29.99, 2.3992}}) {
        SCOPED_TRACE(code);
        const auto variant = Variant(code);
        const Article item = variant->Rec();
        EXPECT_DOUBLE_EQ(item.PxAchat(), 12.5);
        EXPECT_DOUBLE_EQ(item.PxRevient(), 12.5);
        EXPECT_DOUBLE_EQ(item.PxVenteHT(0), price);
        EXPECT_NEAR(item.Coeff(0), coefficient, 1e-9);
    }
}

// "Frais d'approche" of the grid's menu above a final item opens the formula dialog once, for
// the first variant of the row; every variant of the row takes the formula confirmed there,
// works out its cost price from it and keeps its prices, its coefficients following.
TEST_F(MasterItemGridTest, TheLandedCostFormulaReachesTheVariantsOfARow) {
    CArtMasterView* card = StoredPolo();
    ASSERT_NE(card, nullptr);
    CArtMasterTarifs& prices = card->PricesPage();
    ASSERT_TRUE(card->Tree().SelectPath({}));
    QApplication::processEvents();
    prices.EntryLevel().SetCurSel(0);
    prices.OnEntryLevelChanged();
    ASSERT_TRUE(TypeCell(prices, 0, CArtMasterTarifs::kPurchase, "100"));
    ASSERT_TRUE(TypeCell(prices, 0, CArtMasterTarifs::ListColumn(CArtMasterTarifs::kCoefficient, 0),
                         "1,5"));
    tx::ui::ModalScript script;
    script.ExpectMenu(CArtMasterTarifs::kLandedCostsCommand)
        .ExpectDialog(tx::cards::items::CDlgFraisApproche::kTemplate, [](CWnd& window) {
            auto& dialog = dynamic_cast<tx::cards::items::CDlgFraisApproche&>(window);
            // The purchase price times 1.1, every other step coming to 0.
            for (int k = 0; k < 6; ++k) {
                dialog.Operator(k).SetCurSel(k == 0 || k == 2 || k == 4 ? 2 : 0);
                dialog.Operator(k).OnSelChange();
            }
            for (int k = 0; k < 4; ++k) {
                auto* line = qobject_cast<QLineEdit*>(dialog.Operand(k).GetWidget());
                line->selectAll();
                QTest::keyClicks(line, k == 0 ? "1,1" : "0");
                dialog.Operand(k).ValidateOnLeave(nullptr);
            }
            return int(IDOK);
        });
    prices.ShowGridMenu(CPoint(5, 5));
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(card->IsModified());
    ASSERT_EQ(Save(*card), "");
    for (const char* code : {"POL0001B00XL0000", "POL0001R00XL0000", "POL0001R00M00000"}) {
        SCOPED_TRACE(code);
        const auto variant = Variant(code);
        const Article item = variant->Rec();
        EXPECT_DOUBLE_EQ(item.Operande(0), 1.1);
        EXPECT_NEAR(item.PxRevient(), 110, 1e-9);
        // The prices stay; their coefficients follow the new cost price.
        EXPECT_NEAR(item.PxVenteHT(0), 150, 1e-9);
        EXPECT_NEAR(item.Coeff(0), 150.0 / 110, 1e-4);
    }
}

// The entry level chosen is kept for the nodes of its kind; a kept choice beyond the list
// gives the first entry.
TEST_F(MasterItemGridTest, TheEntryLevelIsKeptPerKindOfNode) {
    CArtMasterView* card = StoredPolo();
    ASSERT_NE(card, nullptr);
    CArtMasterTarifs& prices = card->PricesPage();
    ASSERT_TRUE(card->Tree().SelectPath({}));
    QApplication::processEvents();
    prices.EntryLevel().SetCurSel(1);
    prices.OnEntryLevelChanged();
    const ERegValue kept(ERegKey(kRegAppUser, card->Statistics().settingsKey), "Axe2");
    EXPECT_EQ(kept.Get(-1), 1);
    for (const auto& [stored, selected] : {std::pair{1, 1}, {7, 0}}) {
        SCOPED_TRACE(stored);
        ERegValue(kept).Set(stored);
        ASSERT_TRUE(card->Tree().SelectPath({"XL0000"}));
        QApplication::processEvents();
        EXPECT_EQ(prices.EntryLevel().GetCount(), 0) << "a final item";
        ASSERT_TRUE(card->Tree().SelectPath({}));
        QApplication::processEvents();
        EXPECT_EQ(prices.EntryLevel().GetCurSel(), selected);
    }
}

// At a final item each row is one variant with its own values; the family decides which price
// of a list is typed: excluding tax for the first list, including tax for the second.
TEST_F(MasterItemGridTest, AtAFinalItemEachRowIsOneVariant) {
    CArtMasterView* card = StoredPolo();
    ASSERT_NE(card, nullptr);
    CArtMasterTarifs& prices = card->PricesPage();
    ASSERT_TRUE(card->Tree().SelectPath({"XL0000"}));
    QApplication::processEvents();
    EXPECT_EQ(prices.RowTitles(), (std::vector<Chaine>{"POL0001B00XL0000", "POL0001R00XL0000"}));
    EXPECT_TRUE(TypeCell(prices, 1, CArtMasterTarifs::kPurchase, "10"));
    for (const auto& [list, exclTax, inclTax] : {std::tuple{0, true, false}, {1, false, true}}) {
        SCOPED_TRACE(list);
        prices.SelectPriceList(list);
        using Page = CArtMasterTarifs;
        EXPECT_EQ(TypeCell(prices, 0, Page::ListColumn(Page::kPriceExclTax, list), "20"), exclTax);
        EXPECT_EQ(TypeCell(prices, 0, Page::ListColumn(Page::kPriceInclTax, list), "24"), inclTax);
    }
    // The VAT code is picked from the company's codes.
    ChoiceList vat;
    ASSERT_TRUE(prices.Grid().GetDropDownList(
        CArtMasterTarifs::ListColumn(CArtMasterTarifs::kVatCode, 1), vat));
    ASSERT_FALSE(vat.Items().empty());
    EXPECT_FALSE(prices.Grid().GetDropDownList(CArtMasterTarifs::kPurchase, vat));
    ASSERT_EQ(Save(*card), "");
    EXPECT_DOUBLE_EQ(Variant("POL0001R00XL0000")->Rec().PxAchat(), 10);
    EXPECT_DOUBLE_EQ(Variant("POL0001B00XL0000")->Rec().PxAchat(), 0);
    EXPECT_DOUBLE_EQ(Variant("POL0001B00XL0000")->Rec().PxVenteHT(0), 20);
    EXPECT_DOUBLE_EQ(Variant("POL0001B00XL0000")->Rec().PxVenteTTC(1), 24);
}

// Above a final item "Sélection" picks the one value the grid shows, the same place kept in
// another price list; at a final item it is hidden with its label and the grid shows every
// value of the variants.
TEST_F(MasterItemGridTest, SelectionChoosesTheValueShownAboveAFinalItem) {
    CArtMasterView* card = StoredPolo();
    ASSERT_NE(card, nullptr);
    using Page = CArtMasterTarifs;
    Page& prices = card->PricesPage();
    CWnd* label = prices.GetDlgItem(int(Page::kSelectionLabel));
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(card->Tree().SelectPath({}));
    QApplication::processEvents();
    EXPECT_TRUE(prices.Selection().IsWindowVisible());
    EXPECT_TRUE(label->IsWindowVisible());
    EXPECT_EQ(prices.Grid().GetColumns(), (std::vector<uint32_t>{Page::kPurchase}));
    ASSERT_TRUE(prices.SelectValue(Page::ListColumn(Page::kPriceExclTax, 0)));
    EXPECT_EQ(prices.Grid().GetColumns(),
              (std::vector<uint32_t>{Page::ListColumn(Page::kPriceExclTax, 0)}));
    prices.SelectPriceList(1);
    EXPECT_EQ(prices.Grid().GetColumns(),
              (std::vector<uint32_t>{Page::ListColumn(Page::kPriceExclTax, 1)}));
    EXPECT_FALSE(prices.SelectValue(1138)) << "not a value of the page";

    ASSERT_TRUE(card->Tree().SelectPath({"XL0000"}));
    QApplication::processEvents();
    EXPECT_FALSE(prices.Selection().IsWindowVisible());
    EXPECT_FALSE(label->IsWindowVisible());
    EXPECT_TRUE(prices.Grid().HasCol(Page::kPurchase));
    EXPECT_TRUE(prices.Grid().HasCol(Page::ListColumn(Page::kPriceExclTax, 1)));
}

// Restoring the card drops what the grids held: nothing reaches the variants.
TEST_F(MasterItemGridTest, RestoringTheCardWritesNothing) {
    CArtMasterView* card = StoredPolo();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->Tree().SelectPath({}));
    QApplication::processEvents();
    EXPECT_TRUE(TypeCell(card->PricesPage(), 0, CArtMasterTarifs::kPurchase, "99"));
    card->SendMessage(WM_COMMAND, ID_CARD_RESTORE);
    QApplication::processEvents();
    EXPECT_FALSE(card->IsModified());
    EXPECT_EQ(Save(*card), "");
    EXPECT_DOUBLE_EQ(Variant("POL0001R00M00000")->Rec().PxAchat(), 0);
    EXPECT_FALSE(card->Tree().GetCombinations()->IsDirty());
}

// The complements page: a barcode is typed for one variant only, other fields for a whole
// node; what is saved is there when the master is opened again.
TEST_F(MasterItemGridTest, ComplementsAreKeptAfterReopening) {
    CArtMasterView* card = StoredPolo();
    ASSERT_NE(card, nullptr);
    CArtMasterComplements& complements = card->ComplementsPage();
    EPropertySheet& sheet = *card->GetSheet();
    sheet.SetActivePage(sheet.GetPageIndex(&complements));
    ASSERT_TRUE(card->Tree().SelectPath({}));
    QApplication::processEvents();
    complements.EntryLevel().SetCurSel(1);
    complements.OnEntryLevelChanged();
    ASSERT_EQ(complements.RowTitles(), (std::vector<Chaine>{"Bleu", "Rouge"}));
    // One warehouse: the variants' own minimum and alert stocks.
    EXPECT_TRUE(Offers(complements, CArtMasterComplements::kMinimumStock));
    EXPECT_TRUE(Offers(complements, CArtMasterComplements::kAlertStock));
    EXPECT_FALSE(Offers(complements, CArtMasterComplements::kWarehouseMultiple));
    // Above a final item a barcode is typed only in the tree's fill mode 2.
    const ERegValue fillMode(ERegKey(kRegAppUser, "Settings"), "RemplissageArbreGammes");
    for (const auto& [mode, typed] : {std::pair{2, true}, {0, false}}) {
        SCOPED_TRACE(mode);
        ERegValue(fillMode).Set(mode);
        card->Tree().ReadFillMode();
        ASSERT_TRUE(complements.Grid().SetFocusLine(0));
        EXPECT_EQ(complements.IsCellEditable(CArtMasterComplements::kBarcode), typed);
    }
    EXPECT_FALSE(TypeCell(complements, 0, CArtMasterComplements::kBarcode, "3760001"));
    constexpr uint32_t kReorderMultiple = 1137;
    EXPECT_TRUE(TypeCell(complements, 1, kReorderMultiple, "6"));
    ASSERT_TRUE(card->Tree().SelectPath({"XL0000"}));
    QApplication::processEvents();
    EXPECT_TRUE(TypeCell(complements, 1, CArtMasterComplements::kBarcode, "3760001"));
    ASSERT_EQ(Save(*card), "");
    card->GetParentFrame()->DestroyWindow();

    auto* again =
        StoredCard<CArtMasterView>(kMastersList, tx::rec::ArtMaster::kTable, "POL0001", 8);
    ASSERT_NE(again, nullptr);
    EPropertySheet& reopened = *again->GetSheet();
    reopened.SetActivePage(reopened.GetPageIndex(&again->ComplementsPage()));
    ASSERT_TRUE(again->Tree().SelectPath({"XL0000"}));
    QApplication::processEvents();
    EXPECT_EQ(again->ComplementsPage().Grid().GetCellText(1, CArtMasterComplements::kBarcode),
              Chaine("3760001"));
    EXPECT_EQ(Variant("POL0001R00M00000")->Rec().MultipleReappro(), 6.0f);
    EXPECT_EQ(Variant("POL0001R00XL0000")->Rec().MultipleReappro(), 6.0f);
    EXPECT_NE(Variant("POL0001B00XL0000")->Rec().MultipleReappro(), 6.0f);
    EXPECT_EQ(Variant("POL0001R00XL0000")->Rec().CodeBarre(), "3760001");
}

// The variants' main supplier: picked in the list once for every variant, it brings each
// variant's purchase price and reorder multiple and the supplier's delay into its link; at a
// final item one variant takes its own reference or supplier. The save writes each as the
// variant's main link (a supplier that does not exist refusing the save and writing nothing);
// cleared, the main link goes and the variant's other links stay.
TEST_F(MasterItemGridTest, TheVariantsMainSupplierBecomesTheirMainLink) {
    for (auto [code, delay] : {std::pair{"FRNA", 12}, {"FRNB", 4}}) {
        GDataTable suppliers{int(tx::rec::Fourn::kTable)};
        suppliers.InitBuffer();
        tx::rec::Fourn supplier(suppliers.GetBuffer());
        supplier.SetsFrnCode(code);
        supplier.SetDelaiLivraison(int16_t(delay));
        ASSERT_GE(suppliers.Insert(), 0) << code;
    }
    CArtMasterView* card = StoredPolo();
    ASSERT_NE(card, nullptr);
    {
        CArtFourn other;
        other.InitBuffer();
        other.Rec().SetCodeArticle("POL0001R00XL0000");
        other.Rec().SetCodeFournisseur("FRNB");
        other.Rec().SetPxAchatFourn(3);
        ASSERT_GE(other.Insert(), 0);
    }
    using Page = CArtMasterComplements;
    ASSERT_TRUE(card->Tree().SelectPath({}));
    QApplication::processEvents();
    card->PricesPage().EntryLevel().SetCurSel(0);
    card->PricesPage().OnEntryLevelChanged();
    ASSERT_TRUE(TypeCell(card->PricesPage(), 0, CArtMasterTarifs::kPurchase, "12,5"));
    Page& complements = card->ComplementsPage();
    EPropertySheet& sheet = *card->GetSheet();
    sheet.SetActivePage(sheet.GetPageIndex(&complements));
    complements.EntryLevel().SetCurSel(0);
    complements.OnEntryLevelChanged();
    constexpr uint32_t kReorderMultiple = 1137;
    ASSERT_TRUE(TypeCell(complements, 0, kReorderMultiple, "6"));
    EGrid& grid = complements.Grid();
    EXPECT_TRUE(Offers(complements, Page::kNomenclature));
    ASSERT_TRUE(complements.SelectValue(Page::kSupplier));
    ASSERT_TRUE(grid.OpenList(Page::kSupplier, "FRNA"));
    QApplication::processEvents();
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    auto* list = child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(list, nullptr);
    list->Grid().GotoRow(RowOf(*list, PositionOf(tx::rec::Fourn::kTable, "FRNA")));
    list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    QApplication::processEvents();
    EXPECT_EQ(grid.GetCellText(0, Page::kSupplier), Chaine("FRNA"));
    ASSERT_TRUE(complements.SelectValue(Page::kLinkDelay));
    EXPECT_EQ(grid.GetCellText(0, Page::kLinkDelay), Chaine("12"));
    EXPECT_FALSE(grid.HasCol(Page::kSupplier)) << "one value shown above a final item";

    ASSERT_TRUE(card->Tree().SelectPath({"XL0000"}));
    QApplication::processEvents();
    ASSERT_EQ(complements.RowTitles(),
              (std::vector<Chaine>{"POL0001B00XL0000", "POL0001R00XL0000"}));
    EXPECT_TRUE(TypeCell(complements, 1, Page::kLinkReference, "REF-R"));
    // A code that names no supplier leaves the delay; the save refuses it.
    EXPECT_TRUE(TypeCell(complements, 0, Page::kSupplier, "FRNZ"));
    EXPECT_EQ(grid.GetCellText(0, Page::kLinkDelay), Chaine("12"));
    EXPECT_EQ(Save(*card, {{IDOK, "Code Fournisseur incorrect !! (FRNZ)"}}), "");
    EXPECT_TRUE(card->IsModified());
    const auto mainLink = [](const char* item) {
        auto links = std::make_unique<CArtFourn>();
        std::string key = KeyText(item, Article::kCodeWidth);
        key += char(1);
        if (links->GetEqual(2, key.data(), int(key.size())) < 0)
            links.reset();
        return links;
    };
    EXPECT_EQ(mainLink("POL0001R00M00000"), nullptr) << "nothing written";
    EXPECT_TRUE(TypeCell(complements, 0, Page::kSupplier, "FRNB"));
    EXPECT_EQ(grid.GetCellText(0, Page::kLinkDelay), Chaine("4"));
    ASSERT_EQ(Save(*card), "");

    for (const auto& [item, supplier, delay, reference] :
         {std::tuple{"POL0001R00M00000", "FRNA", 12, ""},
          {"POL0001R00XL0000", "FRNA", 12, "REF-R"},
          {"POL0001B00XL0000", "FRNB", 4, ""}}) {
        SCOPED_TRACE(item);
        const auto link = mainLink(item);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->Rec().CodeFournisseur(), supplier);
        EXPECT_DOUBLE_EQ(link->Rec().PxAchatFourn(), 12.5);
        EXPECT_EQ(link->Rec().MultipleReappro(), 6.0f);
        EXPECT_EQ(link->Rec().DelaiLivraison(), delay);
        EXPECT_EQ(link->Rec().RefFournisseur(), reference);
        EXPECT_EQ(Variant(item)->Rec().CodeFourn(), supplier);
        EXPECT_EQ(Variant(item)->Rec().RefFourn(), reference);
    }
    ASSERT_TRUE(card->Tree().SelectPath({"XL0000"}));
    QApplication::processEvents();
    EXPECT_TRUE(TypeCell(complements, 1, Page::kSupplier, ""));
    ASSERT_EQ(Save(*card), "");
    EXPECT_EQ(mainLink("POL0001R00XL0000"), nullptr);
    EXPECT_EQ(Variant("POL0001R00XL0000")->Rec().CodeFourn(), "");
    CArtFourn stays;
    const std::string other =
        KeyText("POL0001R00XL0000", Article::kCodeWidth) + KeyText("FRNB", 11);
    EXPECT_GE(stays.GetEqual(0, other.data(), int(other.size())), 0) << "the other link stays";
    EXPECT_NE(mainLink("POL0001B00XL0000"), nullptr);
}

// The long description typed on a stored master with variants is written with it and, when
// the user keeps the box ticked, given to each variant; opened again, the page shows it.
TEST_F(MasterItemGridTest, TheLongDescriptionIsKeptAndOfferedToTheVariants) {
    CArtMasterView* card = StoredPolo();
    ASSERT_NE(card, nullptr);
    EPropertySheet& sheet = *card->GetSheet();
    sheet.SetActivePage(sheet.GetPageIndex(&card->DescriptionPage()));
    QTest::keyClicks(card->DescriptionPage().GetDlgItem(26980)->GetWidget(), "Maille piquee");
    tx::ui::ModalScript script;
    script.ExpectDialog(kUpdateVariantsDialog, [](CWnd& dialog) {
        EXPECT_TRUE(dialog.GetDlgItem(27583)->IsWindowEnabled()) << "long description";
        EXPECT_FALSE(dialog.GetDlgItem(27580)->IsWindowEnabled()) << "the memo is as it was";
        return IDOK;
    });
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_EQ(script.Verify(), "");
    CDescArt descriptions;
    for (const auto& [kind, code] : {std::pair{CArtMasterDesc::kMasterKind, "POL0001"},
                                     {CArtMasterDesc::kItemKind, "POL0001R00M00000"},
                                     {CArtMasterDesc::kItemKind, "POL0001B00XL0000"}}) {
        SCOPED_TRACE(code);
        ASSERT_GE(descriptions.GetEqualDesc(kind, code), 0);
        EXPECT_NE(std::string(descriptions.Rec().DescriptionTexte()).find("Maille piquee"),
                  std::string::npos);
    }
    card->GetParentFrame()->DestroyWindow();

    auto* again =
        StoredCard<CArtMasterView>(kMastersList, tx::rec::ArtMaster::kTable, "POL0001", 8);
    ASSERT_NE(again, nullptr);
    EPropertySheet& reopened = *again->GetSheet();
    reopened.SetActivePage(reopened.GetPageIndex(&again->DescriptionPage()));
    auto* editor =
        qobject_cast<QTextEdit*>(again->DescriptionPage().GetDlgItem(26980)->GetWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->toPlainText().trimmed(), QString("Maille piquee"));
    EXPECT_FALSE(again->IsModified());
}

// Ticking "En vente sur le Web" on a master with variants brings "Web::Principal" and
// "Web::Infos" and puts every variant on sale; a delay typed in the grid reaches the variant of
// its row, and the web description, kept with the master, is given to the variants when the
// user keeps the box ticked.
TEST_F(MasterItemGridTest, AMasterOnSaleOnTheWebPutsItsVariantsOnSale) {
    CArtMasterView* card = StoredPolo();
    ASSERT_NE(card, nullptr);
    EPropertySheet& sheet = *card->GetSheet();
    sheet.SetActivePage(sheet.GetPageIndex(&card->WebPage()));
    EXPECT_EQ(card->WebMainPage(), nullptr);
    auto* onSale = dynamic_cast<EButton*>(card->WebPage().GetDlgItem(CArtMasterWeb::kOnSale));
    ASSERT_NE(onSale, nullptr);
    onSale->SetCheck(1);
    onSale->TakeCheck();
    ASSERT_NE(card->WebMainPage(), nullptr);
    ASSERT_NE(card->WebInfosPage(), nullptr);
    GammeCombinations& combinations = *card->Tree().GetCombinations();
    for (size_t index : combinations.Under({}, {}))
        EXPECT_EQ(Article(combinations.Record(index).data()).bWeb(), 1) << index;

    CArtMasterWebInfos& infos = *card->WebInfosPage();
    sheet.SetActivePage(sheet.GetPageIndex(&infos));
    ASSERT_TRUE(card->Tree().SelectPath({"XL0000"}));
    QApplication::processEvents();
    ASSERT_TRUE(infos.IsFinalItem());
    constexpr uint32_t kDelay = 15087;
    ASSERT_EQ(infos.RowTitles().size(), 2u);
    const int red = infos.RowTitles()[0] == Chaine("POL0001R00XL0000") ? 0 : 1;
    EXPECT_TRUE(TypeCell(infos, red, kDelay, "7"));

    CArtMasterWebPrincipal& main = *card->WebMainPage();
    sheet.SetActivePage(sheet.GetPageIndex(&main));
    auto* text = qobject_cast<QTextEdit*>(
        main.GetDlgItem(CArtMasterWebPrincipal::kDescription)->GetWidget());
    ASSERT_NE(text, nullptr);
    QTest::keyClicks(text, "Polo du site");
    QApplication::processEvents();
    tx::ui::ModalScript script;
    script.ExpectDialog(kUpdateVariantsDialog, [](CWnd& dialog) {
        EXPECT_TRUE(dialog.GetDlgItem(28145)->IsWindowEnabled()) << "web description";
        return IDOK;
    });
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_EQ(script.Verify(), "");

    CArtMaster masters;
    ASSERT_GE(masters.GetEqual(0, "POL0001", 8), 0);
    EXPECT_EQ(masters.Rec().bWebMaster(), 1);
    for (const char* code : {"POL0001R00XL0000", "POL0001B00XL0000", "POL0001R00M00000"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Variant(code)->Rec().bWeb(), 1);
        CDescArt descriptions;
        ASSERT_GE(descriptions.GetEqualDesc(CArtMasterWebPrincipal::kItemDescriptionKind, code), 0);
        EXPECT_NE(std::string(descriptions.Rec().DescriptionTexte()).find("Polo du site"),
                  std::string::npos);
    }
    EXPECT_EQ(Variant("POL0001R00XL0000")->Rec().WebDelaiDispo(), 7);
    EXPECT_EQ(Variant("POL0001B00XL0000")->Rec().WebDelaiDispo(), 0);
}

// The information page shows the master's picture, or the link that inserts one; a picture
// chosen on a master with variants is kept with the master and, when the carry-over keeps its
// "Image" box ticked, given to each variant as its own picture.
TEST_F(MasterItemGridTest, TheMastersPictureIsKeptAndGivenToItsVariants) {
    using tx::cards::items::CArtMasterInfos;
    using tx::windows::CardPicture;
    QTemporaryDir dir;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const std::string path = dir.filePath("polo.bmp").toStdString();
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
    CArtMasterView* card = StoredPolo();
    ASSERT_NE(card, nullptr);
    CArtMasterInfos& page = card->InfoPage();
    card->GetSheet()->SetActivePage(card->GetSheet()->GetPageIndex(&page));
    QApplication::processEvents();
    EXPECT_FALSE(page.Image().HasImage());
    EXPECT_TRUE(page.GetDlgItem(CardPicture::kInsert)->IsWindowVisible());
    tx::ui::ModalScript script;
    script.ExpectDialog(CFileDialog::kTemplateId, [&path](CWnd& dialog) {
        dynamic_cast<CFileDialog&>(dialog).SetPathName(path);
        return int(IDOK);
    });
    page.SendMessage(WM_COMMAND, CardPicture::kChoose);
    EXPECT_TRUE(page.Image().HasImage());
    EXPECT_FALSE(page.GetDlgItem(CardPicture::kInsert)->IsWindowVisible());
    EXPECT_TRUE(card->IsModified());
    script.ExpectDialog(kUpdateVariantsDialog, [](CWnd& dialog) {
        EXPECT_TRUE(dialog.GetDlgItem(27283)->IsWindowEnabled()) << "the picture";
        return IDOK;
    });
    card->SendMessage(WM_COMMAND, ID_CARD_SAVE);
    EXPECT_EQ(script.Verify(), "");
    CImages images;
    EXPECT_GE(images.GetEqualImage(CArtMasterInfos::kImageKind, "POL0001"), 0);
    for (const char* code : {"POL0001R00XL0000", "POL0001B00XL0000", "POL0001R00M00000"})
        EXPECT_GE(images.GetEqualImage(CArtMasterInfos::kItemImageKind, code), 0) << code;
}

// A new master's variants enter the stock with the initial quantity typed for them, a negative
// one being refused; once the master is saved the page is gone.
TEST_F(MasterItemGridTest, NewVariantsEnterTheStockWithTheirInitialQuantity) {
    CArtMasterView* card = NewPolo();
    ASSERT_NE(card, nullptr);
    CArtMasterQteInitiale* page = card->InitialQuantityPage();
    ASSERT_NE(page, nullptr);
    card->GetSheet()->SetActivePage(page);
    ASSERT_TRUE(card->Tree().SelectPath({}));
    QApplication::processEvents();
    page->EntryLevel().SetCurSel(1);
    page->OnEntryLevelChanged();
    ASSERT_EQ(page->RowTitles(), (std::vector<Chaine>{"Bleu", "Rouge"}));
    tx::ui::ModalScript refused;
    refused.ExpectMessageBox(IDOK, "initiale doit");
    EXPECT_FALSE(TypeCell(*page, 1, CArtMasterQteInitiale::kInitialQuantity, "-2"));
    EXPECT_EQ(refused.Verify(), "");
    EXPECT_TRUE(TypeCell(*page, 1, CArtMasterQteInitiale::kInitialQuantity, "4"));

    ASSERT_EQ(Save(*card), "");
    EXPECT_EQ(card->InitialQuantityPage(), nullptr);
    for (const auto& [code, stock] : {std::pair{"POL0001R00M00000", 4.0},
                                      {"POL0001R00XL0000", 4.0},
                                      {"POL0001B00XL0000", 0.0}}) {
        SCOPED_TRACE(code);
        EXPECT_DOUBLE_EQ(Variant(code)->Rec().StockReel(), stock);
    }
}

// A master duplicated from its list opens on its copy, variants included, with the
// initial-quantity page: the copy's variants enter the stock typed for them at its save, then
// the page is gone; the source keeps its stock.
TEST_F(MasterItemGridTest, AMastersCopyEntersTheStockOfItsVariantsAtItsSave) {
    CArtMasterView* source = NewPolo();
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(Save(*source), "");
    source->GetParentFrame()->DestroyWindow();
    CBrowseViewTarlen* list = OpenList(kMastersList);
    ASSERT_NE(list, nullptr);
    list->Grid().GotoRow(RowOf(*list, PositionOf(tx::rec::ArtMaster::kTable, "POL0001", 8)));
    tx::ui::ModalScript script;
    script.ExpectDialog(4059, [](CWnd& dialog) {
        dialog.SetDlgItemText(25262, "POL0002");
        return IDOK;
    });
    list->SendMessage(WM_COMMAND, ID_LIST_DUPLICATE);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    auto* card = dynamic_cast<CArtMasterView*>(CardBeside(*list));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Master().CodeMaster(), "POL0002");
    EXPECT_FALSE(card->IsNewMaster());
    EXPECT_FALSE(card->IsDuplicating()) << "the copy itself, stored by the list";
    EXPECT_FALSE(static_cast<CFichiersDoc*>(list->GetDocument())->duplicateRequested);
    CArtMasterQteInitiale* page = card->InitialQuantityPage();
    ASSERT_NE(page, nullptr);
    card->GetSheet()->SetActivePage(page);
    ASSERT_TRUE(card->Tree().SelectPath({}));
    QApplication::processEvents();
    page->EntryLevel().SetCurSel(1);
    page->OnEntryLevelChanged();
    ASSERT_EQ(page->RowTitles(), (std::vector<Chaine>{"Bleu", "Rouge"}));
    EXPECT_TRUE(TypeCell(*page, 1, CArtMasterQteInitiale::kInitialQuantity, "4"));

    ASSERT_EQ(Save(*card), "");
    EXPECT_EQ(card->InitialQuantityPage(), nullptr);
    EXPECT_FALSE(card->IsUnsavedCopy());
    for (const auto& [code, stock] : {std::pair{"POL0002R00M00000", 4.0},
                                      {"POL0002R00XL0000", 4.0},
                                      {"POL0002B00XL0000", 0.0},
                                      {"POL0001R00M00000", 0.0}}) {
        SCOPED_TRACE(code);
        EXPECT_DOUBLE_EQ(Variant(code)->Rec().StockReel(), stock);
    }
}

// A family with a default supplier applied to a master makes that supplier the main link of
// the variants that have none, with the variant's purchase price and the supplier's delay;
// so do combinations added later under that family.
TEST_F(MasterItemGridTest, TheFamilysSupplierBecomesTheVariantsMainLink) {
    GDataTable suppliers{int(tx::rec::Fourn::kTable)};
    suppliers.InitBuffer();
    tx::rec::Fourn supplier(suppliers.GetBuffer());
    supplier.SetsFrnCode("FRNF");
    supplier.SetDelaiLivraison(9);
    ASSERT_GE(suppliers.Insert(), 0);
    CFamille families;
    families.InitBuffer();
    families.Rec().SetCodeFam("FAMF");
    families.Rec().SetLibFam("Fournie");
    families.Rec().SetCodeFourn("FRNF");
    ASSERT_GE(families.Insert(), 0);
    CArtMasterView* card = NewPolo();
    ASSERT_NE(card, nullptr);
    auto* edit = dynamic_cast<EEdit*>(card->GetDlgItem(CArtMasterView::kFamilyId));
    ASSERT_NE(edit, nullptr);
    auto* line = qobject_cast<QLineEdit*>(edit->GetWidget());
    ASSERT_NE(line, nullptr);
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDYES, "appliquer les param");
    line->selectAll();
    QTest::keyClicks(line, "FAMF");
    edit->ValidateOnLeave(nullptr);
    EXPECT_EQ(script.Verify(), "");
    CArtMasterComplements& complements = card->ComplementsPage();
    card->GetSheet()->SetActivePage(card->GetSheet()->GetPageIndex(&complements));
    ASSERT_TRUE(card->Tree().SelectPath({"XL0000"}));
    QApplication::processEvents();
    ASSERT_TRUE(complements.SelectValue(CArtMasterComplements::kSupplier));
    EXPECT_EQ(complements.Grid().GetCellText(0, CArtMasterComplements::kSupplier), Chaine("FRNF"));
    ASSERT_EQ(Save(*card), "");

    // A combination added under the family.
    const auto previous = GGammeDataTreeCtrl::SetWizard(
        [](GGammeDataTreeCtrl& tree, const std::vector<int>&, uint32_t, bool) {
            GammeBatch batch;
            batch[1].push_back(std::make_unique<GammeValue>(GammeValue{"B00", "Bleu"}));
            return tree.AppendCombinations(batch, nullptr);
        });
    ASSERT_TRUE(card->Tree().SelectPath({"M00000"}));
    card->SendMessage(WM_COMMAND, GGammeDataTreeCtrl::ID_BAR_ADD);
    GGammeDataTreeCtrl::SetWizard(previous);
    QApplication::processEvents();
    ASSERT_EQ(Save(*card), "");
    for (const char* code :
         {"POL0001R00M00000", "POL0001R00XL0000", "POL0001B00XL0000", "POL0001B00M00000"}) {
        SCOPED_TRACE(code);
        CArtFourn links;
        std::string key = KeyText(code, Article::kCodeWidth);
        key += char(1);
        ASSERT_GE(links.GetEqual(2, key.data(), int(key.size())), 0);
        EXPECT_EQ(links.Rec().CodeFournisseur(), "FRNF");
        EXPECT_EQ(links.Rec().DelaiLivraison(), 9);
        EXPECT_DOUBLE_EQ(links.Rec().PxAchatFourn(), Variant(code)->Rec().PxAchat());
        EXPECT_EQ(Variant(code)->Rec().CodeFourn(), "FRNF");
    }
}

// With several warehouses a new master's variants take their initial stock and their
// replenishment settings per warehouse: a value typed for a row in one warehouse's tab reaches
// the row's variants in that warehouse only; the save writes the stock entries and settings,
// and the master opened again shows the settings.
TEST_F(MasterItemGridTest, VariantsTakeTheirStockAndSettingsPerWarehouse) {
    tx::test::AddWarehouses({"ZW1", "ZW2"});
    CSociete company;
    ASSERT_GE(tx::tables::LitDossierRecord(company), 0);
    const auto entryOf = [](const char* code) {
        const auto& warehouses = AppTables::Get().ListeDepots;
        for (size_t i = 1; i < warehouses.size(); ++i)
            if (std::string(warehouses[i].code.c_str()) == code)
                return int(i);
        ADD_FAILURE() << code;
        return 1;
    };
    CArtMasterView* card = NewPolo();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->ReplenishmentPage(), nullptr);
    CArtMasterQteInitiale* page = card->InitialQuantityPage();
    ASSERT_NE(page, nullptr);
    EPropertySheet& sheet = *card->GetSheet();
    // The stocks are kept per warehouse; the variant chooses the warehouse's reorder multiple.
    CArtMasterComplements& complements = card->ComplementsPage();
    sheet.SetActivePage(sheet.GetPageIndex(&complements));
    ASSERT_TRUE(card->Tree().SelectPath({}));
    QApplication::processEvents();
    EXPECT_TRUE(Offers(complements, CArtMasterComplements::kWarehouseMultiple));
    EXPECT_FALSE(Offers(complements, CArtMasterComplements::kMinimumStock));
    EXPECT_FALSE(Offers(complements, CArtMasterComplements::kAlertStock));
    sheet.SetActivePage(page);
    ASSERT_TRUE(card->Tree().SelectPath({}));
    QApplication::processEvents();
    page->EntryLevel().SetCurSel(1);
    page->OnEntryLevelChanged();
    ASSERT_EQ(page->RowTitles(), (std::vector<Chaine>{"Bleu", "Rouge"}));
    // The red ones enter ZW2 with 4, the blue one ZW1 with 7.
    page->SelectWarehouse(entryOf("ZW2"));
    EXPECT_TRUE(TypeCell(*page, 1, CArtMasterQteInitiale::kInitialQuantity, "4"));
    page->SelectWarehouse(entryOf("ZW1"));
    EXPECT_EQ(
        std::atof(page->Grid().GetCellText(1, CArtMasterQteInitiale::kInitialQuantity).c_str()),
        0.0)
        << "another warehouse";
    EXPECT_TRUE(TypeCell(*page, 0, CArtMasterQteInitiale::kInitialQuantity, "7"));

    // The red ones' alert stock and reorder multiple in ZW1.
    CArtMasterReappro& replenishment = *card->ReplenishmentPage();
    sheet.SetActivePage(sheet.GetPageIndex(&replenishment));
    QApplication::processEvents();
    replenishment.SelectWarehouse(entryOf("ZW1"));
    ASSERT_EQ(replenishment.RowTitles(), (std::vector<Chaine>{"Bleu", "Rouge"}));
    EXPECT_TRUE(TypeCell(replenishment, 1, CArtMasterReappro::kAlert, "20"));
    EXPECT_TRUE(TypeCell(replenishment, 1, CArtMasterReappro::kMultiple, "5"));
    ASSERT_EQ(Save(*card), "");

    EDate today;
    today.Today();
    tx::stats::CStatArt stats(0, false);
    for (const auto& [code, zw1, zw2] : {std::tuple{"POL0001R00M00000", 0.0, 4.0},
                                         {"POL0001R00XL0000", 0.0, 4.0},
                                         {"POL0001B00XL0000", 7.0, 0.0}}) {
        SCOPED_TRACE(code);
        EXPECT_DOUBLE_EQ(stats.StockALaDate(code, "ZW1", today), zw1);
        EXPECT_DOUBLE_EQ(stats.StockALaDate(code, "ZW2", today), zw2);
        float alert = 0, minimum = 0, multiple = 0;
        CArtReappro().GetReappro(code, "ZW1", alert, minimum, multiple);
        const bool red = std::string(code).find("R00") != std::string::npos;
        EXPECT_EQ(alert, red ? 20.0f : 0.0f);
        EXPECT_EQ(multiple, red ? 5.0f : 0.0f);
        EXPECT_LT(CArtReappro().GetEqualDepot(code, "ZW2"), 0) << "nothing typed there";
    }
    card->GetParentFrame()->DestroyWindow();

    auto* again =
        StoredCard<CArtMasterView>(kMastersList, tx::rec::ArtMaster::kTable, "POL0001", 8);
    ASSERT_NE(again, nullptr);
    CArtMasterReappro& reopened = *again->ReplenishmentPage();
    again->GetSheet()->SetActivePage(again->GetSheet()->GetPageIndex(&reopened));
    ASSERT_TRUE(again->Tree().SelectPath({}));
    QApplication::processEvents();
    reopened.SelectWarehouse(entryOf("ZW1"));
    ASSERT_EQ(reopened.RowTitles(), (std::vector<Chaine>{"Bleu", "Rouge"}));
    ASSERT_TRUE(reopened.SelectValue(CArtMasterReappro::kAlert));
    EXPECT_EQ(std::atof(reopened.Grid().GetCellText(1, CArtMasterReappro::kAlert).c_str()), 20.0);
    EXPECT_EQ(std::atof(reopened.Grid().GetCellText(0, CArtMasterReappro::kAlert).c_str()), 0.0);
    EXPECT_FALSE(again->IsModified());
}

// The combination-tree card saves a tree only with combinations, written with it under its
// code; the combinations come from the wizard the stock windows install.
TEST_F(MasterItemCardTest, ACombinationTreeIsSavedWithItsCombinations) {
    auto* card = NewCard<CArbreView>(kTreesList, tx::rec::ArbreRepartition::kTable);
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(CArbreView::kCodeId), "T2");
    Type(card->GetDlgItem(CArbreView::kLabelId), "Tailles");
    EXPECT_EQ(Save(*card, {{IDOK, "Votre liste de combinaisons est vide"}}), "");
    const auto previous = GGammeDataTreeCtrl::SetWizard(
        [](GGammeDataTreeCtrl& tree, const std::vector<int>&, uint32_t, bool) {
            GammeBatch batch;
            for (const char* size : {"XL", "M"})
                batch[2].push_back(std::make_unique<GammeValue>(GammeValue{size, size}));
            return tree.AppendCombinations(batch, nullptr);
        });
    card->SendMessage(WM_COMMAND, GGammeDataTreeCtrl::ID_BAR_ADD);
    GGammeDataTreeCtrl::SetWizard(previous);
    QApplication::processEvents();
    EXPECT_EQ(Save(*card), "");
    EXPECT_GE(PositionOf(tx::rec::ArbreRepartition::kTable, "T2", 5), 0);
    CCombiGammes combinations;
    int written = 0;
    for (int32_t pos = combinations.GetFirst(); pos >= 0; pos = combinations.GetNext())
        written += combinations.Rec().CodeArbre() == "T2" ? 1 : 0;
    EXPECT_EQ(written, 2);
}

// A range value that a master's variants use stays when its list deletes it, with the reason;
// a value no one uses goes.
TEST_F(MasterItemCardTest, ARangeValueTheVariantsUseCannotBeDeleted) {
    CArtMasterView* card = NewPolo();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(Save(*card), "");
    CGamme1 colours;
    colours.InitBuffer();
    colours.Rec().SetCode("J");
    colours.Rec().SetLibelle("Jaune");
    ASSERT_GE(colours.Insert(), 0);
    CBrowseViewTarlen* list = OpenList(kRange1List);
    ASSERT_NE(list, nullptr);
    for (const auto& [code, refusal] :
         {std::pair{"R00", "l'article collectif POL0001"}, {"J00", ""}}) {
        SCOPED_TRACE(code);
        const int32_t position = PositionOf(tx::rec::Gamme1::kTable, code, kGammeValueCodeWidth);
        ASSERT_GE(position, 0);
        list->Grid().GotoRow(RowOf(*list, position));
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDYES, "Confirmez-vous la suppression");
        if (*refusal != '\0')
            script.ExpectMessageBox(IDOK, refusal);
        list->SendMessage(WM_COMMAND, ID_GRID_DELETE);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(PositionOf(tx::rec::Gamme1::kTable, code, kGammeValueCodeWidth) >= 0,
                  *refusal != '\0');
    }
}

// A new range value begun from its list takes the text searched there as its label and its
// first nine characters as its code, unless a value has that code (the values are stored
// padded to their range's code length).
TEST_F(MasterItemCardTest, ANewRangeValueStartsFromTheListsSearchText) {
    for (const auto& [searched, code] : {std::pair{"Bleu marine", "Bleu mari"}, {"R00", ""}}) {
        SCOPED_TRACE(searched);
        CBrowseViewTarlen* list = OpenList(kRange1List);
        ASSERT_NE(list, nullptr);
        list->SearchBox().SetWindowText(searched);
        QApplication::processEvents();
        auto* card = dynamic_cast<CGammeView*>(tx::cards::OpenCardFromList(
            *dynamic_cast<CFichiersDocTemplate*>(list->GetDocument()->GetDocTemplate()),
            tx::rec::Gamme1::kTable, -1));
        ASSERT_NE(card, nullptr);
        const bool taken = *code != '\0';
        EXPECT_EQ(Text(card->GetDlgItem(CGammeView::kCodeId)), code);
        EXPECT_EQ(Text(card->GetDlgItem(CGammeView::kLabelId)), taken ? searched : "");
        EXPECT_EQ(bool(card->IsModified()), taken);
        if (taken) {
            EXPECT_EQ(Save(*card), "");
            // Saved in capitals, as every code.
            EXPECT_EQ(GammeValueLabel(1, "BLEU MARI"), Chaine(searched));
        }
        card->GetParentFrame()->DestroyWindow();
        QApplication::processEvents();
    }
}

// A range the dossier does not manage cannot be modified; a value of a managed one is saved
// with its code and label.
TEST_F(MasterItemCardTest, ARangeValueCardEditsOnlyTheRangesTheDossierManages) {
    auto* third = NewCard<CGammeView>(kRange3List, tx::rec::Gamme3::kTable);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Range(), 3);
    tx::ui::ModalScript refused;
    refused.ExpectMessageBox(IDOK, "la structure de vos gammes");
    EXPECT_FALSE(third->CanModify());
    EXPECT_FALSE(third->CanModify()) << "told once";
    EXPECT_EQ(refused.Verify(), "");

    auto* first = NewCard<CGammeView>(kRange1List, tx::rec::Gamme1::kTable);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Text(first->GetDlgItem(CGammeView::kCodeFormatId)),
              "(3 caract\xE8res, compl\xE9t\xE9s par des \xAB 0 \xBB)");
    Type(first->GetDlgItem(CGammeView::kLabelId), "Vert");
    EXPECT_EQ(Save(*first, {{IDOK, "Vous devez saisir un code"}}), "");
    Type(first->GetDlgItem(CGammeView::kCodeId), "VERTE");
    EXPECT_EQ(Text(first->GetDlgItem(CGammeView::kCodeId)), "VER") << "the range's code length";
    // A shorter code shows as it will be kept once the user leaves it.
    Type(first->GetDlgItem(CGammeView::kCodeId), "v");
    Type(first->GetDlgItem(CGammeView::kLabelId), "Vert");
    EXPECT_EQ(Text(first->GetDlgItem(CGammeView::kCodeId)), "V00");
    EXPECT_EQ(Save(*first), "");
    EXPECT_EQ(GammeValueLabel(1, "V00"), Chaine("Vert"));
}

// A master's code shows as it will be kept once the user leaves it, and the prices page names
// the variants before the save by the codes the save gives them.
TEST_F(MasterItemCardTest, AMastersCodeAndItsVariantsShowAsTheSaveWritesThem) {
    CArtMasterView* card = NewPolo("pol");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Text(card->GetDlgItem(CArtMasterView::kCodeId)), "POL0000");
    EPropertySheet& sheet = *card->GetSheet();
    sheet.SetActivePage(sheet.GetPageIndex(&card->PricesPage()));
    ASSERT_TRUE(card->Tree().SelectPath({}));
    QApplication::processEvents();
    std::vector<std::string> shown;
    for (const Chaine& title : card->PricesPage().RowTitles())
        shown.emplace_back(title.c_str());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(Save(*card), "");
    std::vector<std::string> saved;
    CArticle items;
    for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext())
        if (items.Rec().CodeArtMaster() == "POL0000")
            saved.emplace_back(items.Rec().Code());
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(shown, saved);
    EXPECT_EQ(saved.size(), 3u);
}

} // namespace
