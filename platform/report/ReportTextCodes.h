// The program's texts are in Windows-1252; report models, their files and Qt hold UTF-8.
#pragma once

#include "core/Chaine.h"
#include "core/Cp1252.h"

#include <QString>

#include <string>

namespace tx::report {

inline std::string Utf8(const Chaine& text) {
    return tx::core::Cp1252ToUtf8(text.c_str());
}

// A character Windows-1252 cannot hold becomes '?'.
inline Chaine Cp1252(const std::string& text) {
    return Chaine(tx::core::Utf8ToCp1252Lossy(text).c_str());
}

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace tx::report
