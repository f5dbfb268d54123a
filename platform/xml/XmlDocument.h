// A read-only XML document over libxml2: parsed from bytes or a file without network access,
// external DTDs or entity substitution, and refused when it declares a DTD (the files the
// program reads never need one, and a DTD is the door to entity expansion attacks). Elements
// are walked as a tree of light handles; names, attributes and texts come out as UTF-8.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace tx::xml {

// A handle on one element of a document; valid while its document lives.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(_xmlNode* node) : m_node(node) {}

    explicit operator bool() const { return m_node != nullptr; }
    std::string Name() const;
    // The attribute's value, or nothing when the element has no such attribute.
    std::optional<std::string> Attribute(std::string_view name) const;
    // Every attribute, by name and value, in document order.
    std::vector<std::pair<std::string, std::string>> Attributes() const;
    // The attribute's value, or `fallback`.
    std::string AttributeOr(std::string_view name, std::string_view fallback) const;
    // The concatenated text and CDATA children (entity references are left out).
    std::string Text() const;
    // The child elements, in document order; only those named `name` when it is given.
    std::vector<XmlElement> Children(std::string_view name = {}) const;
    // The first child element named `name`, or an empty handle.
    XmlElement Child(std::string_view name) const;
    // The line of the element's start tag in its source.
    int Line() const;

private:
    _xmlNode* m_node = nullptr;
};

class XmlDocument {
public:
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // The document, or null with `error` telling why ("line 3: ..." for a syntax fault).
    static std::unique_ptr<XmlDocument> Parse(std::string_view bytes, std::string& error);
    // Reads the whole file first; a file that cannot be read gives null and the reason.
    static std::unique_ptr<XmlDocument> ParseFile(const std::string& path, std::string& error);

    XmlElement Root() const;

private:
    explicit XmlDocument(_xmlDoc* doc) : m_doc(doc) {}
    _xmlDoc* m_doc;
};

// Escapes a UTF-8 text for an attribute value or element content.
std::string Escape(std::string_view text);

} // namespace tx::xml
