#include "cvfxsd32/core/string.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

#include "cvfxsd32/core/internal/ascii.h"
#include "cvfxsd32/core/internal/cdata.h"

namespace {

/// A working copy of a text that may be a password.
using WipedString = FxSecretString<FxString::kNoLimit>;

}  // namespace

FxString::FxString(const char* text) { Assign(fx::ascii::ViewOf(text)); }

FxString::FxString(const FxString& other) : m_specLength(other.m_specLength), m_isCData(other.m_isCData) {
    Assign(other.View());
}

FxString& FxString::operator=(const FxString& other) {
    if (&other == this) return *this;
    Assign(other.View());
    m_isCData = other.m_isCData;
    m_specLength = other.m_specLength;
    return *this;
}

FxString& FxString::operator=(const char* text) {
    const std::string_view view = fx::ascii::ViewOf(text);
    if (view.empty() && m_text) {
        m_isCData = false;
        m_specLength = kNoLimit;
    }
    Assign(view);
    return *this;
}

bool FxString::Assign(std::string_view text) {
    if (text.empty()) {
        FreeMemory();
        return true;
    }
    // A text that lies in our own block fits it, so the block does not move under it.
    if (text.size() >= m_capacity && !AllocStringBuffer(text.size() + 1)) return false;
    fx::MoveBytes(m_text, text.data(), text.size());
    SetLength(text.size());
    return true;
}

FxString& FxString::operator+=(char c) {
    if (c != '\0') Append({&c, 1});
    return *this;
}

FxString& FxString::operator+=(const char* text) {
    Append(fx::ascii::ViewOf(text));
    return *this;
}

bool FxString::Append(std::string_view text) {
    if (text.empty()) return true;
    const bool isOwn = std::less_equal<>()(m_text, text.data()) && std::less<>()(text.data(), m_text + m_capacity);
    const ptrdiff_t ownOffset = isOwn ? text.data() - m_text : 0;
    if (!AllocStringBuffer(m_length + text.size() + 1)) return false;
    std::memmove(m_text + m_length, isOwn ? m_text + ownOffset : text.data(), text.size());
    SetLength(m_length + text.size());
    return true;
}

uint16_t FxString::SetMsgSetVersion(uint16_t) { return 1; }

void FxString::Truncate(uint16_t length) {
    if (length < m_length) SetLength(length);
}

uint16_t FxString::strcmpi(const char* text) const {
    return fx::ascii::EqualsIgnoringCase(View(), fx::ascii::ViewOf(text));
}

uint16_t FxString::IsWhiteSpace() const {
    return std::ranges::all_of(View(), [](char c) { return fx::ascii::IsWhiteSpace(c); });
}

char* FxString::LockBuffer(uint16_t size) {
    const uint16_t before = m_capacity;
    if (!AllocStringBuffer(size) || !m_text) return nullptr;
    std::memset(m_text + before, 0, m_capacity - before);
    return m_text;
}

void FxString::UnlockBuffer() {
    if (!m_text) return;
    m_text[m_capacity - 1] = '\0';
    m_length = static_cast<uint16_t>(std::strlen(m_text));
}

void FxString::Clear(char c) {
    if (!m_text) return;
    fx::Wipe(m_text, m_capacity);
    if (c != '\0') std::memset(m_text, c, m_capacity);
    UnlockBuffer();
}

void FxString::MakeLower() { std::transform(m_text, m_text + m_length, m_text, fx::ascii::ToLower); }

void FxString::MakeUpper() { std::transform(m_text, m_text + m_length, m_text, fx::ascii::ToUpper); }

void FxString::TrimLeadingSpaces() {
    const size_t spaces = std::min<size_t>(View().find_first_not_of(' '), m_length);
    if (spaces == 0) return;
    std::memmove(m_text, m_text + spaces, m_length - spaces);
    SetLength(m_length - spaces);
}

void FxString::TrimTrailingSpaces() {
    if (m_text) SetLength(View().find_last_not_of(' ') + 1);
}

void FxString::ToCDATA() {
    if (!View().starts_with(fx::kCDataStart)) {
        WipedString section;
        if (section.Assign(fx::kCDataStart) && section.Append(View())) section.Append(fx::kCDataEnd);
        *this = section;
    }
    m_isCData = true;
}

void FxString::FromCDATA() {
    if (View().starts_with(fx::kCDataStart)) {
        WipedString content;
        content.Assign(fx::WithoutCDataMarkers(View()));
        *this = content;
    }
    m_isCData = false;
}

uint16_t FxString::Equal(const char* text) const { return View() == fx::ascii::ViewOf(text); }

bool FxString::ContentExceedsSpecLength() const { return fx::LengthWithinLimit(View(), m_isCData) > m_specLength; }

// Heap blocks come in powers of two, so that appending is linear although the reported capacity is exact.
bool FxString::AllocStringBuffer(size_t size) {
    if (size <= m_capacity) return true;
    if (size <= kInlineSize) {
        m_text = m_inline;
    } else if (!OnHeap() || size > std::bit_ceil(size_t{m_capacity}) || size > kMaxLength + 1u) {
        char* block = size <= kMaxLength + 1u ? static_cast<char*>(fx::Allocate(std::bit_ceil(size))) : nullptr;
        if (!block) {
            fx::NoteOutOfMemory();
            FreeMemory();
            return false;
        }
        if (m_text) {
            std::memcpy(block, m_text, m_capacity);
            fx::Wipe(m_text, m_capacity);
        }
        if (OnHeap()) fx::Release(m_text);
        m_text = block;
    }
    m_capacity = static_cast<uint16_t>(size);
    return true;
}

void FxString::FreeMemory() {
    fx::Wipe(m_text, m_capacity);
    if (OnHeap()) fx::Release(m_text);
    m_text = nullptr;
    m_capacity = 0;
    m_length = 0;
}

void FxString::SetLength(size_t length) {
    m_text[length] = '\0';
    m_length = static_cast<uint16_t>(length);
}

FxString operator+(const FxString& a, const FxString& b) {
    FxString joined(a);
    if (joined.GetStrLength() == a.GetStrLength()) joined.Append(b.View());
    if (b.GetEncoding() == FXENCODE_CDATA) joined.SetEncoding(FXENCODE_CDATA);
    return joined;
}

FxMultiLenString& FxMultiLenString::operator=(const FxString& text) {
    if (&text == this) return *this;
    Assign(text.View());
    SetEncoding(text.GetEncoding());
    return *this;
}

FxEMailMsgBody& FxEMailMsgBody::operator=(const FxString& text) {
    FxString::operator=(text);
    SetSpecLength(text.SpecLength() == kLongLimit ? kLongLimit : kShortLimit);
    return *this;
}

uint16_t FxEMailMsgBody::IsValid() const {
    constexpr uint16_t kToleratedShortLength = 2160;
    const size_t length = fx::LengthWithinLimit(View(), GetEncoding() == FXENCODE_CDATA);
    return !IsEmpty() && length <= (SpecLength() == kShortLimit ? kToleratedShortLength : SpecLength());
}
