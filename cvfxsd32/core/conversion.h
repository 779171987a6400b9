#pragma once

#include <cstdint>

#include "cvfxsd32/core/date_time.h"
#include "cvfxsd32/core/export.h"
#include "cvfxsd32/core/language.h"
#include "cvfxsd32/core/ofx_keywords.h"
#include "cvfxsd32/core/precision_integer.h"
#include "cvfxsd32/core/string.h"

/// Declares, in a class of conversions, `StringTo<Name>`, `<Name>ToString` and the array of keywords `table`.
#define FX_KEYWORD_CONVERSIONS(Name, Enum, table)                       \
    static uint16_t StringTo##Name(const FxString& text, Enum& value) { \
        return FxDataConversion::StringToKeyword(text, value);          \
    }                                                                   \
    static uint16_t Name##ToString(Enum value, FxString& text) {        \
        return FxDataConversion::KeywordToString(value, text);          \
    }                                                                   \
    static constexpr const auto& table = k##Enum##Keywords

/// Turns OFX text into values and back. A conversion gives 1, or 0 after logging a warning without tag or object for
/// the calling thread. A keyword, flag or whole number is then left as it was.
class FX_API FxDataConversion {
public:
    /// The result of converting an empty identifier.
    static constexpr uint16_t kEmptyText = 3;

    virtual ~FxDataConversion() = default;

    /// The first of the rows `low` to `high` that equals the text but for case.
    static uint16_t StringToEnum(const FxString& text, uint16_t& value, uint16_t low, uint16_t high,
                                 const char* const* table);
    /// A value outside `low` to `high` empties the text.
    static uint16_t EnumToString(uint16_t value, FxString& text, uint16_t low, uint16_t high, const char* const* table);

    template <fx::Keyword E>
    static uint16_t StringToKeyword(const FxString& text, E& value) {
        constexpr fx::KeywordTable table = fx::KeywordsOf<E>();
        uint16_t row = 0;
        if (!StringToEnum(text, row, 0, table.count - 1, table.words)) return 0;
        value = static_cast<E>(row);
        return 1;
    }

    template <fx::Keyword E>
    static uint16_t KeywordToString(E value, FxString& text) {
        constexpr fx::KeywordTable table = fx::KeywordsOf<E>();
        const uint16_t row = static_cast<uint32_t>(value) < table.count ? static_cast<uint16_t>(value) : table.count;
        return EnumToString(row, text, 0, table.count - 1, table.words);
    }

    /// Exactly "Y" or "N".
    static uint16_t StringToBoolean(const FxString& text, uint16_t& value);
    /// Anything but 0 and 1 fails without a warning and leaves the text alone.
    static uint16_t BooleanToString(uint16_t value, FxString& text);
    static constexpr const char* m_booleanType[] = {"N", "Y"};

    /// Decimals are accepted when they are all zeros.
    static uint16_t StringToUShort(const FxString& text, uint16_t& value);
    static uint16_t StringToSShort(const FxString& text, int16_t& value);
    static uint16_t StringToULong(const FxString& text, uint32_t& value);
    static uint16_t StringToSLong(const FxString& text, int32_t& value);

    static uint16_t StringToAmount(const FxString& text, FxPrecisionInteger& value) {
        return value.ConvertStringToFxPrecisionInteger(text);
    }
    static uint16_t StringToRate(const FxString& text, FxPercent& value) { return StringToAmount(text, value); }

    static uint16_t StringToDateTime(const FxString& text, FxDateTime& value) {
        return value.ConvertStringToFxDateTime(text);
    }
    static uint16_t StringToTime(const FxString& text, FxTime& value) { return value.ConvertStringToFxTime(text); }
    /// An invalid value fails without a warning. A subclass's own text form is not used.
    static uint16_t DateTimeToString(FxDateTime value, FxString& text) { return value.GetDateString(text); }
    static uint16_t TimeToString(FxTime value, FxString& text) { return value.GetTimeString(text); }

    /// A code that is too long is stored, and fails without a warning.
    static uint16_t StringToLanguage(const FxString& text, FxLanguage& value);
    static uint16_t LanguageToString(const FxLanguage& value, FxString& text);

    /// An identifier that is too long is stored with a warning, and succeeds; an empty one gives `kEmptyText`.
    static uint16_t StringToPayeeID(const FxString& text, FxString12& id);
    static uint16_t StringToServerID(const FxString& text, FxString36& id);
    static uint16_t PayeeIDToString(const FxString12& id, FxString& text);

    /// Logs its warning twice.
    static uint16_t StringToExtdPmtFor(const FxString& text, FxExtdPmtFor& value);
    static uint16_t ExtdPmtForToString(FxExtdPmtFor value, FxString& text) { return KeywordToString(value, text); }
    static constexpr const auto& StrExtdPmtFor = kFxExtdPmtForKeywords;

