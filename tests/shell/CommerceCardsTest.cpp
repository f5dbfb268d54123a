// The currency, standard-text and levy cards of the program started on the demonstration
// dossier, each opened from its list as the menu opens it: the rate history a currency's card
// edits and the rate it then gives a document's date, the formatted texts kept with their
// records, and the scale that brings its collecting body to a furniture levy code.
#include "cards/commerce/CDevisesView.h"
#include "cards/commerce/CEcoMobilierView.h"
#include "cards/commerce/CFraisPortView.h"
#include "cards/commerce/TextCards.h"
#include "dictionary/rec/BaremeEcoMobilier.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/Textes.h"
#include "platform/ui/Text.h"
#include "platform/ui/ToolBar.h"
#include "shell/frame/MainFrame.h"
#include "tables/base/ChoiceList.h"
#include "tables/items/EcoMobilier.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CHistDev.h"
#include "tests/support/ProgramListsTest.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QMenu>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

namespace {

using tx::rec::HistDev;

class CommerceCardsTest : public tx::test::ProgramListsTest {
protected:
    static QTextEdit* Editor(tx::cards::commerce::RichTextCard& card) {
        return card.TextEditor().GetTextEdit();
    }
    void TypeText(tx::cards::commerce::RichTextCard& card, const std::string& text) {
        QTextEdit* editor = Editor(card);
        ASSERT_NE(editor, nullptr);
        editor->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(editor, QString::fromStdString(text));
        QApplication::processEvents();
    }
    // The font and size boxes of the main frame's text-formatting bar; nulls when missing.
    std::pair<QFontComboBox*, QComboBox*> FormatBoxes() {
        CToolBar* bar = m_app->GetMainFrame()->GetToolbar(4092);
        if (bar == nullptr)
            return {nullptr, nullptr};
        QComboBox* sizes = nullptr;
        for (QComboBox* box : bar->GetWidget()->findChildren<QComboBox*>())
            if (!qobject_cast<QFontComboBox*>(box))
                sizes = box;
        return {bar->GetWidget()->findChild<QFontComboBox*>(), sizes};
    }
    static std::string Plain(tx::cards::commerce::RichTextCard& card) {
        QTextEdit* editor = Editor(card);
        return editor ? editor->toPlainText().toStdString() : "(none)";
    }
    static bool DeleteEnabled(CFichiersView& card) {
        struct EnableProbe : CCmdUI {
            bool enabled = true;
            void Enable(BOOL on) override { enabled = on != FALSE; }
        } probe;
        probe.m_nID = ID_CARD_DELETE;
        probe.DoUpdate(&card, FALSE);
        return probe.enabled;
    }
    static EDate Day(int day, int month, int year) {
        EDate date;
        date.Set(day, month, year);
        return date;
    }
    // The rates stored for `code`, newest first.
    static std::vector<std::pair<EDate, double>> StoredRates(const char* code) {
        std::vector<std::pair<EDate, double>> rates;
        CHistDev history;
        history.SetRangeDevise(code);
        for (int32_t pos = history.GetFirst(); pos >= 0; pos = history.GetNext())
            rates.emplace_back(history.Rec().DateTaux(), history.Rec().Taux());
        return rates;
    }
    static double RateOn(const char* code, const EDate& date) {
        CDevises currencies;
        char key[CDevises::kCodeLength] = {};
        std::strncpy(key, code, sizeof key - 1);
        return currencies.GetEqual(0, key, sizeof key) >= 0 ? currencies.GetTauxDate(date) : -1;
    }
};

// Rates typed for two dates make two lines, written with the currency; a document dated
// between them converts at the earlier one's rate and the currency shows its latest rate, and
// the lists of currencies offer it from then on. A
// line deleted goes at the next save; lines typed and then restored away are never written.
TEST_F(CommerceCardsTest, ACurrencysRatesAreTypedForTheirDatesAndConvertDocumentsOfThoseDates) {
    CDevisesView* card = NewCard<CDevisesView>(6225, tx::rec::Devises::kTable);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(DeleteEnabled(*card)) << "no line chosen";
    Type(card->GetDlgItem(CDevisesView::kCode), "USD");
    Type(card->GetDlgItem(CDevisesView::kLabel), "Dollar");
    Type(card->GetDlgItem(CDevisesView::kRateDate), "01/03/2026");
    Type(card->GetDlgItem(CDevisesView::kRate), "1,1");
    Type(card->GetDlgItem(CDevisesView::kRateDate), "01/06/2026");
    Type(card->GetDlgItem(CDevisesView::kRate), "");
    EXPECT_EQ(Text(card->GetDlgItem(CDevisesView::kRate)).find_first_not_of("0,. "),
              std::string::npos)
        << "a date without a line shows no rate";
    Type(card->GetDlgItem(CDevisesView::kRate), "1,2");
    Type(card->GetDlgItem(CDevisesView::kRateDate), "01/03/2026");
    Type(card->GetDlgItem(CDevisesView::kRate), "1,15");
    Type(card->GetDlgItem(CDevisesView::kLabel), "Dollar US");
    EXPECT_EQ(card->History().GetRowCount(), 2) << "the same date's line is rewritten";
    // The history is headed as the card names a rate: its date and its value.
    auto* history = qobject_cast<QTableWidget*>(card->History().GetWidget());
    ASSERT_NE(history, nullptr);
    std::vector<std::string> headings;
    for (int i = 0; i < history->columnCount(); ++i)
        headings.push_back(history->horizontalHeaderItem(i)->text().toStdString());
    EXPECT_EQ(headings, (std::vector<std::string>{"Date", "Taux"}));
    EXPECT_TRUE(StoredRates("USD").empty()) << "nothing is written before the save";
    EXPECT_EQ(Save(*card), "");

    const auto rates = StoredRates("USD");
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_EQ(rates[0], std::make_pair(Day(1, 6, 2026), 1.2));
    EXPECT_EQ(rates[1], std::make_pair(Day(1, 3, 2026), 1.15));
    EXPECT_DOUBLE_EQ(RateOn("USD", Day(15, 4, 2026)), 1.15);
    EXPECT_DOUBLE_EQ(RateOn("USD", Day(2, 6, 2026)), 1.2);
    EXPECT_DOUBLE_EQ(tx::rec::Devises(card->GetRecordBuffer()).Taux(), 1.2);
    // The customers' and documents' lists of currencies offer it at once, with its rate.
    ChoiceList offered;
    CDevises::FillComboDevises(offered, "USD", false, true);
    ASSERT_GE(offered.GetCurSel(), 0) << "a currency with a rate is offered";
    EXPECT_EQ(std::string(offered.Items()[size_t(offered.GetCurSel())].text.c_str()), "Dollar US");

    // The line chosen in the history shows its rate; Delete takes it out, not the currency.
    ASSERT_TRUE(card->History().SetFocusLine(1));
    card->History().SetSelectedRows({1});
    EXPECT_EQ(Text(card->GetDlgItem(CDevisesView::kRateDate)), "01/03/2026");
    EXPECT_TRUE(DeleteEnabled(*card));
    card->SendMessage(WM_COMMAND, ID_CARD_DELETE);
    QApplication::processEvents();
    EXPECT_TRUE(card->IsModified());
    EXPECT_EQ(card->History().GetRowCount(), 1);
    EXPECT_EQ(Save(*card), "");
    EXPECT_EQ(StoredRates("USD").size(), 1u);
    EXPECT_GE(PositionOf(tx::rec::Devises::kTable, "USD", CDevises::kCodeLength), 0);

    // Typed, then restored: the history is the stored one again.
    Type(card->GetDlgItem(CDevisesView::kRateDate), "01/01/2027");
    Type(card->GetDlgItem(CDevisesView::kRate), "1,3");
    Type(card->GetDlgItem(CDevisesView::kLabel), "Dollar");
    EXPECT_EQ(card->History().GetRowCount(), 2);
    card->SendMessage(WM_COMMAND, ID_CARD_RESTORE);
    QApplication::processEvents();
    EXPECT_EQ(card->History().GetRowCount(), 1);
    EXPECT_EQ(StoredRates("USD").size(), 1u);
}

// A currency typed under a code that exists is refused and leaves that currency's history as
// it was.
TEST_F(CommerceCardsTest, ACurrencyRefusedForItsCodeLeavesTheStoredHistoryAlone) {
    CDevisesView* card = NewCard<CDevisesView>(6225, tx::rec::Devises::kTable);
    ASSERT_NE(card, nullptr);
    Type(card->GetDlgItem(CDevisesView::kCode), "GBP");
    Type(card->GetDlgItem(CDevisesView::kRateDate), "01/02/2026");
    Type(card->GetDlgItem(CDevisesView::kRate), "0,85");
    Type(card->GetDlgItem(CDevisesView::kLabel), "Livre");
    EXPECT_EQ(Save(*card), "");
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();

    CDevisesView* again = NewCard<CDevisesView>(6225, tx::rec::Devises::kTable);
    ASSERT_NE(again, nullptr);
    Type(again->GetDlgItem(CDevisesView::kCode), "GBP");
    Type(again->GetDlgItem(CDevisesView::kRate), "2");
    Type(again->GetDlgItem(CDevisesView::kLabel), "Autre");
    EXPECT_EQ(Save(*again, {{IDOK, "existe d"}}), "");
    const auto rates = StoredRates("GBP");
    ASSERT_EQ(rates.size(), 1u);
    EXPECT_DOUBLE_EQ(rates[0].second, 0.85);
}

// A standard text and a levy keep their formatted text, read back whole with the record; the
// levies are numbered as they are written; neither card deletes its record.
TEST_F(CommerceCardsTest, FormattedTextsAreKeptWithTheirRecords) {
    const std::string longText(3000, 'x');
    CTextesStdView* text = NewCard<CTextesStdView>(6189, tx::rec::Textes::kTable);
    ASSERT_NE(text, nullptr);
    Type(text->GetDlgItem(CTextesStdView::kLabel), "Garantie");
    TypeText(*text, "Garantie deux ans " + longText);
    EXPECT_TRUE(text->IsModified());
    EXPECT_FALSE(DeleteEnabled(*text));
    EXPECT_EQ(Save(*text), "");
    GDataTable texts{int(tx::rec::Textes::kTable)};
    texts.ReadBlobs(true);
    int32_t at = -1;
    for (int32_t pos = texts.GetFirst(); pos >= 0; pos = texts.GetNext())
        if (tx::rec::Textes(texts.GetBuffer()).NomTexte() == "Garantie")
            at = pos;
    ASSERT_GE(at, 0);
    m_list = OpenList(6189);
    ASSERT_NE(m_list, nullptr);
    m_list->Grid().GotoRow(RowOf(*m_list, at));
    m_list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    QApplication::processEvents();
    auto* reopened = dynamic_cast<CTextesStdView*>(CardBeside(*m_list));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Plain(*reopened), "Garantie deux ans " + longText);
    EXPECT_FALSE(reopened->IsModified()) << "loading the text is no change";

