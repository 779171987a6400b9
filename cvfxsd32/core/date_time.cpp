// The calendar, instants and the byte record. The text forms are in date_time_text.cpp.
#include "cvfxsd32/core/date_time.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <optional>

#include "cvfxsd32/core/internal/little_endian.h"
#include "cvfxsd32/core/internal/zone_names.h"
#include "cvfxsd32/core/warning.h"

namespace {

// Converts between calendar fields, a count of milliseconds from 1970 and a byte record.
// Comparisons, differences and zone conversions go through `Seconds()` or `Milliseconds()`, which
// take off the stored offset to reach UTC. `SetClockFromMilliseconds` is the way back: it writes
// date and clock but leaves the offset to its callers. Adding another date-time works on the
// fields instead, carrying from the millisecond up to the year. The constructor and the record
// reader check no ranges; `IsValidDate` and `IsValidTime` do.
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int kSecondsPerHundredth = 36;
constexpr int kFirstTimeTYear = 1902;
constexpr int kLastTimeTYear = 3000;
constexpr int kLastYear = 9999;
constexpr int kMaxZoneHours = 12;

// The number opens the record and decides the width of what follows. The writer produces only the
// last two.
enum RecordVersion : uint16_t {
    kWideFields = 1,
    kNarrowMillisecond = 2,
    kWholeHourZone = 3,
    kFractionalZone = 4,
};
constexpr size_t kRecordNameLength = 5;
constexpr size_t kRecordReservedLength = 1;

// Rounds towards minus infinity, where `/` rounds towards zero: -1 by 1000 gives -1, not 0. `b`
// must be positive.
constexpr int64_t FloorDivide(int64_t a, int64_t b) { return a / b - (a % b < 0); }

/// Whether the offset is one that the text form can hold: a sign, whole hours up to 12 and two digits of hundredths,
/// so that the fraction carries the sign of the hours (-3.5 hours is -3 and -50), or of the offset where the hours are
/// 0. Only such an offset is read.
constexpr bool IsWritableOffset(int16_t hours, int16_t fraction) {
    const bool signsAgree = hours == 0 || fraction == 0 || (hours < 0) == (fraction < 0);
    return hours >= -kMaxZoneHours && hours <= kMaxZoneHours && fraction > -100 && fraction < 100 && signsAgree;
}

constexpr int64_t OffsetSeconds(int16_t hours, int16_t fraction) {
    // Both parts carry the sign, so a plain sum serves: -3 and -50 give -350 hundredths, or -12600
    // seconds.
    return (hours * 100 + fraction) * kSecondsPerHundredth;
}

/// Days from 1970-01-01 by the Gregorian calendar. A month or day outside its range runs over into the next unit.
constexpr int64_t DayNumber(int64_t year, int64_t month, int64_t day) {
    // Years are counted from March, so that a leap day is the last of its year.
    constexpr int64_t kEpochFromMarchOfYear0 = 719'468;
    // January 1970 becomes month 10 of the March year 1969: 1970 * 12 + 1 - 3 is 23638, which is
    // 1969 * 12 + 10.
    const int64_t months = year * 12 + month - 3;
    const int64_t years = FloorDivide(months, 12);
    const int64_t leapDays = FloorDivide(years, 4) - FloorDivide(years, 100) + FloorDivide(years, 400);
    // Days before a month counted from March: 0, 31, 61, 92 for months 0 to 3. No leap case is
    // needed, as February comes last.
    const int64_t daysFromMarch = (153 * (months - years * 12) + 2) / 5;
    return years * 365 + leapDays + daysFromMarch + day - 1 - kEpochFromMarchOfYear0;
}

constexpr bool LiesInYears(int64_t seconds, int first, int last) {
    return seconds >= DayNumber(first, 1, 1) * kSecondsPerDay && seconds < DayNumber(last + 1, 1, 1) * kSecondsPerDay;
}

/// Rounded down; nothing for a number far beyond any calendar.
std::optional<int64_t> ToMilliseconds(const FxPrecisionInteger& seconds) {
    // The bound keeps both the result and its sum with a value's own milliseconds far inside 64
    // bits.
    constexpr int64_t kLimit = int64_t{1} << 56;
    if (FxPrecisionInteger(seconds).abs() > kLimit / 1000) return std::nullopt;
    FxPrecisionInteger truncated(seconds);
    truncated.Decimal(3);
    // Cutting decimals moves a negative number up, and the comparison then takes one off: -1.2345
    // becomes -1234, then -1235.
    return truncated.GetFxINT64() - (truncated > seconds);
}

/// Adds to a field that counts from 0 to `unit` - 1, and returns the carry.
bool AddWithCarry(uint16_t& field, int amount, int unit) {
    // One subtraction is enough while field and amount are below `unit`, even with a carry: 59 +
    // 59 + 1 is 119, which leaves 59 and a carry.
    const int sum = field + amount;
    field = static_cast<uint16_t>(sum >= unit ? sum - unit : sum);
    return sum >= unit;
}

/// The same for a field that counts from 1 to `last`.
bool AddToOrdinal(uint16_t& field, int amount, int last) {
    const bool carry = AddWithCarry(field, amount - 1, last);
    // A field and amount of 0 pass through -1, stored as 65535, and this wraps back to 0, so an
    // unset day or month stays unset.
    ++field;
    return carry;
}

}  // namespace

