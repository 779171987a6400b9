#include "cvfxsd32/vendor/usage_log.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

namespace {

// A status has at most six characters.
constexpr int32_t kLowestStatus = -99'999;
constexpr int32_t kHighestStatus = 999'999;

}  // namespace

FxVelmOfxMessage::FxVelmOfxMessage() { SetType(FXTAG_VELM_OFXMESSAGE); }

uint16_t FxVelmOfxMessage::SetVelmStatus(const FxString& text) {
    return StoreInRange(FXTAG_VELM_MSGSTATUS, m_status, text, kLowestStatus, kHighestStatus, FXPW_TOOLONG);
}

const FxSchema& FxVelmOfxMessage::Schema() const {
    using Self = FxVelmOfxMessage;
    static constexpr auto description =
        Describe(Element<&Self::m_message>(FXTAG_VELM_MESSAGE).OnlyV1().Required(),
                 Element<&Self::m_message2>(FXTAG_VELM_MESSAGE2).FromV2().Required(),
                 Element<&Self::m_status, &Self::SetVelmStatus>(FXTAG_VELM_MSGSTATUS).Required());
    return kSchema<description>;
}

FxVelmOfxMsgSetInfo::FxVelmOfxMsgSetInfo() { SetType(FXTAG_VELM_OFXMSGSETINFO); }

const FxSchema& FxVelmOfxMsgSetInfo::Schema() const {
    using Self = FxVelmOfxMsgSetInfo;
    static constexpr auto description =
        Describe(Element<&Self::m_msgSet>(FXTAG_VELM_OFXMSGSET).Required(),
                 Element<&Self::m_msgSetVersion>(FXTAG_VELM_VERSION).Required(),
                 Children<&Self::m_messages>(FXTAG_VELM_OFXMESSAGE).Required().With(kWritesWholeList))
            .ValidTags(FXTAG_VELM_OFXMESSAGE, FXTAG_VELM_OFXMSGSET, FXTAG_VELM_VERSION);
    return kSchema<description>;
}

uint16_t FxVelmUsage::SetVelmStatus(const FxString& text) {
    return StoreInRange(FXTAG_VELM_HTTPSTATUS, m_httpStatus, text, kLowestStatus, kHighestStatus, FXPW_TOOLONG);
}

FxVelmCuUsage::FxVelmCuUsage() { SetType(FXTAG_VELM_CUUSAGE); }

const FxSchema& FxVelmCuUsage::Schema() const {
    using Self = FxVelmCuUsage;
    static constexpr auto description =
        Describe(Element<&Self::m_regId>(FXTAG_VELM_REGID).Required(),
                 Child<&Self::m_customer>(FXTAG_VELM_CUSTINFO),
                 Element<&Self::m_sessionId>(FXTAG_VELM_SESSIONID).Required(),
                 Element<&Self::m_dtStart>(FXTAG_DTSTART).Required(),
                 Element<&Self::m_dtEnd>(FXTAG_DTEND).Required(),
                 Element<&Self::m_httpStatus, &Self::SetVelmStatus>(FXTAG_VELM_HTTPSTATUS).Required(),
                 Child<&Self::m_platform>(FXTAG_VELM_PLATFORMINFO),
                 Children<&Self::m_msgSets>(FXTAG_VELM_OFXMSGSETINFO).Required().With(kWritesWholeList))
            .ValidTags(FXTAG_VELM_OFXMSGSETINFO,
                       FXTAG_VELM_CUSTINFO,
                       FXTAG_VELM_PLATFORMINFO,
                       FXTAG_VELM_REGID,
                       FXTAG_VELM_SESSIONID,
                       FXTAG_DTSTART,
                       FXTAG_DTEND,
                       FXTAG_VELM_HTTPSTATUS);
    return kSchema<description>;
}

FxVelmFiUsage::FxVelmFiUsage() { SetType(FXTAG_VELM_FIUSAGE); }

const FxSchema& FxVelmFiUsage::Schema() const {
    using Self = FxVelmFiUsage;
    static constexpr auto description =
        Describe(Element<&Self::m_uid2>(FXTAG_VELM_UID2).Required(),
                 Element<&Self::m_bid>(FXTAG_VELM_BID).Required(),
                 Element<&Self::m_url>(FXTAG_URL).OnlyV1().Required(),
                 Element<&Self::m_url2>(FXTAG_URL2).FromV2().Required(),
                 Element<&Self::m_provider>(FXTAG_VELM_SP),
                 Element<&Self::m_httpStatus, &Self::SetVelmStatus>(FXTAG_VELM_HTTPSTATUS).Required(),
                 Element<&Self::m_postalCode>(FXTAG_POSTALCODE),
                 Element<&Self::m_dtStart>(FXTAG_DTSTART).Required(),
                 Element<&Self::m_dtEnd>(FXTAG_DTEND).Required(),
                 Element<&Self::m_sessionId>(FXTAG_VELM_SESSIONID).Required(),
                 Child<&Self::m_platform>(FXTAG_VELM_PLATFORMINFO),
                 Children<&Self::m_msgSets>(FXTAG_VELM_OFXMSGSETINFO).Required().With(kWritesWholeList))
            .ValidTags(FXTAG_VELM_OFXMSGSETINFO,
                       FXTAG_VELM_PLATFORMINFO,
                       FXTAG_VELM_UID2,
                       FXTAG_VELM_BID,
                       FXTAG_URL,
                       FXTAG_URL2,
                       FXTAG_VELM_SP,
                       FXTAG_VELM_HTTPSTATUS,
                       FXTAG_POSTALCODE,
                       FXTAG_DTSTART,
                       FXTAG_DTEND,
                       FXTAG_VELM_SESSIONID)
            .ChildOrder(FXTAG_VELM_OFXMSGSETINFO, FXTAG_VELM_PLATFORMINFO);
    return kSchema<description>;
}

FxVelmCuUsageLogRQ::FxVelmCuUsageLogRQ() { SetType(FXTAG_VELM_CUUSAGELOGRQ); }

const FxSchema& FxVelmCuUsageLogRQ::Schema() const {
    using Self = FxVelmCuUsageLogRQ;
    static constexpr auto description = Describe(Children<&Self::m_records>(FXTAG_VELM_CUUSAGE).Required());
    return kSchema<description>;
}

FxVelmFiUsageLogRQ::FxVelmFiUsageLogRQ() { SetType(FXTAG_VELM_FIUSAGELOGRQ); }

const FxSchema& FxVelmFiUsageLogRQ::Schema() const {
    using Self = FxVelmFiUsageLogRQ;
    static constexpr auto description = Describe(Children<&Self::m_records>(FXTAG_VELM_FIUSAGE).Required());
    return kSchema<description>;
}
