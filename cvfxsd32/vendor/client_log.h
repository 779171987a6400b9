#pragma once

#include "cvfxsd32/common/factory_list.h"
#include "cvfxsd32/vendor/platform_info.h"

using FxDynamicArrayVelmPlatformInfo = FxFactoryList<FxVelmPlatformInfo, &FxDataObjFactory::NewVelmPlatformInfo>;

/// Reports the platforms that a registered client runs on (VELM.CLIENTLOGRQ). Its reply is only a status.
class FX_API FxVelmClientLogRq : public FxTransBase {
public:
    FxVelmClientLogRq();

    uint16_t SetVelmRegid(const FxString& text) { return StoreText(FXTAG_VELM_REGID, m_regId, text); }
    const FxString& GetVelmRegid() const { return m_regId; }

    FX_LIST_OPERATIONS(PlatformInfo, FxVelmPlatformInfo, FXTAG_VELM_PLATFORMINFO, m_platforms);

    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromRelated<FxVelmClientLogRq>(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString36 m_regId;
    FxDynamicArrayVelmPlatformInfo m_platforms;
};