    for (const char* label : {"Ecran", "Four"}) {
        CDEEEView* levy = NewCard<CDEEEView>(20462, tx::rec::DEEE::kTable);
        ASSERT_NE(levy, nullptr);
        EXPECT_FALSE(DeleteEnabled(*levy));
        Type(levy->GetDlgItem(CDEEEView::kLabel), label);
        Type(levy->GetDlgItem(CDEEEView::kAmount), "2,5");
        TypeText(*levy, std::string("Description ") + label);
        EXPECT_EQ(Save(*levy), "") << label;
        EXPECT_FALSE(levy->IsModified()) << label;
        levy->GetParentFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
    }
    GDataTable levies{int(tx::rec::DEEE::kTable)};
    levies.ReadBlobs(true);
    std::vector<int16_t> numbers;
    for (int32_t pos = levies.GetFirst(); pos >= 0; pos = levies.GetNext()) {
        const tx::rec::DEEE levy(levies.GetBuffer());
        if (levy.LibelleDEEE() != "Ecran" && levy.LibelleDEEE() != "Four")
            continue;
        numbers.push_back(levy.NumDEEE());
        const EBlobValue* rtf = levies.GetBlobAt(tx::rec::DEEE::kDescriptionLongueOffset);
        ASSERT_NE(rtf, nullptr);
        EXPECT_NE(std::string(rtf->GetData(), rtf->GetSize()).find("Description"),
                  std::string::npos);
    }
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_NE(numbers[0], numbers[1]);
    EXPECT_NE(numbers[0], 0);
}

