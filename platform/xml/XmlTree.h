// An XML element tree that can be changed in place: elements added under their parent, texts
// and attributes set after the fact, then written out as one document. Read documents are
// copied into the same tree. Names, attributes and texts are UTF-8.
#pragma once

#include "platform/xml/XmlDocument.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tx::xml {

class XmlNode {
public:
    explicit XmlNode(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    // Sets or replaces the attribute.
    void SetAttribute(std::string_view name, std::string value);
    std::optional<std::string> Attribute(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& Attributes() const {
        return m_attributes;
    }

    XmlNode& AddChild(std::string name);
    // The first (or last) child named `name`, or null.
    XmlNode* FindChild(std::string_view name) const;
    XmlNode* FindLastChild(std::string_view name) const;
    const std::vector<std::unique_ptr<XmlNode>>& Children() const { return m_children; }

    // A copy of a read element with its attributes, text and child elements.
    static std::unique_ptr<XmlNode> FromElement(const XmlElement& element);

private:
    std::string m_name;
    std::string m_text;
    std::vector<std::pair<std::string, std::string>> m_attributes;
    std::vector<std::unique_ptr<XmlNode>> m_children;
};

// The whole document, in UTF-8 with its declaration.
std::string WriteDocument(const XmlNode& root);

// `name` made into a valid element name: every character outside letters, digits, "_", "-" and
// "." becomes "_", and a name that does not start with a letter or "_" gets a leading "_".
std::string ValidName(std::string_view name);

} // namespace tx::xml
