#include "cvfxsd32/common/accounts.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

namespace {

struct AccountKind {
    FxTagID from;
    FxTagID to;
    const FxClass* objects;
};

constexpr AccountKind kAccountKinds[] = {
    {FXTAG_BANKACCTFROM, FXTAG_BANKACCTTO, kClassOf<FxBankAccount>},
    {FXTAG_CCACCTFROM, FXTAG_CCACCTTO, kClassOf<FxCCAccount>},
    {FXTAG_INVACCTFROM, FXTAG_INVACCTTO, kClassOf<FxInvAcctFrom>},
};

const AccountKind* KindOf(FxTagID tag) {
    for (const AccountKind& kind : kAccountKinds) {
        if (tag == kind.from || tag == kind.to) return &kind;
    }
    return nullptr;
}

bool IsFrom(FxTagID tag) { return KindOf(tag) && KindOf(tag)->from == tag; }

}  // namespace

uint16_t FxAccount::DeepCopyTo(FxAccount* source, FxAccount** target) {
    const AccountKind* kind = source ? KindOf(source->GetType()) : nullptr;
    return source && !kind ? 0 : CopyInto(source, target, kind ? kind->objects : nullptr);
}

FxAccount* FxAccount::NewAcctFrom(FxTagID tag) { return IsFrom(tag) ? NewAcct(tag) : nullptr; }

FxAccount* FxAccount::NewAcctTo(FxTagID tag) { return IsFrom(tag) ? nullptr : NewAcct(tag); }

FxAccount* FxAccount::NewAcct(FxTagID tag) {
    const AccountKind* kind = KindOf(tag);
    FxDataObj* account = kind ? Engine::Make(*kind->objects) : nullptr;
    if (account) account->SetType(tag);
    return static_cast<FxAccount*>(account);
}

uint16_t FxBankOrCCAccount::DeepCopyTo(FxBankOrCCAccount* source, FxBankOrCCAccount** target) {
    const AccountKind* kind = source ? KindOf(source->GetType()) : nullptr;
    return source && !kind ? 0 : CopyInto(source, target, kind ? kind->objects : nullptr);
}

FxBankOrCCAccount* FxBankOrCCAccount::NewAcctFrom(FxTagID tag) { return IsFrom(tag) ? NewAcct(tag) : nullptr; }

FxBankOrCCAccount* FxBankOrCCAccount::NewAcctTo(FxTagID tag) { return IsFrom(tag) ? nullptr : NewAcct(tag); }

FxBankOrCCAccount* FxBankOrCCAccount::NewAcct(FxTagID tag) {
    if (tag == FXTAG_INVACCTFROM || tag == FXTAG_INVACCTTO) return nullptr;
    return static_cast<FxBankOrCCAccount*>(FxAccount::NewAcct(tag));
}

FxBankAccount::FxBankAccount() { SetType(FXTAG_BANKACCTFROM); }

uint16_t FxBankAccount::DeepCopyTo(FxBankAccount* source, FxBankAccount** target) {
    return CopyInto(source, target, kClassOf<FxBankAccount>);
}

constexpr auto FxBankAccount::Rows() {
    using Self = FxBankAccount;
    return Describe(
        Element<&Self::m_bankId, &Self::SetBankID>(FXTAG_BANKID).Required(),
        Element<&Self::m_branchId, &Self::SetBranchID>(FXTAG_BRANCHID).WrittenFrom<&Self::GetBranchID>(),
        Element<&Self::m_accountId, &Self::SetAccountID>(FXTAG_ACCTID).Required(),
        Element<&Self::m_accountType, &Self::SetAccountType>(FXTAG_ACCTTYPE)
            .OnlyV1()
            .Required()
            .WrittenFrom<&Self::GetAccountType>()
            .WrittenBy<&FxBuilder::AddBankAccountType>(),
        Element<&Self::m_accountType2>(FXTAG_ACCTTYPE2).FromV2().Required(),
        Element<&Self::m_accountKey, &Self::SetAccountKey>(FXTAG_ACCTKEY).WrittenFrom<&Self::GetAccountKey>());
}

const FxSchema& FxBankAccount::Schema() const {
    static constexpr auto description = Rows();
    return kSchema<description>;
}

FxCCAccount::FxCCAccount() { SetType(FXTAG_CCACCTFROM); }

uint16_t FxCCAccount::DeepCopyTo(FxCCAccount* source, FxCCAccount** target) {
    return CopyInto(source, target, kClassOf<FxCCAccount>);
}

const FxSchema& FxCCAccount::Schema() const {
    using Self = FxCCAccount;
    static constexpr auto description =
        Describe(Element<&Self::m_accountId, &Self::SetAccountID>(FXTAG_ACCTID).Required(),
                 Element<&Self::m_accountKey, &Self::SetAccountKey>(FXTAG_ACCTKEY).WrittenFrom<&Self::GetAccountKey>());
    return kSchema<description>;
}

FxInvAcctFrom::FxInvAcctFrom() { SetType(FXTAG_INVACCTFROM); }

uint16_t FxInvAcctFrom::DeepCopyTo(FxInvAcctFrom* source, FxInvAcctFrom** target) {
    return CopyInto(source, target, kClassOf<FxInvAcctFrom>);
}

const FxSchema& FxInvAcctFrom::Schema() const {
    using Self = FxInvAcctFrom;
    static constexpr auto description =
        Describe(Element<&Self::m_brokerId>(FXTAG_BROKERID).Required(),
                 Element<&Self::m_accountId, &Self::SetAccountID>(FXTAG_ACCTID).Required());
    return kSchema<description>;
}

FxExtBankAcctTo::FxExtBankAcctTo() { SetType(FXTAG_EXTBANKACCTTO); }

const FxSchema& FxExtBankAcctTo::Schema() const {
    using Self = FxExtBankAcctTo;
    static constexpr auto description = Describe(Element<&Self::m_bankName>(FXTAG_BANKNAME).FromV2(),
                                                 Element<&Self::m_branch>(FXTAG_BANKBRANCH).FromV2(),
                                                 Element<&Self::m_city>(FXTAG_BANKCITY).FromV2(),
                                                 Element<&Self::m_postalCode>(FXTAG_BANKPOSTALCODE).FromV2(),
                                                 Element<&Self::m_postAccountId>(FXTAG_CHE_PTTACCTID).FromV2());
    return kSchema<description>;
}

FxPaymentBankAcctTo::FxPaymentBankAcctTo() { SetType(FXTAG_BANKACCTTO); }

uint16_t FxPaymentBankAcctTo::DeepCopyFrom(FxPaymentBankAcctTo* source) {
    if (!source || source == this) return source != nullptr;
    auto* extension = static_cast<FxExtBankAcctTo*>(m_extension.Release());
    const uint16_t copied = CopyInto(source->GetExtBankAcctTo(), &extension);
    m_extension.Reset(extension);
    return copied && DeepCopyFrom(static_cast<FxAccount*>(source));
}

uint16_t FxPaymentBankAcctTo::DeepCopyTo(FxPaymentBankAcctTo* source, FxPaymentBankAcctTo** target) {
    return CopyInto(source, target, kClassOf<FxPaymentBankAcctTo>);
}

const FxSchema& FxPaymentBankAcctTo::Schema() const {
    using Self = FxPaymentBankAcctTo;
    static constexpr auto description =
        Describe(Rows(), Child<&Self::m_extension>(FXTAG_EXTBANKACCTTO).FromV2().With(kNotAChild | kNotCopied));
    return kSchema<description>;
}
