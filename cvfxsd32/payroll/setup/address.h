/*
 * Holds an employee's name, address and contact details as separate texts, each with a setter that
 * stores it under its element tag and a getter that returns it. The setters work one by one and do
 * not check one field against another. The schema lists the same members for building and copying,
 * so the fields, the setters' tags and the schema rows must be kept in step.
 */
#pragma once

#include "cvfxsd32/payroll/setup/members.h"

/// An employee's name and address (V.ADDRINFO).
class FX_API FxAddrInfo : public FxDataObj {
public:
    FxAddrInfo();

    // The result is that of StoreText, and 0 does not prove that the text was dropped: SetCounty
    // below gives 0 and still stores its text.
    uint16_t SetTitle(const FxString& text) { return StoreText(FXTAG_V_TITLE, m_title, text); }
    const FxString& GetTitle() const { return m_title; }

    uint16_t SetFirst(const FxString& text) { return StoreText(FXTAG_V_FIRST, m_first, text); }
    const FxString& GetFirst() const { return m_first; }

    uint16_t SetMi(const FxString& text) { return StoreText(FXTAG_V_MI, m_mi, text); }
    const FxString& GetMi() const { return m_mi; }

    uint16_t SetLast(const FxString& text) { return StoreText(FXTAG_V_LAST, m_last, text); }
    const FxString& GetLast() const { return m_last; }

    uint16_t SetAddr1(const FxString& text) { return StoreText(FXTAG_V_ADDR1, m_addr1, text); }
    const FxString& GetAddr1() const { return m_addr1; }

    uint16_t SetAddr2(const FxString& text) { return StoreText(FXTAG_V_ADDR2, m_addr2, text); }
    const FxString& GetAddr2() const { return m_addr2; }

    uint16_t SetCity(const FxString& text) { return StoreText(FXTAG_V_CITY, m_city, text); }
    const FxString& GetCity() const { return m_city; }

    uint16_t SetState(const FxString& text) { return StoreText(FXTAG_V_STATE, m_state, text); }
    const FxString& GetState() const { return m_state; }

    // The states worked and lived in are independent of the state of the address. Setting one
    // leaves the others as they are, and unlike V.STATE these two are not required.
    uint16_t SetStateWorked(const FxString& text) { return StoreText(FXTAG_V_STATEWORKED, m_stateWorked, text); }
    const FxString& GetStateWorked() const { return m_stateWorked; }

    uint16_t SetStateLived(const FxString& text) { return StoreText(FXTAG_V_STATELIVED, m_stateLived, text); }
    const FxString& GetStateLived() const { return m_stateLived; }

    /// The county is no element of an address: it is stored and copied but never written, and its setter gives 0.
    uint16_t SetCounty(const FxString& text) { return StoreText(FXTAG_V_COUNTY, m_county, text); }
    // This returns what SetCounty stored although that call gave 0, so it is the way to confirm
    // the value.
    const FxString& GetCounty() const { return m_county; }

    uint16_t SetPostalCode(const FxString& text) { return StoreText(FXTAG_V_POSTALCODE, m_postalCode, text); }
    const FxString& GetPostalCode() const { return m_postalCode; }

    uint16_t SetPhone(const FxString& text) { return StoreText(FXTAG_V_PHONE, m_phone, text); }
    const FxString& GetPhone() const { return m_phone; }

    uint16_t SetAltPhone(const FxString& text) { return StoreText(FXTAG_V_ALTPHONE, m_altPhone, text); }
    const FxString& GetAltPhone() const { return m_altPhone; }

    uint16_t SetInitials(const FxString& text) { return StoreText(FXTAG_V_INITIALS, m_initials, text); }
    const FxString& GetInitials() const { return m_initials; }

    uint16_t SetPrintAsName(const FxString& text) { return StoreText(FXTAG_V_PRINTASNAME, m_printAsName, text); }
    const FxString& GetPrintAsName() const { return m_printAsName; }

    uint16_t SetEmail(const FxString& text) { return StoreText(FXTAG_V_EMAIL, m_email, text); }
    const FxString& GetEmail() const { return m_email; }

    // The copy follows the schema, so the county comes along through its row without a tag.
    uint16_t DeepCopyFrom(FxAddrInfo* source) { return CopyFrom(source); }

protected:
    // Both overrides are protected: callers work through the accessors, and the inherited code
    // asks for the schema when it needs the rows.
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_title;
    FxString m_first;
    FxString m_mi;
    FxString m_last;
    FxString m_addr1;
    FxString m_addr2;
    FxString m_city;
    FxString m_state;
    FxString m_stateWorked;
    FxString m_stateLived;
    // This is the one field here without an element of its own in the schema. Its value travels by
    // copying and never in a built request.
    FxString m_county;
    FxString m_postalCode;
    FxString m_phone;
    FxString m_altPhone;
    FxString m_initials;
    FxString m_printAsName;
    FxString m_email;
};
