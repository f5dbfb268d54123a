// Record dates and times to timestamps and back through the local time zone.
#include "platform/engine/EDateStamp.h"

#include "env/TimeZone.h"

ETimeStamp TimeStampFromDateTime(const EDate& date, const sTime& btrTime) {
    ETimeStamp stamp;
    // A missing or impossible date would otherwise become an instant far from any real one.
    if (!date.IsValid() || btrTime.hours > 23 || btrTime.minutes > 59 || btrTime.seconds > 59 ||
        btrTime.hundredths > 99)
        return stamp;
    stamp.Set(date, btrTime, ETimeZone::Local());
    return stamp;
}

EDate DateFromTimeStamp(const ETimeStamp& stamp) {
    if (stamp.IsNull())
        return EDate();
    return EDate(stamp.GetDate(ETimeZone::Local()));
}
