// The web pages of the item and family cards of the program started on the demonstration
// dossier, each card opened from its list: the pages after "Web" come and go with the record's
// flag of being on sale on the web, what they edit is kept with the record, and what they
// refuse is left out.
#include "cards/generic/ProgramCards.h"
#include "cards/items/CArtWebModifLibelles.h"
#include "cards/items/CArticleView.h"
#include "cards/items/CFamilleView.h"
#include "cards/items/FamilyWebPages.h"
#include "cards/items/ItemPageSheet.h"
#include "cards/items/ItemWebPages.h"
#include "cards/items/WebReasons.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "platform/ui/ModalRunner.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CDescArt.h"
#include "tables/items/CFamille.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"
#include "windows/frames/CFichiersDocTemplate.h"
#include "windows/frames/EPropertySheet.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using tx::rec::Article;
using tx::rec::Famille;
using tx::ui::ModalScript;

// Each test opens a card from its list, sets the record's web flag, fills the pages that appear
// and saves. It then reads the record back through the tables, and in the save tests opens the
// card again to see the pages show what was stored. Controls are driven by messages, key strokes
// and explicit validation, so the pages' own handlers do the work. The family WEBF, inserted
// before each test, serves as an item's second category and as the family under test. Modal
// windows are announced to a ModalScript beforehand, and its Verify must come back empty.
constexpr unsigned kWebItemsList = 5596, kWebFamiliesList = 5592;

