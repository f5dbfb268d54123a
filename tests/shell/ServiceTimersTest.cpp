// The update and usage-log timers over a fake timer host and fake services: which timers start
// under which restrictions and answers, the update checked once, the usage log sent after five
// minutes and then daily while allowed, and what the exit stops. The application starts them in
// interactive use only.
#include "shell/app/ServiceTimers.h"

#include "tests/support/ShellTestApp.h"
#include "tests/support/ShellTestFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using tx::shell::ServiceRestrictions;
using tx::shell::ServiceTimers;

// Has no clock: a timer fires when a test calls Fire, and it stays in `running` until Kill removes
// it, so a timer meant to run once has to be killed by the code under test.
struct FakeHost final : tx::shell::TimerHost {
    struct Timer {
        unsigned id, ms;
        std::function<void()> fire;
    };
    unsigned Start(unsigned id, unsigned ms, std::function<void()> fire) override {
        // The handle is incremented before use, so the first one is 1 and a fresh host does not
        // hand out 0, the value the tests read as "no timer running".
        running[++next] = {id, ms, std::move(fire)};
        log.push_back("start " + std::to_string(id) + " " + std::to_string(ms));
        return next;
    }
    // An unknown or already killed handle leaves no trace, so each "kill" in the log stands for a
    // timer that was really running.
    void Kill(unsigned handle) override {
        if (running.erase(handle))
            log.push_back("kill");
    }
    // Fires the timer of `id` as the event loop would; false when none runs.
    bool Fire(unsigned id) {
        for (auto& [handle, timer] : running)
            if (timer.id == id) {
                // Works on a copy, because the callback may kill its own timer, which erases the
                // map entry and would destroy the function while it runs. The return right after
                // the call matters too: the loop must not step on from an erased entry.
                const std::function<void()> fire = timer.fire;
                fire();
                return true;
            }
        return false;
    }
    std::map<unsigned, Timer> running;
    std::vector<std::string> log;
    unsigned next = 0;
};

// The answers are plain fields a test may change while timers run. Only the actions are recorded,
// not the questions, so an empty `calls` means that nothing was updated or sent.
struct FakeClient final : tx::shell::WebClient {
    bool CanUpdate() override { return canUpdate; }
    void Update() override { calls.push_back("update"); }
    bool CanSendLog() override { return canSendLog; }
    void SendLog() override { calls.push_back("send"); }
    bool canUpdate = true, canSendLog = true;
    std::vector<std::string> calls;
};

struct FakeLog final : tx::shell::UsageLog {
    void Start(const Chaine& user) override {
        calls.push_back("start " + std::string(user.c_str()));
    }
    void Stop() override { calls.push_back("stop"); }
    void ForceDisableLogging() override { calls.push_back("off"); }
    void Log(int event, const std::map<std::string, std::string>&) override {
        calls.push_back("log " + std::to_string(event));
    }
    void IncCounter(int counter, int64_t) override {
        calls.push_back("count " + std::to_string(counter));
    }
    std::vector<std::string> calls;
};

class ServiceTimersTest : public ::testing::Test {
protected:
    // Each call replaces the previous object, so a reference from an earlier call must not be used
    // afterwards. The restrictions are passed as a function reading `m_restrictions`, which lets a
    // test change them after Start.
    ServiceTimers& Timers() {
        m_timers = std::make_unique<ServiceTimers>(m_host, [this] { return m_restrictions; });
        return *m_timers;
    }
    FakeHost m_host;
    FakeClient m_client;
    FakeLog m_log;
    ServiceRestrictions m_restrictions;
    // Declared last so that it is destroyed first, while the host, client and log it was given
    // still exist.
    std::unique_ptr<ServiceTimers> m_timers;
};

using Log = std::vector<std::string>;

