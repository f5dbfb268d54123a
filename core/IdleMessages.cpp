#include "core/IdleMessages.h"

#include <utility>

EIdleMessageManager& EIdleMessageManager::Default() {
    static EIdleMessageManager manager;
    return manager;
}

void EIdleMessageManager::Post(IIdleMessage* message) {
    if (message == nullptr)
        return;
    message->AddRef();
    m_pending.push_back(message);
}

bool EIdleMessageManager::RunPending() {
    std::deque<IIdleMessage*> running = std::exchange(m_pending, {});
    for (IIdleMessage* message : running) {
        message->Run();
        message->Release();
    }
    return !running.empty();
}

void EIdleMessageManager::Clear() {
    for (IIdleMessage* message : std::exchange(m_pending, {}))
        message->Release();
}
