#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/lazy_block.h"
#include "cvfxsd32/core/precision_integer.h"
#include "cvfxsd32/core/string.h"
#include "cvfxsd32/core/zone_name.h"

/// A wall-clock date and time with milliseconds, and the zone whose clock it is. The zone's offset from UTC is given in
/// hours and hundredths of an hour, both with the sign: -3.5 hours is -3 and -50.
///
/// Operations give 1 for success and 0 for failure. "Seconds" are counted from 1970-01-01 00:00:00 UTC.
class FX_API FxDateTimeBase {
public:
    /// Stands for an empty zone name in the byte record.
    static constexpr char m_timeZoneNotInitialized[] = "***";
    /// What `GetTimeT` gives for a year before 1902.
    static constexpr int64_t kTooEarly = 2'147'483'648;

    FxDateTimeBase() {}
    FxDateTimeBase(const FxDateTimeBase&) = default;
    virtual ~FxDateTimeBase() = default;

    uint16_t operator=(const FxDateTimeBase& other) {
        m_zoneName = other.m_zoneName;
        m_fields = other.m_fields;
        return 1;
    }
    /// Reads the text form of a derived class; here it does nothing and fails.
    virtual uint16_t operator=(const char* text);
    /// The UTC date and time, with millisecond and offset 0 and the zone name kept. Outside the years 0 to 3000 it
    /// fails and changes nothing.
    uint16_t operator=(std::integral auto seconds) { return FromTimeT(static_cast<int64_t>(seconds)); }
    uint16_t operator=(const FxPrecisionInteger& seconds) { return FromPrecInt(seconds); }

    /// HHMMSS[.XXX][zone]. An invalid time fails and leaves `text` alone.
    virtual uint16_t GetTimeString(FxString& text) const;
    /// Also refuses a zone offset that the text form cannot hold, and so no reader takes: beyond 12 hours or 99
    /// hundredths, or with hundredths of the other sign than the hours (5 hours and -30 hundredths).
    virtual uint16_t IsValidTime() const;
    /// YYYYMMDD[HHMMSS[.XXX][zone]]. An invalid date or time fails and leaves `text` alone. Nothing is allocated for a
    /// string that has held a text as long.
    virtual uint16_t GetDateString(FxString& text) const;
    /// Also refuses a year beyond 9999, which the text form cannot hold.
    virtual uint16_t IsValidDate() const;

    /// Clears the value and reads [HH[MM[SS[.XXX]]]][zone]. A failure logs a warning and keeps what was read until
    /// then.
    uint16_t ConvertStringToFxTime(const char* text);
    /// Always succeeds. A name that would not read back as itself from the text form (more than three characters, or
    /// one of "<", ">", "&" and "]") is dropped with a warning, and the offset kept; a name that does not fit an offset
    /// of -4 to -8 hours is kept with a warning. A name at offset 0 is kept, but the text form has no zone then. The
    /// offset is kept as given, even one that `IsValidTime` refuses.
    uint16_t SetTimeZone(const char* name, int16_t hours, int16_t fraction = 0);

    static uint16_t IsLeapYear(uint16_t year);
    /// 0 for a month outside 1 to 12.
    static uint16_t DaysInMonth(uint16_t month, uint16_t year);
    uint16_t DaysInMonth() const { return DaysInMonth(m_fields.month, m_fields.year); }
    /// Sets month and day, but not the year, from a day of `year` counted from 1.
    uint16_t SetDay(uint16_t dayOfYear, uint16_t year);
    /// Zeroes everything but the millisecond and the zone.
    void Invalidate();

    /// The instant in whole seconds, or `kTooEarly`.
    int64_t GetTimeT() const;
    /// The instant in seconds with three decimals.
    FxPrecisionInteger GetGMT() const;
    /// The UTC date and time, with the zone left as it is. Outside the years 0 to 9999 it fails and changes nothing.
    uint16_t FromPrecInt(const FxPrecisionInteger& seconds);
    /// Both drop the millisecond, keep the zone name and fail as the assignment of seconds does.
    uint16_t ConvertToGMT();
    uint16_t ConvertToLocalTime(int16_t hours, int16_t fraction = 0);
    /// Seconds by which this machine's standard time lies behind UTC.
    int64_t LocalTimeZoneOffset() const;
    /// This instant less the other.
    FxPrecisionInteger SecondsBetween(const FxDateTimeBase& other) const;
    /// An unchanged copy of this value.
    FxDateTimeBase TimeBetween(const FxDateTimeBase&) const { return *this; }

    /// These compare instants, whatever the zones.
    uint16_t operator==(const FxDateTimeBase& other) const { return compareDateTime(other) == 0; }
    uint16_t operator!=(const FxDateTimeBase& other) const { return compareDateTime(other) != 0; }
    uint16_t operator<(const FxDateTimeBase& other) const { return compareDateTime(other) < 0; }
    uint16_t operator<=(const FxDateTimeBase& other) const { return compareDateTime(other) <= 0; }
    uint16_t operator>(const FxDateTimeBase& other) const { return compareDateTime(other) > 0; }
    uint16_t operator>=(const FxDateTimeBase& other) const { return compareDateTime(other) >= 0; }

