/*
 * Tags the transaction filter and maps its two dates and its flag; the flag alone is required, so
 * the period may stay open at either end.
 */
#include "cvfxsd32/common/inclusion.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxIncTransaction::FxIncTransaction() { SetType(FXTAG_INCTRAN); }

const FxSchema& FxIncTransaction::Schema() const {
    using Self = FxIncTransaction;
    static constexpr auto description = Describe(Element<&Self::m_start>(FXTAG_DTSTART),
                                                 Element<&Self::m_end>(FXTAG_DTEND),
                                                 Element<&Self::m_include>(FXTAG_INCLUDE).Required());
    return kSchema<description>;
}
