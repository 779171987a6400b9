#include "cvfxsd32/banking/mime.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

const FxSchema& FxGetMimeBase::Schema() const {
    using Self = FxGetMimeBase;
    static constexpr auto description = Describe(Element<&Self::m_url>(FXTAG_URL).OnlyV1().Required(),
                                                 Element<&Self::m_url2>(FXTAG_URL2).FromV2().Required());
    return kSchema<description>;
}

FxGetMimeRq::FxGetMimeRq() { SetType(FXTAG_GETMIMERQ); }

FxGetMimeRs::FxGetMimeRs() { SetType(FXTAG_GETMIMERS); }