class WebPagesTest : public tx::test::ProgramListsTest {
protected:
    // The base set-up comes first, then the family is inserted. A failed insert is fatal here, so
    // GoogleTest skips the test body instead of running it without WEBF.
    void SetUp() override {
        ProgramListsTest::SetUp();
        CFamille families;
        families.InitBuffer();
        families.Rec().SetCodeFam("WEBF");
        families.Rec().SetLibFam("Articles du site");
        ASSERT_GE(families.Insert(), 0);
    }
    // Goes from the list window to its document and on to the document template, which opens the
    // card on `position`. The result is null when the list does not open or when the card is not a
    // `Card`, so callers assert on it. The list just opened replaces the previous one in m_list.
    template <class Card> Card* OpenCard(unsigned list, uint32_t table, int32_t position) {
        m_list = OpenList(list);
        if (!m_list)
            return nullptr;
        auto* masterFiles =
            dynamic_cast<CFichiersDocTemplate*>(m_list->GetDocument()->GetDocTemplate());
        return dynamic_cast<Card*>(tx::cards::OpenCardFromList(*masterFiles, table, position));
    }
    // The 17 given here is the key width of an item code, the same that Stored() receives for
    // items; families use 9 in both places.
    CArticleView* ItemCard(const char* code) {
        return OpenCard<CArticleView>(kWebItemsList, Article::kTable,
                                      PositionOf(Article::kTable, code, 17));
    }
    CFamilleView* FamilyCard(const char* code) {
        return OpenCard<CFamilleView>(kWebFamiliesList, Famille::kTable,
                                      PositionOf(Famille::kTable, code, 9));
    }
    // Ticks or clears the check box `id` of `page` as a click does.
    static void Tick(CWnd& page, UINT id, bool on) {
        auto* box = dynamic_cast<EButton*>(page.GetDlgItem(int(id)));
        ASSERT_NE(box, nullptr) << id;
        // Setting the check sends no click notification in Windows, so TakeCheck follows to make
        // the box act on its new state. The state is set, not toggled: ticking a box already
        // ticked leaves it ticked.
        box->SetCheck(on ? 1 : 0);
        box->TakeCheck();
    }
    // Sends the page the notification its button would send, with the id in the low word and
    // BN_CLICKED in the high word. The control itself is not touched, so a radio button found
    // checked afterwards was checked by the page's handler.
    static void ClickButton(CWnd& page, UINT id) {
        page.SendMessage(WM_COMMAND, MAKELONG(WORD(id), BN_CLICKED), 0);
    }
    // Types `text` into the edit `id` of `page`, then leaves it.
    static void Enter(CWnd& page, UINT id, const char* text) {
        auto* edit = dynamic_cast<EEdit*>(page.GetDlgItem(int(id)));
        ASSERT_NE(edit, nullptr) << id;
        auto* line = qobject_cast<QLineEdit*>(edit->GetWidget());
        ASSERT_NE(line, nullptr) << id;
        // With everything selected, the first key replaces the old text instead of adding to it.
        line->selectAll();
        QTest::keyClicks(line, text);
        // The focus does not move in a test, so the check done on leaving the field is run by
        // hand; without it the typed value would not be validated.
        edit->ValidateOnLeave(nullptr);
    }
    // A control that is absent reads as not checked, so a false result alone does not prove that
    // the control exists.
    static bool Checked(CWnd& page, UINT id) {
        CWnd* button = page.GetDlgItem(int(id));
        return button && button->SendMessage(BM_GETCHECK) == 1;
    }
    // The radio buttons of the causes of unavailability checked on `page`.
    static std::vector<UINT> CheckedReasons(CWnd& page) {
        // The four ids stand for the stored causes 0 to 3 in order: 28130 is kept as 2 and 28129
        // as 1. Returning a list rather than one id makes two buttons checked together fail the
        // comparison.
        std::vector<UINT> checked;
        for (UINT id = 28128; id <= 28131; ++id)
            if (Checked(page, id))
                checked.push_back(id);
        return checked;
    }
    // No window is announced to the script, so this helper is for saves that are expected to ask
    // and report nothing.
    static void SaveCard(CFichiersView& card) {
        ModalScript script;
        card.SendMessage(WM_COMMAND, ID_CARD_SAVE);
        EXPECT_EQ(script.Verify(), "");
    }
    // The stored record of `table` whose key 0 is `code` (`width` bytes).
    static std::vector<unsigned char> Stored(uint32_t table, const char* code, int width,
                                             size_t length) {
        // A table object of its own reads what was stored, not the card's buffer. The bytes are
        // copied out because that object ends with the function, and `length` must not exceed the
        // table's record length.
        GDataTable records{int(table)};
        // Zeros stay in place when the code is not found, so the callers' checks of a flag equal
        // to 1 then fail cleanly.
        std::vector<unsigned char> record(length, 0);
        std::vector<char> key(size_t(width), 0);
        // Copying at most width - 1 characters keeps a closing zero. "WEBF" at width 9 gives four
        // letters and five zeros.
        std::strncpy(key.data(), code, key.size() - 1);
        if (records.GetEqual(0, key.data(), width) >= 0)
            std::memcpy(record.data(), records.GetBuffer(), length);
        return record;
    }
    // The "(none)" text tells a missing description from one that is stored but empty.
    static std::string StoredDescription(uint8_t kind, const char* code) {
        CDescArt descriptions;
        return descriptions.GetEqualDesc(kind, code) >= 0
                   ? std::string(descriptions.Rec().DescriptionTexte())
                   : std::string("(none)");
    }

    CBrowseViewTarlen* m_list = nullptr;
};

using tx::cards::items::CArtWebPresentation;
using tx::cards::items::CArtWebPrincipal;
using tx::cards::items::CArtWebReferencement;
using tx::cards::items::CArtWebStockDispo;

