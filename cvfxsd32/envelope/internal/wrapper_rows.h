// The rows that a derived class writes its own after.
#pragma once

#include "cvfxsd32/envelope/wrapper.h"
#include "cvfxsd32/framework/internal/schema.h"

constexpr auto FxTransRq::Rows() {
    using namespace fx;
    using Self = FxTransRq;
    return Describe(
        Element<&Self::m_transactionId>(FXTAG_TRNUID).With(kMarkedByParsing),
        Element<&Self::m_syncCompleteInfo>(FXTAG_SYNCCOMPLETEINFO).With(kMarkedByParsing),
        Element<&Self::m_clientCookie>(FXTAG_CLTCOOKIE).With(kMarkedByParsing),
        Element<&Self::m_tan>(FXTAG_TAN).With(kMarkedByParsing),
        Child<&Self::m_payload, FxDataObj>(FXTAG_NONE).Versions(FXVERSIONS_NONE).With(kNotRead | kNotCopied),
        Copied<&Self::m_messageSetTag>());
}

constexpr auto FxTransRs::Rows() {
    using namespace fx;
    using Self = FxTransRs;
    return Describe(
               Element<&Self::m_transactionId>(FXTAG_TRNUID).With(kMarkedByParsing),
               Child<&Self::m_status>(FXTAG_STATUS).With(kWrittenOnlyIfMarked),
               Element<&Self::m_clientCookie>(FXTAG_CLTCOOKIE).With(kMarkedByParsing),
               Child<&Self::m_payload, FxDataObj>(FXTAG_NONE).Versions(FXVERSIONS_NONE).With(kNotRead | kNotCopied),
               Child<&Self::m_warning>(FXTAG_WARNING).With(kWrittenOnlyIfMarked),
               Copied<&Self::m_messageSetTag>())
        .With(kNeedsParserOnlyToPush);
}
