// A connection to the web-shop platform, opened from a start block that the caller prepares, and
// the layout of that block.
//
// The block is the program's own memory handed to the library in the same process; the progress
// function it carries is a native address (8 bytes at 1608), where a 32-bit program kept two
// 4-byte slots at 1608 and 1612 for the function and the caller's value. The caller's value,
// native too, lies in the free 8 bytes before the image sizes, so that the publication option
// keeps its place at 1620.
#pragma once

#include "platform/webshop/EOAWModule.h"

#include <cstdint>
#include <vector>

namespace tx::webshop {

inline constexpr int kSessionBlockSize = 1626;
namespace session {
inline constexpr int kDirect = 304;            // 32-bit: 1 direct, 0 through the proxy
inline constexpr int kProxyServer = 308;       // 128 bytes
inline constexpr int kProxyPort = 436;         // 16-bit
inline constexpr int kProxyUser = 438;         // 64 bytes
inline constexpr int kProxyUserAgain = 502;    // 64 bytes, the same text
inline constexpr int kConnectionMode = 822;    // 16-bit
inline constexpr int kDeviceMail = 1336;       // 128 bytes
inline constexpr int kProgressValue = 1584;    // native value
inline constexpr int kBigImageSize = 1592;     // two 32-bit
inline constexpr int kSmallImageSize = 1600;   // two 32-bit
inline constexpr int kProgressFunction = 1608; // native address
inline constexpr int kPublishOption = 1620;    // 32-bit
inline constexpr int kCompressRate = 1624;     // 16-bit
} // namespace session

// Little-endian fields of a record buffer.
void PutInt32(void* record, int offset, int32_t value);
void PutInt16(void* record, int offset, int16_t value);
int32_t GetInt32(const void* record, int offset);
int16_t GetInt16(const void* record, int offset);
// Doubles of the records, in the machine's layout as the library reads them.
double GetDouble(const void* record, int offset);
void PutDouble(void* record, int offset, double value);
// A zero-terminated text cut to fit `width` bytes (terminator included).
void PutText(void* record, int offset, int width, const char* text);
// The zero-terminated text of at most `width` bytes at offset.
Chaine GetText(const void* record, int offset, int width);
// A record of `size` bytes, zero-filled, its size in its first word.
std::vector<uint8_t> NewRecord(int size);

} // namespace tx::webshop

class CEOAWSession {
public:
    using EOAHandle = tx::webshop::EOAHandle;

    // Opens a session on a copy of `block`; the caller's block is left as it was.
    explicit CEOAWSession(const void* block);
    // Opens a session on a block of its own filled from the three identity texts.
    CEOAWSession(const char* id, const char* id2, const char* shortName);
    virtual ~CEOAWSession();
    CEOAWSession(const CEOAWSession&) = delete;
    CEOAWSession& operator=(const CEOAWSession&) = delete;

    EOAHandle GetHandle() const { return m_handle; }
    // "ERRNoSession" when the session did not open.
    Chaine GetLastErrorMsg() const;
    int32_t GetLastErrorCode() const;
    int32_t GetParams(void* address) const;
    // The library's progress after the caller's function (when any) let it go on; 1 goes on.
    virtual int32_t OnProgress(int32_t step, uint32_t doneLow, uint32_t doneHigh, uint32_t totalLow,
                               uint32_t totalHigh);

private:
    void Open(std::vector<uint8_t> copy);
    static int32_t Relay(int32_t step, uint32_t doneLow, uint32_t doneHigh, uint32_t totalLow,
                         uint32_t totalHigh, uintptr_t value);

    EOAHandle m_handle = 0;
    tx::webshop::EOAProgressFn m_callerProgress = nullptr;
    uintptr_t m_callerValue = 0;
};
