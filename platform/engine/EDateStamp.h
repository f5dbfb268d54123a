// Record dates and times to timestamps and back, in the local time zone: the engine stores a
// date and a four-byte time (hundredths, seconds, minutes, hours) where the environment works
// with instants.
#pragma once

#include "env/Time.h"
#include "env/TimeStamp.h"
#include "platform/engine/EDate.h"

// The instant of a record date at a record time of day, local time; the null timestamp when
// the date is empty or not a calendar date, or the time is not a time of day.
ETimeStamp TimeStampFromDateTime(const EDate& date, const sTime& btrTime);

// The local calendar date of an instant; no date for the null timestamp.
EDate DateFromTimeStamp(const ETimeStamp& stamp);
