#include "crm/cartography/CartableRemote.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "crm/cartography/CartoSettings.h"
#include "platform/os/PeerWindows.h"
#include "platform/os/ProcessList.h"
#include "platform/os/RegKey.h"
#include "platform/os/ShellOpen.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* kOpenRequest = "WMU_QVXKARVON_OPEN";
constexpr const char* kProfilRequest = "WMU_QVXKARVON_PROFIL";
constexpr const char* kGeolocRequest = "WMU_QVXKARVON_GEOLOC";
constexpr const char* kEchelleRequest = "WMU_QVXKARVON_ECHELLE";
// Not a message of the program's: the window raised by the desktop, in the requests' order.
constexpr const char* kRaiseRequest = "";

constexpr const char* kReadyAnswer = "WMU_KARVONQVX_READY";
constexpr const char* kCloseAnswer = "WMU_KARVONQVX_CLOSE";
// Not a message of the program's: sent by this program to its own window, which reads what
// reaches it in turn, and answered there once every notice that came before it has been taken.
constexpr const char* kNoticesTakenRequest = "TARLENIX_NOTICES_TAKEN";

constexpr std::chrono::milliseconds kReadyWait{30000};
constexpr int kAnswerWaitMs = 30000;
constexpr int kNoticesTakenWaitMs = 2000;

struct CartoRequest {
    std::string message;
    std::string first, second; // UTF-8, as the program reads them
    Chaine dossier;
};

// The state every CCartableRemote shares: the program's window, whether it is ready (and the
// workers waiting for it to be), the requests waiting and whether a worker runs them.
struct CartoRemoteState {
    std::mutex mutex;
    std::optional<tx::os::PeerWindow> window;
    bool ready = false;
    std::condition_variable readyChanged;
    std::deque<CartoRequest> queue;
    bool working = false;
    CCartableRemote::Host host;
};

// Never destroyed: a worker may still be waiting for the program when the process ends.
CartoRemoteState& Remote() {
    static CartoRemoteState* const state = new CartoRemoteState;
    return *state;
}

std::string WireText(const Chaine* text) {
    return text != nullptr ? tx::core::Cp1252ToUtf8(text->c_str()) : std::string();
}

bool LaunchWith(const Chaine& dossier) {
    const Chaine exe = CCartableRemote::GetExePath();
    if (exe.IsEmpty() || !exe.FileExists())
        return false;
    const std::filesystem::path native(tx::core::NativePath(exe));
    if (tx::os::IsAppRunning(native.filename().string())) {
        std::lock_guard lock(Remote().mutex);
        Remote().ready = true;
        return true;
    }
    return tx::os::StartProgram(native.c_str(), tx::core::NativePath(dossier).c_str());
}

// Hands the program's answer or notice to CCartableRemote::OnAnswer on the user-interface
// thread.
void AnswerOnUiThread(const tx::os::PeerMessage& answer) {
    std::function<void(std::function<void()>)> post;
    {
        std::lock_guard lock(Remote().mutex);
        post = Remote().host.runOnUiThread;
    }
    if (post && !answer.name.empty())
        post([answer] { CCartableRemote::OnAnswer(answer); });
}

// Hands a message the cartography program sent this program's window on: its "ready" and
// "closing" notices at once (they only change the shared state, and a worker may be waiting for
// the first), any other to the user-interface thread.
std::optional<tx::os::PeerMessage> TakeNotice(const tx::os::PeerMessage& notice) {
    if (notice.name == kNoticesTakenRequest)
        return notice;
    if (notice.name == kReadyAnswer || notice.name == kCloseAnswer)
        CCartableRemote::OnAnswer(notice);
    else
        AnswerOnUiThread(notice);
    return std::nullopt;
}

// This program's window, where the cartography program sends its notices: published before the
// program is first started, and again when the folder of windows moved.
tx::os::PeerWindow PublishOwnWindow() {
    static std::unique_ptr<tx::os::PeerWindowPublication> own;
    static std::mutex publishing;
    std::lock_guard lock(publishing);
    if (!own || !own->IsPublished() || own->Folder() != tx::os::PeerWindowsFolder()) {
        own.reset();
        {
            // What the program said to an earlier window no longer holds: a program found running
            // is taken as ready, one started anew says so to this window.
            std::lock_guard state(Remote().mutex);
            Remote().ready = false;
            Remote().window.reset();
        }
        own = std::make_unique<tx::os::PeerWindowPublication>(
            "tarlenix-" + std::to_string(::getpid()), "Tarlenix", TakeNotice);
    }
    return own->Window();
}

void Raise() {
    std::optional<tx::os::PeerWindow> window;
    {
        std::lock_guard lock(Remote().mutex);
        window = Remote().window;
    }
    if (window)
        tx::os::RaisePeerWindow(*window);
}

