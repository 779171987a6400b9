// The rows of an address and of a person. What is marked as required is so in a message that gives them in full.
#pragma once

#include "cvfxsd32/enrollment/contact.h"
#include "cvfxsd32/framework/internal/schema.h"

constexpr auto FxAddressMessage::AddressRows() {
    using namespace fx;
    using Self = FxAddressMessage;
    return Describe(Element<&Self::m_address1>(FXTAG_ADDR1).Required(),
                    Element<&Self::m_address2>(FXTAG_ADDR2),
                    Element<&Self::m_address3>(FXTAG_ADDR3),
                    Element<&Self::m_city>(FXTAG_CITY).Required(),
                    Element<&Self::m_state>(FXTAG_STATE).Required(),
                    Element<&Self::m_postalCode>(FXTAG_POSTALCODE).Required(),
                    Element<&Self::m_country>(FXTAG_COUNTRY).Required());
}

constexpr auto FxPersonMessage::UserIdRow() { return fx::Element<&FxPersonMessage::m_userId>(FXTAG_USERID); }

constexpr auto FxPersonMessage::PersonRows() {
    using namespace fx;
    using Self = FxPersonMessage;
    return Describe(Element<&Self::m_firstName>(FXTAG_FIRSTNAME).Required(),
                    Element<&Self::m_middleName>(FXTAG_MIDDLENAME).Required(),
                    Element<&Self::m_lastName>(FXTAG_LASTNAME).Required(),
                    AddressRows(),
                    Element<&Self::m_dayPhone>(FXTAG_DAYPHONE).Required(),
                    Element<&Self::m_evePhone>(FXTAG_EVEPHONE).Required(),
                    Element<&Self::m_email>(FXTAG_EMAIL).Required());
}
