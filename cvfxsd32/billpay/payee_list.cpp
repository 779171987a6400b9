#include "cvfxsd32/billpay/payee_list.h"

#include "cvfxsd32/billpay/internal/rows.h"
#include "cvfxsd32/framework/internal/missing_tags.h"

using namespace fx;

namespace {

/// The two replies write their rows in different orders, but have one valid table.
constexpr Description WithReplyTags(const Description& rows) {
    return rows.ValidTags(FXTAG_PAYEE,
                          FXTAG_PAYEE2,
                          FXTAG_BANKACCTTO,
                          FXTAG_EXTDPAYEE,
                          FXTAG_PAYEELSTID,
                          FXTAG_PAYEELSTID2,
                          FXTAG_PAYACCT);
}

}  // namespace

FxPayeeBase::FxPayeeBase() { SetType(FXTAG_PAYEERQ); }

constexpr auto FxPayeeBase::PayeeRows() {
    using Self = FxPayeeBase;
    return Describe(Child<&Self::m_payee>(FXTAG_PAYEE).OnlyV1(),
                    Child<&Self::m_payee, FxPayee2>(FXTAG_PAYEE2).FromV2(),
                    Child<&Self::m_account>(FXTAG_BANKACCTTO));
}

constexpr auto FxPayeeBase::PayAcctRow() {
    return Element<&FxPayeeBase::m_payAccts, &FxPayeeBase::AppendPayAcct>(FXTAG_PAYACCT).With(kNoBlame);
}

const FxSchema& FxPayeeBase::Schema() const {
    static constexpr auto description = Describe(PayeeRows(), PayAcctRow()).ValidTags();
    return kSchema<description>;
}

FxPayeeRq::FxPayeeRq() { SetType(FXTAG_PAYEERQ); }

uint16_t FxPayeeRq::AllRequiredPresent() {
    const bool hasId = CountPresent({FXTAG_PAYEEID, FXTAG_PAYEEID2}) > 0;
    const bool hasPayee = CountPresent({FXTAG_PAYEE, FXTAG_PAYEE2}) > 0;
    return FxPayeeBase::AllRequiredPresent() && (hasId ? !hasPayee && !ValidateTag(FXTAG_BANKACCTTO) : hasPayee);
}

FxTagID FxPayeeRq::GetFirstMissingRequiredTag(FxTagID after) const {
    return MissingTags(*this, after, RuleHolds(*this))
        .InRequiredTable()
        .EachAbsentOf({FXTAG_PAYEEID, FXTAG_PAYEEID2, FXTAG_PAYEE, FXTAG_PAYEE2})
        .Next();
}

const FxSchema& FxPayeeRq::Schema() const {
    using Self = FxPayeeRq;
    static constexpr auto description =
        Describe(PayeeId<&Self::m_payeeId>(FXTAG_PAYEEID).OnlyV1(),
                 Element<&Self::m_payeeId2>(FXTAG_PAYEEID2).FromV2(),
                 PayeeRows(),
                 PayAcctRow())
            .ValidTags(FXTAG_PAYEE, FXTAG_PAYEE2, FXTAG_BANKACCTTO, FXTAG_PAYEEID, FXTAG_PAYEEID2, FXTAG_PAYACCT);
    return kSchema<description>;
}

uint16_t FxListedPayee::AllRequiredPresent() {
    return FxPayeeBase::AllRequiredPresent() &&
           (!ValidateTag(FXTAG_BANKACCTTO) || CountPresent({FXTAG_PAYEE, FXTAG_PAYEE2}) > 0);
}

FxTagID FxListedPayee::GetFirstMissingRequiredTag(FxTagID after) const {
    MissingTags missing(*this, after);
    missing.InRequiredTable();
    if (ValidateTag(FXTAG_BANKACCTTO)) missing.AnyOf({FXTAG_PAYEE, FXTAG_PAYEE2});
    return missing.Next();
}

constexpr auto FxListedPayee::Rows() {
    using Self = FxListedPayee;
    return Describe(PayeeListIdRows<&Self::m_payeeListId, &Self::m_payeeListId2>(), PayeeRows());
}

FxPayeeModifyRq::FxPayeeModifyRq() { SetType(FXTAG_PAYEEMODRQ); }

const FxSchema& FxPayeeModifyRq::Schema() const {
    static constexpr auto description =
        Describe(Rows(), PayAcctRow())
            .ValidTags(FXTAG_PAYEE, FXTAG_PAYEE2, FXTAG_BANKACCTTO, FXTAG_PAYEELSTID, FXTAG_PAYEELSTID2, FXTAG_PAYACCT);
    return kSchema<description>;
}

FxPayeeRs::FxPayeeRs() { SetType(FXTAG_PAYEERS); }

const FxSchema& FxPayeeRs::Schema() const {
    static constexpr auto description =
        WithReplyTags(Describe(Rows(), Child<&FxPayeeRs::m_extendedPayee>(FXTAG_EXTDPAYEE), PayAcctRow()));
    return kSchema<description>;
}

FxPayeeModifyRs::FxPayeeModifyRs() { SetType(FXTAG_PAYEEMODRS); }

const FxSchema& FxPayeeModifyRs::Schema() const {
    static constexpr auto description =
        WithReplyTags(Describe(Rows(), PayAcctRow(), Child<&FxPayeeModifyRs::m_extendedPayee>(FXTAG_EXTDPAYEE)));
    return kSchema<description>;
}

const FxSchema& FxPayeeDeleteBase::Schema() const {
    using Self = FxPayeeDeleteBase;
    static constexpr auto description = PayeeListIdRows<&Self::m_payeeListId, &Self::m_payeeListId2>();
    return kSchema<description>;
}

FxPayeeDeleteRq::FxPayeeDeleteRq() { SetType(FXTAG_PAYEEDELRQ); }

FxPayeeDeleteRs::FxPayeeDeleteRs() { SetType(FXTAG_PAYEEDELRS); }
