// A host that loads the library with dlopen and keeps a tree in a static object. That object was made before the
// library was loaded, so it is destroyed after the library's own statics, and its destructor loops over the tree once
// more and deletes it. The program takes the library's path, and exits with 0 when all went well; else it says what
// went wrong on stderr. It does not link the library: it looks up two functions, and reaches aggregates by virtual
// calls alone.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

#include "cvfxsd32/banking/statement.h"
#include "cvfxsd32/banking/statement_transaction.h"
#include "cvfxsd32/framework/factory.h"
#include "tests/library/looked_up.h"

namespace {

looked_up::NextMissing g_next = nullptr;

/// Runs a loop over the list, which must name its own two tags and then the four of its first transaction. Says what
/// it did otherwise, and gives false.
bool LoopsAsExpected(FxBankTransactionList& list, const char* when) {
    FxDataObj* first = list.GetStatementTx(0);
    const struct {
        FxTagID tag;
        FxDataObj* found;
    } expected[] = {
        {FXTAG_DTSTART, &list},
        {FXTAG_DTEND, &list},
        {FXTAG_TRNTYPE, first},
        {FXTAG_DTPOSTED, first},
        {FXTAG_TRNAMT, first},
        {FXTAG_FITID, first},
    };
    FxDataObj* found = nullptr;
    FxTagID tag = g_next(&list, &found, FXTAG_NONE);
    for (const auto& step : expected) {
        if (tag != step.tag || found != step.found) {
            std::fprintf(stderr,
                         "%s: tag %d of %p where tag %d of %p was expected\n",
                         when,
                         static_cast<int>(tag),
                         static_cast<void*>(found),
                         static_cast<int>(step.tag),
                         static_cast<void*>(step.found));
            return false;
        }
        tag = g_next(&list, &found, tag);
    }
    if (tag != FXTAG_NONE || found != nullptr) {
        std::fprintf(stderr, "%s: tag %d after the last one\n", when, static_cast<int>(tag));
        return false;
    }
    return true;
}

/// The host's static tree.
struct KeptTree {
    ~KeptTree() {
        if (!list) return;
        const bool looped = LoopsAsExpected(*list, "at exit");
        delete list;
        if (!looped) _exit(1);
    }

    FxBankTransactionList* list = nullptr;
};

KeptTree g_kept;

/// A list of three empty transactions, or null.
FxBankTransactionList* NewList(FxDataObjFactory& factory) {
    FxBankTransactionList* list = factory.NewBankTransactionList();
    for (int i = 0; list && i < 3; ++i) {
        FxBankStatementTx* transaction = factory.NewBankStatementTx();
        if (!transaction || !list->AppendStatementTx(transaction)) return nullptr;
    }
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: loop_at_exit LIBRARY\n", stderr);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    const looked_up::Functions functions = looked_up::LookUp(library);
    const looked_up::GetFactory getFactory = functions.getFactory;
    g_next = functions.next;
    if (!getFactory || !g_next) {
        std::fputs("the library lacks a function\n", stderr);
        return 1;
    }
    g_kept.list = NewList(*getFactory());
    if (!g_kept.list) {
        std::fputs("cannot make the tree\n", stderr);
        return 1;
    }
    return LoopsAsExpected(*g_kept.list, "in main") ? 0 : 1;
}
