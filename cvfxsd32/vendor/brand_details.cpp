/*
 * Maps one institution's branding details to their elements, and handles the two that can repeat,
 * the distinguished names and the certificate ids. Each of those is a list of texts with an
 * indexed setter and getter for callers and a reading method that the schema names as its handler.
 * The reading methods append, so repeated elements build up the list in the order in which they
 * are read. The rest of the members need no code of their own here: the description in Schema()
 * ties each to its tag, its protocol version and whether it is required.
 */
#include "cvfxsd32/vendor/brand_details.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxVelmBrandDetails::FxVelmBrandDetails() { SetType(FXTAG_VELM_BRANDDETAILS); }

// Sets one entry by its position, counted from 0, and returns the result of SetListText. To add a
// name at the end, use AppendVelmDistinguishedName, as the reading method does.
uint16_t FxVelmBrandDetails::SetVelmDistinguishedName(uint16_t index, const FxString& text) {
    // The highest index accepted is kMaxListTexts - 1. The test comes before the list is touched,
    // so a call refused here changes nothing.
    if (index >= kMaxListTexts) return FXSET_REFUSED;
    return SetListText(*this, FXTAG_VELM_DISTNAME, m_distNames, index, text);
}

// Returns the text by value, so the result stays as it is when the list changes later.
FxString FxVelmBrandDetails::GetVelmDistinguishedName(uint16_t index) const { return GetListText(m_distNames, index); }

// Named in the schema as the handler of DISTNAME. Without it, the element would be treated as a
// single value and not as one more entry of a list.
uint16_t FxVelmBrandDetails::ReadDistName(const FxString& text) {
    // Refuse runs only if the append returned 0, and it gets the tag and the text in question. The
    // || also reduces the result to 0 or 1.
    return AppendVelmDistinguishedName(text) || Refuse(FXTAG_VELM_DISTNAME, text);
}

uint16_t FxVelmBrandDetails::SetVelmProfileCertID(uint16_t index, const FxString& text) {
    // Same limit as for the distinguished names, although the two lists are separate and are
    // filled independently.
    if (index >= kMaxListTexts) return FXSET_REFUSED;
    return SetListText(*this, FXTAG_VELM_PROFCERTID, m_certIds, index, text);
}

FxString FxVelmBrandDetails::GetVelmProfileCertID(uint16_t index) const { return GetListText(m_certIds, index); }

// The counterpart of ReadDistName for PROFCERTID. Its tag must be the one that the schema entry
// for m_certIds uses.
uint16_t FxVelmBrandDetails::ReadCertId(const FxString& text) {
    return AppendVelmProfileCertID(text) || Refuse(FXTAG_VELM_PROFCERTID, text);
}

