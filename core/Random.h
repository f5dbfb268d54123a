// Random values for test data and generated identifiers, drawn from a per-thread generator of
// 15-bit draws (0 to 32767), the classic runtime generator the formulas below were built on.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <span>
#include <stdexcept>

// Seeds this thread's generator with the current time.
void RandomSeed();
// One 15-bit draw, 0 to 32767.
int RandomDraw();

// Three draws: the first in bits 30-31, the second in bits 15-29, the third in bits 0-14.
uint32_t Random32();
// Five draws shifted in by 15 bits each (low 64 bits kept).
uint64_t Random64();
// An integer from a to b: a + the high 32 bits of Random32 x (b - a + 1).
int RandomRange(int a, int b);
// a + draw x (b - a + 1) / 32768, one draw.
int RandomRangeSmall(int a, int b);
// x times a fraction in [0, 1) of 64 bits (two Random32 draws), rounded to n decimals when n
// is not 0; RandomFloat the same in single precision with one Random32 draw.
double RandomDouble(double x, int n);
float RandomFloat(float x, int n);
bool RandomBool();

// min to max characters and a zero: letters, upper-case at a word start (and throughout with
// capitals, which then has no blanks), lower-case elsewhere, with a blank about one time in
// eleven. The buffer holds max + 1 bytes. Returns buffer.
char* RandomText(char* buffer, int max, int min, bool capitals);
// The same as a Chaine, where a blank may come anywhere (also first or after a blank).
Chaine RandomTextChaine(int max, int min, bool capitals);

// A random element of items; an empty array throws std::invalid_argument.
template <class T> T& RandomElement(std::span<T> items) {
    if (items.empty())
        throw std::invalid_argument("RandomElement: empty array");
    return items[static_cast<size_t>(RandomRange(0, static_cast<int>(items.size()) - 1))];
}

// The current time in seconds since 1970, as 32 bits.
void CurrentTime32(int32_t& out);
