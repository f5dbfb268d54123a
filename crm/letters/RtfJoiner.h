// One RTF document made of several: the first keeps its header (fonts, colours, styles), each
// next one brings only its body, after a page break. Letters merged from one model share their
// header, so the joined document reads as the model would.
#pragma once

#include "core/Chaine.h"

namespace tx::crm {

class RtfJoiner {
public:
    void Append(const Chaine& document);
    // The joined document, closed.
    Chaine Document() const;
    bool IsEmpty() const { return m_open.IsEmpty(); }
    void Reset() { m_open.Empty(); }

private:
    Chaine m_open; // the joined text without its closing brace
};

// The body of an RTF document: what follows its header groups and leading control words, up
// to its closing brace. A text that is not RTF is its own body.
Chaine RtfBody(const Chaine& document);

} // namespace tx::crm