    FX_KEYWORD_CONVERSIONS(HeaderTag, FxHeaderTag, m_HeaderTag);
    FX_KEYWORD_CONVERSIONS(OFXData, FxOFXData, m_OFXData);
    FX_KEYWORD_CONVERSIONS(OFXSecurity, FxOFXSecurity, m_OFXSecurity);
    FX_KEYWORD_CONVERSIONS(OFXEncoding, FxOFXEncoding, m_OFXEncoding);
    FX_KEYWORD_CONVERSIONS(OFXCharSet, FxOFXCharSet, m_OFXCharSet);
    FX_KEYWORD_CONVERSIONS(OFXCompression, FxOFXCompression, m_OFXCompression);
    FX_KEYWORD_CONVERSIONS(OFXFileUID, FxOFXFileUID, m_OFXFileUID);

    FX_KEYWORD_CONVERSIONS(StatusSeverity, FxStatusSeverity, m_statusSeverity);
    FX_KEYWORD_CONVERSIONS(ClientRouting, FxClientRouting, m_clientRouting);
    FX_KEYWORD_CONVERSIONS(SyncMode, FxSyncMode, m_syncMode);
    FX_KEYWORD_CONVERSIONS(DayOfWeek, FxDayOfWeek, m_dayOfWeek);
    FX_KEYWORD_CONVERSIONS(Service, FxService, m_service);
    FX_KEYWORD_CONVERSIONS(Service2, FxService2, m_service2);
    FX_KEYWORD_CONVERSIONS(ServiceStatus, FxServiceStatus, m_serviceStatus);
    FX_KEYWORD_CONVERSIONS(ServiceStatus2, FxServiceStatus2, m_serviceStatus2);
    FX_KEYWORD_CONVERSIONS(CharacterType, FxCharacterType, m_characterType);

    FX_KEYWORD_CONVERSIONS(BankAccount, FxBankAccountType, m_bankAccountType);
    FX_KEYWORD_CONVERSIONS(BankAccount2, FxBankAccountType2, m_bankAccountType2);
    FX_KEYWORD_CONVERSIONS(BankTx, FxBankTxType, m_bankTxType);
    FX_KEYWORD_CONVERSIONS(BankAction, FxBankAction, m_bankAction);
    FX_KEYWORD_CONVERSIONS(Frequency, FxFrequency, m_frequency);
    FX_KEYWORD_CONVERSIONS(ProcCode, FxProcCode, m_procCode);
    FX_KEYWORD_CONVERSIONS(BalType, FxBalType, m_balType);
    FX_KEYWORD_CONVERSIONS(PayeeIDScope, FxPayeeIDScope, m_payeeIDScope);

    FX_KEYWORD_CONVERSIONS(USProductType, FxUSProductType, m_USProductType);
    FX_KEYWORD_CONVERSIONS(InvAcctType, FxInvAcctType, m_invAcctType);
    FX_KEYWORD_CONVERSIONS(SubAcct, FxSubAcct, m_subAcct);
    FX_KEYWORD_CONVERSIONS(AssetClass, FxAssetClass, m_assetClass);
    FX_KEYWORD_CONVERSIONS(DebtType, FxDebtType, m_debtType);
    FX_KEYWORD_CONVERSIONS(DebtClass, FxDebtClass, m_debtClass);
    FX_KEYWORD_CONVERSIONS(CouponFreq, FxCouponFreq, m_couponFreq);
    FX_KEYWORD_CONVERSIONS(CallType, FxCallType, m_callType);
    FX_KEYWORD_CONVERSIONS(MFType, FxMFType, m_mfType);
    FX_KEYWORD_CONVERSIONS(OptType, FxOptType, m_optType);
    FX_KEYWORD_CONVERSIONS(StockType, FxStockType, m_stockType);

    FX_KEYWORD_CONVERSIONS(BuyType, FxBuyType, m_buyType);
    FX_KEYWORD_CONVERSIONS(SellType, FxSellType, m_sellType);
    FX_KEYWORD_CONVERSIONS(SellReason, FxSellReason, m_sellReason);
    FX_KEYWORD_CONVERSIONS(DebtAction, FxDebtAction, m_debtAction);
    FX_KEYWORD_CONVERSIONS(IncomeType, FxIncomeType, m_incomeType);
    FX_KEYWORD_CONVERSIONS(OptAction, FxOptAction, m_optAction);
    FX_KEYWORD_CONVERSIONS(OptBuyType, FxOptBuyType, m_optBuyType);
    FX_KEYWORD_CONVERSIONS(OptSellType, FxOptSellType, m_optSellType);
    FX_KEYWORD_CONVERSIONS(FidelityOptBuyType, FxFidelityOptBuyType, m_FidelityOptBuyType);
    FX_KEYWORD_CONVERSIONS(FidelityOptSellType, FxFidelityOptSellType, m_FidelityOptSellType);
    FX_KEYWORD_CONVERSIONS(PosType, FxPosType, m_posType);
    FX_KEYWORD_CONVERSIONS(RelType, FxRelType, m_relType);
    FX_KEYWORD_CONVERSIONS(Secured, FxSecured, m_secured);
    FX_KEYWORD_CONVERSIONS(TferAction, FxTferAction, m_tferAction);
    FX_KEYWORD_CONVERSIONS(UnitType, FxUnitType, m_unitType);
    FX_KEYWORD_CONVERSIONS(Duration, FxDuration, m_duration);
    FX_KEYWORD_CONVERSIONS(Restriction, FxRestriction, m_restriction);
};
