#include "cvfxsd32/vendor/platform_info.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxVelmSoftware::FxVelmSoftware() { SetType(FXTAG_VELM_SW); }

const FxSchema& FxVelmSoftware::Schema() const {
    using Self = FxVelmSoftware;
    static constexpr auto description = Describe(Element<&Self::m_productCode>(FXTAG_VELM_SWPRODCD).Required(),
                                                 Element<&Self::m_softwareVersion>(FXTAG_VELM_SWVER).Required(),
                                                 Element<&Self::m_osCode>(FXTAG_VELM_SWOSCD).Required(),
                                                 Element<&Self::m_distMethod>(FXTAG_VELM_DISTMETHOD).With(kNoBlame));
    return kSchema<description>;
}

FxVelmSwInfo::FxVelmSwInfo() { SetType(FXTAG_VELM_SWINFO); }

const FxSchema& FxVelmSwInfo::Schema() const {
    using Self = FxVelmSwInfo;
    static constexpr auto description = Describe(Element<&Self::m_productCode>(FXTAG_VELM_PDTCODE),
                                                 Element<&Self::m_packageCode>(FXTAG_VELM_PDTPKGCODE),
                                                 Element<&Self::m_media>(FXTAG_VELM_MEDIA),
                                                 Element<&Self::m_softwareVersion>(FXTAG_VELM_SWVERSION),
                                                 Element<&Self::m_platform>(FXTAG_VELM_SWPLATFORM),
                                                 Element<&Self::m_oem>(FXTAG_VELM_OEM),
                                                 Element<&Self::m_secondProductCode>(FXTAG_VELM_TORBPDTCODE));
    return kSchema<description>;
}

FxVelmHwInfo::FxVelmHwInfo() { SetType(FXTAG_VELM_HWINFO); }

const FxSchema& FxVelmHwInfo::Schema() const {
    using Self = FxVelmHwInfo;
    static constexpr auto description = Describe(Element<&Self::m_platform>(FXTAG_VELM_HWPLATFORM),
                                                 Element<&Self::m_maker>(FXTAG_VELM_MFG),
                                                 Element<&Self::m_color>(FXTAG_VELM_COLOR),
                                                 Element<&Self::m_modemSpeed>(FXTAG_VELM_MODEMSPD),
                                                 Element<&Self::m_cpu>(FXTAG_VELM_CPU),
                                                 Element<&Self::m_ram>(FXTAG_VELM_RAM),
                                                 Element<&Self::m_screenResolution>(FXTAG_VELM_SCREENRESOLUTION))
                                            .ValidTags(FXTAG_VELM_HWPLATFORM,
                                                       FXTAG_VELM_MFG,
                                                       FXTAG_VELM_COLOR,
                                                       FXTAG_VELM_SCREENRESOLUTION,
                                                       FXTAG_VELM_MODEMSPD,
                                                       FXTAG_VELM_CPU,
                                                       FXTAG_VELM_RAM);
    return kSchema<description>;
}

FxVelmOsInfo::FxVelmOsInfo() { SetType(FXTAG_VELM_OSINFO); }

const FxSchema& FxVelmOsInfo::Schema() const {
    using Self = FxVelmOsInfo;
    static constexpr auto description = Describe(Element<&Self::m_os>(FXTAG_VELM_OS),
                                                 Element<&Self::m_osVersion>(FXTAG_VELM_OSVERSION),
                                                 Element<&Self::m_osRelease>(FXTAG_VELM_OSRELEASE));
    return kSchema<description>;
}

FxVelmIntConfig::FxVelmIntConfig() { SetType(FXTAG_VELM_INTERNETCONFIG); }

const FxSchema& FxVelmIntConfig::Schema() const {
    using Self = FxVelmIntConfig;
    static constexpr auto description = Describe(Element<&Self::m_browser>(FXTAG_VELM_BROWSER),
                                                 Element<&Self::m_httpsKeySize>(FXTAG_VELM_HTTPSKEYSIZE),
                                                 Element<&Self::m_httpProxy>(FXTAG_VELM_HTTPPROXY),
                                                 Element<&Self::m_serverUrl>(FXTAG_VELM_SERVERURL).OnlyV1(),
                                                 Element<&Self::m_serverUrl2>(FXTAG_VELM_SERVERURL2).FromV2(),
                                                 Element<&Self::m_serverCommonName>(FXTAG_VELM_SERVERCN),
                                                 Element<&Self::m_serverAuthority>(FXTAG_VELM_SERVERCA),
                                                 Element<&Self::m_expiredCertificate>(FXTAG_VELM_EXPIREDCERTIFICATE),
                                                 Element<&Self::m_invalidCertificate>(FXTAG_VELM_INVALIDCERTIFICATE),
                                                 Element<&Self::m_invalidAuthority>(FXTAG_VELM_INVALIDCERTIFICATEAUTH));
    return kSchema<description>;
}

FxVelmPlatformInfo::FxVelmPlatformInfo() { SetType(FXTAG_VELM_PLATFORMINFO); }

const FxSchema& FxVelmPlatformInfo::Schema() const {
    using Self = FxVelmPlatformInfo;
    static constexpr auto description = Describe(Child<&Self::m_software>(FXTAG_VELM_SWINFO).Required(),
                                                 Child<&Self::m_hardware>(FXTAG_VELM_HWINFO),
                                                 Child<&Self::m_os>(FXTAG_VELM_OSINFO),
                                                 Child<&Self::m_internet>(FXTAG_VELM_INTERNETCONFIG));
    return kSchema<description>;
}
