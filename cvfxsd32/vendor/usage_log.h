// The requests that report how the client used OFX. Their replies are only a status.
//
// A status given as a text outside -99,999 to 999,999 is refused with `FXPW_TOOLONG`; while its tag is absent, the
// getter gives that number all the same.
#pragma once

#include "cvfxsd32/common/factory_list.h"
#include "cvfxsd32/vendor/customer_info.h"
#include "cvfxsd32/vendor/platform_info.h"

/// A message that was sent, and the status it was answered with (VELM.OFXMESSAGE).
class FX_API FxVelmOfxMessage : public FxDataObj {
public:
    FxVelmOfxMessage();

    // Message and message 2 are separate elements with a tag and a member each. Setting one leaves
    // the other as it was, and neither setter moves a long text to the other field.
    uint16_t SetVelmMessage(const FxString& text) { return StoreText(FXTAG_VELM_MESSAGE, m_message, text); }
    const FxString& GetVelmMessage() const { return m_message; }

    uint16_t SetVelmMessage2(const FxString& text) { return StoreText(FXTAG_VELM_MESSAGE2, m_message2, text); }
    const FxString& GetVelmMessage2() const { return m_message2; }

    uint16_t SetVelmStatus(int32_t status) { return Store(FXTAG_VELM_MSGSTATUS, m_status, status); }
    // Defined outside the class, unlike the other text setters here, because its range rule goes
    // beyond a plain StoreText call. The int32_t overload above goes straight to Store.
    uint16_t SetVelmStatus(const FxString& text);
    // Does not look at the tag, so the number alone does not say whether the message has a status:
    // 0 is also the value before any setter has run. Ask ValidateTag(FXTAG_VELM_MSGSTATUS) first.
    int32_t GetVelmStatus() const { return m_status; }

    // Takes this class rather than FxDataObj, so that a source of an unrelated class does not
    // compile.
    uint16_t DeepCopyFrom(const FxVelmOfxMessage* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString64 m_message;
    FxString2000 m_message2;
    int32_t m_status = 0;
};

using FxDynamicArrayVelmOfxMessage = FxFactoryList<FxVelmOfxMessage, &FxDataObjFactory::NewVelmOfxMessage>;

/// The messages of one message set in a session (VELM.OFXMSGSETINFO).
class FX_API FxVelmOfxMsgSetInfo : public FxDataObj {
public:
    FxVelmOfxMsgSetInfo();

    uint16_t SetVelmOfxMsgSet(const FxString& text) { return StoreText(FXTAG_VELM_OFXMSGSET, m_msgSet, text); }
    uint16_t SetVelmVersion(const FxString& text) { return StoreText(FXTAG_VELM_VERSION, m_msgSetVersion, text); }

    // The macro gets the stem for the names, the element class, the tag and the list. The four
    // belong together: a tag or list of another element type would put the messages under the
    // wrong element.
    FX_LIST_OPERATIONS(OfxMessage, FxVelmOfxMessage, FXTAG_VELM_OFXMESSAGE, m_messages);

    uint16_t DeepCopyFrom(const FxVelmOfxMsgSetInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString64 m_msgSet;
    FxString5 m_msgSetVersion;
    // The list type names the factory method that goes with its elements, so a new element class
    // needs one in FxDataObjFactory before a list like this can be declared.
    FxDynamicArrayVelmOfxMessage m_messages;
};

using FxDynamicArrayVelmOfxMsgSetInfo = FxFactoryList<FxVelmOfxMsgSetInfo, &FxDataObjFactory::NewVelmOfxMsgSetInfo>;

/// What both kinds of usage record say of a session.
class FX_API FxVelmUsage : public FxDataObj {
public:
    uint16_t SetVelmSessionId(const FxString& text) { return StoreText(FXTAG_VELM_SESSIONID, m_sessionId, text); }
    const FxString& GetVelmSessionId() const { return m_sessionId; }

    // The tag is the general FXTAG_DTSTART, although the method's name says Velm. ValidateTag must
    // be asked with that tag, and the same goes for FXTAG_DTEND below.
    uint16_t SetVelmDtStart(const FxDateTime& date) { return Store(FXTAG_DTSTART, m_dtStart, date); }
    uint16_t SetVelmDtStart(const FxString& text) { return StoreText(FXTAG_DTSTART, m_dtStart, text); }
    const FxDateTime& GetVelmDtStart() const { return m_dtStart; }

    uint16_t SetVelmDtEnd(const FxDateTime& date) { return Store(FXTAG_DTEND, m_dtEnd, date); }
    uint16_t SetVelmDtEnd(const FxString& text) { return StoreText(FXTAG_DTEND, m_dtEnd, text); }
    const FxDateTime& GetVelmDtEnd() const { return m_dtEnd; }

    // Has the name of the setter in FxVelmOfxMessage but another tag: here it is
    // FXTAG_VELM_HTTPSTATUS, there FXTAG_VELM_MSGSTATUS. A check with the wrong one asks about an
    // element that this class does not store.
    uint16_t SetVelmStatus(int32_t status) { return Store(FXTAG_VELM_HTTPSTATUS, m_httpStatus, status); }
    uint16_t SetVelmStatus(const FxString& text);
    int32_t GetVelmStatus() const { return m_httpStatus; }

