// The map of an address or a route: the country names the map service knows, the address texts
// in their order, and links whose record text is encoded so that it can neither end the link's
// parameter nor add one; the browser gets the link as one argument.
#include "crm/cartography/MapsView.h"
#include "platform/os/ShellOpen.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

using tx::crm::MapAddress;

TEST(MapsView, CountriesAndAddressTexts) {
    struct Case {
        const char* country;
        const char* sent;
    };
    // The code fx is matched whole and in either case, and the French name is matched with its
    // accented letter in either case too. Other names pass unchanged: fxx starts like the code, so
    // a match on the beginning alone would turn it into FR.
    for (const Case& c :
         {Case{"fx", "FR"}, Case{"FX", "FR"}, Case{"France m\xE9tropolitaine", "France"},
          Case{"FRANCE M\xC9TROPOLITAINE", "France"}, Case{"Belgique", "Belgique"},
          Case{"fxx", "fxx"}})
        EXPECT_STREQ(tx::crm::MapCountry(Chaine(c.country)).c_str(), c.sent) << c.country;
    const MapAddress address{Chaine("fx"), Chaine("75001"), Chaine("Paris"),
                             Chaine("12 rue de Rivoli")};
    EXPECT_STREQ(tx::crm::MapAddressText(address).c_str(), "12 rue de Rivoli, 75001, Paris, FR");
    // A route end puts the city before the postcode with no comma between them, unlike the search
    // text above.
    EXPECT_STREQ(tx::crm::MapRouteEndText(address).c_str(), "12 rue de Rivoli, Paris 75001, FR");
}

TEST(MapsView, LinksEncodeWhatTheRecordsHold) {
    const MapAddress tricky{Chaine("France"), Chaine("69002"), Chaine("Lyon & co?x=1#top"),
                            Chaine("3 all\xE9"
                                   "e \"du\" parc/bis")};
    // The accented letter is one byte in the record and two in the link, %C3%A9, its UTF-8 form.
    // The city's own ampersand becomes %26, so in a route link the one bare ampersand is that
    // before the second parameter.
    const std::string link = tx::crm::MapAddressLink(tricky);
    EXPECT_EQ(link, "https://www.openstreetmap.org/search?query="
                    "3%20all%C3%A9e%20%22du%22%20parc%2Fbis%2C%2069002%2C%20Lyon%20%26%20co"
                    "%3Fx%3D1%23top%2C%20France");
    const MapAddress paris{Chaine("fx"), Chaine("75001"), Chaine("Paris"), Chaine("1 rue A")};
    EXPECT_EQ(tx::crm::MapRouteLink(paris, tricky),
              "https://www.openstreetmap.org/directions?from=1%20rue%20A%2C%20Paris%2075001%2C%20FR"
              "&to=3%20all%C3%A9e%20%22du%22%20parc%2Fbis%2C%20Lyon%20%26%20co%3Fx%3D1%23top%20"
              "69002%2C%20France");
}

TEST(MapsView, TheBrowserGetsTheLinkAsOneArgument) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("tx_maps_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path opener = folder / "browser.sh";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '"
                          << (folder / "args").string() << "'\n";
    ::chmod(opener.c_str(), 0755);
    const char* previous = tx::os::SetOpenerProgram(opener.c_str());
    const MapAddress address{Chaine("fx"), Chaine("75001"), Chaine("Paris"),
                             Chaine("1 rue A; rm -rf ~")};
    EXPECT_TRUE(tx::crm::ShowAddress(address, nullptr));
    std::string args;
    // The script may still be running when ShowAddress returns, so its file is polled for up to
    // 100 x 50 ms, 5 seconds; args stays empty until the file can be read.
    for (int i = 0; i < 100 && args.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::getline(std::ifstream(folder / "args"), args);
    }
    tx::os::SetOpenerProgram(previous);
    fs::remove_all(folder);
    // The 1 is the script's own argument count; a link split by a shell would change it.
    EXPECT_EQ(args, "1|" + tx::crm::MapAddressLink(address));
}

} // namespace
