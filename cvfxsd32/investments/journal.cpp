/*
 * Gives the two journal transactions their type tags and the descriptions of what they carry. The
 * constructors set the tag, and each Schema override lists the tagged members, including the
 * sub-accounts that both classes inherit from FxJournalEntry. A description depends on the class
 * and not on an object, so all instances of a class share one schema.
 */
#include "cvfxsd32/investments/journal.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

FxJrnlFund::FxJrnlFund() { SetType(FXTAG_JRNLFUND); }

const FxSchema& FxJrnlFund::Schema() const {
    using Self = FxJrnlFund;
    // The inherited members are named through Self because C++ refuses a pointer to a protected
    // base member that is formed through the base's own name.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_INVTRAN).Required(),
                                                 Element<&Self::m_to>(FXTAG_SUBACCTTO).Required(),
                                                 Element<&Self::m_from>(FXTAG_SUBACCTFROM).Required(),
                                                 Element<&Self::m_total>(FXTAG_TOTAL).Required());
    return kSchema<description>;
}

FxJrnlSec::FxJrnlSec() { SetType(FXTAG_JRNLSEC); }

const FxSchema& FxJrnlSec::Schema() const {
    using Self = FxJrnlSec;
    // The security is a Child because m_secId holds an object of its own, while the units are a
    // plain value and so an Element.
    static constexpr auto description = Describe(Child<&Self::m_body>(FXTAG_INVTRAN).Required(),
                                                 Child<&Self::m_secId>(FXTAG_SECID).Required(),
                                                 Element<&Self::m_to>(FXTAG_SUBACCTTO).Required(),
                                                 Element<&Self::m_from>(FXTAG_SUBACCTFROM).Required(),
                                                 Element<&Self::m_units>(FXTAG_UNITS).Required());
    return kSchema<description>;
}
