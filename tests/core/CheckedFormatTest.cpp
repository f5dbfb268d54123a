// Formats that are not in the source text: filled only when their conversions match the values,
// else shown as they stand with the values, never reading a value that was not given.
#include "core/Chaine.h"
#include "core/RefusedFormats.h"
#include "resources/StringIds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Case {
    Chaine got;
    const char* expected;
};

TEST(CheckedFormatTest, MatchingFormatsAreFilled) {
    const char* const noText = nullptr;
    const Case cases[] = {
        {Chaine().FormatChecked("%-4s|%5.2f|%x|%c|%%", "ab", 1.5, 255, 'z'), "ab  | 1.50|ff|z|%"},
        {Chaine().FormatChecked("%I64d(PDA)", 5000000000LL), "5000000000(PDA)"},
        {Chaine().FormatChecked("%I64u", UINT64_MAX), "18446744073709551615"},
        // Integer widths follow the conversion, whatever width the value was given in.
        {Chaine().FormatChecked("%ld|%d|%hd", 7, 7L, 65537), "7|7|1"},
        {Chaine().FormatChecked("%lu", 4294967295u), "4294967295"},
        {Chaine().FormatChecked("%lf", 0.25f), "0.250000"},
        {Chaine().FormatChecked("%.*f|%8.*f|%*d", 2, 1.5, 1, 2.25, 3, 7), "1.50|     2.2|  7"},
        {Chaine().FormatChecked("<%s>", noText), "<>"},
        {Chaine().FormatChecked("sans valeur"), "sans valeur"},
        // A value the message leaves out is not shown, as printf leaves it.
        {Chaine().FormatChecked("%d pi\xE8"
                                "ces",
                                3, "en trop"),
         "3 pi\xE8"
         "ces"},
        {Chaine().FormatMessage("%1 seul", "a", "b"), "a seul"},
        {Chaine().FormatChecked(""), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(c.got.c_str()), c.expected);
}

TEST(CheckedFormatTest, HostileFormatsAreShownWithTheirValues) {
    int written = 0;
    const Case cases[] = {
        {Chaine().FormatChecked("a%n", &written), "a%n (0x" /* the pointer follows */},
        {Chaine().FormatChecked("%s", 42), "%s (42)"},
        {Chaine().FormatChecked("%d", "texte"), "%d (texte)"},
        {Chaine().FormatChecked("%d", 2.5), "%d (2.5)"},
        {Chaine().FormatChecked("%f", 3), "%f (3)"},
        {Chaine().FormatChecked("%s du %s : %s", "x"), "%s du %s : %s (x)"},
        {Chaine().FormatChecked("%s"), "%s"},
        {Chaine().FormatChecked("%*d", 5), "%*d (5)"},
        {Chaine().FormatChecked("%.*f", 1.5, 2), "%.*f (1.5, 2)"},
        {Chaine().FormatChecked("%.*f", 100000, 1.5), "%.*f (100000, 1.5)"},
        {Chaine().FormatChecked("%2$s %1$s", "a", "b"), "%2$s %1$s (a, b)"},
        {Chaine().FormatChecked("%999999999d", 1), "%999999999d (1)"},
        {Chaine().FormatChecked("%.9999f", 1.0), "%.9999f (1)"},
        {Chaine().FormatChecked("%ls", "w"), "%ls (w)"},
        {Chaine().FormatChecked("%Lf", 1.0), "%Lf (1)"},
        {Chaine().FormatChecked("%hs", "h"), "%hs (h)"},
        {Chaine().FormatChecked("100 %", 1), "100 % (1)"},
        {Chaine().FormatChecked("%k", 1), "%k (1)"},
        // Numbered inserts are held to their values the same way.
        {Chaine().FormatMessage("%1 du %2", "x"), "%1 du %2 (x)"},
        {Chaine().FormatMessage("%1!d!", "texte"), "%1!d! (texte)"},
        {Chaine().FormatMessage("%1", 7), "%1 (7)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(c.got.c_str()).substr(0, std::string(c.expected).size()), c.expected)
            << c.expected;
    EXPECT_EQ(written, 0);
}

TEST(CheckedFormatTest, StringTableFormatsAreChecked) {
    namespace ids = tx::res::ids;
    // Read as "%I64d" the runtime library took a width of 64 and half the value.
    EXPECT_EQ(Chaine().FormatRes(ids::kOxaDevisPDA, 12LL), "Devis N\xB0 12(PDA)");
    const Chaine whole = Chaine().FormatRes(ids::kChronologieRefus, "01/02/2026", "FA1", "03/02");
    EXPECT_EQ(std::string(whole.c_str()).substr(0, 36), "La date du 01/02/2026 est inf\xE9rieure");
    // One text for three conversions: the format stays as it is and the text follows it.
    const Chaine refused = Chaine().FormatRes(ids::kChronologieRefus, "seul");
    EXPECT_EQ(refused.Left(13), "La date du %s");
    EXPECT_EQ(refused.Right(7), " (seul)");
}

// A refusal is counted, and reported on the standard error stream in a build with assertions,
// so that a developer sees it; a filled format is neither. The hostile formats above go on.
TEST(CheckedFormatTest, EachRefusalIsCountedAndReportedToDevelopers) {
    namespace ids = tx::res::ids;
    using tx::core::RefusedFormatCount;
    testing::internal::CaptureStderr();
    const uint64_t before = RefusedFormatCount();
    Chaine().FormatChecked("%d pi\xE8"
                           "ces",
                           3);
    Chaine().FormatMessage("%1 seul", "a");
    Chaine().FormatRes(ids::kOxaDevisPDA, 12LL);
    EXPECT_EQ(RefusedFormatCount(), before);
    Chaine().FormatRes(ids::kChronologieRefus, "seul");
    EXPECT_EQ(RefusedFormatCount(), before + 1);
    Chaine().FormatMessage("%1!ls! et %1!!", "w");
    EXPECT_EQ(RefusedFormatCount(), before + 2);
    const std::string reported = testing::internal::GetCapturedStderr();
#ifdef NDEBUG
    EXPECT_EQ(reported, "");
#else
    // One line each, the format's line breaks written out.
    const std::string prefix = "Format refus\u00e9 (valeurs qui ne lui correspondent pas) : \"";
    const size_t firstEnd = reported.find('\n');
    ASSERT_NE(firstEnd, std::string::npos) << reported;
    const std::string first = reported.substr(0, firstEnd);
    EXPECT_EQ(first.rfind(prefix + "La date du %s est inf\u00e9rieure", 0), 0u) << first;
    EXPECT_NE(first.find("dossier...\\n(cf l'aide"), std::string::npos) << first;
    EXPECT_EQ(reported.substr(firstEnd + 1), prefix + "%1!ls! et %1!!\"\n");
#endif
}

} // namespace
