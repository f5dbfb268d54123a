// EGuid: a globally unique identifier, 16 bytes in the layout of the Windows GUID structure
// (a 32-bit value, two 16-bit values, 8 bytes), as records and queued messages store it. The
// null GUID means "no identifier".
#pragma once

#include "core/Chaine.h"

#include <cstdint>

class EGuid {
public:
    EGuid() = default;
    // Reads the registry form, with or without its braces; anything else, and an empty text,
    // gives the null GUID.
    explicit EGuid(const Chaine& text);
    explicit EGuid(const char* text);

    bool operator==(const EGuid& other) const = default;
    bool IsNull() const;
    // A new identifier from the system's random source (a version 4 GUID).
    static EGuid NewGuid();
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case digits.
    Chaine ToString() const;
    // The 32 digits alone.
    Chaine ToCompactString() const;

    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    uint8_t Data4[8] = {};
};

static_assert(sizeof(EGuid) == 16);
