#include "cvfxsd32/billpay/extended_payment.h"

#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

namespace {

/// Closes the element even when the builder closes no others.
FxBuildStatus WriteWithEndTag(FxBuilder& builder, FxTagID tag, const FxString& text) {
    const FxBuildStatus status = builder.AddTagFxString(tag, text);
    return status == FXBUILD_OK && builder.GetElemEndTags() != 1 ? builder.AddTagEnd(tag) : status;
}

}  // namespace

FxExtendedPaymentInvoice::FxExtendedPaymentInvoice() { SetType(FXTAG_EXTDPMTINV); }

const FxSchema& FxExtendedPaymentInvoice::Schema() const {
    using Self = FxExtendedPaymentInvoice;
    static constexpr auto description =
        Describe(Children<&Self::m_invoices>(FXTAG_INVOICE).OnlyV1().Required(),
                 Children<&Self::m_invoices, FxInvoice2>(FXTAG_INVOICE2).FromV2().Required());
    return kSchema<description>;
}

FxExtendedPayment::FxExtendedPayment() { SetType(FXTAG_EXTDPMT); }

// This keyword's own conversion warns once more than the one that `StoreText` would use.
uint16_t FxExtendedPayment::SetExtendedPaymentFor(const FxString& text) {
    return FxDataConversion::StringToExtdPmtFor(text, m_for) ? SetTag(FXTAG_EXTDPMTFOR)
                                                             : Refuse(FXTAG_EXTDPMTFOR, text);
}

// A failed write makes this the failing object, but a value without a keyword does not.
FxBuildStatus FxExtendedPayment::WriteFor(FxBuilder& builder) const {
    const FxBuildStatus status = WriteKeyword(builder, FXTAG_EXTDPMTFOR, m_for);
    if (status != FXBUILD_OK && status != FXBUILD_BADVALUE) builder.NoteFailingObject(this);
    return status;
}

const FxSchema& FxExtendedPayment::Schema() const {
    using Self = FxExtendedPayment;
    static constexpr auto description =
        Describe(Element<&Self::m_for, &Self::SetExtendedPaymentFor>(FXTAG_EXTDPMTFOR)
                     .WrittenBy<&Self::WriteFor>()
                     .With(kNoBlame),
                 Element<&Self::m_checkNum>(FXTAG_EXTDPMTCHK).OnlyV1(),
                 Element<&Self::m_checkNum>(FXTAG_EXTDPMTCHK2).FromV2(),
                 Element<&Self::m_description>(FXTAG_EXTDPMTDSC).OnlyV1().WrittenBy<WriteWithEndTag>(),
                 Element<&Self::m_description2>(FXTAG_EXTDPMTDSC2).FromV2(),
                 Child<&Self::m_invoices>(FXTAG_EXTDPMTINV))
            .ValidTags(FXTAG_EXTDPMTINV,
                       FXTAG_EXTDPMTFOR,
                       FXTAG_EXTDPMTCHK,
                       FXTAG_EXTDPMTCHK2,
                       FXTAG_EXTDPMTDSC,
                       FXTAG_EXTDPMTDSC2);
    return kSchema<description>;
}
