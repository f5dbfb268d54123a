// Playing a report: sections stack down the page and break onto new pages, the page footer
// carries the running total forward and the next page header brings it back, rows follow an
// array field, and the pages go to a PDF file whose text reads back, or to an image.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "platform/dictionary/DDico.h"
#include "platform/report/ModelReader.h"
#include "platform/report/ReportRun.h"
#include "platform/report/TReport.h"
#include "tests/support/PdfText.h"
#include "tests/support/RecordingMessageBoxes.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace tx::report;

// Built on the first call and then shared by the tests of this file. The runs take its address, so
// it has to outlive them, which the function-local static ensures.
const DDico& Dico() {
    static DDico dico(tx::dico::CompiledDictionary());
    return dico;
}

// A parse failure is recorded with the reader's detail but does not stop the test: the fatal
// ASSERT macros can't be used in a function that returns a value, so the null model is still
// handed back.
std::unique_ptr<ReportModel> Model(const char* xml) {
    ModelError error;
    auto model = ReadModel(xml, error);
    EXPECT_NE(model, nullptr) << error.detail;
    return model;
}

// The texts of one page, in drawing order.
std::vector<std::string> Texts(const ReportPages& pages, int page) {
    // `page` counts from 0. Only ops of kind Text are kept, so the bars of a chart are left out,
    // and a page number past the end is not checked.
    std::vector<std::string> texts;
    for (const DrawOp& op : pages.Pages()[size_t(page)].ops)
        if (op.kind == DrawOp::Text)
            texts.push_back(op.text.toStdString());
    return texts;
}

// Finds an amount by the caption drawn just before it, so it relies on drawing order. The first
// match wins. A caption that is missing, or is the very last text, gives "(absent)", which the
// tests use to check that something was not drawn. Writing the bound as i + 1 < size keeps an
// empty list from wrapping below zero.
std::string After(const std::vector<std::string>& texts, const std::string& label) {
    for (size_t i = 0; i + 1 < texts.size(); ++i)
        if (texts[i] == label)
            return texts[i + 1];
    return "(absent)";
}

// Total.HT adds up Ligne.MontantNetHT over section 1 and is read in three places: the page header,
// the page footer and the report footer. The footer of one page and the header of the next must
// show the same figure, since no line is played between them. The on= conditions drop the header
// from the first page and the carried amount from the last.
constexpr const char* kListModel = R"(<report family="Test!Liste" name="Std">
    <page width="210" height="100" top="10" bottom="10"/>
    <total name="HT" field="Ligne.MontantNetHT" sections="1"/>
    <section kind="pageheader" height="6" on="notfirst">
      <text x="0" w="40">Report</text>
      <field x="100" w="30" source="Total.HT" format="amount" align="right"/>
    </section>
    <section number="1" height="5">
      <field x="0" w="80" source="Ligne.Designation"/>
      <field x="100" w="30" source="Ligne.MontantNetHT" align="right"/>
    </section>
    <section kind="reportfooter" height="6">
      <text x="0" w="40">Total</text>
      <field x="100" w="30" source="Total.HT" format="amount" align="right"/>
    </section>
    <section kind="pagefooter" height="6">
      <text x="0" w="40" on="notlast">A reporter</text>
      <field x="100" w="30" source="Total.HT" format="amount" align="right" on="notlast"/>
      <field x="150" w="20" source="Page.Number" prefix="Page "/>
    </section>
  </report>)";

