#pragma once
// The camera clock: the PC's local time captured with the year clamped to the camera's range.

#include <optional>
#include <string>

namespace quorvel {

struct LocalTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The PC's local date and time.
class ClockSource {
  public:
    virtual ~ClockSource() = default;
    virtual LocalTime Now() const = 0;
};

// The last capture, shared by every editor of one run (owned by the running application).
// Zero until the first capture.
struct CapturedClock {
    int second = 0;
    int minute = 0;
    int hour = 0;
    int day = 0;
    int month = 0;
    int year = 0;
};

inline constexpr int kFirstCameraYear = 2010;
inline constexpr int kLastCameraYear = 2031;

// Reads the clock; a year above 2031 becomes 2031, one below 2010 becomes 2011, and
// 29 February of such a year becomes 28 February of the year taken, a day that exists.
void CaptureClock(CapturedClock& clock, const ClockSource& source);

// The days of a month 1..12 in a year, leap years counted.
int DaysInMonth(int month, int year);

// Date format 0: "2016/03/05 14:07:09", 1: "03/05/2016 14:07:09", 2: "05/03/2016 14:07:09".
// Any other format gives nothing, and the caller leaves its clock text unchanged.
std::optional<std::u16string> FormatClockText(const CapturedClock& clock, int dateFormat);

enum class ClockField { Month, Day, Hour, Minute, Second };

// A value of the clock that no calendar has, with the range it must lie in.
struct ClockValueProblem {
    ClockField field;
    int value;
    int min;
    int max;
};

// The first impossible value, in the order month, day (within that month of that year,
// leap years counted), hour, minute, second; nothing when the clock is a real moment. The
// year itself is the caller's business (the camera clamps it).
std::optional<ClockValueProblem> ImpossibleClockValue(const CapturedClock& clock);

// The clock source of the real PC.
class SystemClock final : public ClockSource {
  public:
    LocalTime Now() const override;
};

}  // namespace quorvel
