// The problems found while checking or writing a bank file: errors refuse the file, warnings
// are told once the file is written.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <vector>

namespace tx::banking {

// The message of string `id` with `what` in its place holder.
Chaine Formatted(uint32_t id, const Chaine& what);

class ExportMessages {
public:
    struct Message {
        bool error;
        Chaine text;
    };

    void AddError(const Chaine& text) { m_messages.push_back({true, text}); }
    void AddWarning(const Chaine& text) { m_messages.push_back({false, text}); }
    bool HasMessage() const { return !m_messages.empty(); }
    bool HasError() const;
    const std::vector<Message>& Messages() const { return m_messages; }
    // One message a line.
    Chaine Text() const;

private:
    std::vector<Message> m_messages;
};

} // namespace tx::banking
