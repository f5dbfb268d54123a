// RTF merge fields: placeholders become canonical locked fields, existing fields keep or take
// the canonical shape, other fields stay as they are.
#include "env/RtfMergeFields.h"
#include "core/ResourceText.h"
#include "env/RemplEngine.h"
#include "tests/support/ChaineText.h"

#include <gtest/gtest.h>

#include <string>

using tx::test::Str;

namespace {

// The variable's name stands twice: in the instruction, which identifies the field, and in the
// result as an escaped placeholder, which a later merge replaces. \fldlock keeps a word processor
// from updating the field and losing that result.
const std::string kCanonicalNom =
    "{\\field\\fldlock{\\*\\fldinst {REF $QVX$ (VAR=\"Nom\")}}{\\fldrslt {$\\{Nom\\}}}}";

TEST(RtfMergeFields, PlaceholdersBecomeLockedFields) {
    const Chaine doc("{\\rtf1\\ansi Bonjour $\\{Nom\\} !\\par}");
    const std::string converted = Str(ConvertRtfPlaceholdersToFields(doc));
    EXPECT_EQ(converted, "{\\rtf1\\ansi Bonjour " + kCanonicalNom + " !\\par}");
    // A second conversion must not wrap the placeholder already inside the field's result, or
    // fields would nest at each pass.
    EXPECT_EQ(Str(ConvertRtfPlaceholdersToFields(Chaine(converted.c_str()))), converted);
    EXPECT_EQ(Str(NormaliseRtfMergeFields(Chaine(converted.c_str()))), converted);
}

TEST(RtfMergeFields, ExistingFields) {
    // The parenthesis inside the quoted name does not end the argument, the bare X=1 gains quotes,
    // and the result "old" gives way to the placeholder.
    const Chaine quoted(
        "{\\rtf1 {\\field\\fldlock{\\*\\fldinst {REF $QVX$ (VAR=\"Nom (client)\")(X=1)}}"
        "{\\fldrslt {old}}}}");
    // The blank that ends a control word before a group is a delimiter the scanner drops.
    EXPECT_EQ(Str(NormaliseRtfMergeFields(quoted)),
              "{\\rtf1{\\field\\fldlock{\\*\\fldinst {REF $QVX$ (VAR=\"Nom (client)\")"
              "(X=\"1\")}}{\\fldrslt {$\\{Nom (client)\\}}}}}");

    // Without \fldlock the field is not treated as a merge field, even with the same instruction:
    // its result "x" stays.
    const Chaine unlocked(
        "{\\rtf1 {\\field{\\*\\fldinst {REF $QVX$ (VAR=\"Nom\")}}{\\fldrslt {x}}}}");
    EXPECT_EQ(Str(NormaliseRtfMergeFields(unlocked)),
              "{\\rtf1{\\field{\\*\\fldinst{REF $QVX$ (VAR=\"Nom\")}}{\\fldrslt{x}}}}");
    // The blanks around PAGE are text inside their group, not delimiters, so they survive.
    const Chaine page("{\\rtf1 {\\field{\\*\\fldinst { PAGE }}{\\fldrslt {1}}}\\par}");
    EXPECT_EQ(Str(NormaliseRtfMergeFields(page)),
              "{\\rtf1{\\field{\\*\\fldinst{ PAGE }}{\\fldrslt{1}}}\\par}");
    // A locked merge field that names no variable is dropped, leaving only its empty group.
    const Chaine noVariable("{\\rtf1 {\\field\\fldlock{\\*\\fldinst {REF $QVX$ (X=\"1\")}}}}");
    EXPECT_EQ(Str(NormaliseRtfMergeFields(noVariable)), "{\\rtf1{}}");
}

TEST(RtfMergeFields, ResultOffShowsTheWaitingText) {
    // With false, the field's result shows a resource text instead of the placeholder.
    RtfFieldConverter converter(false);
    ASSERT_TRUE(converter.Run(Chaine(kCanonicalNom.c_str())));
    EXPECT_NE(Str(converter.Output()).find(Str(tx::core::ResourceText(64128))), std::string::npos);
    RtfFieldConverter broken(true);
    // Both inputs end with groups still open, this one also just after a backslash; Run answers
    // false.
    EXPECT_FALSE(broken.Run(Chaine("{\\rtf1 abc\\")));
    EXPECT_FALSE(broken.Run(Chaine("{{")));
}

class OneValue : public VFieldAccess {
public:
    // Any non-null pointer means "found", so every name has a value; the object itself serves as
    // the handle.
    void* Find(const Chaine&) override { return this; }
    void Release(void*) override {}
    void GetText(Chaine& out, void*, void*, int) override { out = "Durand"; }
};

TEST(RtfMergeFields, MergedFieldsShowTheValue) {
    const Chaine converted = ConvertRtfPlaceholdersToFields(Chaine("{\\rtf1 $\\{Nom\\}}"));
    OneValue access;
    RemplEngine engine;
    engine.SetFieldAccess(&access);
    // Only the placeholder in the field's result counts as a variable, not the name in its
    // instruction, so the field survives the merge around the new value.
    EXPECT_EQ(engine.ParseRtf(converted, Chaine("${*}")), 1);
    Chaine out;
    EXPECT_NE(Str(engine.Render(out, nullptr)).find("{\\fldrslt {Durand}}"), std::string::npos);
}

} // namespace
