/*
 * Fills resource messages and sums up the collected ones: one error is enough for HasError,
 * warnings alone are not.
 */
#include "platform/banking/ExportMessages.h"

#include "core/ResourceText.h"

#include <algorithm>

namespace tx::banking {

Chaine Formatted(uint32_t id, const Chaine& what) {
    Chaine text;
    text.FormatRes(id, what.c_str());
    return text;
}

bool ExportMessages::HasError() const {
    return std::any_of(m_messages.begin(), m_messages.end(),
                       [](const Message& m) { return m.error; });
}

Chaine ExportMessages::Text() const {
    Chaine text;
    for (const Message& m : m_messages) {
        // The line break goes before a text, so none trails the last.
        if (!text.IsEmpty())
            text += "\n";
        text += m.text;
    }
    return text;
}

} // namespace tx::banking
