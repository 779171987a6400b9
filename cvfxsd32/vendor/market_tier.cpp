#include "cvfxsd32/vendor/market_tier.h"

#include "cvfxsd32/framework/internal/schema.h"
#include "cvfxsd32/vendor/internal/read_list_text.h"

using namespace fx;

FxVelmTierDef::FxVelmTierDef() { SetType(FXTAG_VELM_TIERDEF); }

uint16_t FxVelmTierDef::ReadFeatureName(const FxString& text) {
    return ReadListText(*this, FXTAG_VELM_FEATURENM, m_features, text);
}

const FxSchema& FxVelmTierDef::Schema() const {
    using Self = FxVelmTierDef;
    static constexpr auto description =
        Describe(Element<&Self::m_tierType>(FXTAG_VELM_TIERTYPE).Required().With(kNoBlame),
                 Element<&Self::m_tierCode>(FXTAG_VELM_TIERCD).Required(),
                 Element<&Self::m_distMethod>(FXTAG_VELM_DISTMETHOD).With(kNoBlame),
                 Element<&Self::m_features, &Self::ReadFeatureName>(FXTAG_VELM_FEATURENM));
    return kSchema<description>;
}

FxVelmMktTierRq::FxVelmMktTierRq() { SetType(FXTAG_VELM_MKTTIERRQ); }

const FxSchema& FxVelmMktTierRq::Schema() const {
    using Self = FxVelmMktTierRq;
    static constexpr auto description = Describe(Element<&Self::m_dtUpdate>(FXTAG_VELM_TIERDTUPDATE).Required());
    return kSchema<description>;
}

FxVelmMktTierRs::FxVelmMktTierRs() { SetType(FXTAG_VELM_MKTTIERRS); }

const FxSchema& FxVelmMktTierRs::Schema() const {
    using Self = FxVelmMktTierRs;
    static constexpr auto description = Describe(Element<&Self::m_dtUpdate>(FXTAG_VELM_TIERDTUPDATE).Required(),
                                                 Children<&Self::m_tiers>(FXTAG_VELM_TIERDEF))
                                            .ValidTags(FXTAG_VELM_TIERDEF, FXTAG_VELM_TIERDTUPDATE);
    return kSchema<description>;
}