// A negative argument for an unsigned field wraps to a large number, a year of -1 to 65535, which
// the validity checks refuse.
FxDateTimeBase::FxDateTimeBase(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second,
                               int16_t millisecond, int16_t zoneHours, int16_t zoneFraction) {
    m_fields.year = year;
    m_fields.month = month;
    m_fields.day = day;
    m_fields.hour = hour;
    m_fields.minute = minute;
    m_fields.second = second;
    m_fields.millisecond = millisecond;
    m_fields.zoneHours = zoneHours;
    m_fields.zoneFraction = zoneFraction;
}

uint16_t FxDateTimeBase::IsValidTime() const {
    return m_fields.hour < 24 && m_fields.minute < 60 && m_fields.second < 60 && m_fields.millisecond < 1000 &&
           IsWritableOffset(m_fields.zoneHours, m_fields.zoneFraction);
}

uint16_t FxDateTimeBase::IsValidDate() const {
    // A month outside 1 to 12 has 0 days, so no day passes and the month needs no test of its own.
    // Year 0 is accepted.
    return m_fields.year <= kLastYear && m_fields.day >= 1 && m_fields.day <= DaysInMonth();
}

uint16_t FxDateTimeBase::IsLeapYear(uint16_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

uint16_t FxDateTimeBase::DaysInMonth(uint16_t month, uint16_t year) {
    static constexpr uint8_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return kDays[month - 1] + (month == 2 && IsLeapYear(year));
}

uint16_t FxDateTimeBase::SetDay(uint16_t dayOfYear, uint16_t year) {
    if (dayOfYear < 1 || dayOfYear > 365 + IsLeapYear(year)) return 0;
    // Day 60 of 2023 leaves 29 after January and 1 after February, so 1 March; in 2024 it stops at
    // 29 February.
    uint16_t month = 1;
    while (dayOfYear > DaysInMonth(month, year)) dayOfYear -= DaysInMonth(month++, year);
    m_fields.month = month;
    m_fields.day = dayOfYear;
    return 1;
}

void FxDateTimeBase::Invalidate() {
    m_fields.year = m_fields.month = m_fields.day = 0;
    m_fields.hour = m_fields.minute = m_fields.second = 0;
}

FxString FxDateTimeBase::GetTimeZone() const { return FxString3(FxString(m_zoneName.View())); }

int64_t FxDateTimeBase::Seconds() const {
    // Noon at -5 hours gives 17:00 UTC, as subtracting the negative offset adds 18000 seconds.
    // Fields are not validated: a month or day of 0 counts back into the unit before.
    return DayNumber(m_fields.year, m_fields.month, m_fields.day) * kSecondsPerDay + m_fields.hour * 3600 +
           m_fields.minute * 60 + m_fields.second - OffsetSeconds(m_fields.zoneHours, m_fields.zoneFraction);
}

int64_t FxDateTimeBase::Milliseconds() const { return Seconds() * 1000 + m_fields.millisecond; }

bool FxDateTimeBase::SetClockFromMilliseconds(int64_t milliseconds) {
    // Rounding down keeps the parts non-negative before 1970: -1 millisecond is second -1 with 999
    // milliseconds, so 23:59:59.999 on the day before.
    const int64_t seconds = FloorDivide(milliseconds, 1000);
    if (!LiesInYears(seconds, 0, kLastYear)) return false;
    const int64_t days = FloorDivide(seconds, kSecondsPerDay);
    const int64_t secondOfDay = seconds - days * kSecondsPerDay;

    // For 1970-01-01 this gives 719528 / 365 = 1971, and the loop steps back once. The estimate is
    // never too low, so stepping down suffices.
    int64_t year = (days - DayNumber(0, 1, 1)) / 365;  // too high by a year for every 365 leap days
    while (DayNumber(year, 1, 1) > days) --year;
    m_fields.year = static_cast<uint16_t>(year);
    SetDay(static_cast<uint16_t>(days - DayNumber(year, 1, 1) + 1), m_fields.year);
    m_fields.hour = static_cast<uint16_t>(secondOfDay / 3600);
    m_fields.minute = static_cast<uint16_t>(secondOfDay / 60 % 60);
    m_fields.second = static_cast<uint16_t>(secondOfDay % 60);
    m_fields.millisecond = static_cast<uint16_t>(milliseconds - seconds * 1000);
    return true;
}

uint16_t FxDateTimeBase::FromTimeT(int64_t seconds) {
    // Tested before the offset is cleared, so a failure changes nothing. It also keeps the
    // multiplication by 1000 from overflowing.
    if (!LiesInYears(seconds, 0, kLastTimeTYear)) return 0;
    m_fields.zoneHours = m_fields.zoneFraction = 0;
    return SetClockFromMilliseconds(seconds * 1000);
}

// The year tested is that of the stored clock, before the offset is applied.
int64_t FxDateTimeBase::GetTimeT() const { return m_fields.year < kFirstTimeTYear ? kTooEarly : Seconds(); }

FxPrecisionInteger FxDateTimeBase::GetGMT() const { return {Milliseconds(), 3}; }

uint16_t FxDateTimeBase::FromPrecInt(const FxPrecisionInteger& seconds) {
    const std::optional<int64_t> milliseconds = ToMilliseconds(seconds);
    return milliseconds && SetClockFromMilliseconds(*milliseconds);
}

uint16_t FxDateTimeBase::ConvertToGMT() { return FromTimeT(Seconds()); }

uint16_t FxDateTimeBase::ConvertToLocalTime(int16_t hours, int16_t fraction) {
    // The shifted seconds are written as if they were UTC: 17:00 UTC with -5 hours becomes 12:00.
    // `FromTimeT` zeroes the offset, so the new one must be stored afterwards.
    if (!FromTimeT(Seconds() + OffsetSeconds(hours, fraction))) return 0;
    m_fields.zoneHours = hours;
    m_fields.zoneFraction = fraction;
    return 1;
}

int64_t FxDateTimeBase::LocalTimeZoneOffset() const {
    // Sets `timezone` from the environment, so it must come first. That value is positive west of
    // UTC, the opposite of `zoneHours`.
    tzset();
    return timezone;
}

FxPrecisionInteger FxDateTimeBase::SecondsBetween(const FxDateTimeBase& other) const {
    return {Milliseconds() - other.Milliseconds(), 3};
}

int16_t FxDateTimeBase::compareDateTime(const FxDateTimeBase& other) const {
    // Clamped before narrowing, since a difference of 65536 milliseconds would otherwise become 0
    // and look equal.
    return static_cast<int16_t>(std::clamp<int64_t>(Milliseconds() - other.Milliseconds(), -1, 1));
}

uint16_t FxDateTimeBase::operator+=(const FxDateTimeBase& duration) {
    // Copied because `duration` may be this very object, whose fields change during the addition.
    const Fields added = duration.m_fields;
    bool carry = AddWithCarry(m_fields.millisecond, added.millisecond, 1000);
    carry = AddWithCarry(m_fields.second, added.second + carry, 60);
    carry = AddWithCarry(m_fields.minute, added.minute + carry, 60);
    carry = AddWithCarry(m_fields.hour, added.hour + carry, 24);
    const uint16_t monthLength = DaysInMonth();  // 0 in a time of day, which has no month to carry into
    // With a length of 0 any added day reports a carry, which must not reach the month: 22:00 plus
    // 3 hours is 01:00 with month 0.
    carry = AddToOrdinal(m_fields.day, added.day + carry, monthLength) && monthLength != 0;
    carry = AddToOrdinal(m_fields.month, added.month + carry, 12);

    const int year = m_fields.year + added.year + carry;
    if (year > kLastYear) return 0;
    m_fields.year = static_cast<uint16_t>(year);
    return 1;
}

uint16_t FxDateTimeBase::operator+=(const FxPrecisionInteger& seconds) {
    const std::optional<int64_t> milliseconds = ToMilliseconds(seconds);
    if (!milliseconds || !SetClockFromMilliseconds(Milliseconds() + *milliseconds)) return 0;
    // The clock now holds UTC, so the old offset and name no longer apply. On failure they stay.
    StoreZone({}, 0, 0);
    return 1;
}

uint16_t FxDateTimeBase::operator+=(int64_t seconds) {
    // The sum is checked for overflow before `FromTimeT` sees it; that call also zeroes the
    // offset, which leaves only the name to clear.
    if (__builtin_add_overflow(Seconds(), seconds, &seconds) || !FromTimeT(seconds)) return 0;
    m_zoneName.Clear();
    return 1;
}

void FxDateTimeBase::ExportBinary(void* record, uint16_t* length) const {
    using fx::little_endian::Pack;
    if (length) *length = 0;
    if (!record) return;

    char* const begin = static_cast<char*>(record);
    const bool hasFraction = m_fields.zoneFraction != 0;
    // A zone fraction selects the longer layout, so the reader knows from the version whether two
    // more bytes precede the name.
    char* out = Pack<uint16_t>(begin, hasFraction ? kFractionalZone : kWholeHourZone);
    out = Pack(out, m_fields.year);
    for (const uint16_t field : {m_fields.month, m_fields.day, m_fields.hour, m_fields.minute, m_fields.second}) {
        out = Pack(out, static_cast<uint8_t>(field));
    }
    out = Pack(out, m_fields.millisecond);
    out = Pack(out, m_fields.zoneHours);
    if (hasFraction) out = Pack(out, m_fields.zoneFraction);

    const std::string_view name = m_zoneName.View().empty() ? m_timeZoneNotInitialized : m_zoneName.View();
    // Zeroes pad a shorter name; one that fills all five bytes has no terminator.
    std::memset(out, 0, kRecordNameLength);
    name.copy(out, kRecordNameLength);
    if (length) *length = static_cast<uint16_t>(out - begin + kRecordNameLength + kRecordReservedLength);
}

void FxDateTimeBase::ImportBinary(const void* record) {
    using fx::little_endian::Take;
    const char* in = static_cast<const char*>(record);
    if (!in) return;
    const uint16_t version = Take<uint16_t>(in);
    // Refused before any field is written, so an unknown record leaves the value whole.
    if (version < kWideFields || version > kFractionalZone) return;

    m_fields.year = Take<uint16_t>(in);
    for (uint16_t* field : {&m_fields.month, &m_fields.day, &m_fields.hour, &m_fields.minute, &m_fields.second}) {
        *field = version == kWideFields ? Take<uint16_t>(in) : Take<uint8_t>(in);
    }
    // Only version 2 has a one-byte millisecond. Each `Take` moves `in` forward, so the reads must
    // keep the order of the record.
    m_fields.millisecond = version == kNarrowMillisecond ? Take<uint8_t>(in) : Take<uint16_t>(in);
    m_fields.zoneHours = Take<int16_t>(in);
    m_fields.zoneFraction = version == kFractionalZone ? Take<int16_t>(in) : 0;

    // The length is bounded because a name of full width ends without a zero.
    std::string_view name(in, strnlen(in, kRecordNameLength));
    if (name == m_timeZoneNotInitialized) name = {};
    // A record has room for more of a name than a text keeps: such a name is dropped, as the setter drops it.
    if (!fx::IsReadableZoneName(name)) {
        fx::WarnAboutValue(FXPW_BADFORMAT, name, "ImportBinary");
        name = {};
    }
    // Stored directly rather than through `StoreZone`, so a name that does not suit the offset
    // brings no warning here.
    m_zoneName.Assign(name);
}
