// One pass over an XML document's bytes before it is parsed.
#include "platform/xml/XmlBounds.h"

#include <algorithm>

namespace tx::xml {

namespace {

// Where the construct opened at `from` ends with `end`, past it; the end of `bytes` when never.
size_t After(std::string_view bytes, size_t from, std::string_view end) {
    const size_t at = bytes.find(end, from);
    return at == std::string_view::npos ? bytes.size() : at + end.size();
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
        } else {
            // A tag, up to its '>' outside quoted values: each '=' outside them names one
            // attribute.
            const size_t start = at;
            int attributes = 0;
            char quote = 0;
            for (++at; at < bytes.size(); ++at) {
                const char c = bytes[at];
                if (quote != 0) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                } else if (c == '=' && ++attributes > kMaxAttributesPerElement) {
                    return LineOf(bytes, start) + " : plus de " +
                           std::to_string(kMaxAttributesPerElement) + " attributs dans un élément";
                }
            }
        }
    }
    return {};
}

} // namespace tx::xml