    /// Adds field by field, each of which must stay below its unit; zones play no part. A year beyond 9999 fails, with
    /// the other fields already changed.
    uint16_t operator+=(const FxDateTimeBase& duration);
    /// Both leave a UTC time without a zone name, and fail as the matching assignment does. Whole seconds drop the
    /// millisecond.
    uint16_t operator+=(const FxPrecisionInteger& seconds);
    uint16_t operator+=(int64_t seconds);

    uint16_t GetYear() const { return m_fields.year; }
    uint16_t GetMonth() const { return m_fields.month; }
    uint16_t GetDay() const { return m_fields.day; }
    uint16_t GetHour() const { return m_fields.hour; }
    uint16_t GetMinute() const { return m_fields.minute; }
    uint16_t GetSecond() const { return m_fields.second; }
    uint16_t GetMillisecond() const { return m_fields.millisecond; }
    int16_t GetGMTOffset() const { return m_fields.zoneHours; }
    int16_t GetGMTOffsetFraction() const { return m_fields.zoneFraction; }
    FxString GetTimeZone() const;

    /// Room for `ExportBinary`, owned by the object until `UnLockBuffer`; null when there is no memory.
    char* LockBuffer() { return m_record.Get(); }
    void UnLockBuffer() { m_record.Free(); }
    /// Fills a record of 19 bytes, or 21 with a zone fraction, but for its last byte, which is reserved.
    void ExportBinary(void* record, uint16_t* length) const;
    /// Also reads the two older record versions. A null record, or one of an unknown version, changes nothing. A name
    /// that `SetTimeZone` would drop is dropped with a warning.
    void ImportBinary(const void* record);

protected:
    FxDateTimeBase(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second,
                   int16_t millisecond, int16_t zoneHours, int16_t zoneFraction);

    void InitFxDateTime() {
        m_zoneName.Clear();
        m_fields = {};
    }
    void InitFxTime() { InitFxDateTime(); }
    /// Reads "[hours.hundredths:NAME]". A missing bracket or a short name is only warned about, and a name that
    /// `SetTimeZone` would drop, such as one with "<", ">" or "&" in it, is dropped with a warning.
    uint16_t ExtractTimeZone(const char* text);
    int16_t compareDateTime(const FxDateTimeBase& other) const;

private:
    friend class FxDateTime;

    struct Fields {
        uint16_t year, month, day, hour, minute, second, millisecond;
        int16_t zoneHours, zoneFraction;
    };

    static constexpr size_t kRecordRoom = 32;

    bool HasOffset() const { return m_fields.zoneHours != 0 || m_fields.zoneFraction != 0; }
    bool ReadClock(std::string_view text);
    void StoreZone(std::string_view name, int16_t hours, int16_t fraction);
    char* WriteClock(char* out, bool withMillisecond) const;
    uint16_t FinishText(char* begin, char* out, FxString& text) const;

    int64_t Seconds() const;
    int64_t Milliseconds() const;
    bool SetClockFromMilliseconds(int64_t milliseconds);
    uint16_t FromTimeT(int64_t seconds);

    fx::LazyBlock<kRecordRoom> m_record;
    [[no_unique_address]] fx::ZoneName m_zoneName;  // the fields begin in its padding
    Fields m_fields = {};
};

/// An OFX date-time.
class FX_API FxDateTime : public FxDateTimeBase {
public:
    FxDateTime() {}
    /// Validates nothing.
    FxDateTime(int16_t year, int16_t month, int16_t day, int16_t hour = 0, int16_t minute = 0, int16_t second = 0,
               int16_t millisecond = 0, int16_t zoneHours = 0, int16_t zoneFraction = 0)
        : FxDateTimeBase(year, month, day, hour, minute, second, millisecond, zoneHours, zoneFraction) {}
    FxDateTime(const char* text) { ConvertStringToFxDateTime(text); }
    FxDateTime(const FxPrecisionInteger& seconds) { FromPrecInt(seconds); }
    FxDateTime(const FxDateTime&) = default;

    using FxDateTimeBase::operator=;
    uint16_t operator=(const FxDateTime& other) { return FxDateTimeBase::operator=(other); }
    uint16_t operator=(const char* text) override;

    /// Clears the value and reads YYYYMMDD and a time. A failure logs a warning, after that of the time if the fault
    /// lies there, and keeps what was read until then.
    uint16_t ConvertStringToFxDateTime(const char* text);
};

/// An OFX time of day.
class FX_API FxTime : public FxDateTimeBase {
public:
    FxTime() {}
    /// Validates nothing.
    FxTime(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second,
           int16_t millisecond = 0, int16_t zoneHours = 0, int16_t zoneFraction = 0)
        : FxDateTimeBase(year, month, day, hour, minute, second, millisecond, zoneHours, zoneFraction) {}
    FxTime(const char* text) { ConvertStringToFxTime(text); }
    FxTime(const FxTime&) = default;

    using FxDateTimeBase::operator=;
    uint16_t operator=(const FxTime& other) { return FxDateTimeBase::operator=(other); }
    uint16_t operator=(const char* text) override;
};
