// The cartography program installed for a test's life: a file in the test's folder, named by
// "Carto.ini" beside the test program and found through the machine's settings. Everything is
// removed at the end. Beside it, the country the map tests' addresses lie in.
#pragma once

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "platform/os/RegKey.h"
#include "tables/reference/CPays.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tx::test {

class CartographyInstall {
public:
    explicit CartographyInstall(const std::filesystem::path& folder) {
        const std::filesystem::path program = folder / "cartable";
        std::filesystem::create_directories(program);
        std::ofstream(program / "Cartable.bin") << "program";
        std::ofstream(Ini()) << "[Carto]\nRegistryKey=" << kKey << "\nExeFile=Cartable.bin\n";
        ERegValue(ERegKey(ERegKey(kRegLocalMachine, kKey), "Settings"), "CheminExe")
            .Set(tx::core::NativeToProgramPath(program.string()));
    }
    ~CartographyInstall() {
        std::filesystem::remove(Ini());
        ERegKey(kRegLocalMachine, kKey).Delete();
    }
    CartographyInstall(const CartographyInstall&) = delete;
    CartographyInstall& operator=(const CartographyInstall&) = delete;

private:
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
