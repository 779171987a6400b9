// The rows and writers that the tax forms share.
#pragma once

#include "cvfxsd32/common/text_list.h"
#include "cvfxsd32/framework/internal/schema.h"
#include "cvfxsd32/payroll/operations/efile/form.h"

namespace fx {

/// V.REFUND is read as Y or N, and written as 1 or 0.
inline FxBuildStatus WriteFlagAsNumber(FxBuilder& builder, FxTagID tag, uint16_t flag) {
    // The flag goes out as the number it holds, with no mapping to Y or N on the way: 1 is passed
    // on as 1 and 0 as 0. The builder's status is returned unchanged.
    return builder.AddTagFxAmount(tag, FxPrecisionInteger(flag, 0));
}

}  // namespace fx

// The return type is deduced, so a source file that calls this needs the definition in view and
// must include this header.
constexpr auto FxPfFiling::FilingRows() {
    using namespace fx;
    using Self = FxPfFiling;
    // The two transmission switches are the only rows here that are not Required.
    return Describe(Element<&Self::m_formVersion>(FXTAG_V_VERSION).Required(),
                    Element<&Self::m_pin>(FXTAG_V_PIN).Required(),
                    Element<&Self::m_isUpdate>(FXTAG_V_ISUPDATE).Required(),
                    Element<&Self::m_debugXmit>(FXTAG_V_DEBUGXMIT),
                    Element<&Self::m_testXmit>(FXTAG_V_TESTXMIT));
}

// A template over the base, because the employer's data joins different ones: FxPfFiling for Forms
// 940 and 941, FxPfWageBoxes for the W-3.
template <class Base>
constexpr auto FxPfWithEmployer<Base>::EmployerRows() {
    using namespace fx;
    using Self = FxPfWithEmployer;
    // Only the second name line and the second address line may be left out.
    return Describe(Element<&Self::m_businessName1>(FXTAG_V_BUSINESSNAME1).Required(),
                    Element<&Self::m_businessName2>(FXTAG_V_BUSINESSNAME2),
                    Element<&Self::m_nameControl>(FXTAG_V_BUSINESSNAMECONTROL).Required(),
                    Element<&Self::m_address1>(FXTAG_V_ADDRESS1).Required(),
                    Element<&Self::m_address2>(FXTAG_V_ADDRESS2),
                    Element<&Self::m_city>(FXTAG_CITY).Required(),
                    Element<&Self::m_state>(FXTAG_STATE).Required(),
                    Element<&Self::m_zipCode>(FXTAG_V_ZIPCODE).Required(),
                    Element<&Self::m_ein>(FXTAG_V_EIN).Required(),
                    Element<&Self::m_addressChange>(FXTAG_V_ADDRESSCHANGE).Required());
}
