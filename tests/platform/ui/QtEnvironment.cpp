// One toolkit application for the whole test program (off-screen platform).
#include <QApplication>
#include <gtest/gtest.h>

namespace {
// Creates the QApplication before the first test runs, unless one already exists, and deletes it
// after the last; gtest takes ownership of the environment object registered below, so nothing
// here frees it.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "platform_ui_tests";
        static char* argv[] = {name, nullptr};
        if (!qApp)
            app = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete app;
        app = nullptr;
    }

private:
    QApplication* app = nullptr;
};

const auto* env = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
} // namespace
