#include "cvfxsd32/envelope/status.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxStatus::FxStatus() { SetType(FXTAG_STATUS); }

// A severity without a keyword names no failing object; any other failure does.
FxBuildStatus FxStatus::WriteSeverity(FxBuilder& builder) const {
    FxString keyword;
    if (!FxDataConversion::KeywordToString(m_severity, keyword)) return FXBUILD_BADVALUE;
    const FxBuildStatus status = builder.AddTagFxString(FXTAG_SEVERITY, keyword);
    if (status != FXBUILD_OK) builder.NoteFailingObject(this);
    return status;
}

const FxSchema& FxStatus::Schema() const {
    using Self = FxStatus;
    static constexpr auto description =
        Describe(Element<&Self::m_code, &Self::SetCode>(FXTAG_CODE).Required(),
                 Element<&Self::m_severity>(FXTAG_SEVERITY).Required().WrittenBy<&Self::WriteSeverity>().With(kNoBlame),
                 Element<&Self::m_message>(FXTAG_MESSAGE).OnlyV1(),
                 Element<&Self::m_message2>(FXTAG_MESSAGE2).FromV2());
    return kSchema<description>;
}

FxWarning::FxWarning() { SetType(FXTAG_WARNING); }

const FxSchema& FxWarning::Schema() const {
    using Self = FxWarning;
    static constexpr auto description =
        Describe(Element<&Self::m_title>(FXTAG_TITLE).Required(), Element<&Self::m_body>(FXTAG_MSG).Required())
            .With(kKeepsEmptyText);
    return kSchema<description>;
}
