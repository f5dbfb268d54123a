/*
 * Arms two timers on a TimerHost and runs that host on QTimer objects. Start keeps the client and
 * the log, then arms a timer where the restrictions and the client allow it; the callback kills
 * its timer, zeroes the handle and asks both again before it acts. The callbacks capture the
 * ServiceTimers object, so its destructor kills what still runs, and the host must outlive it.
 */
#include "shell/app/ServiceTimers.h"

#include <QObject>
#include <QTimer>

#include <utility>

namespace tx::shell {

ServiceTimers::ServiceTimers(TimerHost& host, std::function<ServiceRestrictions()> restrictions)
    : m_host(host), m_restrictions(std::move(restrictions)) {}

ServiceTimers::~ServiceTimers() {
    if (m_update != 0)
        m_host.Kill(m_update);
    if (m_usageLog != 0)
        m_host.Kill(m_usageLog);
}

void ServiceTimers::Start(WebClient* client, UsageLog* log, const Chaine& user) {
    m_client = client;
    m_log = log;
    const ServiceRestrictions restrictions = m_restrictions();
    if (!restrictions.noUpdates && m_client && m_client->CanUpdate())
        m_update = m_host.Start(kUpdateTimer, kUpdateDelay, [this] { OnUpdate(); });
    if (restrictions.noUsageLog) {
        if (m_log)
            m_log->ForceDisableLogging();
    } else if (m_client && m_client->CanSendLog()) {
        m_usageLog = m_host.Start(kUsageLogTimer, kUsageLogDelay, [this] { OnUsageLog(); });
    }
    if (m_log)
        m_log->Start(user);
}

// The client pointer and the sending timer are left as they are; a sending timer still armed is
// killed by the destructor.
void ServiceTimers::Stop() {
    if (m_update != 0) {
        m_host.Kill(m_update);
        m_update = 0;
    }
    if (m_log)
        m_log->Stop();
    m_log = nullptr;
}

void ServiceTimers::OnUpdate() {
    // One shot; the conditions are asked again, as they may have changed since the start.
    m_host.Kill(m_update);
    m_update = 0;
    if (!m_restrictions().noUpdates && m_client && m_client->CanUpdate())
        m_client->Update();
}

// The timer is replaced because the first delay and the period differ. A refusal returns before
// the new timer is armed, which ends the daily sending until Start is called again.
void ServiceTimers::OnUsageLog() {
    m_host.Kill(m_usageLog);
    m_usageLog = 0;
    if (m_restrictions().noUsageLog || !m_client || !m_client->CanSendLog())
        return;
    m_client->SendLog();
    m_usageLog = m_host.Start(kUsageLogTimer, kUsageLogPeriod, [this] { OnUsageLog(); });
}

QtTimerHost::QtTimerHost() = default;
QtTimerHost::~QtTimerHost() = default;

unsigned QtTimerHost::Start(unsigned, unsigned ms, std::function<void()> fire) {
    // Incremented before use: the first handle is 1, and 0 keeps its meaning of no timer.
    const unsigned handle = ++m_next;
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(int(ms));
    QObject::connect(timer.get(), &QTimer::timeout, std::move(fire));
    timer->start();
    m_timers[handle] = std::move(timer);
    return handle;
}

void QtTimerHost::Kill(unsigned handle) {
    const auto found = m_timers.find(handle);
    if (found == m_timers.end())
        return;
    // A timer is killed from its own timeout: the event loop deletes it once that returns.
    found->second->stop();
    found->second.release()->deleteLater();
    m_timers.erase(found);
}

} // namespace tx::shell