const FxSchema& FxVelmBrandDetails::Schema() const {
    using Self = FxVelmBrandDetails;
    // Some values come as a pair of members, one marked OnlyV1 and one FromV2, such as URL and
    // URL2. Where both are marked required, as with URL and FIPROFILEURL, a version 1 document
    // needs the first and a later one the second, never both. A change to one of a pair usually
    // concerns the other too. ValidTags names the same tags as the entries above it, in another
    // order, so a new element has to be added in both places.
    static constexpr auto description =
        Describe(Element<&Self::m_brandName>(FXTAG_VELM_BRANDNAME).Required(),
                 Element<&Self::m_distNames, &Self::ReadDistName>(FXTAG_VELM_DISTNAME).With(kNoBlame),
                 Element<&Self::m_shortName>(FXTAG_VELM_FISHORTNM),
                 Element<&Self::m_status>(FXTAG_VELM_STATUS).Required().With(kNoBlame),
                 Element<&Self::m_krlFlag>(FXTAG_VELM_KRLFLAG).Required().With(kNoBlame),
                 Element<&Self::m_tierType>(FXTAG_VELM_MKTTIERTYPE).Required().With(kNoBlame),
                 Element<&Self::m_tierCode>(FXTAG_VELM_MKTTIERCD).Required(),
                 Element<&Self::m_distMethod>(FXTAG_VELM_MKTDISTMETHOD).With(kNoBlame),
                 Element<&Self::m_bidRef1>(FXTAG_VELM_BIDREF1),
                 Child<&Self::m_fi>(FXTAG_FI),
                 Element<&Self::m_address1>(FXTAG_ADDR1).Required(),
                 Element<&Self::m_address2>(FXTAG_ADDR2),
                 Element<&Self::m_city>(FXTAG_CITY).Required(),
                 Element<&Self::m_state>(FXTAG_STATE).Required(),
                 Element<&Self::m_postalCode>(FXTAG_POSTALCODE).Required(),
                 Element<&Self::m_country>(FXTAG_COUNTRY).Required(),
                 Element<&Self::m_csPhone>(FXTAG_CSPHONE).Required(),
                 Element<&Self::m_tsPhone>(FXTAG_TSPHONE),
                 Element<&Self::m_faxPhone>(FXTAG_FAXPHONE),
                 Element<&Self::m_url>(FXTAG_URL).OnlyV1().Required(),
                 Element<&Self::m_url2>(FXTAG_URL2).FromV2().Required(),
                 Element<&Self::m_email>(FXTAG_EMAIL),
                 Element<&Self::m_category>(FXTAG_VELM_BRANDCATEGORY).With(kNoBlame),
                 Element<&Self::m_certIds, &Self::ReadCertId>(FXTAG_VELM_PROFCERTID).With(kNoBlame),
                 Element<&Self::m_profileUrl>(FXTAG_VELM_FIPROFILEURL).OnlyV1().Required(),
                 Element<&Self::m_profileUrl2>(FXTAG_VELM_FIPROFILEURL2).FromV2().Required(),
                 Element<&Self::m_marketingUrl>(FXTAG_VELM_FIMKTINDEXFILEURL).OnlyV1(),
                 Element<&Self::m_marketingUrl2>(FXTAG_VELM_FIMKTINDEXFILEURL2).FromV2(),
                 Element<&Self::m_tradingUrl>(FXTAG_VELM_TRADINGURL).OnlyV1(),
                 Element<&Self::m_tradingUrl2>(FXTAG_VELM_TRADINGURL2).FromV2(),
                 Child<&Self::m_services>(FXTAG_VELM_SVCLIST).Required(),
                 Child<&Self::m_providerUrls>(FXTAG_VELM_SPURLLIST).Required(),
                 Element<&Self::m_userSpecificProfile>(FXTAG_VELM_USERSPECIFICPROF),
                 Element<&Self::m_enrollUrl>(FXTAG_VELM_ENROLLURL).OnlyV1(),
                 Element<&Self::m_enrollUrl2>(FXTAG_VELM_ENROLLURL2).FromV2(),
                 Element<&Self::m_message>(FXTAG_VELM_FIMESSAGE).OnlyV1(),
                 Element<&Self::m_message2>(FXTAG_VELM_FIMESSAGE2).FromV2(),
                 Element<&Self::m_newProfileUrl>(FXTAG_VELM_NEWPROFILEURL).OnlyV1(),
                 Element<&Self::m_newProfileUrl2>(FXTAG_VELM_NEWPROFILEURL2).FromV2(),
                 Child<&Self::m_providerChange>(FXTAG_VELM_SPCHANGE),
                 Children<&Self::m_webFeatures>(FXTAG_VELM_BROWSERCENTRIC).With(kWritesWholeList))
            .ValidTags(FXTAG_FI,
                       FXTAG_VELM_SVCLIST,
                       FXTAG_VELM_SPURLLIST,
                       FXTAG_VELM_BRANDNAME,
                       FXTAG_VELM_STATUS,
                       FXTAG_VELM_KRLFLAG,
                       FXTAG_VELM_MKTTIERTYPE,
                       FXTAG_VELM_MKTTIERCD,
                       FXTAG_VELM_MKTDISTMETHOD,
                       FXTAG_VELM_BIDREF1,
                       FXTAG_ADDR1,
                       FXTAG_ADDR2,
                       FXTAG_CITY,
                       FXTAG_STATE,
                       FXTAG_POSTALCODE,
                       FXTAG_COUNTRY,
                       FXTAG_CSPHONE,
                       FXTAG_TSPHONE,
                       FXTAG_FAXPHONE,
                       FXTAG_URL,
                       FXTAG_URL2,
                       FXTAG_EMAIL,
                       FXTAG_VELM_BRANDCATEGORY,
                       FXTAG_VELM_FIPROFILEURL,
                       FXTAG_VELM_FIPROFILEURL2,
                       FXTAG_VELM_FIMKTINDEXFILEURL,
                       FXTAG_VELM_FIMKTINDEXFILEURL2,
                       FXTAG_VELM_TRADINGURL,
                       FXTAG_VELM_TRADINGURL2,
                       FXTAG_VELM_DISTNAME,
                       FXTAG_VELM_FISHORTNM,
                       FXTAG_VELM_PROFCERTID,
                       FXTAG_VELM_USERSPECIFICPROF,
                       FXTAG_VELM_ENROLLURL,
                       FXTAG_VELM_ENROLLURL2,
                       FXTAG_VELM_FIMESSAGE,
                       FXTAG_VELM_FIMESSAGE2,
                       FXTAG_VELM_NEWPROFILEURL,
                       FXTAG_VELM_NEWPROFILEURL2,
                       FXTAG_VELM_SPCHANGE,
                       FXTAG_VELM_BROWSERCENTRIC);
    // Each distinct description gives its own kSchema object. That object is not local to this
    // call, so the returned reference stays valid.
    return kSchema<description>;
}
