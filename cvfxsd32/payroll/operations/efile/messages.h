// The request that files tax forms, its result, and the e-file service's own envelope. form.h says how they are filled.
//
// In a whole document the request and the result travel in the generic message sets, synchronisation objects and
// wrappers, which write a request but do not read one. Parsing a document never makes the envelope classes here.
#pragma once

#include "cvfxsd32/payroll/operations/efile/form_940.h"
#include "cvfxsd32/payroll/operations/efile/form_941.h"
#include "cvfxsd32/payroll/operations/efile/form_w2.h"
#include "cvfxsd32/payroll/operations/efile/tax_payment.h"

class FxStatus;

/// Files at most one form of each kind (V.EFILERQ). `DeepCopyFrom` copies nothing and gives 0.
class FX_API FxPfEFileRq : public FxTransBase {
public:
    FxPfEFileRq();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxPfIrs940> m_irs940;
    FxOwned<FxPfIrs941> m_irs941;
    FxOwned<FxPfEPay> m_payment;
    FxOwned<FxPfSsaW2W3> m_wageStatements;
};

/// The result of a filing (V.EFILERS). `DeepCopyFrom` copies nothing and gives 0.
class FX_API FxPfEFileRs : public FxTransBase {
public:
    FxPfEFileRs();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPrecisionInteger m_code;
    FxString m_message;
    FxString m_thirdPartyCode;
    FxString m_thirdPartyMessage;
    FxString m_stamp;
    FxString m_status;
    FxString m_postSendMessage;
};

/// Wraps a request under V.TRNUID and V.CLTCOOKIE, which are not the generic wrapper's elements (V.EFILETRNRQ).
class FX_API FxPfEFileTrnRq : public FxDataObj {
public:
    FxPfEFileTrnRq();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString36 m_trnUid;
    FxString m_cookie;
    FxOwned<FxPfEFileRq> m_request;
};

/// Has the tag tables of a result's wrapper, but takes and writes nothing (V.EFILETRNRS).
class FX_API FxPfEFileTrnRs : public FxDataObj {
public:
    FxPfEFileTrnRs();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxStatus> m_status;
    FxOwned<FxPfEFileRs> m_result;
};

/// Any number of wrapped requests (V.EFILESYNCRQ). REJECTIFMISSING is kept as a text.
class FX_API FxPfEFileSyncRq : public FxDataObj {
public:
    FxPfEFileSyncRq();

    FX_LIST_OPERATIONS(Trans, FxPfEFileTrnRq, FXTAG_V_EFILETRNRQ, m_transactions);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString10 m_token;
    FxString1 m_rejectIfMissing;
    FxChildList<FxPfEFileTrnRq> m_transactions;
};

/// Any number of wrapped results (V.EFILESYNCRS).
class FX_API FxPfEFileSyncRs : public FxDataObj {
public:
    FxPfEFileSyncRs();

    FX_LIST_OPERATIONS(Trans, FxPfEFileTrnRs, FXTAG_V_EFILETRNRS, m_transactions);

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString10 m_token;
    FxFlag m_lostSync;
    FxString36 m_trnUid;
    FxChildList<FxPfEFileTrnRs> m_transactions;
};

/// Has the tag tables of the request's message set, but takes and writes nothing (V.EFILEMSGSRQV1).
class FX_API FxPfEFileMsgsRqV1 : public FxDataObj {
public:
    FxPfEFileMsgsRqV1();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxPfEFileSyncRq> m_sync;
};

/// Has the tag tables of the reply's message set, but takes and writes nothing (V.EFILEMSGSRSV1).
class FX_API FxPfEFileMsgsRsV1 : public FxDataObj {
public:
    FxPfEFileMsgsRsV1();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxOwned<FxPfEFileSyncRs> m_sync;
};