TEST_F(ServiceTimersTest, WhatStartsUnderWhichRestrictionsAndAnswers) {
    struct Case {
        const char* name;
        bool noUpdates, noUsageLog, canUpdate, canSendLog, client;
        // The expected host log and usage-log calls, compared in order: "start 9673 120000" is the
        // update timer at two minutes, and "off" has to come before "start anna". The usage log is
        // started even where no timer is.
        Log timers, usageLog;
    };
    const Case cases[] = {
        {"all allowed",
         false,
         false,
         true,
         true,
         true,
         {"start 9673 120000", "start 9674 300000"},
         {"start anna"}},
        {"no updates by hosting",
         true,
         false,
         true,
         true,
         true,
         {"start 9674 300000"},
         {"start anna"}},
        {"no usage log by hosting",
         false,
         true,
         true,
         true,
         true,
         {"start 9673 120000"},
         {"off", "start anna"}},
        {"client cannot", false, false, false, false, true, {}, {"start anna"}},
        {"no client", false, false, true, true, false, {}, {"start anna"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No ServiceTimers exists at this point, as the previous round ended with a reset, so none
        // is left holding a handle of the old host.
        m_host = FakeHost{};
        m_log.calls.clear();
        m_restrictions = {c.noUpdates, c.noUsageLog};
        m_client.canUpdate = c.canUpdate;
        m_client.canSendLog = c.canSendLog;
        Timers().Start(c.client ? &m_client : nullptr, &m_log, "anna");
        EXPECT_EQ(m_host.log, c.timers);
        EXPECT_EQ(m_log.calls, c.usageLog);
        // Destruction alone, without Stop, has to kill whatever timers were started.
        m_timers.reset();
        EXPECT_TRUE(m_host.running.empty());
    }
}

TEST_F(ServiceTimersTest, TheUpdateIsCheckedOnceWhenItIsStillAllowed) {
    ServiceTimers& timers = Timers();
    timers.Start(&m_client, &m_log, "anna");
    ASSERT_TRUE(m_host.Fire(ServiceTimers::kUpdateTimer));
    EXPECT_EQ(m_client.calls, Log{"update"});
    EXPECT_EQ(timers.UpdateTimer(), 0u);
    EXPECT_FALSE(m_host.Fire(ServiceTimers::kUpdateTimer));

    // Forbidden since the start: the timer ends without updating.
    m_client.calls.clear();
    Timers().Start(&m_client, &m_log, "anna");
    // Changed after Start, so the timer is already running and the restriction has to be asked
    // again when it fires.
    m_restrictions.noUpdates = true;
    ASSERT_TRUE(m_host.Fire(ServiceTimers::kUpdateTimer));
    EXPECT_TRUE(m_client.calls.empty());
}

TEST_F(ServiceTimersTest, TheUsageLogIsSentThenDailyWhileTheSendingIsAllowed) {
    ServiceTimers& timers = Timers();
    timers.Start(&m_client, &m_log, "anna");
    m_host.log.clear();
    ASSERT_TRUE(m_host.Fire(ServiceTimers::kUsageLogTimer));
    ASSERT_TRUE(m_host.Fire(ServiceTimers::kUsageLogTimer));
    EXPECT_EQ(m_client.calls, (Log{"send", "send"}));
    // Each firing replaces the timer instead of letting it repeat: the 300000 ms one is killed and
    // one of 24 * 3600 * 1000 = 86400000 ms is started, then the same again a day later.
    EXPECT_EQ(m_host.log, (Log{"kill", "start 9674 86400000", "kill", "start 9674 86400000"}));
    EXPECT_NE(timers.UsageLogTimer(), 0u);

    // Once the client cannot send any more, the timer ends for good.
    m_client.canSendLog = false;
    ASSERT_TRUE(m_host.Fire(ServiceTimers::kUsageLogTimer));
    EXPECT_EQ(m_client.calls.size(), 2u);
    EXPECT_EQ(timers.UsageLogTimer(), 0u);
    EXPECT_FALSE(m_host.Fire(ServiceTimers::kUsageLogTimer));
}

TEST_F(ServiceTimersTest, TheExitKillsTheUpdateTimerAndStopsTheUsageLog) {
    ServiceTimers& timers = Timers();
    timers.Start(&m_client, &m_log, "anna");
    m_host.log.clear();
    timers.Stop();
    // Two timers were running but one kill is expected: Stop ends the update timer and leaves the
    // usage-log timer to the host.
    EXPECT_EQ(m_host.log, Log{"kill"});
    EXPECT_EQ(timers.UpdateTimer(), 0u);
    EXPECT_EQ(m_log.calls, (Log{"start anna", "stop"}));
}

using ServiceTimersAppTest = tx::test::ShellTestFolder;

TEST_F(ServiceTimersAppTest, OnlyInteractiveUseStartsTheTimers) {
    FakeClient client;
    FakeLog log;
    CTarlenApp::SetWebClient(&client);
    CTarlenApp::SetUsageLog(&log);
    struct Case {
        std::vector<std::string> arguments;
        bool timers;
    };
    // A folder verb over a folder without dossiers runs and ends without a user.
    const Case cases[] = {{{}, true},
                          {{"/transfertauto:" + (m_folder / "dossiers").string()}, false}};
    for (const Case& c : cases) {
        log.calls.clear();
        {
            // The inner scope destroys the application before the log is counted and before the
            // next case builds another one.
            tx::test::ShellTestApp app(c.arguments);
            app.InitInstance();
            ASSERT_EQ(app.GetServiceTimers() != nullptr, c.timers);
            if (c.timers) {
                EXPECT_NE(app.GetServiceTimers()->UpdateTimer(), 0u);
                EXPECT_NE(app.GetServiceTimers()->UsageLogTimer(), 0u);
            }
            app.ExitInstance();
        }
        // Counted after exit, so it covers the whole run; the folder verb must not touch the usage
        // log at all.
        EXPECT_EQ(log.calls.size(), c.timers ? 2u : 0u);
    }
    // The fakes live on this test's stack and were set through static functions, so their
    // addresses are withdrawn before they go out of scope.
    CTarlenApp::SetWebClient(nullptr);
    CTarlenApp::SetUsageLog(nullptr);
}

} // namespace
