// INI file reading over the INI text lookup.
#include "platform/os/IniFile.h"

#include "core/IniText.h"

namespace tx::os {

Chaine ReadIniValue(const Chaine& path, const char* section, const char* key) {
    Chaine data;
    if (!data.ReadFromFile(path))
        return Chaine();
    return tx::core::FindIniValue(
        tx::core::DecodeIniFile(std::string_view(data.c_str(), data.GetLength())), section, key);
}

} // namespace tx::os
