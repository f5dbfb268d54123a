// Template merge: parsing plain, HTML and RTF templates into items, variable options, and the
// escaping of values (raw HTML only for values the program marked).
#include "env/RemplEngine.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "tests/support/ChaineText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using tx::test::Str;

namespace {

// Values by name; unknown names have no handle. Handles are the map's value addresses.
class MapAccess : public VFieldAccess {
public:
    // std::map keeps its entries in place when others are added, so a handle given out by Find
    // stays usable while its entry exists.
    std::map<std::string, std::string> values;
    std::set<std::string> rawHtml;
    int released = 0;
    int lastFlags = -1;

    void* Find(const Chaine& name) override {
        auto it = values.find(Str(name));
        return it == values.end() ? nullptr : &*it;
    }
    // Nothing is freed here, since the handles point into `values`; the count lets a test check
    // that the engine gives its handles back.
    void Release(void*) override { ++released; }
    void GetText(Chaine& out, void* handle, void*, int flags) override {
        // Kept so that a test can read, after a merge, the flags the engine worked out from a
        // variable's options.
        lastFlags = flags;
        // The cast must name exactly the pair type whose address Find returned, as the void*
        // carries no type.
        out =
            Chaine(static_cast<std::pair<const std::string, std::string>*>(handle)->second.c_str());
    }
    bool IsRawHtml(void* handle) override {
        return rawHtml.count(
                   static_cast<std::pair<const std::string, std::string>*>(handle)->first) != 0;
    }
};

// The `*` stands for the variable's name and the characters around it for its delimiters.
const Chaine kPattern("${*}");

std::string Merge(RemplEngine& engine) {
    Chaine out;
    return Str(engine.Render(out, nullptr));
}

TEST(RemplEngine, PlainTemplatesSplitIntoItems) {
    MapAccess access;
    access.values["Client.Nom"] = "Durand";
    RemplEngine engine;
    engine.SetFieldAccess(&access);
    // ParseText returns the number of variables, here 1, while GetItemCount also counts the texts
    // around them, here 3.
    EXPECT_EQ(engine.ParseText(Chaine("Dear ${Client.Nom},"), kPattern), 1);
    ASSERT_EQ(engine.GetItemCount(), 3);
    EXPECT_EQ(Str(engine.GetItem(0).GetText()), "Dear ");
    EXPECT_EQ(Str(engine.GetItem(1).GetText()), "${Client.Nom}");
    EXPECT_EQ(Str(engine.GetItem(2).GetText()), ",");
    EXPECT_EQ(Merge(engine), "Dear Durand,");

    // Parsing again replaces the former items. Adjacent variables get no empty text before or
    // between them, but an empty text still closes the list: 2 variables, 3 items.
    EXPECT_EQ(engine.ParseText(Chaine("${a}${b}"), kPattern), 2);
    ASSERT_EQ(engine.GetItemCount(), 3);
    EXPECT_TRUE(engine.GetItem(2).GetText().IsEmpty());
    // Neither name has a value in `access`, so each variable is rendered as a resource text
    // followed by its name.
    EXPECT_EQ(Merge(engine),
              Str(tx::core::ResourceText(64132)) + "a" + Str(tx::core::ResourceText(64132)) + "b");
}

TEST(RemplEngine, VariableOptions) {
    // The values are written with a comma, but the merged text uses the program language's
    // separator, so the expected texts are built from it.
    const std::string sep = Str(ELoc::Instance().Language().DecimalSeparator());
    // P cuts decimals without rounding (12,75 with P:0 gives 12) and leaves a whole number bare. T
    // fixes the width, cutting "Abcdefg" to "Abcde" at 5. A:D pads on the left and A:C on both
    // sides, the odd character going right ("*ab**"); without A the padding goes right. `*:` sets
    // the padding character, and unknown options change nothing.
    struct Case {
        const char* tmpl;
        const char* value;
        std::string expect;
    } cases[] = {
        {"${Solde,P:2}", "12,5", "12" + sep + "50"},
        {"${Solde,P:2}", "12", "12"},
        {"${Solde,P:0}", "12,75", "12"},
        {"${Solde, P : 1 }", "3,14159", "3" + sep + "1"},
        {"${Nom,T:5,A:D,*:}", "Abc", "**Abc"},
        {"${Nom,T:5,A:D,*:}", "Abcdefg", "Abcde"},
        {"${Nom,T:6,A:C}", "ab", "  ab  "},
        {"${Nom,T:5,A:C,*:}", "ab", "*ab**"},
        {"${Nom,T:4}", "ab", "ab  "},
        {"${Nom,T:0}", "anything", ""},
        {"${Nom,XY:3,Q:1}", "kept", "kept"},
    };
    for (const Case& c : cases) {
        MapAccess access;
        // The name is cut out of the template so that the lookup finds it: "${Nom,T:4}" loses
        // "${", then everything from the comma, leaving "Nom".
        access.values[Str(Chaine(c.tmpl).Mid(2).Field(',', 0).Field('}', 0))] = c.value;
        RemplEngine engine;
        engine.SetFieldAccess(&access);
        engine.ParseText(Chaine(c.tmpl), kPattern);
        EXPECT_EQ(Merge(engine), c.expect) << c.tmpl << " " << c.value;
    }
}

TEST(RemplEngine, FormatFlagsFollowTheOptions) {
    MapAccess access;
    access.values["N"] = "1";
    RemplEngine engine;
    engine.SetFieldAccess(&access);
    engine.SetDefaultFormatFlags(kMergeEmptyIfEmpty | kMergeNoGrouping);
    // The options start from the default flags: together, S:1 and L:1 remove kMergeNoGrouping and
    // add kMergeRegional, while kMergeEmptyIfEmpty passes through.
    engine.ParseText(Chaine("${N,S:1,L:1}"), kPattern);
    Merge(engine);
    EXPECT_EQ(access.lastFlags, kMergeEmptyIfEmpty | kMergeRegional);
    engine.ParseText(Chaine("${N,S:0,L:0}"), kPattern);
    Merge(engine);
    EXPECT_EQ(access.lastFlags, kMergeEmptyIfEmpty | kMergeNoGrouping);
    engine.Reset();
    // Two templates of one variable each were parsed, and after Reset two releases have been
    // counted.
    EXPECT_EQ(access.released, 2);
}

TEST(RemplEngine, HtmlValuesAreEscapedUnlessTheProgramMarkedThem) {
    MapAccess access;
    access.values["A"] = "a<b & 'c'";
    // This value carries the same marker as Block but is not in `rawHtml`, so it is escaped,
    // marker included: a value's text cannot switch escaping off by itself.
    access.values["Note"] = "<!--html--><b>x</b>";
    access.values["Block"] = "<!--html--><b>x</b>";
    // The HTML template writes this name as "&amp;Name"; the lookup succeeds only if the entity is
    // decoded first.
    access.values["&Name"] = "decoded";
    access.rawHtml.insert("Block");
    RemplEngine engine;
    engine.SetFieldAccess(&access);
    engine.ParseHtml(Chaine("<p>${A}|${Note}|${Block}|${&amp;Name}</p>"), kPattern);
    EXPECT_EQ(Merge(engine), "<p>a&lt;b &amp; &#39;c&#39;|&lt;!--html--&gt;&lt;b&gt;x&lt;/b&gt;|"
                             "<b>x</b>|decoded</p>");
}

TEST(RemplEngine, RtfPlaceholders) {
    MapAccess access;
    access.values["Client"] = "A{b}";
    RemplEngine engine;
    engine.SetFieldAccess(&access);
    // A control word inside the braces stops the text from being a placeholder, and it is rendered
    // unchanged.
    EXPECT_EQ(engine.ParseRtf(Chaine("x $\\{Cli\\par ent\\} y"), kPattern), 0);
    EXPECT_EQ(Merge(engine), "x $\\{Cli\\par ent\\} y");
    // A bare line break means nothing in RTF, so the name read across it is still "Client". The
    // value's braces come out escaped, as they would otherwise open and close a group.
    EXPECT_EQ(engine.ParseRtf(Chaine("x $\\{Cli\r\nent\\} y"), kPattern), 1);
    EXPECT_EQ(Merge(engine), "x A\\{b\\} y");
    // A line break may also stand between the `$` and its brace; a `$` followed by anything else
    // stays plain text.
    EXPECT_EQ(engine.ParseRtf(Chaine("$\r\n\\{Client\\}$5 $"), kPattern), 1);
    EXPECT_EQ(Merge(engine), "A\\{b\\}$5 $");
    // A name of 300 characters is not taken as a variable, and the text must come back whole, with
    // nothing cut.
    const std::string longName(300, 'n');
    const std::string unclosed = "$\\{" + longName + "\\}";
    EXPECT_EQ(engine.ParseRtf(Chaine(unclosed.c_str()), kPattern), 0);
    EXPECT_EQ(Merge(engine), unclosed);
}

TEST(RemplEngine, EmptyEngineRendersNothing) {
    // No template and no field access are set, so Render must cope with having neither.
    RemplEngine engine;
    EXPECT_EQ(Merge(engine), "");
}

} // namespace
