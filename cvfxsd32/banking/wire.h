// Wire transfers. These aggregates are filled by parsing or copying, and read by writing them or through `GetChild`.
#pragma once

#include "cvfxsd32/banking/transfer_change.h"
#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/framework/members.h"

/// A bank's name, number and address (EXTBANKDESC).
class FX_API FxExtBankDesc : public FxDataObj {
public:
    FxExtBankDesc();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_name;
    FxString9 m_bankId;
    FxString32 m_address1;
    FxString32 m_address2;
    FxString32 m_address3;
    FxString32 m_city;
    FxString5 m_state;
    FxString11 m_postalCode;
    FxString3 m_country;
    FxString32 m_phone;
};

/// The bank that a wire goes to (WIREDESTBANK).
class FX_API FxWireDestinationBank : public FxDataObj {
public:
    FxWireDestinationBank();

    uint16_t DeepCopyFrom(FxWireDestinationBank* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxExtBankDesc> m_bank;
};

/// Who receives a wire (WIREBENEFICIARY).
class FX_API FxWireBeneficiary : public FxDataObj {
public:
    FxWireBeneficiary();

    uint16_t DeepCopyFrom(FxWireBeneficiary* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString32 m_name;
    FxOwned<FxBankAccount> m_account;
    FxString255 m_memo;
    FxString390 m_memo2;
};

/// The order, which the reply repeats.
class FX_API FxWireBase : public FxTransBase {
public:
    uint16_t DeepCopyFrom(FxTransBase* source) override { return CopyFromAlike(source); }

protected:
    FxWireBase() = default;

    static constexpr auto OrderRows();

private:
    FxOwned<FxBankAccount> m_account;
    FxOwned<FxWireBeneficiary> m_beneficiary;
    FxOwned<FxWireDestinationBank> m_destination;
    FxPrecisionInteger m_amount;
    FxDateTime m_due;
    FxString255 m_instructions;
};

/// Orders a wire (WIRERQ).
class FX_API FxWireRq : public FxWireBase {
public:
    FxWireRq();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;
};

/// Confirms a wire (WIRERS).
class FX_API FxWireRs : public FxWireBase {
public:
    FxWireRs();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString3 m_currency;
    FxString36 m_serverId;
    FxString36 m_serverId2;
    FxDateTime m_projected;
    FxDateTime m_posted;
    FxPrecisionInteger m_fee;
    FxString255 m_confirmation;
};

/// Cancels a wire (WIRECANRQ).
class FX_API FxWireCancelRq : public FxTransferCancel {
public:
    FxWireCancelRq();

protected:
    const FxClass& Class() const override;
};

/// Confirms that a wire is cancelled (WIRECANRS).
class FX_API FxWireCancelRs : public FxTransferCancel {
public:
    FxWireCancelRs();

protected:
    const FxClass& Class() const override;
};
