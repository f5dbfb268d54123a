#include "doclists/lines/COpenLigne.h"

#include <algorithm>
#include <cstring>

bool COpenLigne::SetKeyRange(int key, const void* low, int lowLength, const void* high,
                             int highLength) {
    const auto keep = [](unsigned char* to, int32_t& length, const void* from, int size) {
        length = from != nullptr ? std::clamp(size, 0, 255) : 0;
        if (length > 0)
            std::memcpy(to, from, size_t(length));
    };
    m_range.key = key;
    keep(m_range.low, m_range.lowLength, low, lowLength);
    keep(m_range.high, m_range.highLength, high, highLength);
    return CLigneMasquePxAchat::SetKeyRange(key, low, lowLength, high, highLength);
}
