// The rows that a derived class writes its own after.
#pragma once

#include "cvfxsd32/envelope/internal/kinds.h"
#include "cvfxsd32/envelope/sync.h"
#include "cvfxsd32/framework/internal/schema.h"

namespace fx {

/// In writing order.
inline constexpr TagPair kSyncedWrappers[] = {FX_PAIR(ACCTTRN),
                                              FX_PAIR(CHGUSERINFOTRN),
                                              FX_PAIR(BANKMAILTRN),
                                              FX_PAIR(STPCHKTRN),
                                              FX_PAIR(INTRATRN),
                                              FX_PAIR(RECINTRATRN),
                                              FX_PAIR(INVMAILTRN),
                                              FX_PAIR(INTERTRN),
                                              FX_PAIR(MULTIINTERTRN),
                                              FX_PAIR(RECINTERTRN),
                                              FX_PAIR(WIRETRN),
                                              FX_PAIR(PAYEETRN),
                                              FX_PAIR(PMTTRN),
                                              FX_PAIR(RECPMTTRN),
                                              FX_PAIR(PMTMAILTRN),
                                              FX_PAIR(MAILTRN),
                                              FX_PAIR(V_PAYROLLTRN),
                                              FX_PAIR(V_EFILETRN)};

}  // namespace fx

constexpr auto FxSyncBase::AccountRows() {
    using namespace fx;
    using Self = FxSyncBase;
    return Describe(Child<&Self::m_account, FxBankAccount>(FXTAG_BANKACCTFROM),
                    Child<&Self::m_account, FxCCAccount>(FXTAG_CCACCTFROM),
                    Child<&Self::m_account, FxInvAcctFrom>(FXTAG_INVACCTFROM))
        .With(kNeedsParserOnlyToPush);
}

constexpr auto FxSyncRq::Rows() {
    using namespace fx;
    using Self = FxSyncRq;
    return Describe(Element<&Self::m_token>(FXTAG_TOKEN),
                    Element<&Self::m_token2>(FXTAG_TOKEN2),
                    Element<&Self::m_tokenOnly>(FXTAG_TOKENONLY),
                    Element<&Self::m_refresh>(FXTAG_REFRESH),
                    Element<&Self::m_rejectsIfMissing>(FXTAG_REJECTIFMISSING),
                    Element<&Self::m_vendorRefresh>(FXTAG_VELM_REFRESH),
                    Element<&Self::m_error, &Self::SetSyncError>(FXTAG_SYNCERROR),
                    Element<&Self::m_vendorError, &Self::SetVelmSyncError>(FXTAG_VELM_SYNCERROR),
                    Element<&Self::m_includesImages>(FXTAG_INCIMAGES),
                    Element<&Self::m_usesHtml>(FXTAG_USEHTML),
                    AccountRows(),
                    ListsOf<&Self::m_wrappers>(kRequest, kSyncedWrappers),
                    Copied<&Self::m_messageSetTag>());
}

constexpr auto FxSyncRs::Rows() {
    using namespace fx;
    using Self = FxSyncRs;
    return Describe(Element<&Self::m_token>(FXTAG_TOKEN),
                    Element<&Self::m_token2>(FXTAG_TOKEN2),
                    Element<&Self::m_lostSync>(FXTAG_LOSTSYNC),
                    Element<&Self::m_error, &Self::SetSyncError>(FXTAG_SYNCERROR),
                    Element<&Self::m_vendorError, &Self::SetVelmSyncError>(FXTAG_VELM_SYNCERROR),
                    Element<&Self::m_vendorRefresh>(FXTAG_VELM_REFRESH),
                    Element<&Self::m_transactionId>(FXTAG_TRNUID),
                    AccountRows(),
                    ListsOf<&Self::m_wrappers>(kResponse, kSyncedWrappers),
                    Copied<&Self::m_messageSetTag>());
}
