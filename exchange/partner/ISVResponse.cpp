// The partner exchange's request and response documents.
#include "exchange/partner/ISVResponse.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "platform/xml/XmlWriter.h"

#include <zip.h>

#include <cerrno>
#include <charconv>
#include <filesystem>

namespace {

Chaine IsvFromUtf8(std::string_view text) {
    return Chaine(tx::core::Utf8ToCp1252Lossy(text).c_str());
}

std::string_view IsvTrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

template <class Number> std::optional<Number> ParseIsvNumber(std::string_view text) {
    text = IsvTrimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool IsXmlNameStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0xC0;
}

bool IsXmlNameChar(unsigned char c) {
    return IsXmlNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

} // namespace

std::unique_ptr<IsvRequestDocument> IsvRequestDocument::Parse(std::string_view bytes,
                                                              std::string& error) {
    std::unique_ptr<tx::xml::XmlDocument> document = tx::xml::XmlDocument::Parse(bytes, error);
    if (!document)
        return nullptr;
    return std::unique_ptr<IsvRequestDocument>(new IsvRequestDocument(std::move(document)));
}

std::string IsvRequestDocument::Raw(std::string_view name) const {
    const tx::xml::XmlElement element = m_document->Root().Child(name);
    return element ? element.Text() : std::string();
}

bool IsvRequestDocument::Has(std::string_view name) const {
    return bool(m_document->Root().Child(name));
}

Chaine IsvRequestDocument::Text(std::string_view name) const {
    return IsvFromUtf8(Raw(name));
}

std::optional<bool> IsvRequestDocument::Bool(std::string_view name) const {
    if (!Has(name))
        return std::nullopt;
    const Chaine text = Chaine(std::string(IsvTrimBlanks(Raw(name))).c_str());
    for (const char* yes : {"true", "1", "yes", "oui", "vrai"})
        if (text.CompareNoCase(Chaine(yes)) == 0)
            return true;
    for (const char* no : {"false", "0", "no", "non", "faux"})
        if (text.CompareNoCase(Chaine(no)) == 0)
            return false;
    return std::nullopt;
}

std::optional<int32_t> IsvRequestDocument::Int(std::string_view name) const {
    return Has(name) ? ParseIsvNumber<int32_t>(Raw(name)) : std::nullopt;
}

std::optional<uint64_t> IsvRequestDocument::UInt64(std::string_view name) const {
    return Has(name) ? ParseIsvNumber<uint64_t>(Raw(name)) : std::nullopt;
}

void IsvResponse::Set(std::string_view name, const Chaine& value) {
    for (auto& [element, text] : m_elements)
        if (element == name) {
            text = value;
            return;
        }
    m_elements.emplace_back(std::string(name), value);
}

const Chaine* IsvResponse::Find(std::string_view name) const {
    for (const auto& [element, text] : m_elements)
        if (element == name)
            return &text;
    return nullptr;
}

std::string IsvResponse::ToXml() const {
    tx::xml::XmlWriter writer;
    writer.Start("data");
    for (const auto& [element, text] : m_elements)
        writer.Element(element, tx::core::Cp1252ToUtf8(
                                    std::string_view(text.c_str(), size_t(text.GetLength()))));
    return writer.Finish();
}

bool IsvResponse::FromXml(std::string_view bytes, IsvResponse& out, std::string& error) {
    const std::unique_ptr<tx::xml::XmlDocument> document =
        tx::xml::XmlDocument::Parse(bytes, error);
    if (!document)
        return false;
    out.m_elements.clear();
    for (const tx::xml::XmlElement& child : document->Root().Children())
        out.Set(child.Name(), IsvFromUtf8(child.Text()));
    return true;
}

Chaine MakeValidXmlName(const Chaine& text) {
    Chaine name;
    for (int i = 0; i < text.GetLength(); ++i) {
        const auto c = static_cast<unsigned char>(text.GetAt(i));
        if (i == 0 && !IsXmlNameStart(c))
            name += '_';
        name += IsXmlNameChar(c) ? char(c) : '_';
    }
    return name;
}

bool ZipOneFile(const Chaine& zipPath, const Chaine& filePath) {
    const std::string native = tx::core::NativePath(zipPath);
    int zipError = 0;
    zip_t* archive = zip_open(native.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError);
    if (archive == nullptr)
        return false;
    zip_source_t* source = zip_source_file(archive, tx::core::NativePath(filePath).c_str(), 0, -1);
    const std::string entry = tx::core::Cp1252ToUtf8(filePath.GetFileNamePart().c_str());
    bool written =
        source != nullptr && zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0;
    if (!written && source != nullptr)
        zip_source_free(source);
    if (written)
        written = zip_close(archive) == 0;
    if (!written) {
        zip_discard(archive);
        std::error_code ignored;
        std::filesystem::remove(native, ignored);
    }
    return written;
}