// A scale chosen for a furniture levy code brings its collecting body.
// The formatting bar's font and size boxes format the text being typed in the card in front.
TEST_F(CommerceCardsTest, TheFormattingBarsBoxesFormatTheTextBeingTyped) {
    CTextesStdView* text = NewCard<CTextesStdView>(6189, tx::rec::Textes::kTable);
    ASSERT_NE(text, nullptr);
    TypeText(*text, "Garantie deux ans");
    text->TextEditor().SetSel(0, -1);

    CToolBar* bar = m_app->GetMainFrame()->GetToolbar(4092);
    ASSERT_NE(bar, nullptr);
    const auto [fonts, sizes] = FormatBoxes();
    ASSERT_NE(fonts, nullptr);
    ASSERT_NE(sizes, nullptr);
    m_app->GetMainFrame()->OnIdleUpdateCmdUI();
    EXPECT_TRUE(sizes->isEnabled());
    EXPECT_TRUE(fonts->isEnabled());

    const int fourteen = sizes->findText("14");
    ASSERT_GE(fourteen, 0);
    sizes->setCurrentIndex(fourteen);
    emit sizes->activated(fourteen);
    ASSERT_GT(fonts->count(), 1);
    const int last = fonts->count() - 1;
    fonts->setCurrentIndex(last);
    emit fonts->activated(last);
    QApplication::processEvents();

    CHARFORMAT format;
    text->TextEditor().GetSelectionCharFormat(format);
    EXPECT_EQ(format.yHeight, 280);
    EXPECT_EQ(tx::ui::FromCp1252(format.szFaceName), fonts->currentText());
    EXPECT_TRUE(text->IsModified());

    // The colour button's drop-down: a colour picked colours the text and becomes the one the
    // button applies; the automatic colour takes it back.
    QToolButton* colour = nullptr;
    for (QToolButton* button : bar->GetWidget()->findChildren<QToolButton*>())
        if (button->defaultAction() && button->defaultAction()->property("txCmdId") == 19035)
            colour = button;
    ASSERT_NE(colour, nullptr);
    ASSERT_NE(colour->menu(), nullptr);
    QToolButton* red = nullptr;
    for (QToolButton* swatch : colour->menu()->findChildren<QToolButton*>())
        if (swatch->property("txColor").toUInt() == RGB(255, 0, 0))
            red = swatch;
    ASSERT_NE(red, nullptr);
    red->click();
    QApplication::processEvents();
    text->TextEditor().GetSelectionCharFormat(format);
    EXPECT_EQ(format.dwEffects & CFE_AUTOCOLOR, 0u);
    EXPECT_EQ(format.crTextColor, RGB(255, 0, 0));
    EXPECT_EQ(text->lastTextColor, RGB(255, 0, 0));

    const QList<QAction*> entries = colour->menu()->actions();
    ASSERT_FALSE(entries.empty());
    QAction* automatic = entries.front();
    EXPECT_EQ(automatic->text(), "Automatique");
    automatic->trigger();
    QApplication::processEvents();
    text->TextEditor().GetSelectionCharFormat(format);
    EXPECT_NE(format.dwEffects & CFE_AUTOCOLOR, 0u);
}

