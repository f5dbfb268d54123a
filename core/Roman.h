// Roman numerals from 1 to 3999, written from the units upwards with the letter pairs I V, X L,
// C D and M.
#pragma once

#include <cstddef>

// Writes the numeral of n (0 to 3999) into out, which must hold 16 characters, and returns its
// length; 0 gives no letters. Any other n writes nothing and returns 0.
size_t RomanNumeral(int n, char* out);

class Chaine;

// Puts the numeral of n in front of text; n of 4000 or more empties the text instead.
Chaine& SetRoman(Chaine& text, int n);
