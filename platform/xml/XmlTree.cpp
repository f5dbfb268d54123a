// The changeable element tree, copied from read documents and written through the writer.
#include "platform/xml/XmlTree.h"

#include "platform/xml/XmlWriter.h"

namespace tx::xml {

// A replaced attribute keeps its place in the written order, a new one goes last. The search
// before adding keeps this method from giving an element the same name twice.
void XmlNode::SetAttribute(std::string_view name, std::string value) {
    for (auto& [key, current] : m_attributes)
        if (key == name) {
            current = std::move(value);
            return;
        }
    m_attributes.emplace_back(std::string(name), std::move(value));
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    for (const auto& [key, value] : m_attributes)
        if (key == name)
            return value;
    return std::nullopt;
}

// Children are held by pointer, so the returned reference stays valid when later additions make
// the vector grow.
XmlNode& XmlNode::AddChild(std::string name) {
    m_children.push_back(std::make_unique<XmlNode>(std::move(name)));
    return *m_children.back();
}

XmlNode* XmlNode::FindChild(std::string_view name) const {
    for (const auto& child : m_children)
        if (child->m_name == name)
            return child.get();
    return nullptr;
}

XmlNode* XmlNode::FindLastChild(std::string_view name) const {
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
        if ((*it)->m_name == name)
            return it->get();
    return nullptr;
}

// Copies the whole subtree by recursion. The element's pieces of text are joined into one, so
// where they stood between the children is not kept.
std::unique_ptr<XmlNode> XmlNode::FromElement(const XmlElement& element) {
    auto node = std::make_unique<XmlNode>(element.Name());
    node->m_attributes = element.Attributes();
    node->m_text = element.Text();
    for (const XmlElement& child : element.Children())
        node->m_children.push_back(FromElement(child));
    return node;
}

namespace {

// Attributes must be written first, while the start tag is still open; text or a child closes it.
// The text then comes before all the children.
void WriteXmlNode(const XmlNode& node, XmlWriter& writer) {
    writer.Start(node.Name());
    for (const auto& [name, value] : node.Attributes())
        writer.Attribute(name, value);
    if (!node.Text().empty())
        writer.Text(node.Text());
    for (const auto& child : node.Children())
        WriteXmlNode(*child, writer);
    writer.End();
}

} // namespace

std::string WriteDocument(const XmlNode& root) {
    XmlWriter writer;
    WriteXmlNode(root, writer);
    return writer.Finish();
}

// Works on bytes, so a two-byte letter such as "é" gives two underscores, and different names can
// end up alike: "a b" and "a/b" both become "a_b".
std::string ValidName(std::string_view name) {
    std::string out;
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        out += ok ? c : '_';
    }
    // "2 prix" has become "2_prix" by now and ends as "_2_prix"; an empty name ends as "_".
    if (out.empty() ||
        !((out[0] >= 'A' && out[0] <= 'Z') || (out[0] >= 'a' && out[0] <= 'z') || out[0] == '_'))
        out.insert(out.begin(), '_');
    return out;
}

} // namespace tx::xml
