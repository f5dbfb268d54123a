// The background work of the idle loop: each idle call gives the next of six tasks its turn,
// so each runs on every sixth call. A task is installed by the service it belongs to; until
// that service exists its turn passes with nothing done.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace tx::shell {

enum class IdleTask : uint8_t {
    PrintEMails,     // the print engine's waiting e-mails
    IndexNotify,     // the index manager's notification
    IdleMessages,    // the pending idle messages
    BatchPrint,      // one step of the batch-print engine
    PartnerExchange, // one polling step of the partner file exchange, while a dossier is open
    SmsAndReports,   // the SMS sending errors, then the queue of published reports
};

class IdleRotation {
public:
    // `task` answers true when it wants more idle time at once (only the partner exchange's
    // answer counts).
    using Task = std::function<bool()>;
    void Install(IdleTask slot, Task task);

    // One idle call of an idle period (`count` 0, 1, 2...): runs the task whose turn it is;
    // true while the loop should keep calling (the first seven calls of a period, or when the
    // partner exchange asks).
    bool Step(long count, bool dossierOpen);

private:
    static constexpr unsigned kTasks = 6;
    std::array<Task, kTasks> m_tasks;
    // Unsigned, so that it wraps without ever giving a turn outside the six.
    uint32_t m_counter = 0;
};

} // namespace tx::shell
