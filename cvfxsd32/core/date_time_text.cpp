// Reading and writing dates, times and zones as OFX text.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "cvfxsd32/core/date_time.h"
#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/core/internal/zone_names.h"
#include "cvfxsd32/core/warning.h"

using fx::ascii::IsDigit;

namespace {

// The tag text of a warning names the step that failed.
constexpr std::string_view kDateStep = "ConvertStringToFxDateTime";
constexpr std::string_view kTimeStep = "ConvertStringToFxTime";
constexpr std::string_view kZoneStep = "ExtractTimeZone";
constexpr std::string_view kZoneNameStep = "SetTimeZone (time zone mismatch";
constexpr std::string_view kSetZoneStep = "SetTimeZone";

constexpr size_t kDateLength = 8;
constexpr size_t kClockLength = 6;
// A 16-bit field has at most five digits, as in 65535.
constexpr size_t kMaxFieldDigits = 5;
/// Nine fields at their widest, the punctuation and a short zone name.
constexpr size_t kTextRoom = 9 * kMaxFieldDigits + sizeof(".[-.:]") + fx::ZoneName::kShortLength;

// The two names at one offset belong to neighbouring zones: five hours behind UTC is EST in winter
// and CDT in summer.
struct KnownZone {
    int16_t hours;
    std::string_view standard;
    std::string_view daylight;
};
constexpr KnownZone kKnownZones[] = {
    {-4, "AST", "EDT"},
    {-5, "EST", "CDT"},
    {-6, "CST", "MDT"},
    {-7, "MST", "PDT"},
    {-8, "PST", "YDT"},
};

// Judges only whole-hour offsets listed in the table. "CET" misfits at -5 but passes at 1, where
// there is nothing to compare with.
bool NameFitsOffset(std::string_view name, int16_t hours, int16_t fraction) {
    if (name.empty() || fraction != 0) return true;
    for (const KnownZone& zone : kKnownZones) {
        if (zone.hours == hours) return name == zone.standard || name == zone.daylight;
    }
    return true;
}

// Gives 0 so that a reader can warn and fail in one `return`. `text` may be null, as the
// null-pointer cases pass it on.
uint16_t Refuse(FxParseWarning warning, const char* text, std::string_view step) {
    fx::WarnAboutValue(warning, fx::ascii::ViewOf(text), step);
    return 0;
}

/// Leaves `field` alone unless all `Count` characters are digits.
template <int Count>
bool ReadDigits(const char* text, uint16_t& field) {
    int value = 0;
    for (int i = 0; i < Count; ++i) {
        // The terminator is no digit either, so a text that is too short stops the loop at its
        // end.
        if (!IsDigit(text[i])) return false;
        value = value * 10 + (text[i] - '0');
    }
    field = static_cast<uint16_t>(value);
    return true;
}

/// Gives the first three decimals. More are tolerated only while the first five, as a plain number, stay below 1000;
/// otherwise that number is the millisecond, and puts the time out of range.
bool ReadFraction(std::string_view decimals, uint16_t& millisecond) {
    // "5" gives 500 and "0123" gives 12, as its plain number 123 is below 1000. "1234" gives 1234,
    // which `IsValidTime` refuses.
    constexpr int kWeights[kMaxFieldDigits] = {100, 10, 1, 0, 0};
    int thousandths = 0;
    int plain = 0;
    for (size_t i = 0; i < decimals.size(); ++i) {
        if (!IsDigit(decimals[i])) return false;
        // Digits past the fifth are still checked but not counted, which keeps the index inside
        // `kWeights` and the sums small.
        if (i >= kMaxFieldDigits) continue;
        thousandths += (decimals[i] - '0') * kWeights[i];
        plain = plain * 10 + (decimals[i] - '0');
    }
    // Capped because five digits can exceed 16 bits: 65536 would wrap to 0 and pass as a valid
    // millisecond.
    millisecond = static_cast<uint16_t>(plain < 1000 ? thousandths : std::min(plain, UINT16_MAX));
    return true;
}

struct Offset {
    int16_t hours = 0;
    int16_t fraction = 0;
};

/// Reads up to the name, the closing bracket or the end of the text and returns that place; null when malformed.
const char* ReadOffset(const char* next, Offset& offset) {
    int sign = 0;
    int hours = 0;
    for (; IsDigit(*next) || *next == '+' || *next == '-'; ++next) {
        if (IsDigit(*next)) {
            // Capped at each digit, so a long run cannot overflow; the capped value is far outside
            // what `IsValidTime` accepts.
            hours = std::min(hours * 10 + (*next - '0'), INT16_MAX);
        } else if (sign == 0) {
            sign = *next == '-' ? -1 : 1;
        } else {
            return nullptr;
        }
    }
    int hundredths = 0;
    if (*next == '.') {
        ++next;
        // The first digit counts tens, so ".5" is 50 and ".05" is 5. A third digit is left unread
        // and makes the offset malformed below.
        for (int weight = 10; weight > 0 && IsDigit(*next); weight /= 10) hundredths += (*next++ - '0') * weight;
    }
    offset.hours = static_cast<int16_t>(sign < 0 ? -hours : hours);
    // The fraction gets the sign too, which alone keeps "-0.50" negative, as its hours are 0.
    offset.fraction = static_cast<int16_t>(sign < 0 ? -hundredths : hundredths);
    return *next == ':' || *next == ']' || *next == '\0' ? next : nullptr;
}

/// Writes at least `Width` digits and returns the position after them.
template <int Width>
char* WriteDigits(char* out, unsigned value) {
    unsigned rest = value;
    for (int i = Width - 1; i >= 0; --i, rest /= 10) out[i] = static_cast<char>('0' + rest % 10);
    // A rest means that the value is wider than `Width`, and it is written again in full: 12 at
    // width 1 first leaves "2", then becomes "12".
    return rest == 0 ? out + Width : std::to_chars(out, out + kMaxFieldDigits, value).ptr;
}

}  // namespace

