/*
 * Builds random numbers and texts from one 32-bit congruential state per thread, and reads the
 * clock for seeds and timestamps. After seeding, RandomDraw alone advances the state; the wider
 * numbers, ranges and texts are put together from its draws. Their number and order therefore fix
 * all later values. Until RandomSeed runs in a thread, that thread starts from state 1 and gives
 * the same sequence.
 */
#include "core/Random.h"

#include "core/NumberText.h"

#include <ctime>

namespace {

thread_local uint32_t t_state = 1;

char RandomLetter(bool upper) {
    return static_cast<char>((upper ? 'A' : 'a') + RandomRangeSmall(0, 25));
}

// One character of a random text; wordStart tells whether the next letter is a capital.
char RandomTextChar(bool& wordStart, bool capitals, bool blankAllowed) {
    if (blankAllowed && RandomRangeSmall(0, 10) == 0) {
        wordStart = true;
        return ' ';
    }
    const char c = RandomLetter(wordStart);
    wordStart = capitals;
    return c;
}

} // namespace

void RandomSeed() {
    t_state = static_cast<uint32_t>(std::time(nullptr));
}

int RandomDraw() {
    t_state = t_state * 214013u + 2531011u;
    return static_cast<int>((t_state >> 16) & 0x7FFF);
}

uint32_t Random32() {
    // Separate statements fix which draw fills which bits. Shifting by 30 keeps just the two low
    // bits of a.
    const uint32_t a = static_cast<uint32_t>(RandomDraw());
    const uint32_t b = static_cast<uint32_t>(RandomDraw());
    const uint32_t c = static_cast<uint32_t>(RandomDraw());
    return (a << 30) | (b << 15) | c;
}

uint64_t Random64() {
    uint64_t v = 0;
    for (int i = 0; i < 5; ++i)
        v = (v << 15) | static_cast<uint64_t>(RandomDraw());
    return v;
}

int RandomRange(int a, int b) {
    const uint64_t span = static_cast<uint32_t>(b - a + 1);
    return a + static_cast<int>((Random32() * span) >> 32);
}

int RandomRangeSmall(int a, int b) {
    // RandomRangeSmall(0, 25) with draw 32767 gives 851942 / 32768 = 25, never 26. The product
    // fits an int up to a span of 65538.
    return a + RandomDraw() * (b - a + 1) / 32768;
}

double RandomDouble(double x, int n) {
    const uint64_t bits = (static_cast<uint64_t>(Random32()) << 32) | Random32();
    // Dropping 11 of 64 bits leaves 53, which a double holds exactly, so the fraction cannot round
    // up to 1.
    const double v = x * (static_cast<double>(bits >> 11) / 9007199254740992.0); // 2^53
    return n != 0 ? RoundToDecimals(v, n) : v;
}

float RandomFloat(float x, int n) {
    // 24 bits, as many as a float holds, so that the fraction stays below 1.
    const float v = x * (static_cast<float>(Random32() >> 8) / 16777216.0f);
    return n != 0 ? static_cast<float>(RoundToDecimals(v, n)) : v;
}

bool RandomBool() {
    return RandomDraw() > 16383;
}

char* RandomText(char* buffer, int max, int min, bool capitals) {
    const int length = RandomRangeSmall(min, max);
    bool wordStart = true;
    for (int i = 0; i < length; ++i)
        buffer[i] = RandomTextChar(wordStart, capitals, !wordStart);
    buffer[length < 0 ? 0 : length] = 0;
    return buffer;
}

Chaine RandomTextChaine(int max, int min, bool capitals) {
    const int length = RandomRangeSmall(min, max);
    Chaine text;
    bool wordStart = true;
    for (int i = 0; i < length; ++i)
        text += RandomTextChar(wordStart, capitals, true);
    return text;
}

void CurrentTime32(int32_t& out) {
    out = static_cast<int32_t>(std::time(nullptr));
}
