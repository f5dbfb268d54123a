/*
 * Turns XML bytes or a file into a libxml2 tree that the caller owns and walks through light
 * handles. ParseFile checks the size before reading, then gives the bytes to Parse, which checks
 * the bounds, builds the tree and refuses a DOCTYPE or a missing root. A refusal gives null with
 * the reason in `error`; success leaves `error` empty. Handles are bare pointers into the tree,
 * while names, values and texts come out as copies.
 */
#include "platform/xml/XmlDocument.h"

#include "platform/xml/XmlBounds.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace tx::xml {

namespace {

const char* Chars(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

// A second thread parsing at the same moment waits in call_once until libxml2's global set-up is
// done.
void InitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

// The parse's last error as "ligne N : message"; empty when libxml2 kept none.
std::string LastError(xmlParserCtxtPtr context) {
    const xmlError* error = xmlCtxtGetLastError(context);
    if (error == nullptr || error->code == XML_ERR_OK)
        return {};
    std::string text = error->message != nullptr ? error->message : "erreur XML";
    // libxml2 ends its messages with a newline, which has no place in a one-line reason.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return "ligne " + std::to_string(error->line) + " : " + text;
}

} // namespace

std::string XmlElement::Name() const {
    return m_node != nullptr ? Chars(m_node->name) : "";
}

namespace {

// Joins the text nodes, since a value need not be held in a single one. With no text node the
// result is empty, which Attribute still tells apart from an absent attribute.
std::string AttributeValue(const xmlAttr* attribute) {
    std::string value;
    for (xmlNode* c = attribute->children; c != nullptr; c = c->next)
        if (c->type == XML_TEXT_NODE && c->content != nullptr)
            value += Chars(c->content);
    return value;
}

} // namespace

// Compares the name without its prefix: an attribute written xml:space answers to "space" here,
// while Attributes lists it as "xml:space".
std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    if (m_node == nullptr)
        return std::nullopt;
    for (xmlAttr* a = m_node->properties; a != nullptr; a = a->next)
        if (name == Chars(a->name))
            return AttributeValue(a);
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> XmlElement::Attributes() const {
    std::vector<std::pair<std::string, std::string>> attributes;
    if (m_node == nullptr)
        return attributes;
    for (xmlAttr* a = m_node->properties; a != nullptr; a = a->next) {
        // The reserved prefix is the only one the program's files use ("xml:space").
        std::string name = Chars(a->name);
        if (a->ns != nullptr && a->ns->prefix != nullptr)
            name = std::string(Chars(a->ns->prefix)) + ":" + name;
        attributes.emplace_back(std::move(name), AttributeValue(a));
    }
    return attributes;
}

std::string XmlElement::AttributeOr(std::string_view name, std::string_view fallback) const {
    std::optional<std::string> value = Attribute(name);
    return value ? *value : std::string(fallback);
}

// Takes the element's own text, not its descendants': with "a", then a child element holding "x",
// then "c", the result is "ac".
std::string XmlElement::Text() const {
    std::string text;
    if (m_node == nullptr)
        return text;
    for (xmlNode* c = m_node->children; c != nullptr; c = c->next)
        if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
            text += Chars(c->content);
    return text;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> children;
    if (m_node == nullptr)
        return children;
    for (xmlNode* c = m_node->children; c != nullptr; c = c->next)
        if (c->type == XML_ELEMENT_NODE && (name.empty() || name == Chars(c->name)))
            children.emplace_back(c);
    return children;
}

// An absent child gives an empty handle, whose methods answer with empty values, so calls can be
// chained without a test between them.
XmlElement XmlElement::Child(std::string_view name) const {
    if (m_node != nullptr)
        for (xmlNode* c = m_node->children; c != nullptr; c = c->next)
            if (c->type == XML_ELEMENT_NODE && name == Chars(c->name))
                return XmlElement(c);
    return XmlElement();
}

int XmlElement::Line() const {
    return m_node != nullptr ? int(xmlGetLineNo(m_node)) : 0;
}

XmlDocument::~XmlDocument() {
    xmlFreeDoc(m_doc);
}

std::unique_ptr<XmlDocument> XmlDocument::Parse(std::string_view bytes, std::string& error) {
    InitOnce();
    error = XmlBoundsFault(bytes);
    if (!error.empty())
        return nullptr;
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (context == nullptr) {
        error = "mémoire insuffisante";
        return nullptr;
    }
    // No network, no DTD loading, no entity substitution; errors are kept, never printed.
    const int options =
        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
    // The cast to int holds because the bounds checked above stop at 64 MiB, that is 67,108,864
    // bytes.
    xmlDocPtr doc =
        xmlCtxtReadMemory(context, bytes.data(), int(bytes.size()), nullptr, nullptr, options);
    // The error belongs to the context, so it is copied out before the context is freed. The tree
    // lives on without the context.
    const std::string last = doc == nullptr ? LastError(context) : std::string();
    xmlFreeParserCtxt(context);
    if (doc == nullptr) {
        error = last.empty() ? "document XML illisible" : last;
        return nullptr;
    }
    // Until the XmlDocument below takes the tree over, each refusal has to free it by hand.
    if (doc->intSubset != nullptr || doc->extSubset != nullptr) {
        xmlFreeDoc(doc);
        error = "les déclarations DOCTYPE ne sont pas admises";
        return nullptr;
    }
    if (xmlDocGetRootElement(doc) == nullptr) {
        xmlFreeDoc(doc);
        error = "document XML vide";
        return nullptr;
    }
    return std::unique_ptr<XmlDocument>(new XmlDocument(doc));
}

std::unique_ptr<XmlDocument> XmlDocument::ParseFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "fichier illisible";
        return nullptr;
    }
    // A file past the bounds is refused before it is read into memory.
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure; taken as 0, it does not become a huge unsigned size. Parse checks
    // the bytes really read once more.
    const std::streamoff size = in.tellg();
    error = XmlSizeFault(size < 0 ? 0 : uint64_t(size));
    if (!error.empty())
        return nullptr;
    in.seekg(0);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        error = "fichier illisible";
        return nullptr;
    }
    return Parse(bytes.str(), error);
}

XmlElement XmlDocument::Root() const {
    return XmlElement(xmlDocGetRootElement(m_doc));
}

// Works byte by byte, which keeps UTF-8 whole because the bytes of its longer sequences are never
// ASCII. The result can outgrow the reserved size: the three characters of "R&D" become seven.
// Escaping twice escapes the ampersands of the first pass again.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace tx::xml
