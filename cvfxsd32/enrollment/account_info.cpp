/*
 * Builds the schema from `Rows()` at compile time, shared by all entries.
 */
#include "cvfxsd32/enrollment/account_info.h"

#include "cvfxsd32/enrollment/internal/rows.h"

using namespace fx;

const FxSchema& FxAccountInfoBase::Schema() const {
    static constexpr auto description = Rows();
    return kSchema<description>;
}
