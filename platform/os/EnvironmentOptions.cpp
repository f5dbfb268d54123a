#include "platform/os/EnvironmentOptions.h"

#include <cerrno>
#include <cstdlib>

uint32_t GetEnvironmentOptions() {
    const char* text = std::getenv("TARLENIX_OPTIONS");
    if (text == nullptr || *text == '\0')
        return 0;
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 0);
    return errno == 0 && *end == '\0' ? uint32_t(value) : 0;
}