TEST(ReportPlay, CarriesTheRunningTotalAcrossPages) {
    ReportRun run(Model(kListModel), &Dico(), "Liste");
    // `l` writes straight into this buffer and the run is given its address once. Each Play
    // therefore picks up the values set just before it, and the buffer must stay in place until
    // the run is over.
    std::vector<unsigned char> line(tx::rec::Ligne::kBufferLength);
    tx::rec::Ligne l(line.data());
    run.GetRubrics().Bind("Ligne", line.data());
    run.Start();
    double sum = 0;
    for (int i = 1; i <= 40; ++i) {
        l.SetDesignation(("Article " + std::to_string(i)).c_str());
        l.SetMontantNetHT(1000.25 * i);
        ASSERT_TRUE(run.Play(1));
        sum += 1000.25 * i;
    }
    // The pages are read only after End: the report footer holding the total, and which page is
    // the last, are not settled while lines can still be played.
    run.End();
    const ReportPages& pages = run.Pages();
    // Forty lines of 5 make 200, while a page is 100 high with margins of 10 at top and bottom, so
    // at least three pages are needed. That guarantees a middle page which both receives a total
    // and hands one on.
    ASSERT_GT(pages.Count(), 2);
    // What a page carries forward is what the next one brings forward, and the lines of a page
    // add up to the difference.
    for (int p = 0; p + 1 < pages.Count(); ++p) {
        const auto here = Texts(pages, p), next = Texts(pages, p + 1);
        EXPECT_EQ(After(here, "A reporter"), After(next, "Report")) << "page " << p + 1;
        // Seen from the receiving side: page 1 must have no "Report" line at all, and each later
        // page must open with what the page before it closed on.
        EXPECT_EQ(After(here, "Report"),
                  p == 0 ? "(absent)" : After(Texts(pages, p - 1), "A reporter"));
    }
    const auto last = Texts(pages, pages.Count() - 1);
    EXPECT_EQ(After(last, "A reporter"), "(absent)");
    // 1 + 2 + ... + 40 is 820, so the sum is 1000.25 x 820 = 820205.
    EXPECT_EQ(After(last, "Total"), FormatNumber(sum, 2, true));
    // The line's amount field names no format in the model, and its thousands are still expected
    // to be grouped.
    EXPECT_EQ(After(Texts(pages, 0), "Article 1"), "1 000,25");
    EXPECT_EQ(FormatNumber(820020.5, 2, true), "820 020,50");
}

// The driver array decides which rows appear. Bases 0 and 1 are filled and the other eight of the
// ten stay zero, so two rows are expected. MontantRemise1 is never set either, which hides the
// "Remise" caption.
TEST(ReportPlay, RowsFollowTheirArrayAndEmptyItemsHide) {
    ReportRun run(Model(R"(<report family="T" name="N">
        <section number="0" height="10">
          <text hideifzero="Piece.MontantRemise1">Remise</text>
          <rows y="0" step="5" driver="Piece.RecapTVABase" count="10">
            <field x="0" w="20" source="Piece.RecapTVATaux" index="row" suffix=" %"/>
            <field x="30" w="30" source="Piece.RecapTVABase" index="row" format="amount"/>
          </rows>
        </section></report>)"),
                  &Dico(), "T");
    std::vector<unsigned char> header(tx::rec::Piece::kBufferLength);
    tx::rec::Piece p(header.data());
    p.SetRecapTVATaux(0, 5.5);
    p.SetRecapTVABase(0, 100);
    p.SetRecapTVATaux(1, 20);
    p.SetRecapTVABase(1, 1234.5);
    run.GetRubrics().Bind("Piece", header.data());
    run.Start();
    ASSERT_TRUE(run.Play(0));
    run.End();
    // The whole list is compared, so a row for a zero base or a stray "Remise" would fail here. A
    // suffix belongs to the same text as its value, as in "5,50 %".
    EXPECT_EQ(Texts(run.Pages(), 0),
              (std::vector<std::string>{"5,50 %", "100,00", "20,00 %", "1 234,50"}));
}

