// One pass over an XML document's bytes before it is parsed.
#include "platform/xml/XmlBounds.h"

#include <algorithm>
#include <vector>

namespace tx::xml {

namespace {

// Where the construct opened at `from` ends with `end`, past it; the end of `bytes` when never.
size_t After(std::string_view bytes, size_t from, std::string_view end) {
    const size_t at = bytes.find(end, from);
    return at == std::string_view::npos ? bytes.size() : at + end.size();
}

// The attribute name that the '=' at `equals` follows, blanks between them left out: what runs
// back to the blank, quote, '=' or tag start before it (a tag that starts at `tag`). No byte is
// read back past the '=' or quote before, so that the scan stays linear.
std::string_view NameBefore(std::string_view bytes, size_t tag, size_t equals) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    const auto stop = [](char c) { return c == '"' || c == '\'' || c == '='; };
    size_t end = equals;
    while (end > tag + 1 && blank(bytes[end - 1]))
        --end;
    size_t begin = end;
    while (begin > tag + 1 && !blank(bytes[begin - 1]) && !stop(bytes[begin - 1]))
        --begin;
    return bytes.substr(begin, end - begin);
}

std::string LineOf(std::string_view bytes, size_t at) {
    return "ligne " + std::to_string(1 + std::count(bytes.begin(), bytes.begin() + at, '\n'));
}

} // namespace

std::string XmlSizeFault(uint64_t size) {
    if (size <= kMaxDocumentBytes)
        return {};
    return "document trop grand (plus de " + std::to_string(kMaxDocumentBytes >> 20) + " Mo)";
}

std::string XmlBoundsFault(std::string_view bytes) {
    if (std::string fault = XmlSizeFault(bytes.size()); !fault.empty())
        return fault;
    // The namespaces each open element declared, and their sum: those in scope.
    std::vector<int> declared;
    int inScope = 0;
    int markup = 0;
    const auto tooMany = [](int count, const char* what) {
        return "plus de " + std::to_string(count) + " " + what;
    };
    for (size_t at = bytes.find('<'); at != std::string_view::npos; at = bytes.find('<', at)) {
        const std::string_view rest = bytes.substr(at);
        if (rest.starts_with("<!--")) {
            at = After(bytes, at + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = After(bytes, at + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            at = After(bytes, at + 2, "?>");
        } else if (rest.starts_with("<!DOCTYPE")) {
            // Refused by the parse as well; its declarations quote what a scan cannot follow.
            return "les déclarations DOCTYPE ne sont pas admises";
        } else if (rest.starts_with("</")) {
            // An end tag closes the element opened last (a tag out of order fails the parse).
            if (!declared.empty()) {
                inScope -= declared.back();
                declared.pop_back();
            }
            at = After(bytes, at + 2, ">");
        } else {
            // A start tag, up to its '>' outside quoted values: each '=' outside them names one
            // attribute, a namespace declaration when the name before it is "xmlns" or starts
            // with "xmlns:".
            const size_t start = at;
            int attributes = 0;
            int namespaces = 0;
            char quote = 0;
            if (++markup > kMaxMarkupItems)
                return tooMany(kMaxMarkupItems, "éléments et attributs dans le document");
            for (++at; at < bytes.size(); ++at) {
                const char c = bytes[at];
                if (quote != 0) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                } else if (c == '=') {
                    if (++attributes > kMaxAttributesPerElement)
                        return LineOf(bytes, start) + " : " +
                               tooMany(kMaxAttributesPerElement, "attributs dans un élément");
                    if (++markup > kMaxMarkupItems)
                        return tooMany(kMaxMarkupItems, "éléments et attributs dans le document");
                    const std::string_view name = NameBefore(bytes, start, at);
                    if ((name == "xmlns" || name.starts_with("xmlns:")) &&
                        inScope + ++namespaces > kMaxNamespacesInScope)
                        return LineOf(bytes, start) + " : " +
                               tooMany(kMaxNamespacesInScope,
                                       "déclarations d'espaces de noms en vigueur");
                }
            }
            // An element that is not empty keeps its declarations until its end tag.
            if (at < bytes.size() && bytes[at - 1] != '/') {
                declared.push_back(namespaces);
                inScope += namespaces;
            }
        }
    }
    return {};
}

} // namespace tx::xml
