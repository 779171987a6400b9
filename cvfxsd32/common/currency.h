#pragma once

#include "cvfxsd32/framework/members.h"

/// A currency with its rate to the default one (CURRENCY or ORIGCURRENCY). A new object has no type: the host that
/// builds one gives it either tag.
class FX_API FxCurrency : public FxDataObj {
public:
    FxCurrency();

    virtual uint16_t SetCurrencySymbol(const FxString& text) { return StoreText(FXTAG_CURSYM, m_symbol, text); }
    virtual const FxString& GetCurrencySymbol() const { return m_symbol; }

    virtual uint16_t SetCurrencyRate(const FxPrecisionInteger& rate) { return Store(FXTAG_CURRATE, m_rate, rate); }
    virtual uint16_t SetCurrencyRate(const FxString& text) { return StoreText(FXTAG_CURRATE, m_rate, text); }
    virtual const FxPrecisionInteger& GetCurrencyRate() const { return m_rate; }

    uint16_t DeepCopyFrom(FxCurrency* source) { return CopyFrom(source); }
    /// Makes `*target` a copy of `source`; a null source deletes it.
    static uint16_t DeepCopyTo(FxCurrency* source, FxCurrency** target) { return CopyInto(source, target); }

protected:
    const FxSchema& Schema() const override;
    const FxClass& Class() const override;

private:
    FxString3 m_symbol;
    FxPrecisionInteger m_rate;
};