    FX_LIST_OPERATIONS(OfxMsgSetInfo, FxVelmOfxMsgSetInfo, FXTAG_VELM_OFXMSGSETINFO, m_msgSets);

protected:
    // Protected, because this class is only the common part of the two records. It overrides
    // neither Schema() nor Class(); each derived record brings its own.
    FxVelmUsage() = default;

    FxString36 m_sessionId;
    FxDateTime m_dtStart;
    FxDateTime m_dtEnd;
    int32_t m_httpStatus = 0;
    // Held here for both kinds of record, but only FxVelmFiUsage adds a public setter and getter
    // for it.
    FxOwned<FxVelmPlatformInfo> m_platform;
    // The top of three levels: a session holds message sets, and each message set holds its
    // messages with their statuses.
    FxDynamicArrayVelmOfxMsgSetInfo m_msgSets;
};

/// A customer's session (VELM.CUUSAGE). Its customer and platform information come from parsing and copying, and are
/// its children 0 and 1.
class FX_API FxVelmCuUsage : public FxVelmUsage {
public:
    FxVelmCuUsage();

    uint16_t SetVelmRegid(const FxString& text) { return StoreText(FXTAG_VELM_REGID, m_regId, text); }
    const FxString& GetVelmRegid() const { return m_regId; }

    uint16_t DeepCopyFrom(const FxVelmCuUsage* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString36 m_regId;
    // Has no accessor of its own. GetChild(0) leads to it, and GetChild(1) to the platform
    // information in the base class.
    FxOwned<FxVelmCustInfo> m_customer;
};

/// A session with a financial institution (VELM.FIUSAGE).
class FX_API FxVelmFiUsage : public FxVelmUsage {
public:
    FxVelmFiUsage();

    uint16_t SetVelmUid2(const FxString& text) { return StoreText(FXTAG_VELM_UID2, m_uid2, text); }
    const FxString& GetVelmUid2() const { return m_uid2; }

    // The parameter is unsigned, so a negative int is converted without an error: -1 arrives as
    // 4294967295.
    uint16_t SetVelmBid(uint32_t bid) { return Store(FXTAG_VELM_BID, m_bid, bid); }
    uint16_t SetVelmBid(const FxString& text) { return StoreText(FXTAG_VELM_BID, m_bid, text); }
    uint32_t GetVelmBid() const { return m_bid; }

    uint16_t SetURL(const FxString& text) { return StoreText(FXTAG_URL, m_url, text); }
    const FxString& GetURL() const { return m_url; }

    uint16_t SetURL2(const FxString& text) { return StoreText(FXTAG_URL2, m_url2, text); }
    const FxString& GetURL2() const { return m_url2; }

    uint16_t SetVelmSp(const FxString& text) { return StoreText(FXTAG_VELM_SP, m_provider, text); }
    const FxString& GetVelmSp() const { return m_provider; }

    uint16_t SetPostalCode(const FxString& text) { return StoreText(FXTAG_POSTALCODE, m_postalCode, text); }
    const FxString& GetPostalCode() const { return m_postalCode; }

    // Takes ownership: after the call the platform object belongs to this record, and the caller
    // must not delete it or hand it to a second record.
    uint16_t SetVelmPlatformInfo(FxVelmPlatformInfo* platform) {
        return Adopt(FXTAG_VELM_PLATFORMINFO, m_platform, platform);
    }
    // Lends the pointer without giving up ownership. It must not be deleted, and it is of no use
    // once the record is gone or has adopted another object.
    FxVelmPlatformInfo* GetVelmPlatformInfo() const { return m_platform; }

    uint16_t DeepCopyFrom(const FxVelmFiUsage* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString36 m_uid2;
    uint32_t m_bid = 0;
    FxString255 m_url;
    FxString1024 m_url2;
    FxString32 m_provider;
    FxString11 m_postalCode;
};

/// Reports a customer's sessions (VELM.CUUSAGELOGRQ).
class FX_API FxVelmCuUsageLogRQ : public FxTransBase {
public:
    FxVelmCuUsageLogRQ();

    FX_LIST_OPERATIONS(VelmCuUsage, FxVelmCuUsage, FXTAG_VELM_CUUSAGE, m_records);

    // Overrides the virtual copy of FxTransBase, so the static type of the source says nothing
    // about its class. The template argument names the class that is wanted, where the records
    // above can rely on the parameter's type.
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxVelmCuUsageLogRQ>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxVelmCuUsage> m_records;
};

/// Reports sessions with financial institutions (VELM.FIUSAGELOGRQ).
class FX_API FxVelmFiUsageLogRQ : public FxTransBase {
public:
    FxVelmFiUsageLogRQ();

    FX_LIST_OPERATIONS(VelmFiUsage, FxVelmFiUsage, FXTAG_VELM_FIUSAGE, m_records);

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxVelmFiUsageLogRQ>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxVelmFiUsage> m_records;
};
