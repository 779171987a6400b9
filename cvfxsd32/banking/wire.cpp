/*
 * Describes wire orders, their replies and cancellations, and the bank and beneficiary nested in
 * them. An order holds a destination bank aggregate, which in turn holds the bank's description,
 * and a beneficiary with its own account. Request and reply share the rows from OrderRows, but
 * each states for itself which tags it requires. Cancellations add only their type and take their
 * contents from FxTransferCancel.
 */
#include "cvfxsd32/banking/wire.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxExtBankDesc::FxExtBankDesc() { SetType(FXTAG_EXTBANKDESC); }

const FxSchema& FxExtBankDesc::Schema() const {
    using Self = FxExtBankDesc;
    // The second and third address lines, the country and the phone may be absent; the other six
    // elements are required.
    static constexpr auto description = Describe(Element<&Self::m_name>(FXTAG_NAME).Required(),
                                                 Element<&Self::m_bankId>(FXTAG_BANKID).Required(),
                                                 Element<&Self::m_address1>(FXTAG_ADDR1).Required(),
                                                 Element<&Self::m_address2>(FXTAG_ADDR2),
                                                 Element<&Self::m_address3>(FXTAG_ADDR3),
                                                 Element<&Self::m_city>(FXTAG_CITY).Required(),
                                                 Element<&Self::m_state>(FXTAG_STATE).Required(),
                                                 Element<&Self::m_postalCode>(FXTAG_POSTALCODE).Required(),
                                                 Element<&Self::m_country>(FXTAG_COUNTRY),
                                                 Element<&Self::m_phone>(FXTAG_PHONE));
    return kSchema<description>;
}

FxWireDestinationBank::FxWireDestinationBank() { SetType(FXTAG_WIREDESTBANK); }

const FxSchema& FxWireDestinationBank::Schema() const {
    using Self = FxWireDestinationBank;
    // The aggregate is only a wrapper: its one child is the bank's description, and without that
    // it is incomplete.
    static constexpr auto description =
        Describe(Child<&Self::m_bank>(FXTAG_EXTBANKDESC).Required()).With(kNeedsParserOnlyToPush);
    return kSchema<description>;
}

FxWireBeneficiary::FxWireBeneficiary() { SetType(FXTAG_WIREBENEFICIARY); }

const FxSchema& FxWireBeneficiary::Schema() const {
    using Self = FxWireBeneficiary;
    // The memo has a separate member for each form, because MEMO holds up to 255 characters in
    // version 1 and MEMO2 up to 390 later. Neither is required. The account here is the receiving
    // one, under BANKACCTTO, while the order itself uses BANKACCTFROM.
    static constexpr auto description = Describe(Element<&Self::m_name>(FXTAG_NAME).Required(),
                                                 Child<&Self::m_account>(FXTAG_BANKACCTTO).Required(),
                                                 Element<&Self::m_memo>(FXTAG_MEMO).OnlyV1(),
                                                 Element<&Self::m_memo2>(FXTAG_MEMO2).FromV2())
                                            .ValidTags(FXTAG_BANKACCTTO, FXTAG_NAME, FXTAG_MEMO, FXTAG_MEMO2);
    return kSchema<description>;
}

// Marks nothing as Required, because the request demands the destination bank and the reply does
// not. The members are private to this class, so the rows must be built here, and the deduced
// return type means that this definition must precede both callers.
constexpr auto FxWireBase::OrderRows() {
    using Self = FxWireBase;
    return Describe(Child<&Self::m_account>(FXTAG_BANKACCTFROM),
                    Child<&Self::m_beneficiary>(FXTAG_WIREBENEFICIARY),
                    Child<&Self::m_destination>(FXTAG_WIREDESTBANK),
                    Element<&Self::m_amount>(FXTAG_TRNAMT),
                    Element<&Self::m_due>(FXTAG_DTDUE),
                    Element<&Self::m_instructions>(FXTAG_PAYINSTRUCT));
}

FxWireRq::FxWireRq() { SetType(FXTAG_WIRERQ); }

const FxSchema& FxWireRq::Schema() const {
    // The due date and the payment instructions are left out of the list, so an order without them
    // is complete.
    static constexpr auto description =
        OrderRows().RequiredTags(FXTAG_BANKACCTFROM, FXTAG_WIREBENEFICIARY, FXTAG_WIREDESTBANK, FXTAG_TRNAMT);
    return kSchema<description>;
}

FxWireRs::FxWireRs() { SetType(FXTAG_WIRERS); }

const FxSchema& FxWireRs::Schema() const {
    using Self = FxWireRs;
    // The shared order rows sit in the middle, after the currency and the server's id and before
    // the dates, fee and confirmation that only a reply has. The valid tags are listed in another
    // order, with the three child aggregates first, so a new row needs its tag added there
    // separately.
    static constexpr auto description =
        Describe(Element<&Self::m_currency>(FXTAG_CURDEF),
                 Element<&Self::m_serverId>(FXTAG_SRVRTID).OnlyV1(),
                 Element<&Self::m_serverId2>(FXTAG_SRVRTID2).FromV2(),
                 OrderRows(),
                 Element<&Self::m_projected>(FXTAG_DTXFERPRJ),
                 Element<&Self::m_posted>(FXTAG_DTPOSTED),
                 Element<&Self::m_fee>(FXTAG_FEE),
                 Element<&Self::m_confirmation>(FXTAG_CONFMSG))
            .ValidTags(FXTAG_BANKACCTFROM,
                       FXTAG_WIREBENEFICIARY,
                       FXTAG_WIREDESTBANK,
                       FXTAG_CURDEF,
                       FXTAG_SRVRTID,
                       FXTAG_SRVRTID2,
                       FXTAG_TRNAMT,
                       FXTAG_DTDUE,
                       FXTAG_PAYINSTRUCT,
                       FXTAG_DTXFERPRJ,
                       FXTAG_DTPOSTED,
                       FXTAG_FEE,
                       FXTAG_CONFMSG)
            .RequiredTags(
                FXTAG_BANKACCTFROM, FXTAG_WIREBENEFICIARY, FXTAG_CURDEF, FXTAG_SRVRTID, FXTAG_SRVRTID2, FXTAG_TRNAMT);
    return kSchema<description>;
}

// The inherited schema holds just the server's id, so a cancellation repeats none of the order's
// details.
FxWireCancelRq::FxWireCancelRq() { SetType(FXTAG_WIRECANRQ); }

FxWireCancelRs::FxWireCancelRs() { SetType(FXTAG_WIRECANRS); }