// An address block closes up: a street line left empty takes no room, the postcode and town
// share their line and come right under the street; what is not in the stack stays put.
TEST(ReportPlay, AStackLeavesOutItsEmptyLines) {
    ReportRun run(Model(R"(<report family="T" name="N">
        <section number="0" height="30">
          <field x="0" y="0" w="60" h="5" source="Client.sCliRaisonSoc" stack="a"/>
          <field x="0" y="5" w="60" h="5" source="Client.LignesAdresseFact" index="0" stack="a"/>
          <field x="0" y="10" w="60" h="5" source="Client.LignesAdresseFact" index="1" stack="a"/>
          <field x="0" y="15" w="12" h="5" source="Client.CodePostalFact" stack="a"/>
          <field x="13" y="15" w="47" h="5" source="Client.VilleFact" stack="a"/>
          <text x="70" y="15" w="20" h="5">Fixe</text>
        </section></report>)"),
                  &Dico(), "T");
    std::vector<unsigned char> record(tx::rec::Client::kBufferLength);
    tx::rec::Client c(record.data());
    c.SetsCliRaisonSoc("H\xF4tel du Parc");
    c.SetLignesAdresseFact(0, "12 avenue Foch");
    c.SetCodePostalFact("69006");
    c.SetVilleFact("Lyon");
    run.GetRubrics().Bind("Client", record.data());
    run.Start();
    ASSERT_TRUE(run.Play(0));
    run.End();
    // Tops are taken relative to the page's top margin, which gives back the y of the model
    // because the section is the first thing on the page. Looking up a text that was not drawn
    // yields 0, so the heights checked below are all other than 0.
    std::map<std::string, double> top;
    for (const DrawOp& op : run.Pages().Pages()[0].ops)
        if (op.kind == DrawOp::Text)
            top[op.text.toStdString()] = op.rect.top() - run.Model().page.top;
    EXPECT_DOUBLE_EQ(top["12 avenue Foch"], 5);
    EXPECT_DOUBLE_EQ(top["69006"], 10);
    EXPECT_DOUBLE_EQ(top["Lyon"], 10);
    EXPECT_DOUBLE_EQ(top["Fixe"], 15);
}

TEST(ReportPlay, AMonthFieldWritesTheMonthAndYear) {
    Value date;
    date.kind = Value::Date;
    date.day = 5;
    date.month = 2;
    date.year = 2026;
    Item item;
    EXPECT_EQ(FormatValue(date, item), "05/02/2026");
    item.format = ValueFormat::Month;
    // The expected text is UTF-8, where é takes two bytes, unlike the record fields and chart
    // annotations of these tests, which are set in Windows-1252.
    EXPECT_EQ(FormatValue(date, item), "f\xC3\xA9vrier 2026");
}

// A model of one chart, "Graphique Total".
constexpr const char* kChartModel = R"(<report family="T" name="N">
        <section number="0" height="40">
          <chart x="0" y="0" w="120" h="40" name="Graphique Total"/>
        </section></report>)";

TEST(ReportPlay, AChartDrawsTheGraphAsTheCallbackLastFilledIt) {
    ReportRun run(Model(kChartModel), &Dico(), "T");
    ASSERT_TRUE(run.HasCharts());
    // Asking for a chart the model does not have gives an empty list, not a failure.
    EXPECT_EQ(run.Charts("Graphique Article").Size(), 0);
    // The list is a handle on the run's own chart: what is put in it later, without handing it
    // back, is what Play draws.
    CChartList list = run.Charts("Graphique Total");
    ASSERT_EQ(list.Size(), 1);
    run.Start();
    const char* months[] = {"janv. 2026", "f\xE9vr. 2026", "mars 2026"};
    // Clears the chart, refills it and plays the section: fill(10) gives 10, 20 and 30, fill(100)
    // gives 100, 200 and 300. The ASSERT inside leaves only this lambda, so after a failed Play
    // the test itself still goes on.
    const auto fill = [&](double first) {
        list.KillData();
        list.SetGraphTitle("Total");
        for (int i = 0; i < 3; ++i) {
            list.SetValue(i, 0, first * (i + 1));
            list.SetAnnotation(i, 0, months[i]);
        }
        ASSERT_TRUE(run.Play(0));
    };
    fill(10);
    fill(100);
    run.End();
    const auto texts = Texts(run.Pages(), 0);
    // Title, then each point's value above its bar and its annotation beneath, per play.
    const std::vector<std::string> play = {"Total",      "10,00", "janv. 2026", "20,00",
                                           "févr. 2026", "30,00", "mars 2026"};
    // Each play draws seven texts, so the second starts at index 7: its first value is at 7 + 1 =
    // 8 and its third at 7 + 5 = 12.
    ASSERT_EQ(texts.size(), 2 * play.size());
    EXPECT_TRUE(std::equal(play.begin(), play.end(), texts.begin()));
    EXPECT_EQ(texts[8], "100,00");
    EXPECT_EQ(texts[12], "300,00");
    size_t bars = 0;
    for (const DrawOp& op : run.Pages().Pages()[0].ops)
        bars += op.kind == DrawOp::Bars && op.bars && op.bars->size() == 3 ? 1 : 0;
    EXPECT_EQ(bars, 2u);
}

