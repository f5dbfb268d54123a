// The client of the cartography program installed beside this one. It finds the program
// (through "Carto.ini" and the machine's settings), starts it with the dossier when it does not
// run, finds its main window by a part of its title and sends it requests: open a folder of
// export files, switch to a profile, locate an address, set the map's scale. Each request runs
// on a worker, one after the other in the order they were asked, so that the caller never
// waits; a worker waits at most 30 seconds for the program to say it is ready and as long for
// its answer. The program says it is ready, or closing, to this program's own window, published
// before the program is first started. Answers go back to the user-interface thread, where a
// refusal's text is shown as a warning. While the program is not installed every request ends
// without effect.
#pragma once

#include "core/Chaine.h"
#include "crm/cartography/MapsView.h"

#include <functional>
#include <optional>

namespace tx::os {
struct PeerMessage;
}

class CCartableRemote {
public:
    // What the application gives the requests: a way to run a task on its user-interface
    // thread, and the path of the open dossier (the program's start-up argument).
    struct Host {
        std::function<void(std::function<void()>)> runOnUiThread;
        std::function<Chaine()> dossierPath;
    };
    static void SetHost(Host host);

    CCartableRemote() = default;
    virtual ~CCartableRemote() = default;

    // Whether the executable of GetExePath exists.
    static bool IsInstalled();
    // The executable's path, empty when "Carto.ini" or the machine's settings do not name it.
    static Chaine GetExePath();

    // Makes sure the program runs: true when it was running or has been started.
    bool Launch();
    // Queues the request `message` with its two texts (none: null) for the worker; true.
    bool PostRequest(const char* message, const Chaine* first, const Chaine* second);

    // "WMU_QVXKARVON_OPEN": the export files of `folder`, for the firm `firmName`.
    bool Open(const Chaine& folder, const Chaine& firmName);
    // "WMU_QVXKARVON_PROFIL" with the number in decimal.
    void SetProfil(int number);
    // "WMU_QVXKARVON_GEOLOC" with the four texts, each followed by ";".
    void Geoloc(const Chaine& a, const Chaine& b, const Chaine& c, const Chaine& d);
    // "WMU_QVXKARVON_ECHELLE" with the scale in decimal.
    void SetEchelle(int scale);
    // Raises the program's window when it is known.
    void BringToTop();

    // Handles one of the program's answers on the user-interface thread; false when the message
    // is not one of them.
    static bool OnAnswer(const tx::os::PeerMessage& answer);
};

namespace tx::carto {

// The address on the cartography program's map: the four texts (country first), the scale the
// user chose ("GeolocScale" of "Rurozezi", 5000 by default), the profile 0, the window raised.
void LocateAddressOnMap(const tx::crm::MapAddress& address);

// Hands the export folder to the cartography program: opened for `firmName` in profile 2.
void ShowExportInCartography(const Chaine& folder, const Chaine& firmName);

} // namespace tx::carto
