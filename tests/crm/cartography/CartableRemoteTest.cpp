// The requests to the cartography program, received by a stand-in of its main window: nothing
// leaves while the program is not installed; once it is, the program is started with the
// dossier and each request reaches its window in the order asked, its texts in UTF-8; the
// program's answers come back through the application's user-interface thread, where a refusal
// (and any location's text) is shown as a warning and a success says nothing. Once the program
// said it is closing, the next request starts it again and waits for it to say it is ready.
#include "crm/cartography/CartableRemote.h"
#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "platform/os/PeerWindows.h"
#include "platform/os/RegKey.h"
#include "tests/support/CartographyInstall.h"
#include "tests/support/FakeCartographyWindow.h"
#include "tests/support/ShellTestFolder.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Requests = std::vector<std::string>;

struct ShownBoxes final : IMessageBoxHandler {
    int TaskMessageBox(CWnd*, const Chaine& text, unsigned, const Chaine&, TaskIcon icon,
                       int) override {
        shown.push_back(text.c_str());
        warnings += icon == TaskIcon::Warning ? 1 : 0;
        return kResultOk;
    }
    std::vector<std::string> shown;
    size_t warnings = 0;
};

class CartableRemoteTest : public tx::test::ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        m_previousBoxes = SetMessageBoxHandler(&m_boxes);
        CCartableRemote::SetHost(
            {.runOnUiThread =
                 [this](std::function<void()> task) {
                     std::lock_guard lock(m_mutex);
                     m_uiTasks.push_back(std::move(task));
                 },
             .dossierPath = [this] { return Chaine((m_folder / "dossiers/Firme.tdx").c_str()); }});
    }
    void TearDown() override {
        CCartableRemote::SetHost({});
        SetMessageBoxHandler(m_previousBoxes);
        ShellTestFolder::TearDown();
    }
    // Runs the tasks handed to the user-interface thread until `count` ran or five seconds pass.
    void RunUiTasks(size_t count) {
        for (int i = 0; i < 100 && m_ran < count; ++i) {
            std::vector<std::function<void()>> tasks;
            {
                std::lock_guard lock(m_mutex);
                tasks.swap(m_uiTasks);
            }
            for (auto& task : tasks)
                task();
            m_ran += tasks.size();
            if (m_ran < count)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    static tx::crm::MapAddress Address() {
        return {Chaine("France"), Chaine("Lyon"), Chaine("69002"), Chaine("3 quai de l'\xCEle")};
    }

    ShownBoxes m_boxes;
    IMessageBoxHandler* m_previousBoxes = nullptr;
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_uiTasks;
    size_t m_ran = 0;
};

TEST_F(CartableRemoteTest, NothingLeavesUntilInstalledThenEachRequestInTurn) {
    tx::test::FakeCartographyWindow window(m_folder);
    // Not installed: dropped, so the first request received is the one asked once installed.
    tx::carto::LocateAddressOnMap(Address());
    EXPECT_FALSE(CCartableRemote::IsInstalled());
    tx::test::CartographyInstall install(m_folder);
    ASSERT_TRUE(CCartableRemote::IsInstalled());
    ERegValue(ERegKey(kRegAppUser, "Rurozezi"), "GeolocScale").Set(2500);
    tx::carto::LocateAddressOnMap(Address());
    tx::carto::ShowExportInCartography(Chaine("/srv/export carto"), Chaine("Boulangerie \xC9lise"));
    const Requests expected{"WMU_QVXKARVON_GEOLOC |France;Lyon;69002;3 quai de l'\xC3\x8Ele;",
                            "RAISE |",
                            "WMU_QVXKARVON_ECHELLE |2500",
                            "WMU_QVXKARVON_PROFIL |0",
                            "RAISE |",
                            "WMU_QVXKARVON_OPEN Boulangerie \xC3\x89lise|/srv/export carto",
                            "RAISE |",
                            "WMU_QVXKARVON_PROFIL |2",
                            "RAISE |"};
    EXPECT_EQ(window.Requests(expected.size()), expected);
    // Started with the dossier, since no process of its name runs.
    const std::vector<std::string> launches = install.Launches(1);
    ASSERT_FALSE(launches.empty());
    EXPECT_EQ(launches[0], (m_folder / "dossiers/Firme.tdx").string());
    RunUiTasks(5);
    EXPECT_TRUE(m_boxes.shown.empty()) << m_boxes.shown[0];
}

TEST_F(CartableRemoteTest, ARefusalOrALocationsTextIsShownOnTheUserInterfaceThread) {
    struct Case {
        const char* request;
        int flag;
        const char* text;
        bool shown;
    };
    const Case cases[] = {
        {"WMU_QVXKARVON_OPEN", 0, "Dossier d'export illisible", true},
        {"WMU_QVXKARVON_PROFIL", 1, "Profil 2", false},
        {"WMU_QVXKARVON_ECHELLE", 0, "", false},
        {"WMU_QVXKARVON_GEOLOC", 1, "Adresse localis\xC3\xA9", true},
    };
    tx::test::FakeCartographyWindow window(m_folder, [&cases](const tx::os::PeerMessage& asked) {
        for (const Case& c : cases)
            if (asked.name == c.request)
                return std::pair<int, std::string>{c.flag, c.text};
        return std::pair<int, std::string>{1, ""};
    });
    tx::test::CartographyInstall install(m_folder); // gone before its window
    CCartableRemote remote;
    remote.Open(Chaine("/srv/export"), Chaine("Firme"));
    remote.SetProfil(2);
    remote.SetEchelle(5000);
    remote.Geoloc(Chaine("France"), Chaine("Lyon"), Chaine("69002"), Chaine("Quai"));
    window.Requests(6);
    RunUiTasks(4);
    std::vector<std::string> expected;
    for (const Case& c : cases)
        if (c.shown)
            expected.push_back(tx::core::Utf8ToCp1252Lossy(c.text));
    EXPECT_EQ(m_boxes.shown, expected);
    EXPECT_EQ(m_boxes.warnings, expected.size());
    // Nothing waits on the worker: the answers are only shown once the interface runs them.
    EXPECT_EQ(m_ran, 4u);
}

TEST_F(CartableRemoteTest, ClosedTheProgramIsStartedAgainAndAwaitedUntilItIsReady) {
    tx::test::FakeCartographyWindow window(m_folder);
    tx::test::CartographyInstall install(m_folder);
    CCartableRemote remote;
    // The program says it is ready once this program's window shows.
    remote.SetProfil(1);
    EXPECT_EQ(window.Requests(1), (Requests{"WMU_QVXKARVON_PROFIL |1"}));
    EXPECT_EQ(window.Announce("WMU_KARVONQVX_CLOSE"), 1u);
    remote.SetProfil(2);
    EXPECT_EQ(install.Launches(2).size(), 2u) << "started again";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(window.Requests(1).size(), 1u) << "nothing before it is ready";
    EXPECT_EQ(window.Announce("WMU_KARVONQVX_READY"), 1u);
    EXPECT_EQ(window.Requests(2), (Requests{"WMU_QVXKARVON_PROFIL |1", "WMU_QVXKARVON_PROFIL |2"}));
}

TEST(CartableAnswers, OnlyTheProgramsAnswersAreTaken) {
    EXPECT_TRUE(CCartableRemote::OnAnswer({"WMU_KARVONQVX_READY", "1", ""}));
    EXPECT_TRUE(CCartableRemote::OnAnswer({"WMU_KARVONQVX_CLOSE", "1", ""}));
    EXPECT_FALSE(CCartableRemote::OnAnswer({"WMU_QVXKARVON_OPEN", "1", ""}));
    EXPECT_FALSE(CCartableRemote::OnAnswer({"", "0", "texte"}));
}

TEST(PeerFrames, AnyTextTravelsAsItIsAndACutFrameIsRefused) {
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    const std::vector<std::string> fields{"WMU_QVXKARVON_GEOLOC", "", "a;b\r\nc;\n12\n;"};
    const std::string frame = tx::os::EncodePeerFrame(fields);
    ASSERT_EQ(::write(pair[0], frame.data(), frame.size()), ssize_t(frame.size()));
    EXPECT_EQ(tx::os::ReadPeerFrame(pair[1], 3, 1000), fields);
    ASSERT_EQ(::write(pair[0], "5\nabc", 5), 5);
    EXPECT_EQ(tx::os::ReadPeerFrame(pair[1], 1, 200), std::nullopt) << "cut";
    ASSERT_EQ(::write(pair[0], "x\n", 2), 2);
    EXPECT_EQ(tx::os::ReadPeerFrame(pair[1], 1, 200), std::nullopt) << "not a length";
    ::close(pair[0]);
    ::close(pair[1]);
}

} // namespace
