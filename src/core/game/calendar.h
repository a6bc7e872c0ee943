#pragma once
// The player's calendar: today's date where the player is. Today's Puzzle is chosen by it.
#include <cstdint>

namespace qm {

struct CalendarDate {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  bool operator==(const CalendarDate&) const = default;
};

class Calendar {
 public:
  virtual ~Calendar() = default;
  // The local date now.
  virtual CalendarDate Today() const = 0;
};

// The system's own calendar in the local time zone.
const Calendar& LocalCalendar();

// Days since 1 January 1970 (negative before it), in the proleptic Gregorian calendar.
std::int64_t DaysSinceEpoch(const CalendarDate& date);
// 0 Monday .. 6 Sunday.
int Weekday(const CalendarDate& date);
// The date is one the calendar has (29 February only in a leap year).
bool IsValidDate(const CalendarDate& date);

}  // namespace qm
