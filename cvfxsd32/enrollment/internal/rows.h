// The rows that account entries and message-set descriptors, of any family, take from their base classes.
#pragma once

#include "cvfxsd32/enrollment/account_info.h"
#include "cvfxsd32/enrollment/descriptor.h"
#include "cvfxsd32/framework/internal/schema.h"

namespace fx {

/// The state of a service on an account.
template <auto Status, auto Status2, auto Reason>
constexpr Description ServiceStatusRows() {
    return Describe(Element<Status>(FXTAG_SVCSTATUS)
                        .OnlyV1()
                        .Required()
                        .template WrittenBy<&FxBuilder::AddServiceStatus>()
                        .With(kClosesElement),
                    Element<Status2>(FXTAG_SVCSTATUS2)
                        .FromV2()
                        .Required()
                        .template WrittenBy<&FxBuilder::AddServiceStatus2>()
                        .With(kClosesElement),
                    Element<Reason>(FXTAG_REASON).FromV2());
}

}  // namespace fx

constexpr auto FxAccountInfoBase::Rows() {
    using Self = FxAccountInfoBase;
    return fx::ServiceStatusRows<&Self::m_serviceStatus, &Self::m_serviceStatus2, &Self::m_reason>();
}

constexpr auto FxMessageSetVersion::Rows() {
    return fx::Describe(fx::Child<&FxMessageSetVersion::m_core>(FXTAG_MSGSETCORE).Required());
}
