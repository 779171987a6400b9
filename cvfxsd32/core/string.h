#pragma once

#include <cstdint>
#include <string_view>

#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/memory.h"

enum FxStringEncode : int32_t {
    FXENCODE_PLAIN,
    FXENCODE_CDATA,  ///< Written as a CDATA section instead of being escaped.
};

/// 8-bit text with a specification length: the most characters that its OFX element allows. That length is only a
/// yardstick for `IsValid`, the setters and the builder; the string itself holds a longer text whole. A text flagged
/// as CDATA that begins with the opening marker is measured by its content, without the markers.
///
/// A null pointer counts as an empty text. When memory runs out, or a text would exceed `kMaxLength`, the thread's last
/// error is set and the string is left empty.
class FX_API FxString {
public:
    static constexpr uint16_t kNoLimit = 0xFFFF;
    static constexpr uint16_t kMaxLength = 0xFFFE;

    FxString() {}
    FxString(const char* text);
    explicit FxString(std::string_view text) { Assign(text); }
    FxString(const FxString& other);
    virtual ~FxString() {
        if (OnHeap()) fx::Release(m_text);
    }

    /// Takes the text, the encoding and the specification length.
    virtual FxString& operator=(const FxString& other);
    /// An empty text also resets the encoding and the specification length of a string that holds a block.
    FxString& operator=(const char* text);
    /// Replaces only the text. False when it could not be stored.
    bool Assign(std::string_view text);

    FxString& operator+=(char c);
    FxString& operator+=(const char* text);
    /// False when the joined text could not be stored.
    bool Append(std::string_view text);

    /// Does nothing; it lets the factory treat a string like an aggregate.
    virtual uint16_t SetMsgSetVersion(uint16_t version);
    virtual uint16_t IsValid() const { return !ExceedsSpecLength(); }
    virtual void SetSpecLength(uint16_t length) { m_specLength = length; }
    virtual void Truncate(uint16_t length);
    virtual void TruncateToSpec() { Truncate(m_specLength); }

    uint16_t operator==(const FxString& other) const { return Equal(other); }
    uint16_t operator!=(const FxString& other) const { return !Equal(other); }
    uint16_t operator==(const char* text) const { return Equal(text); }
    uint16_t operator!=(const char* text) const { return !Equal(text); }
    /// 1 when the texts are equal but for case. It gives no ordering.
    uint16_t strcmpi(const char* text) const;

    /// Never null.
    operator const char*() const { return m_text ? m_text : ""; }
    std::string_view View() const { return {static_cast<const char*>(*this), m_length}; }
    const char* TextAt(uint16_t position) const { return View().data() + (position < m_length ? position : m_length); }

    uint16_t GetStrLength() const { return m_length; }
    uint16_t BufferSize() const { return m_capacity; }
    uint16_t SpecLength() const { return m_specLength; }
    FxStringEncode GetEncoding() const { return m_isCData ? FXENCODE_CDATA : FXENCODE_PLAIN; }
    void SetEncoding(FxStringEncode encoding) { m_isCData = encoding == FXENCODE_CDATA; }
    uint16_t IsEmpty() const { return m_length == 0; }
    /// 1 when the string has no block: it never held text, or was assigned an empty one.
    uint16_t IsNull() const { return m_text == nullptr; }
    uint16_t ExceedsSpecLength() const { return m_length > m_specLength && (!m_isCData || ContentExceedsSpecLength()); }
    /// 1 when the text is empty or only blanks, tabs and line ends.
    uint16_t IsWhiteSpace() const;

    /// A block of at least `size` bytes to write a terminated text into, followed by `UnlockBuffer`; null on failure.
    char* LockBuffer(uint16_t size);
    void UnlockBuffer();
    /// Overwrites the whole block, if there is one, with `c`.
    void Clear(char c = '\0');

    void MakeLower();
    void MakeUpper();
    void TrimLeadingSpaces();
    void TrimTrailingSpaces();
    /// Wraps the text in CDATA markers, unless it begins with one, and flags it.
    void ToCDATA();
    /// Removes the CDATA markers, if any, and the flag.
    void FromCDATA();

protected:
    explicit FxString(FxStringEncode encoding, uint16_t specLength)
        : m_specLength(specLength), m_isCData(encoding == FXENCODE_CDATA) {}

    uint16_t Equal(const FxString& other) const { return View() == other.View(); }
    uint16_t Equal(const char* text) const;

private:
    /// Most texts of a statement fit here and cost no allocation.
    static constexpr uint16_t kInlineSize = 25;

    bool OnHeap() const { return m_capacity > kInlineSize; }
    bool ContentExceedsSpecLength() const;
    bool AllocStringBuffer(size_t size);
    void FreeMemory();
    void SetLength(size_t length);

    char* m_text = nullptr;
    uint16_t m_specLength = kNoLimit;
    uint16_t m_capacity = 0;  // as reported: the largest size asked for; the block behind it may be larger
    uint16_t m_length = 0;
    bool m_isCData = false;
    char m_inline[kInlineSize];
};

