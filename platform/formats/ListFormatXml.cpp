// The file of the formats: one "Format" element per format under "Formats", its properties as
// attributes (UTF-8; colours as six hexadecimal digits). Built-in formats are written too, so
// that their changed properties and the defaults come back; their descriptions always come from
// the program.
#include "platform/formats/ListFormat.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlTree.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr char kFormatsRoot[] = "Formats";
constexpr char kFormatElement[] = "Format";

// The length is passed on explicitly, so the conversion covers the whole text instead of stopping
// at a terminator.
std::string FormatsUtf8(const Chaine& text) {
    return tx::core::Cp1252ToUtf8(std::string_view(text.c_str(), size_t(text.GetLength())));
}

// A missing attribute reads as an empty text. The conversion to Windows-1252 is lossy: characters
// that code page does not have are not kept as they were.
Chaine FormatsText(const tx::xml::XmlElement& element, const char* name) {
    const std::string text = tx::core::Utf8ToCp1252Lossy(element.AttributeOr(name, ""));
    return Chaine(text.c_str(), int(text.size()));
}

// A missing attribute counts as 0, and so does text that does not start with a number, because
// strtol then converts nothing. It stops at the first character it cannot use: "12abc" gives 12 in
// base 10, and "0000FF" gives 255 in base 16.
long FormatsNumber(const tx::xml::XmlElement& element, const char* name, int base = 10) {
    return std::strtol(element.AttributeOr(name, "0").c_str(), nullptr, base);
}

// The mask drops the top byte, so the result has exactly six digits and fits the buffer with its
// terminator: 0xFF becomes "0000FF" and 0x01ABCDEF becomes "ABCDEF". FormatsNumber reads it back
// in base 16.
std::string FormatsColour(uint32_t colour) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", unsigned(colour & 0xFFFFFF));
    return text;
}

// Reads the properties the file keeps for a format; false for an element that names no format.
bool ReadFormatElement(const tx::xml::XmlElement& element, CFormat& format) {
    format.id = uint32_t(FormatsNumber(element, "id"));
    format.type = int16_t(FormatsNumber(element, "type"));
    // The category is asked for only to check that the type belongs to one; its value is not kept.
    // On refusal `format` already holds the id and type read, so the caller must drop it.
    FormatCategory category;
    if (format.id == 0 || !CFormat::CategoryOfType(format.type, category))
        return false;
    format.description = FormatsText(element, "description");
    format.decimals = uint16_t(FormatsNumber(element, "decimals"));
    format.isDefault = FormatsNumber(element, "default") != 0 ? 1 : 0;
    format.negativeColour = uint32_t(FormatsNumber(element, "negative", 16));
    format.zeroColour = uint32_t(FormatsNumber(element, "zero", 16));
    format.positiveColour = uint32_t(FormatsNumber(element, "positive", 16));
    format.grouped = FormatsNumber(element, "grouped") != 0;
    format.suffix = FormatsText(element, "suffix");
    format.pattern = FormatsText(element, "pattern");
    format.yesText = FormatsText(element, "yes");
    format.noText = FormatsText(element, "no");
    // The range is checked before the cast, so a value such as 3 or -1 becomes Unchanged and the
    // enum does not receive a value from outside 0 to 2.
    const long textCase = FormatsNumber(element, "case");
    format.textCase = textCase >= 0 && textCase <= 2 ? TextCase(textCase) : TextCase::Unchanged;
    return true;
}

} // namespace

// The file is read into a separate list that replaces this one only at the end, so a false return
// leaves the current formats untouched.
bool CListFormat::LoadXml(const Chaine& path) {
    const std::string native = tx::core::NativePath(path);
    std::error_code error;
    CListFormat loaded;
    // Having no file is not an error: the list goes back to its initial state and the call
    // succeeds. An existence check that itself fails is treated the same way, since it also yields
    // false.
    if (native.empty() || !std::filesystem::exists(native, error)) {
        *this = std::move(loaded);
        return true;
    }
    std::string reason;
    const auto document = tx::xml::XmlDocument::ParseFile(native, reason);
    if (!document || document->Root().Name() != kFormatsRoot)
        return false;
    for (const tx::xml::XmlElement& element : document->Root().Children(kFormatElement)) {
        CFormat format;
        if (!ReadFormatElement(element, format))
            continue;
        // An element whose id belongs to a built-in format updates that format. An unused id from
        // kFirstUserId upwards is added if it has a description. Anything else is dropped, so of
        // two user elements with the same id the first stays, while for a built-in id the last one
        // wins.
        if (CFormat* builtIn = loaded.Find(format.id); builtIn != nullptr && builtIn->builtIn) {
            // The whole object is moved over the built-in one below, so what the file may not
            // change is copied back first. The builtIn mark must be set again too, or a later
            // element with this id would no longer be recognised as built-in.
            format.description = builtIn->description;
            format.type = builtIn->type;
            format.builtIn = 1;
            *builtIn = std::move(format);
        } else if (builtIn == nullptr && format.id >= kFirstUserId && !format.description.IsEmpty())
            loaded.m_formats.push_back(std::move(format));
    }
    // The file's defaults replace the built-in ones.
    for (CFormat& format : loaded.m_formats)
        if (format.isDefault)
            for (CFormat& other : loaded.m_formats)
                if (&other != &format && other.Category() == format.Category() && other.builtIn &&
                    other.isDefault)
                    other.isDefault = 0;
    // The loop above clears flags on built-in formats only, so two user formats of one category
    // can both still be marked default at this point.
    loaded.MendDefaults();
    *this = std::move(loaded);
    return true;
}

// Gives false for an empty path or when the file cannot be written. The attribute names must stay
// the same as those ReadFormatElement asks for: a renamed one would silently read back as 0 or an
// empty text.
bool CListFormat::SaveXml(const Chaine& path) const {
    if (path.IsEmpty())
        return false;
    tx::xml::XmlNode root(kFormatsRoot);
    root.SetAttribute("version", "1");
    for (const CFormat& format : m_formats) {
        tx::xml::XmlNode& node = root.AddChild(kFormatElement);
        node.SetAttribute("id", std::to_string(format.id));
        node.SetAttribute("type", std::to_string(format.type));
        node.SetAttribute("description", FormatsUtf8(format.description));
        node.SetAttribute("decimals", std::to_string(format.decimals));
        node.SetAttribute("default", format.isDefault ? "1" : "0");
        node.SetAttribute("negative", FormatsColour(format.negativeColour));
        node.SetAttribute("zero", FormatsColour(format.zeroColour));
        node.SetAttribute("positive", FormatsColour(format.positiveColour));
        node.SetAttribute("grouped", format.grouped ? "1" : "0");
        node.SetAttribute("suffix", FormatsUtf8(format.suffix));
        node.SetAttribute("pattern", FormatsUtf8(format.pattern));
        node.SetAttribute("yes", FormatsUtf8(format.yesText));
        node.SetAttribute("no", FormatsUtf8(format.noText));
        node.SetAttribute("case", std::to_string(int(format.textCase)));
    }
    const std::string text = tx::xml::WriteDocument(root);
    // A failure to create the folder is not reported here; the result of the call is that of the
    // write that follows.
    std::error_code ignored;
    std::filesystem::create_directories(
        std::filesystem::path(tx::core::NativePath(path)).parent_path(), ignored);
    return Chaine(text.c_str(), int(text.size())).WriteToFile(path);
}
