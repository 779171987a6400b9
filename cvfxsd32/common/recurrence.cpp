/*
 * Tags the recurrence and maps its count and frequency; the frequency is required and has its own
 * builder function for writing, whereas the count may be absent.
 */
#include "cvfxsd32/common/recurrence.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxRecInstruction::FxRecInstruction() { SetType(FXTAG_RECURRINST); }

const FxSchema& FxRecInstruction::Schema() const {
    using Self = FxRecInstruction;
    static constexpr auto description =
        Describe(Element<&Self::m_count>(FXTAG_NINSTS),
                 Element<&Self::m_frequency>(FXTAG_FREQ).Required().WrittenBy<&FxBuilder::AddTagFxFrequency>())
            .ValidTags(FXTAG_FREQ, FXTAG_NINSTS);
    return kSchema<description>;
}