uint16_t FxDateTimeBase::operator=(const char*) { return 0; }

uint16_t FxDateTime::operator=(const char* text) { return ConvertStringToFxDateTime(text); }

uint16_t FxTime::operator=(const char* text) { return ConvertStringToFxTime(text); }

uint16_t FxDateTime::ConvertStringToFxDateTime(const char* text) {
    if (!text || strnlen(text, kDateLength) < kDateLength) {
        // This early return never reaches `ConvertStringToFxTime`, which otherwise does the
        // clearing.
        InitFxDateTime();
        return Refuse(text ? FXPW_BADFORMAT : FXPW_NULLPOINTER, text, kDateStep);
    }
    // The time comes first because reading it clears the whole value, and would wipe a date
    // already read. If it fails, the date stays 0.
    if (!ConvertStringToFxTime(text + kDateLength) || !ReadDigits<4>(text, m_fields.year) ||
        !ReadDigits<2>(text + 4, m_fields.month) || !ReadDigits<2>(text + 6, m_fields.day)) {
        return Refuse(FXPW_BADFORMAT, text, kDateStep);
    }
    return IsValidDate() ? 1 : Refuse(FXPW_OUTOFRANGE, text, kDateStep);
}

uint16_t FxDateTimeBase::ConvertStringToFxTime(const char* text) {
    InitFxTime();
    if (!text) return Refuse(FXPW_NULLPOINTER, text, kTimeStep);

    const char* zone = text;
    bool hasZoneMark = false;
    // Finds where the clock ends, and notes characters that hint at a zone written without its
    // bracket.
    for (; *zone != '\0' && *zone != '['; ++zone) hasZoneMark |= *zone == '-' || *zone == ':';
    // Read before the clock, so a valid zone is kept even when the digits before it are refused.
    // At the end of the text this succeeds and sets nothing.
    if (!ExtractTimeZone(zone)) return 0;

    // "120000-5:EST" is refused here, before any digit of it is read as a clock.
    const bool isZoneUnbracketed = hasZoneMark && *zone == '\0';
    if (isZoneUnbracketed || !ReadClock({text, zone})) return Refuse(FXPW_BADFORMAT, text, kTimeStep);
    return IsValidTime() ? 1 : Refuse(FXPW_OUTOFRANGE, text, kTimeStep);
}

bool FxDateTimeBase::ReadClock(std::string_view text) {
    // Up to six characters must form whole pairs, and an empty text is midnight. Anything longer
    // needs a point right after the seconds.
    if (text.size() > kClockLength) {
        if (text[kClockLength] != '.' || !ReadFraction(text.substr(kClockLength + 1), m_fields.millisecond)) {
            return false;
        }
    } else if (text.size() % 2 != 0) {
        return false;
    }
    // Goes from seconds to hours and stops at the first bad pair: "12x000" sets the second, then
    // fails on the minute and leaves the hour at 0.
    return (text.size() < 6 || ReadDigits<2>(text.data() + 4, m_fields.second)) &&
           (text.size() < 4 || ReadDigits<2>(text.data() + 2, m_fields.minute)) &&
           (text.size() < 2 || ReadDigits<2>(text.data(), m_fields.hour));
}

