#pragma once

#include <cstdint>
#include <string_view>

#include "cvfxsd32/core/buffer.h"
#include "cvfxsd32/core/conversion.h"
#include "cvfxsd32/core/export.h"
#include "cvfxsd32/framework/status_codes.h"
#include "cvfxsd32/framework/tags.h"

class FxDataObj;

/// What a build does with a text that its element does not allow.
enum FxBuildStringOpt : int32_t {
    FXSTRINGS_STRICT,   ///< It fails.
    FXSTRINGS_LENIENT,  ///< It cuts a text that is too long, and writes any other.
};

enum FxBuildStringMacroOpt : int32_t {
    FXMACRO_NONE,
    FXMACRO_ESCAPE,  ///< Markup characters are written as entities.
};

/// The line end of header lines and blank lines. Tags and values always end with a line feed.
enum FxBuildStringCrLfOpt : int32_t {
    FXCRLF_NONE,
    FXCRLF_AFTER_TEXT,  ///< For `AddString`: a line feed follows the text. Header lines get no line end.
    FXCRLF_CRLF,
    FXCRLF_LF,
    FXCRLF_CR,
    FXCRLF_CRLF2,  ///< These three write what the three before do.
    FXCRLF_LF2,
    FXCRLF_CR2,
};

enum FxTagType : int32_t {
    FXTAGTYPE_START,
    FXTAGTYPE_END,
    FXTAGTYPE_ELEMENT,  ///< A start tag without a line end.
};

/// `Add<Name>`, which writes a keyword.
#define FX_KEYWORD_WRITER(Name, Parameter)                                                                     \
    virtual FxBuildStatus Add##Name(Parameter value) { return AddKeyword(fx::KeywordsOf<Fx##Name>(), value); } \
    static_assert(true)

