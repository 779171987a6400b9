// What the tests of loops in processes of their own share: a host's loop over what a tree lacks, and the lists that
// they loop over. A host that loads the library with dlopen passes the function and the factory that it looked up.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "cvfxsd32/cvfxsd32.h"

namespace host_loops {

using Answers = std::vector<std::pair<FxTagID, FxDataObj*>>;
using NextMissing = FxTagID (*)(FxDataObj*, FxDataObj**, FxTagID);

/// A transaction list with so many empty transactions, made by the factory as a host's are; null without memory.
inline std::unique_ptr<FxBankTransactionList> NewList(int transactions,
                                                      FxDataObjFactory& factory = *FxDataObj::GetFactory()) {
    std::unique_ptr<FxBankTransactionList> list(factory.NewBankTransactionList());
    for (int i = 0; list && i < transactions; ++i) {
        if (!list->AppendStatementTx(factory.NewBankStatementTx())) return nullptr;
    }
    return list;
}

/// Each tag that a host's loop names, with its object; a few more than any tree here lacks where the loop goes on.
inline Answers Loop(FxDataObj& root, NextMissing next = FxUtility::GetNextMissingRequiredTag) {
    constexpr size_t kMostSteps = 20;
    Answers answers;
    FxDataObj* found = nullptr;
    for (FxTagID tag = next(&root, &found, FXTAG_NONE); tag != FXTAG_NONE && answers.size() <= kMostSteps;
         tag = next(&root, &found, tag)) {
        answers.emplace_back(tag, found);
    }
    return answers;
}

inline constexpr FxTagID kTransactionTags[] = {FXTAG_TRNTYPE, FXTAG_DTPOSTED, FXTAG_TRNAMT, FXTAG_FITID};

/// The list's own tags, then those of its first transaction, which the others lack too.
inline Answers ExpectedOf(FxBankTransactionList& list) {
    Answers answers = {{FXTAG_DTSTART, &list}, {FXTAG_DTEND, &list}};
    for (const FxTagID tag : kTransactionTags) answers.emplace_back(tag, list.GetStatementTx(0));
    return answers;
}

}  // namespace host_loops
