// The exchange that fetches the definitions of the market tiers.
#pragma once

#include "cvfxsd32/common/text_list.h"
#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/vendor/keywords.h"

/// One market tier and the features that it includes (VELM.TIERDEF).
class FX_API FxVelmTierDef : public FxDataObj {
public:
    FxVelmTierDef();

    uint16_t SetVelmTierType(FxVelmTierType type) { return Store(FXTAG_VELM_TIERTYPE, m_tierType, type); }
    uint16_t SetVelmTierType(const FxString& text) { return StoreText(FXTAG_VELM_TIERTYPE, m_tierType, text); }
    FxVelmTierType GetVelmTierType() const { return m_tierType; }

    uint16_t SetVelmTierCode(const FxString& text) { return StoreText(FXTAG_VELM_TIERCD, m_tierCode, text); }
    const FxString& GetVelmTierCode() const { return m_tierCode; }

    uint16_t SetVelmDistMethod(FxVelmDistMethod method) { return Store(FXTAG_VELM_DISTMETHOD, m_distMethod, method); }
    uint16_t SetVelmDistMethod(const FxString& text) { return StoreText(FXTAG_VELM_DISTMETHOD, m_distMethod, text); }
    FxVelmDistMethod GetVelmDistMethod() const { return m_distMethod; }

    FX_TEXT_LIST_OPERATIONS(FeatureName, FXTAG_VELM_FEATURENM, m_features);

    uint16_t DeepCopyFrom(const FxVelmTierDef* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    uint16_t ReadFeatureName(const FxString& text);

    FxVelmTierType m_tierType = FXTIERTYPE_NOTSET;
    FxString2 m_tierCode;
    FxVelmDistMethod m_distMethod = FXDISTMETHOD_RETAIL;
    FxDynamicArrayString16 m_features;
};

/// Asks for the tiers, and tells when the client last received them (VELM.MKTTIERRQ).
class FX_API FxVelmMktTierRq : public FxTransBase {
public:
    FxVelmMktTierRq();

    uint16_t SetTierDTUpdate(const FxDateTime& date) { return Store(FXTAG_VELM_TIERDTUPDATE, m_dtUpdate, date); }
    uint16_t SetTierDTUpdate(const FxString& text) { return StoreText(FXTAG_VELM_TIERDTUPDATE, m_dtUpdate, text); }
    const FxDateTime& GetTierDTUpdate() const { return m_dtUpdate; }

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxVelmMktTierRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDateTime m_dtUpdate;
};

/// The current tiers (VELM.MKTTIERRS).
class FX_API FxVelmMktTierRs : public FxTransBase {
public:
    FxVelmMktTierRs();

    uint16_t SetTierDTUpdate(const FxDateTime& date) { return Store(FXTAG_VELM_TIERDTUPDATE, m_dtUpdate, date); }
    uint16_t SetTierDTUpdate(const FxString& text) { return StoreText(FXTAG_VELM_TIERDTUPDATE, m_dtUpdate, text); }
    const FxDateTime& GetTierDTUpdate() const { return m_dtUpdate; }

    FX_LIST_OPERATIONS(TierDef, FxVelmTierDef, FXTAG_VELM_TIERDEF, m_tiers);

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxVelmMktTierRs>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDateTime m_dtUpdate;
    FxChildList<FxVelmTierDef> m_tiers;
};
