// Dates, times and timestamps as text in a locale (its short date, time, and short date and
// time patterns; timestamps in the Local zone), the text tests and the smart comparison that
// recognise dates and times.
#pragma once

#include "core/Chaine.h"
#include "core/LanguageInfos.h"
#include "env/Date.h"
#include "env/Time.h"
#include "env/TimeStamp.h"

class DateFmt;

Chaine FormatDate(const ELanguageInfos& language, const sDate& date);
Chaine FormatTime(const ELanguageInfos& language, const sTime& time);
Chaine FormatTimeStamp(const ELanguageInfos& language, const ETimeStamp& stamp);
bool ParseDate(const ELanguageInfos& language, const Chaine& text, sDate& out);
bool ParseTime(const ELanguageInfos& language, const Chaine& text, sTime& out);
bool ParseTimeStamp(const ELanguageInfos& language, const Chaine& text, ETimeStamp& out);

// Writes a date through a pattern into a buffer without allocating; returns the length.
size_t FormatDateTo(char* out, size_t capacity, const sDate& date, const DateFmt& pattern);

// A text that reads as a date (the empty text counts as one) or as a time in free form.
bool IsDateText(const Chaine& text);
bool IsTimeText(const Chaine& text);

// Compares two texts by what they hold: numbers by value, dates and times chronologically, yes
// and no words (yes the greater), anything else as text. -1, 0 or 1.
int CompareSmart(const Chaine& a, const Chaine& b);
