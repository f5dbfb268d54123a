// Numbers and amounts of money written in words in French, English or German: cheque amounts,
// the amount lines of prints and the in-words form of numeric values. Any other language gets
// the amount in figures with its units.
//
// A unit text holds the main unit and the sub-unit separated by ';', each as plural and singular
// separated by ',' (a part without ',' serves for both): "euros,euro;centimes,centime". All
// texts are Windows-1252.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

// Which parts a request writes (integer part = the value cut to a whole number):
// 0 both always; 1 nothing for 0, the integer part when above 0 or without sub-unit, the
// fraction when above 0; 2 the integer part as 1, the fraction always; 3 the integer part
// always, the fraction when above 0; 4 as 1.
enum AmountWordsMode {
    kWordsAll = 0,
    kWordsNonZero = 1,
    kWordsWithCents = 2,
    kWordsCheque = 3,
    kWordsNonZeroOnly = 4
};

// By the primary language of langId (low 10 bits): 12 French, 9 English, 7 German, any other
// in figures; the sub-language (langId >> 10) chooses regional forms (septante, long scale).
// decimals 0 or more rounds to that many decimals and reads that many; negative reads up to
// 10 decimals without trailing zeros. formA and formB are the grammatical forms of the integer
// and fraction parts (French 2 feminine; German the index of the word for one). An infinite or
// NaN value gives the empty text.
Chaine AmountInWords(uint16_t langId, double value, int decimals, int mode, const Chaine& unitText,
                     int formA, int formB);

Chaine FrenchAmountInWords(double value, int decimals, int mode, const Chaine& unitText, int formA,
                           int formB, int sublanguage);
Chaine EnglishAmountInWords(double value, int decimals, int mode, const Chaine& unitText, int formA,
                            int formB, int sublanguage);
Chaine GermanAmountInWords(double value, int decimals, int mode, const Chaine& unitText, int formA,
                           int formB, int sublanguage);
Chaine DigitsAmount(double value, int decimals, int mode, const Chaine& unitText);

// Whole numbers (x whole, 0 or more) with one part of a unit text ("euros,euro").
Chaine FrenchWholeInWords(double x, int sublanguage, const Chaine& unit, int gender);
Chaine EnglishWholeInWords(int sublanguage, double x, const Chaine& unit);
Chaine GermanWholeInWords(double x, int sublanguage, const Chaine& unit, int form);

// Groups from 0 to 999 (0 gives the empty text).
Chaine FrenchBelowThousand(int n, bool invariable, int sublanguage, int gender);
Chaine EnglishBelowThousand(int n);
Chaine GermanBelowThousand(int n, int form);

// The unit and sub-unit words and the sub-unit symbol of a one-character currency symbol
// (euro sign, '$', 'F', pound sign) in the language of langId; any other symbol is its own unit
// word without sub-unit. A word whose plural is not the word with an s comes as its unit-text
// part ("pence,penny"; German "Euro,Euro").
void CurrencyWords(uint16_t langId, const Chaine& symbol, Chaine& subSymbol, Chaine& unitWord,
                   Chaine& subUnitWord);
void FrenchCurrencyWords(const Chaine& symbol, Chaine& subSymbol, Chaine& unitWord,
                         Chaine& subUnitWord);
void EnglishCurrencyWords(const Chaine& symbol, Chaine& subSymbol, Chaine& unitWord,
                          Chaine& subUnitWord);
void GermanCurrencyWords(const Chaine& symbol, Chaine& subSymbol, Chaine& unitWord,
                         Chaine& subUnitWord);

// The unit text of a unit and a sub-unit word: a word without ',' gets an automatic plural
// ("euro" -> "euros,euro"; a one-character symbol stays as it is); a sub-unit without a unit
// is ignored.
Chaine AmountUnitText(const Chaine& unit, const Chaine& subUnit);

// In the format language of the process: an amount with its unit and sub-unit words (mode 3
// with cheque, else 0), a number with a unit text, a number alone, a number with decimals.
Chaine AmountInWordsText(double value, const Chaine& unit, const Chaine& subUnit, int decimals,
                         bool cheque);
Chaine WordsWithUnit(double value, const Chaine& unitText);
Chaine Words(double value);
Chaine WordsDecimals(double value, int decimals);
