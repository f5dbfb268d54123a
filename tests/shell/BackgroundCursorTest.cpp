// The pointer over the program while text messages are sent in the background, and the wait
// cursor of work the user waits for.
#include "platform/sms/SmsProviders.h"
#include "platform/sms/SmsSender.h"
#include "platform/ui/WaitCursor.h"
#include "tests/support/DemoAppTest.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tx::test {
namespace {

// A provider whose sending lasts until the test lets it end.
class HeldSmsProvider : public ESMSProvider {
public:
    explicit HeldSmsProvider(std::shared_future<void> release) : m_release(std::move(release)) {}
    std::string Id() const override { return "retenu"; }
    Chaine DisplayName() const override { return "Envoi retenu"; }
    ESMSEncoding Encoding() const override { return ESMSEncoding::Gsm7; }
    std::vector<std::string> SettingNames() const override { return {}; }
    std::string Send(const ESMSSettings&, const ESMSList&, const std::string&,
                     const ETimeStamp&) const override {
        m_release.wait();
        return {};
    }

private:
    std::shared_future<void> m_release;
};

// A batch of messages on its way until End (at the latest when it goes out of scope).
class HeldSending {
public:
    HeldSending() {
        ESMSProvidersFile::Instance().Add(
            std::make_unique<HeldSmsProvider>(m_release.get_future().share()));
        const std::shared_ptr<ESendSMSAsync> batch = ESendSMSAsync::Alloc(EGuid());
        batch->Add("retenu", ESMSSettings(), {});
        m_started = batch->Start();
    }
    ~HeldSending() { End(); }
    HeldSending(const HeldSending&) = delete;
    HeldSending& operator=(const HeldSending&) = delete;
    bool Started() const { return m_started; }
    void End() {
        if (std::exchange(m_ended, true))
            return;
        m_release.set_value();
        tx::sms::WaitAll();
    }

private:
    std::promise<void> m_release;
    bool m_started = false;
    bool m_ended = false;
};

class BackgroundCursorTest : public DemoAppTest {
protected:
    // The main window's pointer once the program was idle: what the user sees over it.
    Qt::CursorShape MainWindowPointer() {
        m_app->OnIdle(0);
        const QWidget* window = m_app->GetMainFrame()->GetWidget();
        return window->testAttribute(Qt::WA_SetCursor) ? window->cursor().shape() : Qt::ArrowCursor;
    }
};

TEST_F(BackgroundCursorTest, WhileMessagesAreSentTheMainWindowShowsTheBusyPointer) {
    EXPECT_EQ(MainWindowPointer(), Qt::ArrowCursor);
    HeldSending sending;
    ASSERT_TRUE(sending.Started());

    EXPECT_TRUE(m_app->IsBackgroundWorkRunning());
    EXPECT_EQ(MainWindowPointer(), Qt::BusyCursor);
    {
        // Work the user waits for shows the wait cursor, over the busy pointer.
        const CWaitCursor wait;
        EXPECT_FALSE(m_app->IsBackgroundWorkRunning());
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_EQ(MainWindowPointer(), Qt::ArrowCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The cursor shown again with no wait under way: the background work's pointer.
    m_app->DoWaitCursor(0);
    EXPECT_EQ(m_app->GetMainFrame()->GetWidget()->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(tx::ui::WaitCursorCount(), 0);

    sending.End();
    EXPECT_FALSE(m_app->IsBackgroundWorkRunning());
    EXPECT_EQ(MainWindowPointer(), Qt::ArrowCursor);
}

} // namespace
} // namespace tx::test
