/*
 * Copies each key range into m_range before handing it on to the base class. A null key is kept
 * with length 0, and a length above 255 is kept as 255.
 */
#include "doclists/lines/COpenLigne.h"

#include <algorithm>
#include <cstring>

bool COpenLigne::SetKeyRange(int key, const void* low, int lowLength, const void* high,
                             int highLength) {
    // The record is packed: its lengths are written by value.
    const auto keep = [](unsigned char* to, const void* from, int size) {
        const int32_t length = from != nullptr ? std::clamp(size, 0, 255) : 0;
        // Bytes past the new length stay from the previous range, so a reader must go by the
        // length.
        if (length > 0)
            std::memcpy(to, from, size_t(length));
        return length;
    };
    m_range.key = key;
    m_range.lowLength = keep(m_range.low, low, lowLength);
    m_range.highLength = keep(m_range.high, high, highLength);
    return CLigneMasquePxAchat::SetKeyRange(key, low, lowLength, high, highLength);
}
