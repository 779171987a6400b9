#pragma once

#include <vector>

#include "cvfxsd32/common/accounts.h"
#include "tests/support/aggregates.h"

namespace test {

using Tags = std::vector<FxTagID>;

/// Every tag that `GetFirstMissingRequiredTag` names, in its order.
inline Tags MissingTags(const FxDataObj& object) {
    Tags missing;
    for (FxTagID tag = FXTAG_NONE; (tag = object.GetFirstMissingRequiredTag(tag)) != FXTAG_NONE;)
        missing.push_back(tag);
    return missing;
}

/// Checking account 11 at bank 1, in version 1.
inline FxBankAccount* NewBankAccount(FxTagID type = FXTAG_BANKACCTFROM) {
    auto account = Make<FxBankAccount>();
    account->SetType(type);
    account->SetBankID("1");
    account->SetAccountID("11");
    account->SetAccountType(FXBANKACCT_CHECKING);
    return account.release();
}

/// Card 4444.
inline FxCCAccount* NewCardAccount(FxTagID type = FXTAG_CCACCTFROM) {
    auto account = Make<FxCCAccount>();
    account->SetType(type);
    account->SetAccountID("4444");
    return account.release();
}

}  // namespace test