// The formatting bar's boxes show the font and size of the selection, blank where it mixes them.
TEST_F(CommerceCardsTest, TheFormattingBarsBoxesShowTheSelectionsFontAndSize) {
    CTextesStdView* text = NewCard<CTextesStdView>(6189, tx::rec::Textes::kTable);
    ASSERT_NE(text, nullptr);
    TypeText(*text, "Garantie deux");
    const auto [fonts, sizes] = FormatBoxes();
    ASSERT_NE(fonts, nullptr);
    ASSERT_NE(sizes, nullptr);
    ASSERT_GT(fonts->count(), 1);
    const std::string first = tx::ui::ToCp1252(fonts->itemText(0));
    const std::string second = tx::ui::ToCp1252(fonts->itemText(fonts->count() - 1));
    const auto format = [&](int from, int to, LONG twips, const std::string& face) {
        text->TextEditor().SetSel(from, to);
        CHARFORMAT chosen;
        chosen.dwMask = CFM_SIZE | CFM_FACE;
        chosen.yHeight = twips;
        std::strncpy(chosen.szFaceName, face.c_str(), sizeof chosen.szFaceName - 1);
        text->TextEditor().SetSelectionCharFormat(chosen);
    };
    format(0, 8, 280, first);   // "Garantie": 14 points
    format(8, 13, 210, second); // " deux": 10.5 points, a size the box does not offer
    const struct {
        int from, to;
        std::string font, size;
    } cases[] = {
        {0, 8, first, "14"},
        {9, 13, second, ""},
        {0, 13, "", ""},
    };
    for (const auto& c : cases) {
        text->TextEditor().SetSel(c.from, c.to);
        m_app->GetMainFrame()->OnIdleUpdateCmdUI();
        EXPECT_EQ(tx::ui::ToCp1252(fonts->currentText()), c.font) << c.from << "-" << c.to;
        EXPECT_EQ(tx::ui::ToCp1252(sizes->currentText()), c.size) << c.from << "-" << c.to;
    }
    format(9, 13, 360, second);
    text->TextEditor().SetSel(9, 13);
    m_app->GetMainFrame()->OnIdleUpdateCmdUI();
    EXPECT_EQ(sizes->currentText(), "18");
}

