// The cartography program installed for a test's life: a script in the test's folder, named by
// "Carto.ini" beside the test program and found through the machine's settings, that writes
// each argument it is started with as a line of "launched.log" beside it. Its main window's
// title holds "Cartable". Everything is removed at the end. Beside it, the country the map
// tests' addresses lie in.
#pragma once

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "platform/os/RegKey.h"
#include "tables/reference/CPays.h"
#include "tests/support/WrittenLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tx::test {

class CartographyInstall {
public:
    explicit CartographyInstall(const std::filesystem::path& folder) {
        const std::filesystem::path program = folder / "cartable";
        std::filesystem::create_directories(program);
        m_launched = program / "launched.log";
        const std::filesystem::path exe = program / "Cartable.bin";
        std::ofstream(exe) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << m_launched.string()
                           << "'\n";
        std::filesystem::permissions(exe, std::filesystem::perms::owner_all);
        std::ofstream(Ini()) << "[Carto]\nRegistryKey=" << kKey
                             << "\nExeFile=Cartable.bin\nWindowName=Cartable\n";
        ERegValue(ERegKey(ERegKey(kRegLocalMachine, kKey), "Settings"), "CheminExe")
            .Set(tx::core::NativeToProgramPath(program.string()));
    }
    ~CartographyInstall() {
        std::filesystem::remove(Ini());
        ERegKey(kRegLocalMachine, kKey).Delete();
    }
    CartographyInstall(const CartographyInstall&) = delete;
    CartographyInstall& operator=(const CartographyInstall&) = delete;

    // The arguments the program was started with, one per start, once `expected` came or after
    // five seconds.
    std::vector<std::string> Launches(size_t expected) const {
        return WrittenLines(m_launched, expected);
    }

private:
    std::filesystem::path m_launched;
    static constexpr const char* kKey = "SOFTWARE\\Cartable";
    static std::filesystem::path Ini() {
        return std::filesystem::path(tx::core::NativePath(GetModuleDirectory())) / "Carto.ini";
    }
};

// The name of the country the map tests add to the dossier.
inline const char* const kMapCountryName = "Pays des Cartes";

// Adds the country `number` named kMapCountryName to the open dossier.
inline void AddMapCountry(int16_t number) {
    CPays countries;
    countries.InitBuffer();
    countries.Rec().SetNumPays(number);
    countries.Rec().SetNomPays(kMapCountryName);
    ASSERT_GE(countries.Insert(), 0);
}

} // namespace tx::test
