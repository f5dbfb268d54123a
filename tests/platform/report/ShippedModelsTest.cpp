// Every model the program ships, each of its sections played on two pages with the company's
// identity bound, printed to PDF and read back by an outside reader (pdftotext -bbox): no word
// lies outside the page, and every word lies within the box of the text that drew it. A sentence
// that runs past its box or the page, or a heading written over the next one, fails here with
// the model, the page and the word.
#include "dictionary/rec/Entreprise.h"
#include "platform/dictionary/DDico.h"
#include "platform/report/ModelLibrary.h"
#include "platform/report/ModelReader.h"
#include "platform/report/ReportRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace tx::report;

constexpr double kPointsPerMm = 72 / 25.4;

const DDico& ShippedDico() {
    static DDico dico(tx::dico::CompiledDictionary());
    return dico;
}

struct PdfWord {
    int page;
    double x0, y0, x1, y1; // points
    std::string text;
};

std::vector<PdfWord> BoxedWords(const fs::path& pdf) {
    std::string html;
    if (FILE* out = popen(("pdftotext -bbox '" + pdf.string() + "' -").c_str(), "r")) {
        char buffer[8192];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, out)) > 0;)
            html.append(buffer, n);
        pclose(out);
    }
    std::vector<PdfWord> words;
    const std::string number = "\"([0-9.]+)\"";
    const std::regex tag("<page |<word xMin=" + number + " yMin=" + number + " xMax=" + number +
                         " yMax=" + number + ">([^<]*)</word>");
    int page = -1;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), tag);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            ++page;
            continue;
        }
        words.push_back(
            {page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return words;
}

// The company as a small firm's dossier gives it, its mentions as long as they come.
std::vector<unsigned char> IdentityRecord() {
    std::vector<unsigned char> buffer(tx::rec::Entreprise::kBufferLength);
    tx::rec::Entreprise e(buffer.data());
    e.SetRaisonSociale("Quincaillerie Martin et Fils");
    const char* lines[] = {"14 rue de la R\xE9publique", "B\xE2timent B", "69002 Lyon",
                           "T\xE9l. 04 78 00 00 00 - Fax 04 78 00 00 01"};
    for (int i = 0; i < 4; ++i)
        e.SetCoordonnees(i, lines[i]);
    e.SetMentions("Soci\xE9t\xE9 \xE0 responsabilit\xE9 limit\xE9\x65 (SARL) au capital de "
                  "15 000,00 EUR - SIRET 12345678900011 - N\xB0 TVA intracommunautaire "
                  "FR12123456789 - Code NAF 4711Z");
    return buffer;
}

// The words of `pdf` that lie outside the page or outside every text box of their page.
std::vector<std::string> StrayWords(const ReportPages& pages, const fs::path& pdf) {
    std::vector<std::string> strays;
    for (const PdfWord& w : BoxedWords(pdf)) {
        if (w.page < 0 || w.page >= pages.Count())
            continue;
        const Page& page = pages.Pages()[size_t(w.page)];
        std::ostringstream where;
        where << "page " << w.page + 1 << " \"" << w.text << "\" at x " << w.x0 << "-" << w.x1
              << " y " << w.y0 << "-" << w.y1 << " pt";
        if (w.x0 < -0.5 || w.y0 < -0.5 || w.x1 > page.width * kPointsPerMm + 0.5 ||
            w.y1 > page.height * kPointsPerMm + 0.5) {
            strays.push_back(where.str() + ": outside the page");
            continue;
        }
        const double midY = (w.y0 + w.y1) / 2;
        const bool inBox = std::any_of(page.ops.begin(), page.ops.end(), [&](const DrawOp& op) {
            if (op.kind != DrawOp::Text && op.kind != DrawOp::PageCount)
                return false;
            const double height = std::max(op.rect.height(), LineHeight(op.font));
            return w.x0 >= op.rect.left() * kPointsPerMm - 1 &&
                   w.x1 <= op.rect.right() * kPointsPerMm + 1 &&
                   midY >= op.rect.top() * kPointsPerMm - 1 &&
                   midY <= (op.rect.top() + height) * kPointsPerMm + 1;
        });
        if (!inBox)
            strays.push_back(where.str() + ": outside its box");
    }
    return strays;
}

TEST(ShippedModelsTest, EveryWordStaysOnThePageAndInItsBox) {
    const fs::path scratch = fs::temp_directory_path() / ("tx-models-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const std::vector<unsigned char> entreprise = IdentityRecord();
    for (const ShippedModel* shipped = ShippedModelsBegin(); shipped != ShippedModelsEnd();
         ++shipped) {
        ModelError error;
        std::unique_ptr<ReportModel> model = ReadModel(shipped->text, error);
        ASSERT_NE(model, nullptr) << shipped->fileName << ": " << error.detail;
        std::vector<int> numbers;
        for (const Section& section : model->sections)
            if (section.kind == SectionKind::Detail)
                numbers.push_back(section.number);
        std::sort(numbers.begin(), numbers.end());
        ReportRun run(std::move(model), &ShippedDico(), "Mod\xC3\xA8le");
        run.GetRubrics().Bind("Entreprise", entreprise.data());
        run.Start();
        // A second page shows what only follows the first (page headers carrying totals).
        for (int pass = 0; pass < 2; ++pass) {
            for (int number : numbers)
                run.Play(number);
            run.StartPage();
        }
        run.End();
        const fs::path pdf = scratch / "model.pdf";
        std::string why;
        ASSERT_TRUE(run.Pages().WritePdf(pdf.string(), "Mod\xC3\xA8le", why)) << why;
        for (const std::string& stray : StrayWords(run.Pages(), pdf))
            ADD_FAILURE() << shipped->fileName << ", " << stray;
    }
    EXPECT_GT(ShippedModelsEnd() - ShippedModelsBegin(), 100);
    fs::remove_all(scratch);
}

} // namespace
