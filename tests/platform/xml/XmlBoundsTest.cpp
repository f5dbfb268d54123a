// XML from outside past the bounds of size, attributes, namespaces in scope and elements is
// refused at once, with the line of the element; what keeps them parses as before, in a time
// that grows with the document's size and no faster.
#include "platform/xml/XmlBounds.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using tx::xml::XmlDocument;

std::string Attributes(int count, const std::string& value = "1") {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += " a" + std::to_string(i) + "=\"" + value + "\"";
    return text;
}

TEST(XmlBoundsTest, TooManyAttributesOrBytesAreRefusedAtOnceWithTheLine) {
    const struct {
        const char* name;
        std::string text;
        const char* refusal; // empty: the document parses
    } cases[] = {
        {"a million attributes",
         "<?xml version=\"1.0\"?>\n<r>\n<e" + Attributes(1000000) + "/></r>",
         "ligne 3 : plus de 1000 attributs"},
        {"the most attributes allowed", "<r" + Attributes(1000) + "/>", ""},
        {"signs in values, comments and sections",
         "<r a=\"x=y\" b='=='><!-- = = = -->" + std::string(2000, '=') + "<![CDATA[" +
             std::string(2000, '=') + "]]></r>",
         ""},
        {"a hundred megabytes", "<r>" + std::string(100 << 20, 'x') + "</r>",
         "document trop grand"},
        {"a DTD", "<!DOCTYPE r [<!ENTITY e \"<r" + Attributes(2000) + ">\">]><r>&e;</r>",
         "DOCTYPE"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto document = XmlDocument::Parse(c.text, error);
        if (*c.refusal == 0) {
            EXPECT_NE(document, nullptr) << c.name << ": " << error;
            continue;
        }
        EXPECT_EQ(document, nullptr) << c.name;
        EXPECT_NE(error.find(c.refusal), std::string::npos) << c.name << ": " << error;
    }
}

// An element that declares `declared` namespaces (prefixes p<level>_<i>) and carries `used`
// attributes named with the prefixes of the outermost level, which the parser looks up past
// every declaration in scope.
std::string Tag(int level, int declared, int used, bool empty) {
    std::string tag = "<e";
    for (int i = 0; i < declared; ++i)
        tag += " xmlns:p" + std::to_string(level) + "_" + std::to_string(i) + "=\"u\"";
    for (int i = 0; i < used; ++i)
        tag += " p0_" + std::to_string(i) + ":a=\"1\"";
    return tag + (empty ? "/>" : ">");
}

// `levels` elements one inside the other, each declaring `declared` namespaces and using
// `used` of them.
std::string Nested(int levels, int declared, int used) {
    std::string text;
    for (int level = 0; level < levels; ++level)
        text += Tag(level, declared, used, false);
    for (int level = 0; level < levels; ++level)
        text += "</e>";
    return text;
}

// The most the bounds let a document ask of the parser: every namespace in scope that they
// admit, and `elements` elements each with every attribute admitted, all named with the prefix
// looked up last.
std::string Crowded(int elements) {
    std::string text = Tag(0, tx::xml::kMaxNamespacesInScope, 0, false);
    std::string attributes;
    for (int i = 0; i < tx::xml::kMaxAttributesPerElement; ++i)
        attributes += " p0_0:a" + std::to_string(i) + "=\"1\"";
    for (int i = 0; i < elements; ++i)
        text += "<e" + attributes + "/>";
    return text + "</e>";
}

// Attributes whose names start as a declaration's, values and text that hold one.
std::string LookAlikes() {
    std::string text = "<r";
    for (int i = 0; i < 2 * tx::xml::kMaxNamespacesInScope; ++i)
        text += " xmlns" + std::to_string(i) + "=\"1\" a" + std::to_string(i) + "='xmlns:b=\"u\"'";
    return text + ">xmlns:c=\"u\"</r>";
}

TEST(XmlBoundsTest, NamespacesInScopeAndElementsPastTheBoundsAreRefused) {
    const int bound = tx::xml::kMaxNamespacesInScope;
    std::string siblings = "<r>";
    for (int i = 0; i < 10; ++i)
        siblings += Tag(1, bound, 0, i % 2 == 0) + (i % 2 == 0 ? "" : "<x/></e>");
    siblings += "</r>";
    const auto elements = [](int count) {
        std::string text = "<r>";
        for (int i = 1; i < count; ++i)
            text += "<a/>";
        return text + "</r>";
    };
    const struct {
        const char* name;
        std::string text;
        const char* refusal; // empty: the document parses
    } cases[] = {
        {"more declarations at each level", "\n" + Nested(3, bound / 2, 4),
         "ligne 2 : plus de 64 déclarations d'espaces de noms en vigueur"},
        {"the most declarations in scope", Nested(2, bound / 2, 4), ""},
        {"too many on one element", Tag(0, bound + 1, 0, true), "plus de 64 déclarations"},
        {"the default namespace counts too", Tag(0, bound, 0, false) + "<f xmlns=\"v\"/></e>",
         "plus de 64 déclarations"},
        {"siblings each with the most", siblings, ""},
        {"names and values that only look like declarations", LookAlikes(), ""},
        {"the most elements", elements(tx::xml::kMaxMarkupItems), ""},
        {"one element more", elements(tx::xml::kMaxMarkupItems + 1),
         "plus de 1000000 éléments et attributs"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto document = XmlDocument::Parse(c.text, error);
        if (*c.refusal == 0) {
            EXPECT_NE(document, nullptr) << c.name << ": " << error;
            continue;
        }
        EXPECT_EQ(document, nullptr) << c.name;
        EXPECT_NE(error.find(c.refusal), std::string::npos) << c.name << ": " << error;
    }
}

// The processor time this thread spent reading (or refusing) `text`: the least of three reads.
double ReadTime(const std::string& text) {
    const auto now = [] {
        timespec t{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    };
    double least = 1e9;
    for (int run = 0; run < 3; ++run) {
        std::string error;
        const double start = now();
        XmlDocument::Parse(text, error);
        least = std::min(least, now() - start);
    }
    return least;
}

// A document four times as large takes at most eight times as long to read or refuse (four
// when the time grows with the size, sixteen when it grows with its square), measured against
// the larger of the smaller document's time and a plain document's of its size, so that a
// refusal in no time is not set against another.
TEST(XmlBoundsTest, ReadingTimeGrowsWithTheSizeNotItsSquare) {
    const auto plain = [](size_t size) {
        std::string text = "<r>";
        while (text.size() < size)
            text += "<ligne n=\"1\">texte</ligne>";
        return text + "</r>";
    };
    const struct {
        const char* name;
        std::string small, large;
    } shapes[] = {
        {"declarations at each level of the nesting", Nested(50, 100, 100), Nested(200, 100, 100)},
        {"the most the bounds admit", Crowded(50), Crowded(200)},
    };
    for (const auto& shape : shapes) {
        const double small = std::max(ReadTime(shape.small), ReadTime(plain(shape.small.size())));
        const double large = ReadTime(shape.large);
        EXPECT_LT(large, 8 * small) << shape.name << ": " << small << " s, then " << large
                                    << " s for " << shape.large.size() << " bytes";
    }
}

TEST(XmlBoundsTest, AFileTooBigIsRefusedBeforeItIsRead) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("tarlenix-xml-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(file) << "<r>";
    // Sparse: no disk is filled.
    std::filesystem::resize_file(file, std::uintmax_t(100) << 20);
    std::string error;
    EXPECT_EQ(XmlDocument::ParseFile(file.string(), error), nullptr);
    EXPECT_NE(error.find("document trop grand"), std::string::npos) << error;
    std::filesystem::remove(file);
}

} // namespace
