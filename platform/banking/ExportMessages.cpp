#include "platform/banking/ExportMessages.h"

#include <algorithm>

namespace tx::banking {

bool ExportMessages::HasError() const {
    return std::any_of(m_messages.begin(), m_messages.end(),
                       [](const Message& m) { return m.error; });
}

Chaine ExportMessages::Text() const {
    Chaine text;
    for (const Message& m : m_messages) {
        if (!text.IsEmpty())
            text += "\n";
        text += m.text;
    }
    return text;
}

} // namespace tx::banking
