/*
 * Maintains the list of days off and describes the transfer, stop-check and e-mail profiles. A day
 * given as text is read into an enum value and then takes the same path as one given as a value,
 * so the index rule stands in one place. The transfer and stop-check schemas begin with the shared
 * Rows(), while the e-mail profile has no processing days or end time.
 */
#include "cvfxsd32/enrollment/bank_profiles.h"

#include "cvfxsd32/enrollment/internal/keyword_list.h"

using namespace fx;

uint16_t FxProcessingProfile::SetDayOfWeek(uint16_t index, FxDayOfWeek day) {
    // With two days stored, indexes 0 and 1 name existing entries and 2 appends. Index 3 would
    // leave a gap, so it is refused before the list is touched.
    if (index > m_daysOff.Entries()) return FXSET_REFUSED;
    return StoreKeyword(*this, FXTAG_PROCDAYSOFF, m_daysOff, index, day);
}

uint16_t FxProcessingProfile::SetDayOfWeek(uint16_t index, const FxString& text) {
    FxDayOfWeek day = FXDAY_NOTSET;
    // The text is read first, so an unreadable word is refused whatever the index. The explicit
    // uint16_t gives both arms of the conditional one type.
    return ReadKeyword(*this, FXTAG_PROCDAYSOFF, text, day) ? SetDayOfWeek(index, day) : uint16_t{FXSET_REFUSED};
}

constexpr auto FxProcessingProfile::Rows() {
    using Self = FxProcessingProfile;
    return Describe(DaysOff<&Self::m_daysOff>().With(kNoBlame),
                    Element<&Self::m_processEnd>(FXTAG_PROCENDTM).Required());
}

FxXferProfile::FxXferProfile() { SetType(FXTAG_XFERPROF); }

const FxSchema& FxXferProfile::Schema() const {
    using Self = FxXferProfile;
    // The two FromV2 elements are not marked Required, unlike the transfer profile's other own
    // elements.
    static constexpr auto description = Describe(Rows(),
                                                 Element<&Self::m_canSchedule>(FXTAG_CANSCHED).Required(),
                                                 Element<&Self::m_canRecur>(FXTAG_CANRECUR).Required(),
                                                 Element<&Self::m_canModifyXfer>(FXTAG_CANMODXFERS).Required(),
                                                 Element<&Self::m_canModifyModel>(FXTAG_CANMODMDLS).Required(),
                                                 Element<&Self::m_modelWindow>(FXTAG_MODELWND).Required(),
                                                 Element<&Self::m_daysWithdrawn>(FXTAG_DAYSWITH).Required(),
                                                 Element<&Self::m_defaultDaysToPay>(FXTAG_DFLTDAYSTOPAY).Required(),
                                                 Element<&Self::m_needTANTransfer>(FXTAG_NEEDTANTRANSFER).FromV2(),
                                                 Element<&Self::m_supportDtAvail>(FXTAG_SUPPORTDTAVAIL).FromV2());
    return kSchema<description>;
}

FxStopCheckProfile::FxStopCheckProfile() { SetType(FXTAG_STPCHKPROF); }

const FxSchema& FxStopCheckProfile::Schema() const {
    using Self = FxStopCheckProfile;
    // The shared rows come first, so a change in Rows() also changes this profile and the transfer
    // profile.
    static constexpr auto description = Describe(Rows(),
                                                 Element<&Self::m_canUseRange>(FXTAG_CANUSERANGE).Required(),
                                                 Element<&Self::m_canUseDescription>(FXTAG_CANUSEDESC).Required(),
                                                 Element<&Self::m_fee>(FXTAG_STPCHKFEE).Required());
    return kSchema<description>;
}

FxEMailProfile::FxEMailProfile() { SetType(FXTAG_EMAILPROF); }

const FxSchema& FxEMailProfile::Schema() const {
    using Self = FxEMailProfile;
    static constexpr auto description = Describe(Element<&Self::m_canEMail>(FXTAG_CANEMAIL).Required(),
                                                 Element<&Self::m_canNotify>(FXTAG_CANNOTIFY).Required());
    return kSchema<description>;
}