// Ticking "En vente sur le Web" brings the item's other web pages; what they edit (stock
// display, delay, cause of unavailability, categories, referencing, web description) is kept
// with the item and shown again when the card opens on it. Clearing the flag while a web page
// is in view takes the pages away and shows "Web".
TEST_F(WebPagesTest, AnItemOnSaleOnTheWebKeepsWhatItsWebPagesEdit) {
    CArticleView* card = ItemCard("QUINC001");
    ASSERT_NE(card, nullptr);
    tx::cards::items::ItemPageSheet& sheet = *card->Sheet();
    CArtWebPresentation& web = card->WebPage();
    // A page is brought into view before its controls are used, since a property sheet creates a
    // page's window on its first activation.
    sheet.SetActivePage(&web);
    EXPECT_EQ(card->WebMainPage(), nullptr) << "not on sale: only the \"Web\" page";
    const int pagesBefore = sheet.GetPageCount();
    Tick(web, CArtWebPresentation::kOnSale, true);
    ASSERT_NE(card->WebMainPage(), nullptr);
    // The three pages added are the main, stock and referencing ones; their accessors return null
    // while the flag is clear.
    EXPECT_EQ(sheet.GetPageCount(), pagesBefore + 3);
    EXPECT_TRUE(card->IsModified());

    CArtWebStockDispo& stock = *card->WebStockPage();
    sheet.SetActivePage(&stock);
    // Two of the display flags are ticked and bWebVendreIndispo is left alone, so the check of the
    // stored record also shows that ticking these does not set it.
    Tick(stock, 26219, true);
    Tick(stock, 26224, true);
    Enter(stock, CArtWebStockDispo::kDelay, "12");
    ClickButton(stock, 28130);
    EXPECT_EQ(CheckedReasons(stock), std::vector<UINT>{28130});

    CArtWebReferencement& referencing = *card->WebReferencingPage();
    sheet.SetActivePage(&referencing);
    // Control ids belong to their page: 28129 is the title edit here, but the radio button of a
    // cause on the stock page.
    Enter(referencing, 28129, "Vis a bois inox");
    Enter(referencing, CArtWebReferencement::kBrand, "Quincaillor");
    CWnd& brand = *referencing.GetDlgItem(int(CArtWebReferencement::kBrand));
    EXPECT_TRUE(brand.IsWindowEnabled());
    // Only the edit is greyed. The brand typed before stays in the record, as the check of
    // WebMarque after the save shows.
    Tick(referencing, CArtWebReferencement::kSubFamilyBrand, true);
    EXPECT_FALSE(brand.IsWindowEnabled()) << "the brand is the sub-family's";

    CArtWebPrincipal& main = *card->WebMainPage();
    sheet.SetActivePage(&main);
    // Article works on the card's own buffer, so this temporary writes straight into the record
    // being edited, without passing through the page. The save must then keep the value while the
    // main page is in view.
    Article(card->Record()).SetWebCategorie2("WEBF");
    QTest::keyClicks(main.Text().GetTextEdit(), "Vis pour le site");
    // Lets whatever the typing has posted be handled before the card is saved.
    QCoreApplication::processEvents();
    SaveCard(*card);

    const std::vector<unsigned char> record =
        Stored(Article::kTable, "QUINC001", 17, Article::kBufferLength);
    // Article is a view over these bytes, so `record` must outlive `item`. The const_cast only
    // satisfies the constructor: `item` is const and is only read.
    const Article item(const_cast<unsigned char*>(record.data()));
    EXPECT_EQ(item.bWeb(), 1);
    EXPECT_EQ(item.bWebAfficherIndispo(), 1);
    EXPECT_EQ(item.bWebNiveauStock(), 1);
    EXPECT_EQ(item.bWebVendreIndispo(), 0);
    EXPECT_EQ(item.WebDelaiDispo(), 12);
    EXPECT_EQ(item.WebMotifIndispo(), 2);
    EXPECT_EQ(item.WebTitre(), "Vis a bois inox");
    EXPECT_EQ(item.WebMarque(), "Quincaillor");
    EXPECT_EQ(item.bWebMarqueSousFamille(), 1);
    EXPECT_EQ(item.WebCategorie2(), "WEBF");
    // The stored text is searched, not compared whole, as it may hold more than the words typed.
    // The exact comparison is made below on the editor's plain text.
    EXPECT_NE(
        StoredDescription(CArtWebPrincipal::kDescriptionKind, "QUINC001").find("Vis pour le site"),
        std::string::npos);

    CArticleView* again = ItemCard("QUINC001");
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->WebStockPage(), nullptr) << "on sale: the web pages are there at once";
    again->Sheet()->SetActivePage(again->WebStockPage());
    EXPECT_EQ(CheckedReasons(*again->WebStockPage()), std::vector<UINT>{28130});
    EXPECT_TRUE(Checked(*again->WebStockPage(), 26219));
    again->Sheet()->SetActivePage(again->WebReferencingPage());
    EXPECT_FALSE(again->WebReferencingPage()
                     ->GetDlgItem(int(CArtWebReferencement::kBrand))
                     ->IsWindowEnabled());
    again->Sheet()->SetActivePage(again->WebMainPage());
    EXPECT_EQ(again->WebMainPage()->Text().GetTextEdit()->toPlainText().toStdString(),
              "Vis pour le site");
    CFamille families;
    // The first category is shown by its label, so the item's family code is turned into a key of
    // full width to find the family and its LibFam.
    const std::string family = KeyText(item.CodeFam(), Famille::kCodeFamWidth);
    ASSERT_GE(families.GetEqual(0, family.data(), int(family.size())), 0);
    EXPECT_EQ(again->WebMainPage()->GetDlgItemText(int(CArtWebPrincipal::kCategory1)),
              std::string(families.Rec().LibFam()))
        << "the first category is the item's family";

    // Cleared while the stock page is in view: "Web" takes its place.
    again->Sheet()->SetActivePage(&again->WebPage());
    // "Web" was activated just before so that its check box can be reached, and the stock page is
    // then put in view to make the next step remove the page being shown.
    again->Sheet()->SetActivePage(again->WebStockPage());
    Tick(again->WebPage(), CArtWebPresentation::kOnSale, false);
    // Once the flag is cleared the card gives null for these pages, so page pointers taken earlier
    // must not be used again; the test asks the card each time.
    EXPECT_EQ(again->WebMainPage(), nullptr);
    EXPECT_EQ(again->Sheet()->GetActivePage(), &again->WebPage());
    SaveCard(*again);
    EXPECT_NE(StoredDescription(CArtWebPrincipal::kDescriptionKind, "QUINC001"), "(none)")
        << "taking the pages away keeps the description";
}

