/*
 * Maps the required rate and symbol to their tags; each row names a virtual setter beside the
 * member, so a call through that pointer reaches a subclass's override.
 */
#include "cvfxsd32/common/currency.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxCurrency::FxCurrency() = default;

const FxSchema& FxCurrency::Schema() const {
    using Self = FxCurrency;
    static constexpr auto description =
        Describe(Element<&Self::m_rate, &Self::SetCurrencyRate>(FXTAG_CURRATE).Required(),
                 Element<&Self::m_symbol, &Self::SetCurrencySymbol>(FXTAG_CURSYM).Required())
            .ValidTags(FXTAG_CURSYM, FXTAG_CURRATE);
    return kSchema<description>;
}
