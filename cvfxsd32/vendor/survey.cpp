#include "cvfxsd32/vendor/survey.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxVelmSurveyItem::FxVelmSurveyItem() { SetType(FXTAG_VELM_SURVEYITEM); }

const FxSchema& FxVelmSurveyItem::Schema() const {
    using Self = FxVelmSurveyItem;
    static constexpr auto description = Describe(Element<&Self::m_questionLabel>(FXTAG_VELM_KWNLABEL).Required(),
                                                 Element<&Self::m_answerLabel>(FXTAG_VELM_ASWLABEL).Required(),
                                                 Element<&Self::m_addedAnswer>(FXTAG_VELM_ADDASW));
    return kSchema<description>;
}

FxVelmSurveyInfo::FxVelmSurveyInfo() { SetType(FXTAG_VELM_SURVEYINFO); }

const FxSchema& FxVelmSurveyInfo::Schema() const {
    using Self = FxVelmSurveyInfo;
    static constexpr auto description =
        Describe(Element<&Self::m_surveyId>(FXTAG_VELM_SURVEYID).Required(),
                 Children<&Self::m_items>(FXTAG_VELM_SURVEYITEM).Required().With(kWritesWholeList))
            .ValidTags(FXTAG_VELM_SURVEYITEM, FXTAG_VELM_SURVEYID);
    return kSchema<description>;
}

FxVelmSurveyRq::FxVelmSurveyRq() { SetType(FXTAG_VELM_SURVEYRQ); }

const FxSchema& FxVelmSurveyRq::Schema() const {
    using Self = FxVelmSurveyRq;
    static constexpr auto description = Describe(Element<&Self::m_regId>(FXTAG_VELM_REGID).Required(),
                                                 Child<&Self::m_survey>(FXTAG_VELM_SURVEYINFO).Required())
                                            .ValidTags(FXTAG_VELM_SURVEYINFO, FXTAG_VELM_REGID);
    return kSchema<description>;
}