TEST_F(CommerceCardsTest, AScaleChosenBringsItsCollectingBody) {
    {
        CBaremeEcoMobilier scales;
        scales.InitBuffer();
        scales.Rec().SetCodeBareme("E9");
        scales.Rec().SetOrganisme(1);
        ASSERT_GE(scales.Insert(), 0);
    }
    CEcoMobilierView* card = NewCard<CEcoMobilierView>(20793, tx::rec::EcoMobilier::kTable);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Text(card->GetDlgItem(CEcoMobilierView::kBody)), "Valdelia");
    Type(card->GetDlgItem(CEcoMobilierView::kCode), "CHAISE");
    Type(card->GetDlgItem(CEcoMobilierView::kScale), "E9");
    Type(card->GetDlgItem(CEcoMobilierView::kLabel), "CHAISE EN BOIS");
    EXPECT_EQ(Text(card->GetDlgItem(CEcoMobilierView::kBody)), "Eco-Mobilier");
    EXPECT_EQ(Save(*card), "");
    CEcoMobilier codes;
    bool found = false;
    for (int32_t pos = codes.GetFirst(); pos >= 0; pos = codes.GetNext())
        if (codes.Rec().CodeEco() == "CHAISE") {
            found = true;
            EXPECT_EQ(codes.Rec().Organisme(), 1);
            EXPECT_EQ(std::string(codes.Rec().CodeBareme()), "E9");
        }
    EXPECT_TRUE(found);
}

