/*
 * Turns durations and the current time into text and numbers. The three duration formats share
 * `Duration`, which splits a count of seconds into units, and they choose their units by comparing
 * the raw seconds with the constants below. The clock functions all read `Time::UnixNow`.
 */
#include <ctime>

#include "engine/core/Time.h"
#include "orra/common/Tools.h"

using namespace Engine;

namespace Orra::Common::Tools {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

// Each field is what remains after the larger units, with fractions cut off. 93784 seconds give 1
// day, 2 hours, 3 minutes and 4 seconds.
struct Duration {
    explicit Duration(double total)
        : days(static_cast<long long>(total / Day)),
          hours(static_cast<int>(std::fmod(total, Day)) / Hour),
          minutes(static_cast<int>(std::fmod(total, Hour)) / Minute),
          seconds(static_cast<int>(std::fmod(total, Minute))) {}

    std::string_view DayUnit() const { return days > 1 ? "days" : "day"; }

    long long days;
    int hours;
    int minutes;
    int seconds;
};

/// Empty for none.
std::string IfAny(int amount, char unit) { return amount > 0 ? Fmt("{}{}", amount, unit) : ""; }

}  // namespace

std::string ConvertTime(int time) { return Fmt("{}{}", time <= 9 ? "0" : "", time); }

std::string GetTime_YMDHM() {
    const auto now = static_cast<std::time_t>(Time::UnixNow());
    // `localtime_r` fills this local structure instead of a shared static one.
    std::tm date{};
    localtime_r(&now, &date);
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 124 and 2 stand for March 2024.
    return Fmt("{}{:02}{:02}{:02}{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min);
}

std::string SecondsToTimeFormat(double seconds) {
    const Duration d(seconds);
    return Fmt("{:02}h{:02}m{:02}s", d.hours, d.minutes, d.seconds);
}

std::string SecondsToTimeFormatShort(double seconds, bool useColon) {
    const Duration d(seconds);
    // The limits are inclusive: exactly 86400 seconds give "01day00h". Below an hour the minutes
    // are kept even at zero, so 5 seconds give "00m05s".
    if (seconds >= Day) return Fmt("{:02}{}{:02}h", d.days, d.DayUnit(), d.hours);
    if (seconds >= Hour) return Fmt("{:02}h{:02}m", d.hours, d.minutes);
    return useColon ? Fmt("{:02}:{:02}", d.minutes, d.seconds) : Fmt("{:02}m{:02}s", d.minutes, d.seconds);
}

std::string SecondsToTimeFormatShort2(double seconds) {
    const Duration d(seconds);
    // The leading unit is at least 1 in each branch, so just the second one can vanish. 3600 gives
    // "1h" and 3725 gives "1h2m", its 5 seconds being dropped.
    if (seconds >= Day) return Fmt("{}{}{}", d.days, d.DayUnit(), IfAny(d.hours, 'h'));
    if (seconds >= Hour) return Fmt("{}h{}", d.hours, IfAny(d.minutes, 'm'));
    if (seconds >= Minute) return Fmt("{}m{}", d.minutes, IfAny(d.seconds, 's'));
    return Fmt("{}s", d.seconds);
}

double GetCurrentTimestampInSeconds() { return std::trunc(Time::UnixNow()); }
int GetTimeStamp() { return static_cast<int>(static_cast<long long>(GetCurrentTimestampInSeconds())); }

}  // namespace Orra::Common::Tools
