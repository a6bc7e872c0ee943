/*
 * Gives the player's local date and plain date arithmetic over proleptic Gregorian dates.
 * LocalCalendar hands out a single SystemCalendar, created on first use and kept for the program's
 * life. DaysSinceEpoch turns a date into a day count, and Weekday is built on it. IsValidDate
 * checks month and day ranges, using IsLeap for February.
 */
#include "core/game/calendar.h"

#include <ctime>

namespace qm {

namespace {

class SystemCalendar : public Calendar {
 public:
  CalendarDate Today() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the conversion fails, the date is CalendarDate's default. tm_year counts from 1900 and
    // tm_mon from 0, hence the adjustments.
    if (localtime_r(&now, &local) == nullptr) return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  }
};

// Example: 1900 is not leap because it is divisible by 100, while 2000 is leap because it is
// divisible by 400.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

const Calendar& LocalCalendar() {
  static const SystemCalendar calendar;
  return calendar;
}

// Whole-number arithmetic over 400-year eras, which repeat exactly.
std::int64_t DaysSinceEpoch(const CalendarDate& date) {
  // Years are counted from March, so February's leap day falls at the end of a year. Negative
  // years floor their era so that yearOfEra stays 0..399. Tracing 1 January 1970: y = 1969, era 4,
  // yearOfEra 369, dayOfYear (153*10+2)/5 = 306, dayOfEra 135080, 4*146097 + 135080 = 719468, and
  // the final subtraction leaves 0.
  const std::int64_t y = static_cast<std::int64_t>(date.year) - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;
  const std::int64_t m = date.month;
  const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

int Weekday(const CalendarDate& date) {
  // 1 January 1970 was a Thursday (3 counting from Monday as 0).
  const std::int64_t w = (DaysSinceEpoch(date) + 3) % 7;
  // C++ % keeps the sign of a negative count, so 7 is added. For example, 27 December 1969 is day
  // -5, and (-5 + 3) % 7 = -2 becomes 5, a Saturday.
  return static_cast<int>(w < 0 ? w + 7 : w);
}

bool IsValidDate(const CalendarDate& date) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The year itself is not checked; any int year is accepted.
  if (date.month < 1 || date.month > 12 || date.day < 1) return false;
  const int days = kDays[date.month - 1] + (date.month == 2 && IsLeap(date.year) ? 1 : 0);
  return date.day <= days;
}

}  // namespace qm