void Deliver(const CartoRequest& request) {
    const tx::os::PeerWindow own = PublishOwnWindow();
    if (!LaunchWith(request.dossier))
        return;
    // The program may have said it closes just before this request: what it said is taken
    // before its readiness is trusted.
    tx::os::SendPeerMessage(own, {kNoticesTakenRequest, "", ""}, kNoticesTakenWaitMs);
    {
        // A program just started says when it is ready; until then, or without its window, the
        // request is dropped.
        std::unique_lock lock(Remote().mutex);
        Remote().readyChanged.wait_for(lock, kReadyWait, [] { return Remote().ready; });
        Remote().window.reset();
        if (!Remote().ready)
            return;
    }
    const std::optional<tx::os::PeerWindow> window = tx::os::FindPeerWindow(
        tx::core::Cp1252ToUtf8(tx::carto::CartoIniText("WindowName").c_str()));
    if (!window)
        return;
    {
        std::lock_guard lock(Remote().mutex);
        Remote().window = window;
    }
    // Silent for 30 seconds, or gone: the next request runs.
    const std::optional<tx::os::PeerMessage> answer = tx::os::SendPeerMessage(
        *window, {request.message, request.second, request.first}, kAnswerWaitMs);
    if (answer)
        AnswerOnUiThread(*answer);
}

// Runs the waiting requests one after the other, then ends.
void Work() {
    for (;;) {
        CartoRequest request;
        {
            std::lock_guard lock(Remote().mutex);
            if (Remote().queue.empty()) {
                Remote().working = false;
                return;
            }
            request = std::move(Remote().queue.front());
            Remote().queue.pop_front();
        }
        if (request.message == kRaiseRequest)
            Raise();
        else
            Deliver(request);
    }
}

void Queue(CartoRequest request) {
    std::lock_guard lock(Remote().mutex);
    Remote().queue.push_back(std::move(request));
    if (!Remote().working) {
        Remote().working = true;
        std::thread(Work).detach();
    }
}

Chaine DossierPath() {
    std::function<Chaine()> dossier;
    {
        std::lock_guard lock(Remote().mutex);
        dossier = Remote().host.dossierPath;
    }
    return dossier ? dossier() : Chaine();
}

} // namespace

void CCartableRemote::SetHost(Host host) {
    std::lock_guard lock(Remote().mutex);
    Remote().host = std::move(host);
}

bool CCartableRemote::IsInstalled() {
    return tx::carto::IsCartoInstalled();
}

Chaine CCartableRemote::GetExePath() {
    return tx::carto::CartoExePath();
}

bool CCartableRemote::Launch() {
    return LaunchWith(DossierPath());
}

bool CCartableRemote::PostRequest(const char* message, const Chaine* first, const Chaine* second) {
    // Not installed: the request would end without effect.
    if (!IsInstalled())
        return true;
    Queue({message, WireText(first), WireText(second), DossierPath()});
    return true;
}

bool CCartableRemote::Open(const Chaine& folder, const Chaine& firmName) {
    PostRequest(kOpenRequest, &folder, &firmName);
    BringToTop();
    return true;
}

void CCartableRemote::SetProfil(int number) {
    Chaine text;
    text.Format("%d", number);
    PostRequest(kProfilRequest, &text, nullptr);
}

void CCartableRemote::Geoloc(const Chaine& a, const Chaine& b, const Chaine& c, const Chaine& d) {
    const Chaine text = a + ";" + b + ";" + c + ";" + d + ";";
    PostRequest(kGeolocRequest, &text, nullptr);
    BringToTop();
}

void CCartableRemote::SetEchelle(int scale) {
    Chaine text;
    text.Format("%d", scale);
    PostRequest(kEchelleRequest, &text, nullptr);
}

void CCartableRemote::BringToTop() {
    if (IsInstalled())
        Queue({kRaiseRequest, {}, {}, {}});
}

bool CCartableRemote::OnAnswer(const tx::os::PeerMessage& answer) {
    const std::string& name = answer.name;
    const bool refusable = name == "WMU_KARVONQVX_OPEN" || name == "WMU_KARVONQVX_PROFIL" ||
                           name == "WMU_KARVONQVX_ECHELLE";
    if (refusable || name == "WMU_KARVONQVX_GEOLOC") {
        // A location's answer is always told; the others only when they refuse.
        const bool refused = std::strtol(answer.first.c_str(), nullptr, 10) == 0;
        const Chaine text(tx::core::Utf8ToCp1252Lossy(answer.second.substr(0, 255)).c_str());
        if ((!refusable || refused) && !text.IsEmpty())
            TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Warning, 0);
        return true;
    }
    if (name == kCloseAnswer || name == kReadyAnswer) {
        {
            std::lock_guard lock(Remote().mutex);
            Remote().ready = name == kReadyAnswer;
            if (!Remote().ready)
                Remote().window.reset();
        }
        Remote().readyChanged.notify_all();
        return true;
    }
    return false;
}

namespace tx::carto {

void LocateAddressOnMap(const tx::crm::MapAddress& address) {
    CCartableRemote remote;
    remote.Geoloc(address[0], address[1], address[2], address[3]);
    remote.SetEchelle(ERegValue(ERegKey(kRegAppUser, "Rurozezi"), "GeolocScale").Get(5000));
    remote.SetProfil(0);
    remote.BringToTop();
}

void ShowExportInCartography(const Chaine& folder, const Chaine& firmName) {
    CCartableRemote remote;
    remote.Open(folder, firmName);
    remote.SetProfil(2);
    remote.BringToTop();
}

} // namespace tx::carto
