/*
 * Gives the elements of the branding exchange their tags and layouts. Each constructor sets the
 * type of its object, and each Schema() ties members to tags and marks which of them are required.
 * A request holds a software element and a selection that lists BIDINFO elements; a reply holds a
 * software element and a list of records. The tags here must match those that the setters in the
 * header pass on.
 */
#include "cvfxsd32/vendor/brand.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxVelmBIDInfo::FxVelmBIDInfo() { SetType(FXTAG_VELM_BIDINFO); }

const FxSchema& FxVelmBIDInfo::Schema() const {
    using Self = FxVelmBIDInfo;
    // Has to be constexpr, since it serves as the template argument of kSchema below.
    static constexpr auto description = Describe(Element<&Self::m_bid>(FXTAG_VELM_PRESENCEID).Required(),
                                                 Element<&Self::m_dataId>(FXTAG_VELM_DATAID),
                                                 Element<&Self::m_masterId>(FXTAG_VELM_MASTERID),
                                                 Element<&Self::m_dtUpdate>(FXTAG_VELM_DTUPDATE).Required());
    return kSchema<description>;
}

FxVelmSelectByBID::FxVelmSelectByBID() { SetType(FXTAG_VELM_SELECTBYBID); }

const FxSchema& FxVelmSelectByBID::Schema() const {
    using Self = FxVelmSelectByBID;
    // Children maps a list whose elements repeat under one tag, where Child maps a single object.
    static constexpr auto description = Describe(Children<&Self::m_bidInfos>(FXTAG_VELM_BIDINFO).Required());
    return kSchema<description>;
}

FxVelmBrandRq::FxVelmBrandRq() { SetType(FXTAG_VELM_BRANDRQ); }

const FxSchema& FxVelmBrandRq::Schema() const {
    using Self = FxVelmBrandRq;
    static constexpr auto description = Describe(Child<&Self::m_software>(FXTAG_VELM_SW).Required(),
                                                 Child<&Self::m_selection>(FXTAG_VELM_SELECTBYBID).Required());
    return kSchema<description>;
}

FxVelmBrandData::FxVelmBrandData() { SetType(FXTAG_VELM_BRANDDATA); }

const FxSchema& FxVelmBrandData::Schema() const {
    using Self = FxVelmBrandData;
    // Only the BIDINFO is required, so a record without details still fits the schema.
    static constexpr auto description = Describe(Child<&Self::m_bidInfo>(FXTAG_VELM_BIDINFO).Required(),
                                                 Child<&Self::m_details>(FXTAG_VELM_BRANDDETAILS));
    return kSchema<description>;
}

FxVelmBrandDataList::FxVelmBrandDataList() { SetType(FXTAG_VELM_BRANDDATALIST); }

const FxSchema& FxVelmBrandDataList::Schema() const {
    using Self = FxVelmBrandDataList;
    static constexpr auto description = Describe(Children<&Self::m_records>(FXTAG_VELM_BRANDDATA).Required());
    return kSchema<description>;
}

FxVelmBrandRs::FxVelmBrandRs() { SetType(FXTAG_VELM_BRANDRS); }

const FxSchema& FxVelmBrandRs::Schema() const {
    using Self = FxVelmBrandRs;
    // Same shape as the request, with the list of records in place of the selection.
    static constexpr auto description = Describe(Child<&Self::m_software>(FXTAG_VELM_SW).Required(),
                                                 Child<&Self::m_records>(FXTAG_VELM_BRANDDATALIST).Required());
    return kSchema<description>;
}
