#pragma once

#include <cstdint>
#include <string_view>

#include "cvfxsd32/core/array.h"
#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/string.h"
#include "cvfxsd32/core/warning.h"
#include "cvfxsd32/framework/tags.h"

class FxParser;

namespace fx {

class WarningIndex;

/// What a warning holds in place of a password that is too long.
inline constexpr std::string_view kSecretTooLong = "Password too long";

/// Logs a warning for the calling thread, as `FxParseLogger::AppendParseException` does. A thread that is not attached
/// drops it.
FX_API void Warn(FxParseWarning warning, FxTagID tag, FxDataObj* object, std::string_view value = {},
                 std::string_view tagText = {});

/// Called as an object dies. The calling thread's warnings that name it then name the heir, or without one no object.
void ForgetObject(const FxDataObj* object);

/// While this lives, `heir` inherits the warnings of every object that the calling thread deletes.
class WarningHeir {
public:
    explicit WarningHeir(FxDataObj* heir);
    ~WarningHeir();
    WarningHeir(const WarningHeir&) = delete;
    WarningHeir& operator=(const WarningHeir&) = delete;

private:
    FxDataObj* m_outerHeir;
};

}  // namespace fx

/// One parse warning. Despite its name it is never thrown.
class FX_API FxParseException {
public:
    static constexpr uint32_t kNoOffset = 0xFFFFFFFF;

    FxParseException() = default;
    FxParseException(const FxParseException&) = default;
    FxParseException& operator=(const FxParseException&) = default;
    virtual ~FxParseException() = default;

    /// The name of the code, such as "FXPW_TOOLONG". A code without a name gives "FXPW_UNKNOWNEXCEPTION".
    void WarningString(FxString& out) const;

    FxParseWarning warning = FXPW_UNKNOWNEXCEPTION;
    /// The object that was being filled; not owned. When the thread deletes it, the record in the thread's own logger
    /// names the holder that replaced it during a parse, or else null. Copies of the record are not kept up to date.
    FxDataObj* object = nullptr;
    FxString tagText;
    FxTagID tag = FXTAG_NONE;
    FxString value;
    /// The cursor of the buffer being parsed. Parsing does not move it.
    uint32_t offset = kNoOffset;
};

using FxDynamicArrayParseException = FxTypedArray<FxParseException>;

/// A list of at most 65,535 warnings. Every attached thread has one, which each parse and each new parser empties; in
/// between, setters add to it.
class FX_API FxParseLogger : public FxDynamicArrayParseException {
public:
    FxParseLogger() = default;
    ~FxParseLogger() override;
    FxParseLogger(const FxParseLogger&) = delete;
    FxParseLogger& operator=(const FxParseLogger&) = delete;

    /// The calling thread's logger; null when the thread is not attached.
    static FxParseLogger* TheFxParseLogger();

    /// A null `object` stands for the parser's current one. The value of a secret element is left out. 0 when the list
    /// is full or memory ran out; 1 also while logging is off.
    uint16_t AppendParseException(FxParseWarning warning, const FxString& value, const FxString& tagText, FxTagID tag,
                                  FxDataObj* object);
    /// Takes ownership, except when it gives 0 or logging is off.
    uint16_t AppendParseException(FxParseException* record);

    /// Takes the source's two flags and then, if logging is on, appends copies of its records. 0 at a hole.
    uint16_t DeepCopyFrom(const FxParseLogger* source);
    /// Also forgets that anything was logged.
    virtual void DeleteAll();

    /// With logging off nothing is stored, but `GetAnyParseExceptionsLogged` still tells of a warning.
    void EnableLogging(uint16_t on) { m_loggingEnabled = on; }
    uint16_t GetLoggingEnabled() const { return m_loggingEnabled; }
    uint16_t GetAnyParseExceptionsLogged() const { return m_anythingLogged; }

    void SetBuffer(FxBuffer* buffer) { m_buffer = buffer; }
    void SetParser(FxParser* parser) { m_parser = parser; }

private:
    friend void fx::ForgetObject(const FxDataObj* object);

    uint16_t Store(FxParseException* record);

    uint16_t m_loggingEnabled = 1;
    uint16_t m_anythingLogged = 0;
    FxBuffer* m_buffer = nullptr;
    FxParser* m_parser = nullptr;
    fx::WarningIndex* m_index = nullptr;
};
