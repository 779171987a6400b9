/*
 * Gives the two descriptors their tags and describes the elements of version 1, whose schema
 * version 2 inherits.
 */
#include "cvfxsd32/banking/email_descriptor.h"

#include "cvfxsd32/enrollment/internal/rows.h"

using namespace fx;

FxEMailMessageSetV1::FxEMailMessageSetV1() { SetType(FXTAG_EMAILMSGSETV1); }

const FxSchema& FxEMailMessageSetV1::Schema() const {
    using Self = FxEMailMessageSetV1;
    // Both flags are required, on top of the inherited rows.
    static constexpr auto description = Describe(Rows(),
                                                 Element<&Self::m_supportsMail>(FXTAG_MAILSUP).Required(),
                                                 Element<&Self::m_supportsMime>(FXTAG_GETMIMESUP).Required());
    return kSchema<description>;
}

// Runs after the version 1 constructor, so this tag replaces its tag.
FxEMailMessageSetV2::FxEMailMessageSetV2() { SetType(FXTAG_EMAILMSGSETV2); }
