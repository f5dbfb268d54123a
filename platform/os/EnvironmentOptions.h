// The option flags of the environment the program runs in: a number given to the process in
// TARLENIX_OPTIONS (decimal, or hexadecimal after "0x"); 0 when absent or not a number. Each
// bit switches on a diagnostic of the program; the bits are given where they are read.
#pragma once

#include <cstdint>

uint32_t GetEnvironmentOptions();
