// How the client describes itself and the machine it runs on.
#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/vendor/keywords.h"

/// Which client software a branding message is from or for (VELM.SW).
class FX_API FxVelmSoftware : public FxDataObj {
public:
    FxVelmSoftware();

    uint16_t SetSoftwareProductCode(const FxString& text) {
        return StoreText(FXTAG_VELM_SWPRODCD, m_productCode, text);
    }
    const FxString& GetSoftwareProductCode() const { return m_productCode; }

    uint16_t SetSoftwareVersion(const FxString& text) { return StoreText(FXTAG_VELM_SWVER, m_softwareVersion, text); }
    const FxString& GetSoftwareVersion() const { return m_softwareVersion; }

    uint16_t SetSoftwareOSCode(const FxString& text) { return StoreText(FXTAG_VELM_SWOSCD, m_osCode, text); }
    const FxString& GetSoftwareOSCode() const { return m_osCode; }

    uint16_t SetVelmDistMethod(FxVelmDistMethod method) { return Store(FXTAG_VELM_DISTMETHOD, m_distMethod, method); }
    uint16_t SetVelmDistMethod(const FxString& text) { return StoreText(FXTAG_VELM_DISTMETHOD, m_distMethod, text); }
    FxVelmDistMethod GetVelmDistMethod() const { return m_distMethod; }