/// That, and `AddTagFx<Name>`, which writes it as an element.
#define FX_KEYWORD_WRITERS(Name, Parameter)                                    \
    virtual FxBuildStatus AddTagFx##Name(FxTagID tag, const Fx##Name& value) { \
        return AddElement(tag, [&] { return Add##Name(value); });              \
    }                                                                          \
    FX_KEYWORD_WRITER(Name, Parameter)

/// Writes a tree of aggregates as OFX text. The host calls `Build`; the aggregates call the other operations, which a
/// subclass may override. An operation stops at its first failure, and what it wrote until then stays in the buffer.
class FX_API FxBuilder {
public:
    static constexpr char FX_LEFT_BRACE = '<';
    static constexpr char FX_RIGHT_BRACE = '>';
    static constexpr char FX_END_MARKER = '/';
    static constexpr char FX_HEADER_SEP = ':';
    static constexpr char FX_NEW_LINE = '\n';
    static constexpr char FX_BOOLEAN_TRUE = 'Y';
    static constexpr char FX_BOOLEAN_FALSE = 'N';

    /// With `elementEndTags` 1, an element is followed by its end tag.
    explicit FxBuilder(FxBuildStringCrLfOpt lineEnding = FXCRLF_CRLF, uint16_t elementEndTags = 0)
        : m_lineEnding(lineEnding), m_elementEndTags(elementEndTags) {}
    FxBuilder(const FxBuilder&) = default;
    FxBuilder& operator=(const FxBuilder&) = default;
    virtual ~FxBuilder();

    /// Writes the content of `root`, without its own tags, at the buffer's cursor; a whole document is written from a
    /// file object. `checkRequired` then checks the tree. `xmlQuote` sets the process-wide switch that has quotation
    /// marks and apostrophes escaped. The thread must be attached.
    virtual FxBuildStatus Build(FxBuffer* buffer, FxDataObj* root, FxBuildStringOpt stringOption = FXSTRINGS_STRICT,
                                uint16_t checkRequired = 1, uint16_t xmlQuote = 0);

    /// The first object that failed in any build of this builder, or null.
    const FxDataObj* GetFailingObject() const { return m_failingObject; }
    /// Has no effect once one is noted.
    void NoteFailingObject(const FxDataObj* object) {
        if (!m_failingObject) m_failingObject = object;
    }

    void SetCRLFoption(FxBuildStringCrLfOpt lineEnding) { m_lineEnding = lineEnding; }
    virtual FxBuffer* GetBuffer() const { return m_buffer; }
    virtual uint16_t GetElemEndTags() const { return m_elementEndTags; }

    // Tags and headers

    virtual FxBuildStatus AddTagStart(FxTagID tag);
    virtual FxBuildStatus AddTagEnd(FxTagID tag);
    /// A start tag that its value follows on the same line.
    virtual FxBuildStatus AddTagElement(FxTagID tag);
    virtual FxBuildStatus AddTagElementEnd(FxTagID tag);
    /// Writes nothing for an empty value. Refuses one with a line end, a zero byte or "<": it would not read back.
    virtual FxBuildStatus AddHeader(FxHeaderTag header, const FxString& value);
    virtual FxBuildStatus AddBlankLine();
    virtual FxBuildStatus AddBuffer(FxBuffer* buffer);

    // Values, each followed by a line feed

    /// A text flagged as CDATA is written as one section, or escaped if it holds the end of a section. Its limit
    /// measures the content, which the lenient option cuts inside the section, and a section holds at most 65,522
    /// characters of it, so that the section reads back whole. A text that holds a zero byte, where a reader would take
    /// it to end, writes nothing and gives `FXBUILD_BADVALUE` with either string option.
    virtual FxBuildStatus AddString(const FxString& text, FxBuildStringMacroOpt macro, FxBuildStringCrLfOpt lineEnd);
    virtual FxBuildStatus AddString(const FxString* text, FxBuildStringMacroOpt macro, FxBuildStringCrLfOpt lineEnd);
    virtual FxBuildStatus AddServerID(const FxString36& id);
    virtual FxBuildStatus AddPayeeID(const FxString12& id);
    virtual FxBuildStatus AddLanguage(const FxLanguage& language);
    /// A zero byte gives `FXBUILD_BADVALUE`, as in a text.
    virtual FxBuildStatus AddFxChar(char c);
    virtual FxBuildStatus AddFxBoolean(uint16_t flag);
    virtual FxBuildStatus AddFxSShort(int16_t number);
    virtual FxBuildStatus AddFxUShort(uint16_t number);
    virtual FxBuildStatus AddFxUShort(uint16_t number, char pad, uint16_t width);
    virtual FxBuildStatus AddFxSLong(int32_t number);
    virtual FxBuildStatus AddFxULong(uint32_t number);
    /// These four write no number of more digits than a reader takes (`FxPrecisionInteger::kMaxDigits`, decimals
    /// among them), nor an invalid one: either gives `FXBUILD_BADVALUE`.
    virtual FxBuildStatus AddAmount(const FxPrecisionInteger& amount);
    virtual FxBuildStatus AddQuantity(const FxPrecisionInteger& quantity);
    virtual FxBuildStatus AddUnitPrice(const FxPosPrecisionInteger& price);
    virtual FxBuildStatus AddRate(FxPercent rate);
    virtual FxBuildStatus AddDateTime(const FxDateTime& dateTime);
    virtual FxBuildStatus AddTime(const FxTime& time);

    // Elements: the start tag, the value through its operation above, and the end tag if those are on

    /// A blank text writes nothing and gives `FXBUILD_BLANKSTRING`, and so does a blank id or language code in the
    /// three after these: a reader would take the element to be absent.
    virtual FxBuildStatus AddTagFxString(FxTagID tag, const FxString& text);
    virtual FxBuildStatus AddTagFxString(FxTagID tag, const FxString* text);
    virtual FxBuildStatus AddTagFxServerID(FxTagID tag, const FxString36& id);
    virtual FxBuildStatus AddTagFxPayeeID(FxTagID tag, const FxString12& id);
    virtual FxBuildStatus AddTagFxLanguage(FxTagID tag, const FxLanguage& language);
    virtual FxBuildStatus AddTagFxBoolean(FxTagID tag, uint16_t flag);
    virtual FxBuildStatus AddTagFxSShort(FxTagID tag, int16_t number);
    virtual FxBuildStatus AddTagFxUShort(FxTagID tag, uint16_t number);
    virtual FxBuildStatus AddTagFxUShort(FxTagID tag, uint16_t number, char pad, uint16_t width);
    virtual FxBuildStatus AddTagFxSLong(FxTagID tag, int32_t number);
    virtual FxBuildStatus AddTagFxULong(FxTagID tag, uint32_t number);
    virtual FxBuildStatus AddTagFxAmount(FxTagID tag, const FxPrecisionInteger& amount);
    virtual FxBuildStatus AddTagFxQuantity(FxTagID tag, const FxPrecisionInteger& quantity);
    virtual FxBuildStatus AddTagFxUnitPrice(FxTagID tag, const FxPosPrecisionInteger& price);
    virtual FxBuildStatus AddTagFxRate(FxTagID tag, const FxPercent& rate);
    virtual FxBuildStatus AddTagFxDateTime(FxTagID tag, const FxDateTime& dateTime);
    virtual FxBuildStatus AddTagFxTime(FxTagID tag, const FxTime& time);
    /// A value without a keyword writes nothing, not even the start tag.
    virtual FxBuildStatus AddTagFxFrequency(FxTagID tag, const FxFrequency& frequency);

    // Keywords. A value without one gives `FXBUILD_BADVALUE`.

    FX_KEYWORD_WRITER(BankTxType, FxBankTxType);
    FX_KEYWORD_WRITER(BankAction, FxBankAction);
    FX_KEYWORD_WRITER(ClientRouting, FxClientRouting);
    FX_KEYWORD_WRITER(OFXSecurity, FxOFXSecurity);
    FX_KEYWORD_WRITER(SyncMode, FxSyncMode);
    FX_KEYWORD_WRITER(CharacterType, FxCharacterType);
    FX_KEYWORD_WRITER(BankAccountType, FxBankAccountType);
    FX_KEYWORD_WRITER(Service, FxService);
    FX_KEYWORD_WRITER(Service2, FxService2);
    FX_KEYWORD_WRITER(ServiceStatus, FxServiceStatus);
    FX_KEYWORD_WRITER(ServiceStatus2, FxServiceStatus2);
    FX_KEYWORD_WRITER(FidelityOptBuyType, const FxFidelityOptBuyType&);
    FX_KEYWORD_WRITER(FidelityOptSellType, const FxFidelityOptSellType&);
    FX_KEYWORD_WRITER(USProductType, const FxUSProductType&);
    FX_KEYWORD_WRITER(PayeeIDScope, FxPayeeIDScope);

    FX_KEYWORD_WRITERS(InvAcctType, const FxInvAcctType&);
    FX_KEYWORD_WRITERS(DebtType, const FxDebtType&);
    FX_KEYWORD_WRITERS(DebtClass, const FxDebtClass&);
    FX_KEYWORD_WRITERS(CallType, const FxCallType&);
    FX_KEYWORD_WRITERS(MFType, const FxMFType&);
    FX_KEYWORD_WRITERS(OptType, const FxOptType&);
    FX_KEYWORD_WRITERS(StockType, const FxStockType&);
    FX_KEYWORD_WRITERS(BuyType, const FxBuyType&);
    FX_KEYWORD_WRITERS(IncomeType, const FxIncomeType&);
    FX_KEYWORD_WRITERS(OptAction, const FxOptAction&);
    FX_KEYWORD_WRITERS(OptBuyType, const FxOptBuyType&);
    FX_KEYWORD_WRITERS(OptSellType, const FxOptSellType&);
    FX_KEYWORD_WRITERS(PosType, const FxPosType&);
    FX_KEYWORD_WRITERS(RelType, const FxRelType&);
    FX_KEYWORD_WRITERS(Secured, const FxSecured&);
    FX_KEYWORD_WRITERS(SellReason, const FxSellReason&);
    FX_KEYWORD_WRITERS(SellType, const FxSellType&);
    FX_KEYWORD_WRITERS(SubAcct, const FxSubAcct&);
    FX_KEYWORD_WRITERS(TferAction, const FxTferAction&);
    FX_KEYWORD_WRITERS(UnitType, const FxUnitType&);
    FX_KEYWORD_WRITERS(Duration, const FxDuration&);
    FX_KEYWORD_WRITERS(Restriction, const FxRestriction&);
    FX_KEYWORD_WRITERS(BalType, const FxBalType&);
    FX_KEYWORD_WRITERS(AssetClass, const FxAssetClass&);
    FX_KEYWORD_WRITERS(CouponFreq, const FxCouponFreq&);
    FX_KEYWORD_WRITERS(DayOfWeek, FxDayOfWeek);
    FX_KEYWORD_WRITERS(ProcCode, FxProcCode);

protected:
    virtual FxBuildStatus AddPrecisionInteger(const FxPrecisionInteger& number);
    FxBuildStatus AddTag(FxTagType type, const char* name);
    /// Writes the text, unescaped, and a line feed.
    FxBuildStatus AddLine(std::string_view text);

private:
    template <class WriteValue>
    FxBuildStatus AddElement(FxTagID tag, WriteValue writeValue) {
        FxBuildStatus status = AddTagElement(tag);
        if (status == FXBUILD_OK) status = writeValue();
        return status == FXBUILD_OK && m_elementEndTags == 1 ? AddTagElementEnd(tag) : status;
    }

    FxBuildStatus AddKeyword(fx::KeywordTable keywords, int32_t value);
    FxBuildStatus AddNumber(int64_t number, char pad = ' ', uint16_t width = 0);
    FxBuildStatus AddEscaped(std::string_view text);
    FxBuildStatus AddTag(FxTagType type, std::string_view name);
    template <class... Pieces>
    FxBuildStatus Add(Pieces... pieces);

    FxBuffer* m_buffer = nullptr;
    FxBuildStringOpt m_stringOption = FXSTRINGS_STRICT;
    FxBuildStringCrLfOpt m_lineEnding;
    uint16_t m_elementEndTags;
    const FxDataObj* m_failingObject = nullptr;
    FxString m_dateText;  // reused, so that a date costs no allocation
};

#undef FX_KEYWORD_WRITER
#undef FX_KEYWORD_WRITERS
