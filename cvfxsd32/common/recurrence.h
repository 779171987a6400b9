#pragma once

#include "cvfxsd32/framework/members.h"

/// How often a payment or transfer repeats, and how many times (RECURRINST).
class FX_API FxRecInstruction : public FxDataObj {
public:
    FxRecInstruction();

    uint16_t SetNumberOfInstruction(uint16_t count) { return Store(FXTAG_NINSTS, m_count, count); }
    uint16_t SetNumberOfInstruction(const FxString& text) { return StoreText(FXTAG_NINSTS, m_count, text); }
    uint16_t GetNumberOfInstruction() const { return m_count; }

    uint16_t SetFrequency(FxFrequency frequency) { return Store(FXTAG_FREQ, m_frequency, frequency); }
    uint16_t SetFrequency(const FxString& text) { return StoreText(FXTAG_FREQ, m_frequency, text); }
    FxFrequency GetFrequency() const { return m_frequency; }

    uint16_t DeepCopyFrom(FxRecInstruction* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source`; a null source deletes it.
    static uint16_t DeepCopyTo(FxRecInstruction* source, FxRecInstruction** target) { return CopyInto(source, target); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    uint16_t m_count = 0;
    FxFrequency m_frequency = FXFREQ_WEEKLY;
};
