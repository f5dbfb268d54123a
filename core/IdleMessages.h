// Work posted for the program's idle time: whoever finishes a task that needs the user again
// once the current window is gone (a confirmation, a report) posts an idle message; the program
// runs the pending messages one after the other when it is idle, each once, then releases it.
// Messages are posted and run on the user-interface thread.
#pragma once

#include "core/Unknown.h"

#include <deque>

class EIdleMessageManager {
public:
    class IIdleMessage : public virtual EUnknown {
    public:
        virtual void Run() = 0;
    };

    EIdleMessageManager() = default;
    ~EIdleMessageManager() { Clear(); }
    EIdleMessageManager(const EIdleMessageManager&) = delete;
    EIdleMessageManager& operator=(const EIdleMessageManager&) = delete;

    // The program's manager.
    static EIdleMessageManager& Default();

    // Takes a reference on `message`, run at the next idle time.
    void Post(IIdleMessage* message);
    // Runs the messages posted so far, oldest first, and releases them; a message posted while
    // they run waits for the next call. False when there was none.
    bool RunPending();
    bool HasPending() const { return !m_pending.empty(); }
    // Releases every pending message unrun (the program's end).
    void Clear();

private:
    std::deque<IIdleMessage*> m_pending;
};
