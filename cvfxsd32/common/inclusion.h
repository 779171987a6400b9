/*
 * Carries a period and a flag for a statement request, each of which can be set as a typed value
 * or as text under the same tag.
 */
#pragma once

#include "cvfxsd32/framework/members.h"

/// Whether a statement is to hold transactions, and of which period (INCTRAN).
class FX_API FxIncTransaction : public FxDataObj {
public:
    FxIncTransaction();

    // Store sees this one date, so keeping the start before the end is left to the caller.
    uint16_t SetDtStart(const FxDateTime& date) { return Store(FXTAG_DTSTART, m_start, date); }
    uint16_t SetDtStart(const FxString& text) { return StoreText(FXTAG_DTSTART, m_start, text); }
    const FxDateTime& GetDtStart() const { return m_start; }

    uint16_t SetDtEnd(const FxDateTime& date) { return Store(FXTAG_DTEND, m_end, date); }
    uint16_t SetDtEnd(const FxString& text) { return StoreText(FXTAG_DTEND, m_end, text); }
    const FxDateTime& GetDtEnd() const { return m_end; }

    // The number goes into an FxFlag, and GetInclude turns that back into a number.
    uint16_t SetInclude(uint16_t flag) { return Store(FXTAG_INCLUDE, m_include, flag); }
    uint16_t SetInclude(const FxString& text) { return StoreText(FXTAG_INCLUDE, m_include, text); }
    uint16_t GetInclude() const { return m_include; }

    uint16_t DeepCopyFrom(FxIncTransaction* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDateTime m_start;
    FxDateTime m_end;
    FxFlag m_include;
};
