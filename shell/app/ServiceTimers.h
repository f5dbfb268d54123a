// The application's two service timers of interactive use: the update check, once two minutes
// after start-up, and the sending of the usage log, five minutes after start-up and then once
// a day while the sending stays allowed. The update client and the usage log are services of
// their own that this program does not have: the timers call them through the seams below, and
// without them no timer starts and nothing is sent or fetched.
#pragma once

#include "core/Chaine.h"
#include "core/UsageLog.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class QTimer;

namespace tx::shell {

// The program's web client: updates and the sending of the usage log.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual bool CanUpdate() = 0;
    virtual void Update() = 0;
    virtual bool CanSendLog() = 0;
    virtual void SendLog() = 0;
};

// The usage log, started for the user once the program runs interactively.
using UsageLog = tx::core::UsageLog;

// The usage events of a dossier's backup and restore, each written once the work is done.
inline constexpr int kUsageBackupDone = -11;
inline constexpr int kUsageRestoreDone = -12;

// Timers without a window: each fires `fire` after `ms` until killed.
class TimerHost {
public:
    virtual ~TimerHost() = default;
    // A non-zero handle.
    virtual unsigned Start(unsigned id, unsigned ms, std::function<void()> fire) = 0;
    virtual void Kill(unsigned handle) = 0;
};

// The hosting restrictions the timers read (both false: allowed).
struct ServiceRestrictions {
    bool noUpdates = false;
    bool noUsageLog = false;
};

class ServiceTimers {
public:
    static constexpr unsigned kUpdateTimer = 9673, kUsageLogTimer = 9674;
    static constexpr unsigned kUpdateDelay = 120'000, kUsageLogDelay = 300'000,
                              kUsageLogPeriod = 86'400'000;

    ServiceTimers(TimerHost& host, std::function<ServiceRestrictions()> restrictions);
    ~ServiceTimers();

    // Interactive start-up: the timers the client allows, the usage log switched off when the
    // hosting forbids it, else started for `user`.
    void Start(WebClient* client, UsageLog* log, const Chaine& user);
    // Exit: the update timer killed, the usage log stopped (the sending timer dies with the
    // program).
    void Stop();

    // Handles of the running timers; 0 when none runs.
    unsigned UpdateTimer() const { return m_update; }
    unsigned UsageLogTimer() const { return m_usageLog; }

private:
    void OnUpdate();
    void OnUsageLog();

    TimerHost& m_host;
    std::function<ServiceRestrictions()> m_restrictions;
    WebClient* m_client = nullptr;
    UsageLog* m_log = nullptr;
    unsigned m_update = 0;
    unsigned m_usageLog = 0;
};

// The timers of the Qt event loop.
class QtTimerHost final : public TimerHost {
public:
    QtTimerHost();
    ~QtTimerHost() override;
    unsigned Start(unsigned id, unsigned ms, std::function<void()> fire) override;
    void Kill(unsigned handle) override;

private:
    std::map<unsigned, std::unique_ptr<QTimer>> m_timers;
    unsigned m_next = 0;
};

} // namespace tx::shell
