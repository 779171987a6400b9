// What the descriptions of the investment aggregates need: the schema, and the builder operation of each keyword.
#pragma once

#include "cvfxsd32/framework/internal/schema.h"

namespace fx {

// Each use specializes ValueWriter for one keyword type, which ties that type to the builder call
// that writes it. FX_VALUE_WRITER(SubAcct) covers FxSubAcct: its Write calls
// builder.AddTagFxSubAcct(tag, value), with the arguments in the builder's order, and passes the
// status back. The semicolon that ends the struct comes from the line that uses the macro.
#define FX_VALUE_WRITER(Name)                                                         \
    template <>                                                                       \
    struct ValueWriter<Fx##Name> {                                                    \
        static FxBuildStatus Write(FxBuilder& builder, FxTagID tag, Fx##Name value) { \
            return builder.AddTagFx##Name(tag, value);                                \
        }                                                                             \
    }

// C++ needs a specialization declared before the first use that would instantiate the template for
// the same type, so these must precede the descriptions that write such values.
FX_VALUE_WRITER(AssetClass);
FX_VALUE_WRITER(BuyType);
FX_VALUE_WRITER(CallType);
FX_VALUE_WRITER(CouponFreq);
FX_VALUE_WRITER(DebtClass);
FX_VALUE_WRITER(DebtType);
FX_VALUE_WRITER(Duration);
FX_VALUE_WRITER(IncomeType);
FX_VALUE_WRITER(MFType);
FX_VALUE_WRITER(OptAction);
FX_VALUE_WRITER(OptBuyType);
FX_VALUE_WRITER(OptSellType);
FX_VALUE_WRITER(OptType);
FX_VALUE_WRITER(PosType);
FX_VALUE_WRITER(RelType);
FX_VALUE_WRITER(Restriction);
FX_VALUE_WRITER(Secured);
FX_VALUE_WRITER(SellReason);
FX_VALUE_WRITER(SellType);
FX_VALUE_WRITER(StockType);
FX_VALUE_WRITER(SubAcct);
FX_VALUE_WRITER(TferAction);
FX_VALUE_WRITER(UnitType);

#undef FX_VALUE_WRITER

}  // namespace fx
