// The two documents that cross the boundary with the partner software: the request it drops
// (read without network, DTD or entity substitution; its values checked before use) and the
// response the engine writes (a flat "data" root whose elements a later step replaces in place).
#pragma once

#include "core/Chaine.h"
#include "platform/xml/XmlDocument.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A request file's root and the values of its children, each looked up by exact name (the
// first occurrence counts).
class IsvRequestDocument {
public:
    // The document of `bytes`; null with the reader's reason when it is not well-formed XML.
    static std::unique_ptr<IsvRequestDocument> Parse(std::string_view bytes, std::string& error);

    bool Has(std::string_view name) const;
    // The element's text in the program's character set; empty when absent.
    Chaine Text(std::string_view name) const;
    // The values of an element that is present and well formed; nothing otherwise (a caller
    // that needs the value refuses the request).
    std::optional<bool> Bool(std::string_view name) const;
    std::optional<int32_t> Int(std::string_view name) const;
    std::optional<uint64_t> UInt64(std::string_view name) const;
    // True when the element is present and reads as true.
    bool IsTrue(std::string_view name) const { return Bool(name).value_or(false); }

private:
    explicit IsvRequestDocument(std::unique_ptr<tx::xml::XmlDocument> document)
        : m_document(std::move(document)) {}
    std::string Raw(std::string_view name) const;

    std::unique_ptr<tx::xml::XmlDocument> m_document;
};

// The response: root "data" and its child elements in order, texts in the program's character
// set.
class IsvResponse {
public:
    // Replaces the element's text, or adds the element at the end.
    void Set(std::string_view name, const Chaine& value);
    const Chaine* Find(std::string_view name) const;
    const std::vector<std::pair<std::string, Chaine>>& Elements() const { return m_elements; }

    // The document in UTF-8 with its declaration.
    std::string ToXml() const;
    // The elements of a response written before (a task's own); false with the reason when the
    // bytes are no XML document.
    static bool FromXml(std::string_view bytes, IsvResponse& out, std::string& error);

private:
    std::vector<std::pair<std::string, Chaine>> m_elements;
};

// A text as an XML name: characters a name may not hold become '_', and a name that may not
// start with its first character gets a leading '_'.
Chaine MakeValidXmlName(const Chaine& text);

// Writes a zip archive at `zipPath` holding the file `filePath` under its own name; false when
// the archive could not be written (nothing is left at `zipPath` then).
bool ZipOneFile(const Chaine& zipPath, const Chaine& filePath);
