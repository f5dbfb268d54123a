// The idle rotation.
#include "shell/app/IdleRotation.h"

namespace tx::shell {

void IdleRotation::Install(IdleTask slot, Task task) {
    m_tasks[static_cast<unsigned>(slot)] = std::move(task);
}

bool IdleRotation::Step(long count, bool dossierOpen) {
    const auto turn = static_cast<IdleTask>(m_counter % kTasks);
    ++m_counter;
    bool more = count < 7;
    const Task& task = m_tasks[static_cast<unsigned>(turn)];
    if (!task)
        return more;
    if (turn == IdleTask::PartnerExchange) {
        if (dossierOpen && task())
            more = true;
    } else {
        task();
    }
    return more;
}

} // namespace tx::shell