// Periods compared side by side, one figure in each series: a bar for each, not the first
// period alone; a series without a text of its own is named by its header.
TEST(ReportPlay, AChartOfOneFigurePerSeriesDrawsABarForEach) {
    ReportRun run(Model(kChartModel), &Dico(), "T");
    CChartList list = run.Charts("Graphique Total");
    run.Start();
    list.KillData();
    const double figures[] = {0, 0, 555.36, 5357.04};
    for (int k = 0; k < 4; ++k) {
        const std::string label = "P" + std::to_string(k + 1);
        list.SetHeader(k, label.c_str());
        // One point, number 0, with the period as the series: the reverse of the chart above,
        // which has three points in a single series.
        list.SetValue(0, k, figures[k]);
        // The last series gets only its header, so the "P4" expected below can come from nowhere
        // else.
        if (k != 3)
            list.SetText(0, k, label.c_str());
    }
    ASSERT_TRUE(run.Play(0));
    run.End();
    const std::vector<std::string> texts = Texts(run.Pages(), 0);
    // Figures of zero keep their value and their name though they get no bar, hence eight texts
    // for two bars. Chart values are written without grouping the thousands: 5357,04.
    const std::vector<std::string> expected = {"0,00",   "P1", "0,00",    "P2",
                                               "555,36", "P3", "5357,04", "P4"};
    EXPECT_EQ(texts, expected);
    size_t bars = 0;
    for (const DrawOp& op : run.Pages().Pages()[0].ops)
        if (op.kind == DrawOp::Bars && op.bars)
            bars += op.bars->size();
    EXPECT_EQ(bars, 2u) << "the two periods with sales";
}

TEST(ReportPlay, PdfTextAndImageOfThePages) {
    ReportRun run(Model(kListModel), &Dico(), "Liste");
    std::vector<unsigned char> line(tx::rec::Ligne::kBufferLength);
    tx::rec::Ligne l(line.data());
    l.SetDesignation("Bouilloire \xE9lectrique"); // Windows-1252, as records hold it
    l.SetMontantNetHT(49.9);
    run.GetRubrics().Bind("Ligne", line.data());
    run.Start();
    ASSERT_TRUE(run.Play(1));
    run.End();
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "tx_play.pdf";
    std::string error;
    ASSERT_TRUE(run.Pages().WritePdf(pdf.string(), "Liste", error)) << error;
    const std::string text = tx::test::PdfText(pdf);
    EXPECT_NE(text.find("Bouilloire électrique"), std::string::npos) << text;
    EXPECT_NE(text.find("49,90"), std::string::npos) << text;
    // Removed only once the text has been read back into memory.
    std::filesystem::remove(pdf);

    const QImage image = run.Pages().ToImage(0, 96);
    ASSERT_FALSE(image.isNull());
    // Counts pixels darker than mid-grey. A low threshold shows that something was drawn without
    // tying the test to a font or to exact rendering.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);
}

// A list of `lines` lines whose page footer reads "Page n / count".
std::shared_ptr<ReportPages> CountedList(int lines) {
    // The count is a text of its own beside the page number. The first pages are laid out before
    // anyone knows how many will follow, so their count has to be settled later.
    constexpr const char* kCounted = R"(<report family="Test!Liste" name="Std">
    <page width="210" height="100" top="10" bottom="10"/>
    <section number="1" height="5"><field x="0" w="80" source="Ligne.Designation"/></section>
    <section kind="pagefooter" height="6">
      <field x="100" w="20" source="Page.Number" prefix="Page "/>
      <field x="120" w="20" source="Page.Count" prefix="/ "/>
    </section>
  </report>)";
    ReportRun run(Model(kCounted), &Dico(), "Liste");
    std::vector<unsigned char> line(tx::rec::Ligne::kBufferLength);
    tx::rec::Ligne l(line.data());
    run.GetRubrics().Bind("Ligne", line.data());
    run.Start();
    for (int i = 1; i <= lines; ++i) {
        l.SetDesignation(("Article " + std::to_string(i)).c_str());
        EXPECT_TRUE(run.Play(1));
    }
    run.End();
    // The run is local and ends here, so its pages are taken out of it for the caller to keep.
    return run.TakePages();
}

