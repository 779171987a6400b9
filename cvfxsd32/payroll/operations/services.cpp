/*
 * Describes the status elements of three payroll services and the requests to quit two of them.
 * Each constructor sets the element's tag, and `Schema` supplies the rows that tie inner tags to
 * fields for reading and writing. The termination details are a class of their own, because both
 * the tax service status and the tax service quit request hold them as a child. Only those two
 * descriptions list valid tags.
 */
#include "cvfxsd32/payroll/operations/services.h"

#include "cvfxsd32/payroll/setup/internal/rules.h"

using namespace fx;

FxTerminationInfo::FxTerminationInfo() { SetType(FXTAG_V_TERMINFO); }

const FxSchema& FxTerminationInfo::Schema() const {
    using Self = FxTerminationInfo;
    // All three rows are required, so a flag that is meant to be false must still be given and not
    // just left out.
    static constexpr auto description =
        DescribePayroll(TaggedElement<&Self::m_date>(FXTAG_V_DTTERM).Required(),
                        TaggedElement<&Self::m_disburseFunds>(FXTAG_V_DISBURSEFUNDS).Required(),
                        TaggedElement<&Self::m_fileYearEnd>(FXTAG_V_FILEYREND).Required());
    return kSchema<description>;
}

FxTaxServiceStatus::FxTaxServiceStatus() { SetType(FXTAG_V_TAXSERVSTATUS); }

const FxSchema& FxTaxServiceStatus::Schema() const {
    using Self = FxTaxServiceStatus;
    // Only the mode is required. The termination child is optional here, since a status can exist
    // without an end date, while `FxTaxServiceQuit` insists on it.
    static constexpr auto description =
        DescribePayroll(TaggedElement<&Self::m_mode>(FXTAG_V_TAXSERVMODE).Required(),
                        TaggedElement<&Self::m_reason>(FXTAG_V_REASONTEXT),
                        TaggedElement<&Self::m_activeDate>(FXTAG_V_DTACTIVE),
                        Child<&Self::m_termination>(FXTAG_V_TERMINFO))
            .ValidTags(FXTAG_V_TERMINFO, FXTAG_V_TAXSERVMODE, FXTAG_V_REASONTEXT, FXTAG_V_DTACTIVE);
    return kSchema<description>;
}

FxDirectDepositStatus::FxDirectDepositStatus() { SetType(FXTAG_V_DDSTATUS); }

const FxSchema& FxDirectDepositStatus::Schema() const {
    using Self = FxDirectDepositStatus;
    // `kNotWritten` keeps the funding model out of the output, while its row still lets the value
    // be read.
    static constexpr auto description =
        DescribePayroll(TaggedElement<&Self::m_mode>(FXTAG_V_DDMODE).Required(),
                        TaggedElement<&Self::m_limit>(FXTAG_V_LIMIT),
                        TaggedElement<&Self::m_reason>(FXTAG_V_REASONTEXT),
                        TaggedElement<&Self::m_fundingModel>(FXTAG_V_FUNDINGMODEL).With(kNotWritten));
    return kSchema<description>;
}

FxGuidelineStatus::FxGuidelineStatus() { SetType(FXTAG_V_GLSERVSTATUS); }

const FxSchema& FxGuidelineStatus::Schema() const {
    using Self = FxGuidelineStatus;
    // The mode is required on input but marked as not written. It is the only row, which is why
    // the written element is empty.
    static constexpr auto description =
        DescribePayroll(TaggedElement<&Self::m_mode>(FXTAG_V_GLMODE).Required().With(kNotWritten));
    return kSchema<description>;
}

FxTaxServiceQuit::FxTaxServiceQuit() { SetType(FXTAG_V_TAXSERVQUIT); }

const FxSchema& FxTaxServiceQuit::Schema() const {
    using Self = FxTaxServiceQuit;
    static constexpr auto description = DescribePayroll(TaggedElement<&Self::m_reason>(FXTAG_V_REASONTEXT).Required(),
                                                        Child<&Self::m_termination>(FXTAG_V_TERMINFO).Required())
                                            .ValidTags(FXTAG_V_TERMINFO, FXTAG_V_REASONTEXT);
    return kSchema<description>;
}

FxDirectDepositQuit::FxDirectDepositQuit() { SetType(FXTAG_V_DDQUIT); }

const FxSchema& FxDirectDepositQuit::Schema() const {
    using Self = FxDirectDepositQuit;
    // The date sits directly in this request, under the same V.DTTERM tag that `FxTerminationInfo`
    // uses. There is no child object here, unlike in the tax service request.
    static constexpr auto description = DescribePayroll(TaggedElement<&Self::m_reason>(FXTAG_V_REASONTEXT).Required(),
                                                        TaggedElement<&Self::m_date>(FXTAG_V_DTTERM).Required());
    return kSchema<description>;
}
