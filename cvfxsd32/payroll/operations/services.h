// The state of the tax, direct-deposit and guideline services, and the requests to end the first two.
#pragma once

#include "cvfxsd32/payroll/setup/members.h"

/// When and how the tax service ends (V.TERMINFO).
class FX_API FxTerminationInfo : public FxDataObj {
public:
    FxTerminationInfo();

    uint16_t SetDateTermination(const FxPayrollDateTime& date) { return Store(FXTAG_V_DTTERM, m_date, date); }
    uint16_t SetDateTermination(const char* text) { return StoreText(FXTAG_V_DTTERM, m_date, text); }
    const FxPayrollDateTime& GetDateTermination() const { return m_date; }

    uint16_t SetDisburseFunds(uint16_t flag) { return Store(FXTAG_V_DISBURSEFUNDS, m_disburseFunds, flag); }
    uint16_t SetDisburseFunds(const FxString& text) { return StoreText(FXTAG_V_DISBURSEFUNDS, m_disburseFunds, text); }
    uint16_t GetDisburseFunds() const { return m_disburseFunds; }

    uint16_t SetFileYearEnd(uint16_t flag) { return Store(FXTAG_V_FILEYREND, m_fileYearEnd, flag); }
    uint16_t SetFileYearEnd(const FxString& text) { return StoreText(FXTAG_V_FILEYREND, m_fileYearEnd, text); }
    uint16_t GetFileYearEnd() const { return m_fileYearEnd; }

    /// Copies the values and no presence marks.
    uint16_t DeepCopyFrom(FxTerminationInfo* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxPayrollDateTime m_date;
    FxFlag m_disburseFunds;
    FxFlag m_fileYearEnd;
};

/// The state of the tax service (V.TAXSERVSTATUS).
class FX_API FxTaxServiceStatus : public FxDataObj {
public:
    FxTaxServiceStatus();

    uint16_t SetTaxServiceMode(FxTaxServiceMode mode) { return Store(FXTAG_V_TAXSERVMODE, m_mode, mode); }
    uint16_t SetTaxServiceMode(const FxString& text) { return StoreText(FXTAG_V_TAXSERVMODE, m_mode, text); }
    FxTaxServiceMode GetTaxServiceMode() const { return m_mode; }

    uint16_t SetReasonText(const FxString& text) { return StoreText(FXTAG_V_REASONTEXT, m_reason, text); }
    const FxString& GetReasonText() const { return m_reason; }

    uint16_t SetDateActive(const FxPayrollDateTime& date) { return Store(FXTAG_V_DTACTIVE, m_activeDate, date); }
    uint16_t SetDateActive(const char* text) { return StoreText(FXTAG_V_DTACTIVE, m_activeDate, text); }
    const FxPayrollDateTime& GetDateActive() const { return m_activeDate; }

    uint16_t SetTerminationInfo(FxTerminationInfo* info) { return Adopt(FXTAG_V_TERMINFO, m_termination, info); }
    FxTerminationInfo* GetTerminationInfo() const { return m_termination; }

    /// Copies the values and no presence marks. A termination info that the source lacks is deleted.
    uint16_t DeepCopyFrom(FxTaxServiceStatus* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxTaxServiceMode m_mode = FXTAXSERVICE_NOTSET;
    FxString m_reason;
    FxPayrollDateTime m_activeDate;
    FxOwned<FxTerminationInfo> m_termination;
};

/// The state of the direct-deposit service (V.DDSTATUS).
class FX_API FxDirectDepositStatus : public FxDataObj {
public:
    FxDirectDepositStatus();

    uint16_t SetDirectDepositMode(FxDirectDepositMode mode) { return Store(FXTAG_V_DDMODE, m_mode, mode); }
    uint16_t SetDirectDepositMode(const FxString& text) { return StoreText(FXTAG_V_DDMODE, m_mode, text); }
    FxDirectDepositMode GetDirectDepositMode() const { return m_mode; }

    uint16_t SetLimit(const FxPayrollAmount& limit) { return Store(FXTAG_V_LIMIT, m_limit, limit); }
    uint16_t SetLimit(const char* text) { return StoreText(FXTAG_V_LIMIT, m_limit, text); }
    const FxPayrollAmount& GetLimit() const { return m_limit; }

    uint16_t SetReasonText(const FxString& text) { return StoreText(FXTAG_V_REASONTEXT, m_reason, text); }
    const FxString& GetReasonText() const { return m_reason; }

    /// Read and kept, but never written.
    uint16_t SetFundingModel(const FxString& text) { return StoreText(FXTAG_V_FUNDINGMODEL, m_fundingModel, text); }
    const FxString& GetFundingModel() const { return m_fundingModel; }

    /// Copies the values and no presence marks.
    uint16_t DeepCopyFrom(FxDirectDepositStatus* source) { return CopyFrom(source); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxDirectDepositMode m_mode = FXDDMODE_NOTSET;
    FxPayrollAmount m_limit;
    FxString m_reason;
    FxString m_fundingModel;
};

/// The state of the guideline service (V.GLSERVSTATUS). It writes nothing between its tags.
class FX_API FxGuidelineStatus : public FxDataObj {
public:
    FxGuidelineStatus();

    uint16_t SetGuidelineMode(const FxString& text) { return StoreText(FXTAG_V_GLMODE, m_mode, text); }
    FxGLMode GetGuidelineMode() const { return m_mode; }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxGLMode m_mode = FXGLMODE_NOTSET;
};

/// The request to end the tax service (V.TAXSERVQUIT). It is filled through `HandleTagElement` (V.REASONTEXT) and
/// `HandleTagStart` (V.TERMINFO), which needs an attached parser.
class FX_API FxTaxServiceQuit : public FxDataObj {
public:
    FxTaxServiceQuit();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_reason;
    FxOwned<FxTerminationInfo> m_termination;
};

/// The request to end the direct-deposit service (V.DDQUIT). It is filled through `HandleTagElement` (V.REASONTEXT,
/// V.DTTERM).
class FX_API FxDirectDepositQuit : public FxDataObj {
public:
    FxDirectDepositQuit();

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString m_reason;
    FxPayrollDateTime m_date;
};