TEST(ReportPlay, JoinedReportsEachCountTheirOwnPages) {
    // Two documents of a batch printed in one file: a page counts the pages of its own document.
    const auto first = CountedList(3), second = CountedList(30);
    // Three lines fit on one page. Thirty lines of 5 make 150, more than a whole page of 100, so
    // the second document must break.
    ASSERT_EQ(first->Count(), 1);
    ASSERT_GT(second->Count(), 1);
    ReportPages joined;
    joined.Append(*first);
    joined.Append(*second);
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "tx_joined.pdf";
    std::string error;
    ASSERT_TRUE(joined.WritePdf(pdf.string(), "Liste", error)) << error;
    const std::string text = tx::test::PdfText(pdf);
    std::filesystem::remove(pdf);
    // Each page's counter without its spaces (the reader spaces the two texts as it likes).
    std::vector<std::string> counters;
    // Each counter runs from "Page " to the end of its line, so "Page 1 / 1" becomes "Page1/1".
    for (size_t at = text.find("Page "); at != std::string::npos; at = text.find("Page ", at + 1)) {
        std::string counter;
        for (size_t i = at; i < text.size() && text[i] != '\n'; ++i)
            if (text[i] != ' ')
                counter += text[i];
        counters.push_back(counter);
    }
    // With a second document of three pages, the counters read Page1/1, Page1/3, Page2/3, Page3/3.
    // Counting over the joined file would give 4 as the total throughout.
    std::vector<std::string> expected{"Page1/1"};
    for (int p = 1; p <= second->Count(); ++p)
        expected.push_back("Page" + std::to_string(p) + "/" + std::to_string(second->Count()));
    EXPECT_EQ(counters, expected) << text;
}

// The smallest report callback: it plays no section, and calls End only if Start succeeded.
uint32_t PlayNothing(SReport* context) {
    TReport report(context);
    if (report.Start())
        report.End();
    return 0;
}

TEST(ReportPlay, AMissingOrBrokenModelIsToldAndNothingPrints) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "tx_broken_models";
    fs::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before the report tries to read it. Its section and report tags are left open to make it
    // invalid.
    std::ofstream(folder / "broken.xml") << "<report family='F' name='N'><section>";
    tx::test::RecordingMessageBoxes boxes;
    IMessageBoxHandler* previous = SetMessageBoxHandler(&boxes);
    // No path, a path to no file, then a file that does not parse. The order matters, since the
    // messages are checked by position below.
    for (const std::string& path :
         {std::string(), (folder / "absent.xml").string(), (folder / "broken.xml").string()}) {
        auto* job = new SPrintBase;
        job->ReportName = "Pieces de Vente!Facture HT";
        job->ModelPath = path.c_str();
        job->OutputKind = kOutputPdf;
        job->SetPrefOutputPathName((folder / "out.pdf").string().c_str());
        EXPECT_EQ(CreateReport(&Dico(), "T", &PlayNothing, job, nullptr, 1), 0);
    }
    // The handler points to a local object, so the previous one is put back before the first
    // ASSERT that could leave the test early.
    SetMessageBoxHandler(previous);
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_NE(boxes.shown[0].find("Mod\xE8le introuvable"), std::string::npos);
    EXPECT_NE(boxes.shown[1].find("n'existe pas"), std::string::npos);
    EXPECT_NE(boxes.shown[2].find("n'est pas valide"), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "out.pdf"));
    fs::remove_all(folder);
}

} // namespace