// A delay past 1000 days is refused and the record keeps the last one; the arrows cover 0 to
// 1000. The texts of the causes are cut at 40 characters and kept in the shop settings, which
// the page's radio buttons show.
TEST_F(WebPagesTest, TheStockPageRefusesALongDelayAndKeepsTheCausesTexts) {
    CArticleView* card = ItemCard("QUINC002");
    ASSERT_NE(card, nullptr);
    card->Sheet()->SetActivePage(&card->WebPage());
    Tick(card->WebPage(), CArtWebPresentation::kOnSale, true);
    CArtWebStockDispo& stock = *card->WebStockPage();
    card->Sheet()->SetActivePage(&stock);
    // Stores an accepted delay first, so that the refusal below has a last good value to fall back
    // on.
    Enter(stock, CArtWebStockDispo::kDelay, "30");
    {
        // The block ends this script before the one for the dialog is created.
        ModalScript script;
        script.ExpectMessageBox(IDOK);
        Enter(stock, CArtWebStockDispo::kDelay, "5000");
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(Article(card->Record()).WebDelaiDispo(), 30);
    // An accepted value is typed again, so that the refused 5000 is not left in the edit for the
    // steps that follow.
    Enter(stock, CArtWebStockDispo::kDelay, "30");
    auto* spin =
        dynamic_cast<CSpinButtonCtrl*>(stock.GetDlgItem(int(CArtWebStockDispo::kDelaySpin)));
    ASSERT_NE(spin, nullptr);
    // Starting from -1 makes a range that was never filled in visible, which a start at 0 would
    // hide for the lower bound.
    int low = -1, high = -1;
    spin->GetRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 1000);

    const std::string longText(50, 'R');
    ModalScript script;
    // The dialog runs modally inside OnEditLabels, so its script is set before the call. 28140 and
    // 28142 are filled and 28141 is left as it is, which gives labels[0] and labels[2] a text and
    // labels[1] none.
    script.ExpectDialog(tx::cards::items::CArtWebModifLibelles::kTemplate, [&](CWnd& dialog) {
        dialog.SetDlgItemText(28140, longText.c_str());
        dialog.SetDlgItemText(28142, "Fin de serie");
        return int(IDOK);
    });
    stock.OnEditLabels();
    EXPECT_EQ(script.Verify(), "");
    // The labels are loaded again from the settings, so this checks what was stored and not what
    // the page holds.
    const tx::cards::items::WebReasonLabels labels = tx::cards::items::LoadWebReasonLabels();
    EXPECT_EQ(std::string(labels[0].c_str()), longText.substr(0, 40));
    EXPECT_EQ(std::string(labels[1].c_str()), "");
    EXPECT_EQ(std::string(labels[2].c_str()), "Fin de serie");
    // Cause n takes labels[n - 1]: button 28129, cause 1, shows the 50 letters cut to 40, and
    // cause 3 below gives labels[2]. An empty label falls back to the built-in text, as button
    // 28130 shows.
    EXPECT_EQ(stock.GetDlgItemText(28129), longText.substr(0, 40));
    EXPECT_EQ(stock.GetDlgItemText(28130), "Disponible chez le fournisseur") << "empty: default";
    EXPECT_EQ(std::string(tx::cards::items::WebReasonText(3, labels).c_str()), "Fin de serie");
}