uint16_t FxDateTimeBase::ExtractTimeZone(const char* text) {
    if (!text || *text == '\0') return 1;
    Offset offset;
    // "[:EST]" is refused for want of an offset, while "[]" passes as offset 0 with a warning.
    const char* next = text[0] == '[' && text[1] != ':' ? ReadOffset(text + 1, offset) : nullptr;
    if (!next) return Refuse(FXPW_BADFORMAT, text, kZoneStep);

    bool isComplete = text[1] != ']';
    std::string_view name;
    if (*next == ':') {
        const char* begin = ++next;
        while (next != begin + fx::kReadZoneNameLength && *next != ']' && *next != '\0') ++next;
        name = {begin, next};
        // A name cut short by the bracket or the end of the text is incomplete, which brings a
        // warning but is still stored if readable.
        isComplete = name.size() == fx::kReadZoneNameLength;
    }
    // A name that would not read back, such as one with markup in it, leaves the zone with only its offset.
    const bool isReadable = fx::IsReadableZoneName(name);
    // One warning covers a missing offset, a short or unreadable name and a missing bracket; none
    // of them fails the read.
    if (!isComplete || !isReadable || *next != ']') fx::WarnAboutValue(FXPW_BADFORMAT, text, kZoneStep);
    StoreZone(isReadable ? name : std::string_view(), offset.hours, offset.fraction);
    return 1;
}

// Keeps only a name that the reader would keep, so that what is written reads back as what was set.
uint16_t FxDateTimeBase::SetTimeZone(const char* name, int16_t hours, int16_t fraction) {
    const std::string_view given = fx::ascii::ViewOf(name);
    const bool isReadable = fx::IsReadableZoneName(given);
    if (!isReadable) fx::WarnAboutValue(FXPW_BADFORMAT, given, kSetZoneStep);
    StoreZone(isReadable ? given : std::string_view(), hours, fraction);
    return 1;
}

void FxDateTimeBase::StoreZone(std::string_view name, int16_t hours, int16_t fraction) {
    m_zoneName.Assign(name);
    m_fields.zoneHours = hours;
    m_fields.zoneFraction = fraction;
    // Comes after the storing, so a mismatch is reported but changes nothing. An empty name never
    // warns.
    if (!NameFitsOffset(name, hours, fraction)) fx::WarnAboutValue(FXPW_BADFORMAT, name, kZoneNameStep);
}

uint16_t FxDateTimeBase::GetDateString(FxString& text) const {
    // Both checks precede any writing: they leave `text` alone on failure and bound the widths
    // written into `room`.
    if (!IsValidDate() || !IsValidTime()) return 0;
    char room[kTextRoom];
    char* out = WriteDigits<4>(room, m_fields.year);
    out = WriteDigits<2>(out, m_fields.month);
    out = WriteDigits<2>(out, m_fields.day);
    // An offset brings the milliseconds along even when they are 0: midnight at -5 gives
    // "20240229000000.000[-5:EST]", while midnight without an offset gives only "20240229".
    const bool withMillisecond = m_fields.millisecond != 0 || HasOffset();
    if (withMillisecond || m_fields.hour != 0 || m_fields.minute != 0 || m_fields.second != 0) {
        out = WriteClock(out, withMillisecond);
    }
    return FinishText(room, out, text);
}

uint16_t FxDateTimeBase::GetTimeString(FxString& text) const {
    if (!IsValidTime()) return 0;
    char room[kTextRoom];
    // Unlike the date form, an offset alone adds no milliseconds here: "120000[-5:EST]".
    return FinishText(room, WriteClock(room, m_fields.millisecond != 0), text);
}

char* FxDateTimeBase::WriteClock(char* out, bool withMillisecond) const {
    out = WriteDigits<2>(out, m_fields.hour);
    out = WriteDigits<2>(out, m_fields.minute);
    out = WriteDigits<2>(out, m_fields.second);
    if (!withMillisecond) return out;
    *out++ = '.';
    // Three digits keep the place value: 5 milliseconds are ".005", which reads back as 5.
    return WriteDigits<3>(out, m_fields.millisecond);
}

// Adds the zone to what lies between `begin` and `out`, and stores the whole.
uint16_t FxDateTimeBase::FinishText(char* begin, char* out, FxString& text) const {
    if (!HasOffset()) return text.Assign({begin, out});

    *out++ = '[';
    // The sign is written apart from the digits, which come from absolute values. An offset of 0
    // and -50 thus becomes "-0.50".
    if (m_fields.zoneHours < 0 || (m_fields.zoneHours == 0 && m_fields.zoneFraction < 0)) *out++ = '-';
    out = WriteDigits<1>(out, std::abs(m_fields.zoneHours));
    if (m_fields.zoneFraction != 0) {
        *out++ = '.';
        // Two digits are needed, as 5 hundredths written ".5" would read back as 50.
        out = WriteDigits<2>(out, std::abs(m_fields.zoneFraction));
    }
    const std::string_view name = m_zoneName.View();
    if (!name.empty()) *out++ = ':';
    // The callers' buffer has space only for a short name, so a longer one is appended to the
    // string itself.
    if (name.size() > fx::ZoneName::kShortLength) {
        return text.Assign({begin, out}) && text.Append(name) && text.Append("]");
    }
    for (const char c : name) *out++ = c;
    *out++ = ']';
    return text.Assign({begin, out});
}