    uint16_t DeepCopyFrom(const FxVelmSoftware* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source`, through the factory if it is null; a null source deletes it.
    static uint16_t DeepCopyTo(const FxVelmSoftware* source, FxVelmSoftware** target) {
        return CopyInto(const_cast<FxVelmSoftware*>(source), target);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString5 m_productCode;
    FxString4 m_softwareVersion;
    FxString10 m_osCode;
    FxVelmDistMethod m_distMethod = FXDISTMETHOD_NOTSET;
};

/// The installed product (VELM.SWINFO).
class FX_API FxVelmSwInfo : public FxDataObj {
public:
    FxVelmSwInfo();

    uint16_t SetVelmPdtCode(const FxString& text) { return StoreText(FXTAG_VELM_PDTCODE, m_productCode, text); }
    uint16_t SetVelmPdtPkgCode(const FxString& text) { return StoreText(FXTAG_VELM_PDTPKGCODE, m_packageCode, text); }
    uint16_t SetVelmMedia(const FxString& text) { return StoreText(FXTAG_VELM_MEDIA, m_media, text); }
    uint16_t SetVelmSwVersion(const FxString& text) { return StoreText(FXTAG_VELM_SWVERSION, m_softwareVersion, text); }
    uint16_t SetVelmSwPlatform(const FxString& text) { return StoreText(FXTAG_VELM_SWPLATFORM, m_platform, text); }
    uint16_t SetVelmOEM(const FxString& text) { return StoreText(FXTAG_VELM_OEM, m_oem, text); }
    uint16_t SetVelmTorbPdtCode(const FxString& text) {
        return StoreText(FXTAG_VELM_TORBPDTCODE, m_secondProductCode, text);
    }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_productCode;
    FxString32 m_packageCode;
    FxString32 m_media;
    FxString32 m_softwareVersion;
    FxString32 m_platform;
    FxString32 m_oem;
    FxString32 m_secondProductCode;
};

/// The machine (VELM.HWINFO).
class FX_API FxVelmHwInfo : public FxDataObj {
public:
    FxVelmHwInfo();

    uint16_t SetVelmHwPlatform(const FxString& text) { return StoreText(FXTAG_VELM_HWPLATFORM, m_platform, text); }
    const FxString& GetVelmHwPlatform() const { return m_platform; }

    uint16_t SetVelmMfg(const FxString& text) { return StoreText(FXTAG_VELM_MFG, m_maker, text); }
    const FxString& GetVelmMfg() const { return m_maker; }

    uint16_t SetVelmColor(const FxString& text) { return StoreText(FXTAG_VELM_COLOR, m_color, text); }
    const FxString& GetVelmColor() const { return m_color; }

    uint16_t SetVelmModemSpd(const FxString& text) { return StoreText(FXTAG_VELM_MODEMSPD, m_modemSpeed, text); }
    const FxString& GetVelmModemSpd() const { return m_modemSpeed; }

    uint16_t SetVelmCpu(const FxString& text) { return StoreText(FXTAG_VELM_CPU, m_cpu, text); }
    const FxString& GetVelmCpu() const { return m_cpu; }

    uint16_t SetVelmRam(const FxString& text) { return StoreText(FXTAG_VELM_RAM, m_ram, text); }
    const FxString& GetVelmRam() const { return m_ram; }

    uint16_t SetVelmScreenResolution(const FxString& text) {
        return StoreText(FXTAG_VELM_SCREENRESOLUTION, m_screenResolution, text);
    }
    const FxString& GetVelmScreenResolution() const { return m_screenResolution; }

    uint16_t DeepCopyFrom(const FxVelmHwInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_platform;
    FxString32 m_maker;
    FxString32 m_color;
    FxString32 m_modemSpeed;
    FxString32 m_cpu;
    FxString10 m_ram;
    FxString32 m_screenResolution;
};

/// The operating system (VELM.OSINFO).
class FX_API FxVelmOsInfo : public FxDataObj {
public:
    FxVelmOsInfo();

    uint16_t SetVelmOs(const FxString& text) { return StoreText(FXTAG_VELM_OS, m_os, text); }
    uint16_t SetVelmOsVersion(const FxString& text) { return StoreText(FXTAG_VELM_OSVERSION, m_osVersion, text); }
    uint16_t SetVelmOsRelease(const FxString& text) { return StoreText(FXTAG_VELM_OSRELEASE, m_osRelease, text); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_os;
    FxString6 m_osVersion;
    FxString32 m_osRelease;
};

/// How the client reaches the internet (VELM.INTERNETCONFIG). It is filled through `HandleTagElement`.
class FX_API FxVelmIntConfig : public FxDataObj {
public:
    FxVelmIntConfig();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString255 m_browser;
    FxString255 m_httpsKeySize;
    FxString255 m_httpProxy;
    FxString255 m_serverUrl;
    FxString1024 m_serverUrl2;
    FxString255 m_serverCommonName;
    FxString255 m_serverAuthority;
    FxString255 m_expiredCertificate;
    FxString255 m_invalidCertificate;
    FxString255 m_invalidAuthority;
};

/// The product, machine, operating system and internet configuration together (VELM.PLATFORMINFO).
class FX_API FxVelmPlatformInfo : public FxDataObj {
public:
    FxVelmPlatformInfo();

    uint16_t SetVelmSwInfo(FxVelmSwInfo* software) { return Adopt(FXTAG_VELM_SWINFO, m_software, software); }
    FxVelmSwInfo* GetVelmSwInfo() const { return m_software; }

    uint16_t SetVelmHwInfo(FxVelmHwInfo* hardware) { return Adopt(FXTAG_VELM_HWINFO, m_hardware, hardware); }
    FxVelmHwInfo* GetVelmHwInfo() const { return m_hardware; }

    uint16_t SetVelmOsInfo(FxVelmOsInfo* os) { return Adopt(FXTAG_VELM_OSINFO, m_os, os); }
    FxVelmOsInfo* GetVelmOsInfo() const { return m_os; }

    uint16_t SetVelmIntConfig(FxVelmIntConfig* internet) {
        return Adopt(FXTAG_VELM_INTERNETCONFIG, m_internet, internet);
    }
    FxVelmIntConfig* GetVelmIntConfig() const { return m_internet; }

    uint16_t DeepCopyFrom(const FxVelmPlatformInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxVelmSwInfo> m_software;
    FxOwned<FxVelmHwInfo> m_hardware;
    FxOwned<FxVelmOsInfo> m_os;
    FxOwned<FxVelmIntConfig> m_internet;
};