/// Has the specification length of `a`, and is flagged as CDATA when either side is.
FX_API FxString operator+(const FxString& a, const FxString& b);

template <uint16_t Length>
class FxFixedString;

/// A string that keeps its own specification length when it is assigned a string of another class.
class FX_API FxMultiLenString : public FxString {
public:
    FxMultiLenString() {}
    FxMultiLenString(const FxString& text) { FxMultiLenString::operator=(text); }
    FxMultiLenString(const FxMultiLenString&) = default;

    FxMultiLenString& operator=(const FxMultiLenString&) = default;
    FxMultiLenString& operator=(const FxString& text) override;
    FxMultiLenString& operator=(const char* text) { return static_cast<FxMultiLenString&>(FxString::operator=(text)); }
    template <uint16_t Length>
    FxMultiLenString& operator=(const FxFixedString<Length>& text) {
        return *this = static_cast<const FxString&>(text);
    }

protected:
    explicit FxMultiLenString(FxStringEncode encoding, uint16_t specLength) : FxString(encoding, specLength) {}
};

/// The text of an element that allows at most `Length` characters.
template <uint16_t Length>
class FX_API FxFixedString : public FxMultiLenString {
public:
    FxFixedString() : FxMultiLenString(FXENCODE_PLAIN, Length) {}
    FxFixedString(const FxString& text) : FxMultiLenString(text.GetEncoding(), Length) { Assign(text.View()); }
    FxFixedString(const FxFixedString&) = default;

    FxFixedString& operator=(const FxFixedString&) = default;
    FxFixedString& operator=(const FxString& text) override {
        return static_cast<FxFixedString&>(FxMultiLenString::operator=(text));
    }
    FxFixedString& operator=(const char* text) { return static_cast<FxFixedString&>(FxString::operator=(text)); }
};

using FxString1 = FxFixedString<1>;
using FxString2 = FxFixedString<2>;
using FxString3 = FxFixedString<3>;
using FxString4 = FxFixedString<4>;
using FxString5 = FxFixedString<5>;
using FxString6 = FxFixedString<6>;
using FxString9 = FxFixedString<9>;
using FxString10 = FxFixedString<10>;
using FxString11 = FxFixedString<11>;
using FxString12 = FxFixedString<12>;
using FxString15 = FxFixedString<15>;
using FxString16 = FxFixedString<16>;
using FxString20 = FxFixedString<20>;
using FxString22 = FxFixedString<22>;
using FxString23 = FxFixedString<23>;
using FxString32 = FxFixedString<32>;
using FxString36 = FxFixedString<36>;
using FxString40 = FxFixedString<40>;
using FxString60 = FxFixedString<60>;
using FxString64 = FxFixedString<64>;
using FxString80 = FxFixedString<80>;
using FxString120 = FxFixedString<120>;
using FxString171 = FxFixedString<171>;
using FxString255 = FxFixedString<255>;
using FxString360 = FxFixedString<360>;
using FxString390 = FxFixedString<390>;
using FxString1000 = FxFixedString<1000>;
using FxString1024 = FxFixedString<1024>;
using FxString1280 = FxFixedString<1280>;
using FxString2000 = FxFixedString<2000>;
using FxString10000 = FxFixedString<10000>;

/// A fixed-length string that wipes its text when that is replaced or destroyed.
template <uint16_t Length>
class FX_API FxSecretString : public FxFixedString<Length> {
public:
    FxSecretString() = default;
    FxSecretString(const FxString& text) : FxFixedString<Length>(text) {}
    FxSecretString(const FxSecretString&) = default;
    ~FxSecretString() override { this->Clear(); }

    FxSecretString& operator=(const FxSecretString& text) { return *this = static_cast<const FxString&>(text); }
    FxSecretString& operator=(const FxString& text) override {
        if (&text != this) {
            this->Clear();
            FxFixedString<Length>::operator=(text);
        }
        return *this;
    }
    FxSecretString& operator=(const char* text) {
        FxSecretString copy;  // `text` may lie in the block that is about to be wiped
        copy += text;
        this->Clear();
        FxString::operator=(static_cast<const char*>(copy));
        return *this;
    }
};

using FxUserPassword = FxSecretString<171>;

/// The body of a mail message: at most 2,000 characters, or 10,000 once assigned a string with that limit.
class FX_API FxEMailMsgBody : public FxString2000 {
public:
    static constexpr uint16_t kShortLimit = 2000;
    static constexpr uint16_t kLongLimit = 10000;

    FxEMailMsgBody() = default;
    FxEMailMsgBody(const FxString& text) { FxEMailMsgBody::operator=(text); }
    FxEMailMsgBody(const FxEMailMsgBody&) = default;

    FxEMailMsgBody& operator=(const FxEMailMsgBody&) = default;
    FxEMailMsgBody& operator=(const FxString& text) override;
    FxEMailMsgBody& operator=(const char* text) { return static_cast<FxEMailMsgBody&>(FxString::operator=(text)); }

    /// An empty body is invalid, and the short limit tolerates 160 characters more.
    uint16_t IsValid() const override;
};
