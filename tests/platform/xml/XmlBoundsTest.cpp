// XML from outside past the bounds of size and attributes is refused at once, with the line of
// the element; what keeps them parses as before.
#include "platform/xml/XmlBounds.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <chrono>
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
        const auto start = std::chrono::steady_clock::now();
        const auto document = XmlDocument::Parse(c.text, error);
        const auto took = std::chrono::steady_clock::now() - start;
        if (*c.refusal == 0) {
            EXPECT_NE(document, nullptr) << c.name << ": " << error;
            continue;
        }
        EXPECT_EQ(document, nullptr) << c.name;
        EXPECT_NE(error.find(c.refusal), std::string::npos) << c.name << ": " << error;
        EXPECT_LT(took, std::chrono::seconds(1)) << c.name;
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