// A scale's thresholds must rise, a 0 ending the chain; the buttons chosen make the stored mode,
// "Paliers" taking the sub-choices last made; a cost not subject to VAT has no VAT rate to
// choose.
TEST_F(CommerceCardsTest, AShippingCostsScaleIsCheckedAndItsButtonsMakeItsMode) {
    CFraisPortView* card = NewCard<CFraisPortView>(5589, tx::rec::FraisPort::kTable);
    ASSERT_NE(card, nullptr);
    auto threshold = [&](int step) { return card->GetDlgItem(CFraisPortView::kThresholds[step]); };
    auto enabled = [&](UINT id) { return card->GetDlgItem(int(id))->IsWindowEnabled() != FALSE; };
    auto checked = [&](UINT id) {
        return card->GetDlgItem(int(id))->SendMessage(BM_GETCHECK) == 1;
    };
    Type(card->GetDlgItem(CFraisPortView::kCode), "PAL");
    Click(card->GetDlgItem(CFraisPortView::kScale));
    EXPECT_TRUE(checked(CFraisPortView::kScaleOnWeight)) << "weight, the first time";
    EXPECT_TRUE(checked(CFraisPortView::kFixedCost));
    EXPECT_TRUE(enabled(CFraisPortView::kWeightUnit));
    Click(card->GetDlgItem(CFraisPortView::kScaleOnAmount));
    EXPECT_FALSE(enabled(CFraisPortView::kWeightUnit));
    EXPECT_FALSE(enabled(CFraisPortView::kRate));

    const struct {
        const char* values[3];
        int refusedStep; // -1: accepted
    } cases[] = {
        {{"10", "5", "0"}, 1},
        {{"10", "20", "15"}, 2},
        {{"10", "0", "5"}, -1},
        {{"10", "10", "0"}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values[0] + std::string(" ") + c.values[1] + " " + c.values[2]);
        for (int step = 0; step < 3; ++step)
            Type(threshold(step), c.values[step]);
        Type(card->GetDlgItem(CFraisPortView::kLabel), "Paliers");
        if (c.refusedStep < 0) {
            EXPECT_EQ(Save(*card), "");
            EXPECT_FALSE(card->IsModified());
        } else {
            EXPECT_EQ(Save(*card, {{IDOK, "doit \xEAtre sup\xE9rieure"}}), "");
            EXPECT_TRUE(card->IsModified());
            EXPECT_TRUE(threshold(c.refusedStep)->GetWidget()->hasFocus());
        }
    }
    GDataTable costs{int(tx::rec::FraisPort::kTable)};
    ASSERT_GE(costs.GetEqual(0, "PAL\0\0\0", 7), 0);
    const tx::rec::FraisPort stored(costs.GetBuffer());
    EXPECT_EQ(stored.Mode(), 1) << "a scale on the amount, fixed costs";
    EXPECT_DOUBLE_EQ(stored.Seuil(1), 10);
    card->GetParentFrame()->SendMessage(WM_CLOSE);
    QApplication::processEvents();

    // The next card's "Paliers" takes the amount, chosen last; the VAT follows its box.
    CFraisPortView* next = NewCard<CFraisPortView>(5589, tx::rec::FraisPort::kTable);
    ASSERT_NE(next, nullptr);
    card = next;
    Type(card->GetDlgItem(CFraisPortView::kCode), "PCT");
    Click(card->GetDlgItem(CFraisPortView::kScale));
    EXPECT_TRUE(checked(CFraisPortView::kScaleOnAmount));
    Click(card->GetDlgItem(CFraisPortView::kPercentageCost));
    const bool subject = tx::rec::FraisPort(card->GetRecordBuffer()).SoumisTVA() != 0;
    Click(card->GetDlgItem(CFraisPortView::kSubjectToVat));
    EXPECT_EQ(enabled(CFraisPortView::kVatRate), !subject);
    EXPECT_EQ(enabled(CFraisPortView::kOverseasVat), !subject);
    EXPECT_EQ(Save(*card), "");
    ASSERT_GE(costs.GetEqual(0, "PCT\0\0\0", 7), 0);
    EXPECT_EQ(tx::rec::FraisPort(costs.GetBuffer()).Mode(), 4);
    EXPECT_EQ(tx::rec::FraisPort(costs.GetBuffer()).SoumisTVA() != 0, !subject);
}

} // namespace
