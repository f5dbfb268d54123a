// Small text services of record fields and cards: internet addresses, blanks, the three lines of
// a postal address, zero padding of bank codes, code fields and phone prefixes.
#pragma once

#include "core/Chaine.h"

#include <cstddef>

// True when text begins, case ignored, with "http:", "https:", "ftp:" or "www".
bool IsInternetAddress(const char* text);

// Tabs become blanks, blanks are trimmed at both ends and runs of blanks become one; returns
// true when the text did not change.
bool NormalizeSpaces(Chaine& text);
// The same on a zero-terminated buffer (the normalised text is written back over it, the rest
// of its old length zero-filled); a null pointer returns false.
bool NormalizeSpacesBuffer(char* text);

// Spreads a postal address over three lines of at most 38 characters (buffers of 39 bytes):
// when it has more than three lines or a longer line, its lines are joined and word-wrapped.
// A line the text does not have leaves its buffer as it was.
void SplitAddressLines(const char* text, char* line1, char* line2, char* line3);

// Pads text on the left with '0' up to width characters ("123", 5 -> "00123"); the buffer holds
// width + 1 bytes.
void ZeroPadLeft(char* text, unsigned width);

// Each of the first length characters (up to the terminating zero) that is neither a letter,
// a digit, a blank nor '.' becomes '0'.
void ZeroFillSymbols(char* text, int length);

// Upper-cases a code field (at most length bytes, up to its zero) and, unless length is -1,
// zeroes its last byte; returns the count upper-cased, 0 for a null field.
int UpperCodeField(char* field, int length);

// Keeps only the digits of a phone number and, when a is not 0 and none or exactly 2, 8 or 10
// digits remain, puts the two-figure prefix p = b then a in front: p alone (none or 2 digits),
// p followed by the text (8 digits), or p over the first two digits (10 digits). The result
// is written back into text, whose buffer holds size bytes (cut to fit).
void SetPhonePrefix(char* text, size_t size, int a, int b);
