// The exchange that fetches the branding records of financial institutions.
#pragma once

#include "cvfxsd32/vendor/brand_details.h"
#include "cvfxsd32/vendor/platform_info.h"

/// Names a branding record, and tells when it was last updated (VELM.BIDINFO).
class FX_API FxVelmBIDInfo : public FxDataObj {
public:
    FxVelmBIDInfo();

    // The value travels under the PRESENCEID tag, so look for that name in the data and not for
    // BID.
    uint16_t SetBid(uint32_t id) { return Store(FXTAG_VELM_PRESENCEID, m_bid, id); }
    uint16_t SetBid(const FxString& text) { return StoreText(FXTAG_VELM_PRESENCEID, m_bid, text); }
    uint32_t GetBid() const { return m_bid; }

    uint16_t SetDataID(uint32_t id) { return Store(FXTAG_VELM_DATAID, m_dataId, id); }
    uint16_t SetDataID(const FxString& text) { return StoreText(FXTAG_VELM_DATAID, m_dataId, text); }
    // Optional in the schema, as is the master id, so a result of 0 can simply mean that the
    // element was absent.
    uint32_t GetDataID() const { return m_dataId; }

    uint16_t SetMasterID(uint32_t id) { return Store(FXTAG_VELM_MASTERID, m_masterId, id); }
    uint16_t SetMasterID(const FxString& text) { return StoreText(FXTAG_VELM_MASTERID, m_masterId, text); }
    uint32_t GetMasterID() const { return m_masterId; }

    uint16_t SetDateTimeUpdate(const FxDateTime& date) { return Store(FXTAG_VELM_DTUPDATE, m_dtUpdate, date); }
    // Must keep the same tag and member as the overload for a date, so that both ways of setting
    // it fill one element.
    uint16_t SetDateTimeUpdate(const FxString& text) { return StoreText(FXTAG_VELM_DTUPDATE, m_dtUpdate, text); }
    const FxDateTime& GetDateTimeUpdate() const { return m_dtUpdate; }

    // The typed parameter lets the compiler turn away a source of an unrelated class before the
    // inherited CopyFrom does the work.
    uint16_t DeepCopyFrom(const FxVelmBIDInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // The ids start at 0, so the value alone does not tell an id that was never set from one set
    // to 0.
    uint32_t m_bid = 0;
    uint32_t m_dataId = 0;
    uint32_t m_masterId = 0;
    FxDateTime m_dtUpdate;
};

/// The records that a request asks for (VELM.SELECTBYBID).
class FX_API FxVelmSelectByBID : public FxDataObj {
public:
    FxVelmSelectByBID();

    // The elements are of the same class that identifies each record of the reply.
    FX_LIST_OPERATIONS(VelmBIDInfo, FxVelmBIDInfo, FXTAG_VELM_BIDINFO, m_bidInfos);

    uint16_t DeepCopyFrom(const FxVelmSelectByBID* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxVelmBIDInfo> m_bidInfos;
};

/// Asks for branding records (VELM.BRANDRQ).
class FX_API FxVelmBrandRq : public FxTransBase {
public:
    FxVelmBrandRq();

    // Keeps the pointer itself and not a copy, so the caller must not delete the object while this
    // request holds it. The result tells whether it was accepted.
    uint16_t SetVelmoraSoftware(FxVelmSoftware* software) { return Adopt(FXTAG_VELM_SW, m_software, software); }
    FxVelmSoftware* GetVelmoraSoftware() const { return m_software; }

    uint16_t SetVelmSelectByBid(FxVelmSelectByBID* selection) {
        return Adopt(FXTAG_VELM_SELECTBYBID, m_selection, selection);
    }
    // The request still holds the object that this returns, so use it in place and do not delete
    // it.
    FxVelmSelectByBID* GetVelmSelectByBid() const { return m_selection; }

    // The source comes in as a base pointer because this overrides a method of FxTransBase. The
    // template argument tells CopyFromRelated which class is wanted.
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxVelmBrandRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    // Both children are required by the schema, so set both before the request is sent.
    FxOwned<FxVelmSoftware> m_software;
    FxOwned<FxVelmSelectByBID> m_selection;
};

/// One branding record (VELM.BRANDDATA).
class FX_API FxVelmBrandData : public FxDataObj {
public:
    FxVelmBrandData();

    // Adopts a BIDINFO of its own. Comparing its ids with those in the request's selection tells
    // which entry this record answers.
    uint16_t SetVelmBIDInfo(FxVelmBIDInfo* bidInfo) { return Adopt(FXTAG_VELM_BIDINFO, m_bidInfo, bidInfo); }
    FxVelmBIDInfo* GetVelmBIDInfo() const { return m_bidInfo; }

    uint16_t SetVelmBrandDetails(FxVelmBrandDetails* details) {
        return Adopt(FXTAG_VELM_BRANDDETAILS, m_details, details);
    }
    // Details are optional in the schema, so check the result before using it.
    FxVelmBrandDetails* GetVelmBrandDetails() const { return m_details; }

    uint16_t DeepCopyFrom(const FxVelmBrandData* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxVelmBIDInfo> m_bidInfo;
    FxOwned<FxVelmBrandDetails> m_details;
};

/// The records of a reply (VELM.BRANDDATALIST).
class FX_API FxVelmBrandDataList : public FxDataObj {
public:
    FxVelmBrandDataList();

    // Each element is a whole record, with its BIDINFO and perhaps its details.
    FX_LIST_OPERATIONS(VelmBrandData, FxVelmBrandData, FXTAG_VELM_BRANDDATA, m_records);

    uint16_t DeepCopyFrom(const FxVelmBrandDataList* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxChildList<FxVelmBrandData> m_records;
};

/// The branding records that were asked for (VELM.BRANDRS).
class FX_API FxVelmBrandRs : public FxTransBase {
public:
    FxVelmBrandRs();

    // The reply has a software element of its own, held apart from the one in the request.
    uint16_t SetVelmoraSoftware(FxVelmSoftware* software) { return Adopt(FXTAG_VELM_SW, m_software, software); }
    FxVelmSoftware* GetVelmoraSoftware() const { return m_software; }

    // Takes the list as one object. Fill it through its own list operations, before or after
    // handing it over, as the pointer stays the same.
    uint16_t SetVelmBrandDataList(FxVelmBrandDataList* records) {
        return Adopt(FXTAG_VELM_BRANDDATALIST, m_records, records);
    }
    FxVelmBrandDataList* GetVelmBrandDataList() const { return m_records; }

    // Works like the copy of a request, but asks for a reply as the source.
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxVelmBrandRs>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxVelmSoftware> m_software;
    FxOwned<FxVelmBrandDataList> m_records;
};