// The family's web pages come with its flag; the stock display, delay, cause and META tags
// typed are kept with the family, and its web description and header too.
TEST_F(WebPagesTest, AFamilyOnSaleOnTheWebKeepsWhatItsWebPagesEdit) {
    using tx::cards::items::CFamWebPrincipal;
    CFamilleView* card = FamilyCard("WEBF");
    ASSERT_NE(card, nullptr);
    card->ShowPage(CFamilleView::kWeb);
    // The page does not exist until the flag is set, so the family's stock page may be
    // dereferenced only after the tick below.
    EXPECT_EQ(card->GetPage(CFamilleView::kWebStock), nullptr);
    Tick(*card->GetPage(CFamilleView::kWeb), 26023, true);
    ASSERT_NE(card->GetPage(CFamilleView::kWebStock), nullptr);
    EXPECT_EQ(card->GetSheet()->GetActivePage(), card->GetPage(CFamilleView::kWeb))
        << "the page in view stays";

    card->ShowPage(CFamilleView::kWebStock);
    CWnd& stock = *card->GetPage(CFamilleView::kWebStock);
    Tick(stock, 26222, true);
    Enter(stock, 25486, "4");
    ClickButton(stock, 28129);
    card->ShowPage(CFamilleView::kWebReferencing);
    Enter(*card->GetPage(CFamilleView::kWebReferencing), 28131, "vis, boulons");
    card->ShowPage(CFamilleView::kWebMain);
    CWnd& main = *card->GetPage(CFamilleView::kWebMain);
    // The casts give both constants one type, which the braced list of the loop needs. The two
    // texts differ so that a description stored as the header, or the reverse, is caught.
    for (UINT id : {UINT(CFamWebPrincipal::kDescription), UINT(CFamWebPrincipal::kHeader)}) {
        auto* text = qobject_cast<QTextEdit*>(main.GetDlgItem(int(id))->GetWidget());
        ASSERT_NE(text, nullptr) << id;
        QTest::keyClicks(text, id == CFamWebPrincipal::kHeader ? "Entete WEBF" : "Famille WEBF");
    }
    QCoreApplication::processEvents();
    SaveCard(*card);

    const std::vector<unsigned char> record =
        Stored(Famille::kTable, "WEBF", 9, Famille::kBufferLength);
    const Famille family(const_cast<unsigned char*>(record.data()));
    EXPECT_EQ(family.bWeb(), 1);
    EXPECT_EQ(family.bWebAfficherDelai(), 1);
    EXPECT_EQ(family.WebDelaiDispo(), 4);
    EXPECT_EQ(family.WebMotifIndispo(), 1);
    EXPECT_EQ(family.WebMetaMotsCles(), "vis, boulons");
    // Both texts are stored under the same family code and are told apart by their kind alone.
    EXPECT_NE(StoredDescription(CFamWebPrincipal::kDescriptionKind, "WEBF").find("Famille WEBF"),
              std::string::npos);
    EXPECT_NE(StoredDescription(CFamWebPrincipal::kHeaderKind, "WEBF").find("Entete WEBF"),
              std::string::npos);

    CFamilleView* again = FamilyCard("WEBF");
    ASSERT_NE(again, nullptr);
    again->ShowPage(CFamilleView::kWebStock);
    ASSERT_NE(again->GetPage(CFamilleView::kWebStock), nullptr);
    // The cause stored as 1 has to come back as button 28129, the reverse of the step done when it
    // was chosen.
    EXPECT_EQ(CheckedReasons(*again->GetPage(CFamilleView::kWebStock)), std::vector<UINT>{28129});
}

} // namespace
