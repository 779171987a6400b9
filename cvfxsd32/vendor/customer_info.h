#pragma once

#include "cvfxsd32/framework/members.h"
#include "cvfxsd32/vendor/keywords.h"

/// The customer who registered the product (VELM.CUSTINFO).
class FX_API FxVelmCustInfo : public FxDataObj {
public:
    FxVelmCustInfo();

    uint16_t SetVelmCustType(FxVelmCustType type) { return Store(FXTAG_VELM_CUSTTYPE, m_custType, type); }
    uint16_t SetVelmCustType(const FxString& text) { return StoreText(FXTAG_VELM_CUSTTYPE, m_custType, text); }
    FxVelmCustType GetVelmCustTypeEnum() const { return m_custType; }
    /// The keyword; empty, with a warning, when the type has none.
    FxString GetVelmCustType() const;

    uint16_t SetFirstName(const FxString& text) { return StoreText(FXTAG_FIRSTNAME, m_firstName, text); }
    const FxString& GetFirstName() const { return m_firstName; }

    uint16_t SetLastName(const FxString& text) { return StoreText(FXTAG_LASTNAME, m_lastName, text); }
    const FxString& GetLastName() const { return m_lastName; }

    uint16_t SetMiddleName(const FxString& text) { return StoreText(FXTAG_MIDDLENAME, m_middleName, text); }
    const FxString& GetMiddleName() const { return m_middleName; }

    uint16_t SetDayPhone(const FxString& text) { return StoreText(FXTAG_DAYPHONE, m_dayPhone, text); }
    const FxString& GetDayPhone() const { return m_dayPhone; }

    uint16_t SetEveningPhone(const FxString& text) { return StoreText(FXTAG_EVEPHONE, m_eveningPhone, text); }
    const FxString& GetEveningPhone() const { return m_eveningPhone; }

    uint16_t SetAddress1(const FxString& text) { return StoreText(FXTAG_ADDR1, m_address1, text); }
    const FxString& GetAddress1() const { return m_address1; }

    uint16_t SetAddress2(const FxString& text) { return StoreText(FXTAG_ADDR2, m_address2, text); }
    const FxString& GetAddress2() const { return m_address2; }

    uint16_t SetAddress3(const FxString& text) { return StoreText(FXTAG_ADDR3, m_address3, text); }
    const FxString& GetAddress3() const { return m_address3; }

    uint16_t SetCity(const FxString& text) { return StoreText(FXTAG_CITY, m_city, text); }
    const FxString& GetCity() const { return m_city; }

    uint16_t SetState(const FxString& text) { return StoreText(FXTAG_STATE, m_state, text); }
    const FxString& GetState() const { return m_state; }

    uint16_t SetPostalCode(const FxString& text) { return StoreText(FXTAG_POSTALCODE, m_postalCode, text); }
    const FxString& GetPostalCode() const { return m_postalCode; }

    uint16_t SetCountry(const FxString& text) { return StoreText(FXTAG_COUNTRY, m_country, text); }
    const FxString& GetCountry() const { return m_country; }

    uint16_t SetVelmBirthYear(uint16_t year) { return Store(FXTAG_VELM_BIRTHYEAR, m_birthYear, year); }
    uint16_t SetVelmBirthYear(const FxString& text) { return StoreText(FXTAG_VELM_BIRTHYEAR, m_birthYear, text); }
    uint16_t GetVelmBirthYear() const { return m_birthYear; }

    uint16_t SetVelmSex(const FxString& text) { return StoreText(FXTAG_VELM_SEX, m_sex, text); }
    const FxString& GetVelmSex() const { return m_sex; }

    uint16_t SetVelmEmail(const FxString& text) { return StoreText(FXTAG_VELM_EMAIL, m_email, text); }
    const FxString& GetVelmEmail() const { return m_email; }

    uint16_t SetLanguage(const FxLanguage& language) { return Store(FXTAG_LANGUAGE, m_language, language); }
    /// An empty text clears LANGUAGE and gives `FXSET_EMPTY`, as it does a text element.
    uint16_t SetLanguage(const FxString& text) { return StoreText(FXTAG_LANGUAGE, m_language, text); }
    const FxLanguage& GetLanguage() const { return m_language; }

    uint16_t SetVelmCanSell(uint16_t flag) { return Store(FXTAG_VELM_CANSELL, m_canSell, flag); }
    uint16_t SetVelmCanSell(const FxString& text) { return StoreText(FXTAG_VELM_CANSELL, m_canSell, text); }
    uint16_t GetVelmCanSell() const { return m_canSell; }

    uint16_t SetVelmDTRegister(const FxDateTime& date) { return Store(FXTAG_VELM_DTREGISTER, m_dtRegister, date); }
    uint16_t SetVelmDTRegister(const FxString& text) { return StoreText(FXTAG_VELM_DTREGISTER, m_dtRegister, text); }
    const FxDateTime& GetVelmDTRegister() const { return m_dtRegister; }

    uint16_t DeepCopyFrom(const FxVelmCustInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxVelmCustType m_custType = FXCUSTTYPE_NOTSET;
    FxString32 m_firstName;
    FxString32 m_lastName;
    FxString32 m_middleName;
    FxString32 m_dayPhone;
    FxString32 m_eveningPhone;
    FxString32 m_address1;
    FxString32 m_address2;
    FxString32 m_address3;
    FxString32 m_city;
    FxString5 m_state;
    FxString11 m_postalCode;
    FxString3 m_country;
    uint16_t m_birthYear = 0;
    FxString32 m_sex;
    FxString255 m_email;
    FxLanguage m_language;
    FxFlag m_canSell;
    FxDateTime m_dtRegister;
};
