#include "cvfxsd32/vendor/client_log.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxVelmClientLogRq::FxVelmClientLogRq() { SetType(FXTAG_VELM_CLIENTLOGRQ); }

const FxSchema& FxVelmClientLogRq::Schema() const {
    using Self = FxVelmClientLogRq;
    static constexpr auto description =
        Describe(Element<&Self::m_regId>(FXTAG_VELM_REGID).Required(),
                 Children<&Self::m_platforms>(FXTAG_VELM_PLATFORMINFO).Required().With(kWritesWholeList))
            .ValidTags(FXTAG_VELM_PLATFORMINFO, FXTAG_VELM_REGID);
    return kSchema<description>;
}
