// What a host's loop over what a tree lacks keeps between its calls: the heap blocks that the library takes inside them
// and has not given back; and what a call takes.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "cvfxsd32/framework/utility.h"
#include "tests/framework/reading_support.h"
#include "tests/support/allocation.h"

namespace reading {
namespace {

using LoopMemory = Test;

constexpr int kTags = 20;

/// Under the root, `chains` chains of three aggregates, each ending in one that breaks its rule and so lacks its own
/// tag: one of `kTags` in turn.
std::unique_ptr<Node> Chains(int chains) {
    auto root = std::make_unique<Node>();
    for (int i = 0; i < chains; ++i) {
        Node& end = root->AddChild().AddChild().AddChild();
        end.SetType(static_cast<FxTagID>(1000 + i % kTags));
        end.breaksOwnRule = true;
    }
    return root;
}

/// Takes the end of a chain out of the tree, and deletes it.
void Delete(Node& root, Node& end) {
    for (const auto& chain : root.children) {
        auto& ends = chain->children[0]->children;
        if (!ends.empty() && ends[0].get() == &end) return ends.clear();
    }
}

using Host = std::function<void(Node& root, Node& found)>;

/// A host's loop, whose calls `held` counts; it goes on from `tag`, and stops after `most` answers or at the end.
/// Gives the last tag named, or 0 at the end.
FxTagID Loop(Node& root, test::HeldAllocations& held, FxTagID tag, int most, const Host& host) {
    FxDataObj* found = nullptr;
    const auto next = [&] {
        return held.During([&] { return FxUtility::GetNextMissingRequiredTag(&root, &found, tag); });
    };
    for (int answers = 0; answers < most; ++answers) {
        tag = next();
        if (tag == FXTAG_NONE) break;
        host(root, static_cast<Node&>(*found));
    }
    return tag;
}

// A loop keeps at most its place in the tree and the tags that it has named: that is bounded by the tree's depth and
// the number of tags, not by how many objects the tree holds. It gives it all back when it ends.
TEST_F(LoopMemory, AHostsLoopKeepsOnlyItsPlaceAndTagsUntilItEnds) {
    constexpr int kChains = 4 * kTags;
    constexpr int kFirstAnswers = 3;
    constexpr size_t kFewBytes = 64;
    const struct {
        const char* name;
        Host host;
    } hosts[] = {
        {"looks", [](Node&, Node&) {}},
        {"supplies", [](Node&, Node& found) { found.breaksOwnRule = false; }},
        {"deletes", [](Node& root, Node& found) { Delete(root, found); }},
    };

    {
        // What the library makes once for a thread or the process is not what a loop keeps.
        const auto root = Chains(1);
        test::HeldAllocations uncounted;
        Loop(*root, uncounted, FXTAG_NONE, 10, hosts[0].host);
    }
    for (const auto& [name, host] : hosts) {
        std::map<int, size_t> keptAfterFirstAnswers;
        for (const int chains : {kChains, 10 * kChains}) {
            SCOPED_TRACE(testing::Message() << "a host that " << name << ", " << chains << " chains");
            const auto root = Chains(chains);
            test::HeldAllocations held;
            const FxTagID last = Loop(*root, held, FXTAG_NONE, kFirstAnswers, host);
            ASSERT_NE(last, FXTAG_NONE);
            keptAfterFirstAnswers[chains] = held.Bytes();
            ASSERT_EQ(Loop(*root, held, last, 2 * kTags, host), FXTAG_NONE);
            EXPECT_EQ(held.Bytes(), 0u) << held.Blocks() << " blocks kept after the end";
        }
        EXPECT_LE(keptAfterFirstAnswers[10 * kChains], keptAfterFirstAnswers[kChains] + kFewBytes)
            << "a host that " << name << ": bytes kept after " << kFirstAnswers << " answers, of "
            << keptAfterFirstAnswers[kChains] << " for the smaller tree";
    }
}

/// Runs a loop uncounted, so that what the library makes once for a thread or the process is not taken for what a loop
/// keeps.
void MakeOnceForTheProcess() {
    const auto root = Chains(1);
    test::HeldAllocations uncounted;
    Loop(*root, uncounted, FXTAG_NONE, 10, [](Node&, Node&) {});
}

/// The bottom of a chain: a STATUS that lacks CODE, MEMO and NAME.
std::unique_ptr<Node> LackingThree() {
    auto bottom = std::make_unique<Node>();
    bottom->SetType(FXTAG_STATUS);
    bottom->required = {{FXTAG_CODE, FXVERSIONS_ALL}, {FXTAG_MEMO, FXVERSIONS_ALL}, {FXTAG_NAME, FXVERSIONS_ALL}};
    return bottom;
}

/// A root of a host's own above a tree that other roots share, which it holds but does not own.
class Above : public FxDataObj {
public:
    explicit Above(FxDataObj& below) : FxDataObj(1), m_below(below) {}

    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override {
        tags = {};
        return 1;
    }
    FxDataObj* GetChild(uint16_t index) const override { return index == 0 ? &m_below : nullptr; }
    uint16_t GetNumberOfChildren() const override { return 1; }

private:
    FxDataObj& m_below;
};

// Loops over small trees keep their cursors while a loop over a deep tree goes on and on, whose cursor takes the kept
// bytes over 64 MB each time it is put back, and loops over tiny trees on another thread push out what goes beyond.
// Where the deep loop's thread has taken its cursor out meanwhile, the bytes are within the bound, and nothing is
// pushed out for them. So once the host supplies the tag that each small loop was told last, each goes on with what
// follows, and none names its first tag again.
TEST_F(LoopMemory, SmallLoopsKeepTheirCursorsWhileADeepLoopRunsBesideTinyOnesOnAnotherThread) {
    constexpr int kSmallLoops = 64;
    constexpr int kSmallDepth = 15'000;  // so that each small loop keeps some 0.5 MB, and all of them some 34 MB
    constexpr int kDeepDepth =
        1'100'000;  // so that the deep loop's cursor holds 32 MB after one call, 64 MB after more
    // A push-out that scans the shards just as the deep loop takes its cursor out comes by timing alone: so many deep
    // loops, of three answers each, give it chance enough to come in nearly every run on two processors or more.
    constexpr int kDeepLoops = 5;
    auto status = LackingThree();
    Node& lacking = *status;
    Chain small(kSmallDepth, std::move(status));
    std::vector<std::unique_ptr<Above>> roots;
    std::vector<FxDataObj*> founds(kSmallLoops);
    for (FxDataObj*& found : founds) {
        FxDataObj& root = *roots.emplace_back(std::make_unique<Above>(small.top));
        ASSERT_EQ(FxUtility::GetNextMissingRequiredTag(&root, &found, FXTAG_NONE), FXTAG_CODE);
        ASSERT_EQ(FxUtility::GetNextMissingRequiredTag(&root, &found, FXTAG_CODE), FXTAG_MEMO);
    }

    {
        const auto loopToItsEnd = [](FxDataObj& root) {
            FxDataObj* found = nullptr;
            FxTagID tag = FXTAG_NONE;
            do {
                tag = FxUtility::GetNextMissingRequiredTag(&root, &found, tag);
            } while (tag != FXTAG_NONE);
        };
        Chain deep(kDeepDepth, LackingThree());
        // Each deep loop is over a root of its own above the chain, so that their cursors do not all stand where a
        // push-out looks first.
        std::vector<std::unique_ptr<Above>> deepRoots;
        for (int loop = 0; loop < kDeepLoops; ++loop) deepRoots.push_back(std::make_unique<Above>(deep.top));
        const std::jthread tiny([&](const std::stop_token& stop) {
            const auto root = Chains(kTags);
            while (!stop.stop_requested()) loopToItsEnd(*root);
        });
        for (const auto& root : deepRoots) loopToItsEnd(*root);
    }

    lacking.SetTag(FXTAG_MEMO);
    std::map<std::string, int> answers;
    for (int loop = 0; loop < kSmallLoops; ++loop) {
        const FxTagID tag = FxUtility::GetNextMissingRequiredTag(roots[loop].get(), &founds[loop], FXTAG_MEMO);
        ++answers[NameOf(tag)];
        // Each loop ends, and keeps nothing for the tests after.
        FxUtility::GetNextMissingRequiredTag(roots[loop].get(), &founds[loop], tag);
    }
    EXPECT_EQ(answers, (std::map<std::string, int>{{"NAME", kSmallLoops}})) << "the small loops' answers after MEMO";
}

// Loops that their hosts stop before their end, each over a tree as deep as it is large and with its own `found`, keep
// no more than 64 MB in all beyond what the loop used last keeps, however many there are; a loop after them still
// names what its tree lacks. Each chain is made at the same place, so it is by their variables that the loops are
// told apart, and no loop's cursor takes the place of another's.
TEST_F(LoopMemory, LoopsStoppedEarlyKeepABoundedAmountInAll) {
    constexpr int kLoops = 20;
    constexpr int kDepth = 135'000;  // so that a loop stopped at the bottom keeps some 8 MB
    constexpr size_t kMostKept = size_t{64} << 20;
    MakeOnceForTheProcess();
    test::HeldAllocations held;
    std::vector<FxDataObj*> founds(kLoops + 1);
    // A loop over a chain of its own, whose bottom lacks CODE, MEMO and NAME, until `most` answers or its end. The
    // chain is deleted after it.
    const auto chainLoop = [&held](size_t most, FxDataObj*& found) {
        Chain chain(kDepth, LackingThree());
        const auto next = [&](FxTagID after) {
            return held.During([&] { return FxUtility::GetNextMissingRequiredTag(&chain.top, &found, after); });
        };
        std::vector<FxTagID> tags;
        FxTagID tag = FXTAG_NONE;
        while (tags.size() < most && (tag = next(tag)) != FXTAG_NONE) tags.push_back(tag);
        return tags;
    };

    const std::vector<FxTagID> firstTwo = {FXTAG_CODE, FXTAG_MEMO};
    ASSERT_EQ(chainLoop(2, founds[0]), firstTwo);
    const size_t oneLoop = held.Bytes();
    for (int loop = 1; loop < kLoops; ++loop) ASSERT_EQ(chainLoop(2, founds[loop]), firstTwo) << loop;
    EXPECT_LE(held.Bytes(), kMostKept + oneLoop)
        << "bytes kept by " << kLoops << " loops, of " << oneLoop << " for one";
    EXPECT_EQ(chainLoop(10, founds[kLoops]), (std::vector{FXTAG_CODE, FXTAG_MEMO, FXTAG_NAME}));
}

// A loop over a small tree keeps its cursor beside loops stopped over a deep tree, whose cursors hold more than 64 MB
// in all: the bytes push out the large cursors first. So once its host supplies the tag that it was told last, the loop
// goes on with what follows, and does not name its first tag again.
TEST_F(LoopMemory, ASmallLoopKeepsItsCursorBesideDeepOnes) {
    constexpr int kDeepLoops = 20;
    constexpr int kDepth = 100'000;  // so that a loop stopped at the bottom keeps some 4 MB, and the deep loops 80 MB
    Node root;
    Node& status = root.AddChild();
    status.SetType(FXTAG_STATUS);
    status.required = {{FXTAG_CODE, FXVERSIONS_ALL}, {FXTAG_MEMO, FXVERSIONS_ALL}};
    Node& fi = root.AddChild();
    fi.SetType(FXTAG_FI);
    fi.required = {{FXTAG_NAME, FXVERSIONS_ALL}};
    FxDataObj* found = nullptr;
    ASSERT_EQ(FxUtility::GetNextMissingRequiredTag(&root, &found, FXTAG_NONE), FXTAG_CODE);
    ASSERT_EQ(FxUtility::GetNextMissingRequiredTag(&root, &found, FXTAG_CODE), FXTAG_MEMO);

    {
        Chain chain(kDepth, LackingThree());
        std::vector<FxDataObj*> founds(kDeepLoops);
        for (FxDataObj*& deep : founds) {
            ASSERT_EQ(FxUtility::GetNextMissingRequiredTag(&chain.top, &deep, FXTAG_NONE), FXTAG_CODE);
            ASSERT_EQ(FxUtility::GetNextMissingRequiredTag(&chain.top, &deep, FXTAG_CODE), FXTAG_MEMO);
        }
    }

    status.SetTag(FXTAG_MEMO);
    Lines rest;
    for (FxTagID tag = FXTAG_MEMO; rest.size() < 10;) {
        tag = FxUtility::GetNextMissingRequiredTag(&root, &found, tag);
        if (tag == FXTAG_NONE) break;
        rest.push_back(NameOf(tag));
    }
    EXPECT_EQ(rest, Lines{"NAME"}) << "the small loop's answers after MEMO";
}

// A loop over a deep tree that its host hands to a new `found` variable at every call, as to a pool thread's, names
// each tag that the tree lacks once, in order, and ends; and what the cursors of its calls keep stays within 64 MB
// beyond what one loop keeps, however many calls it makes.
TEST_F(LoopMemory, ALoopHandedOnAtEveryCallKeepsABoundedAmount) {
    constexpr int kDepth = 135'000;  // so that a loop at the bottom keeps some 8 MB
    constexpr size_t kMostKept = size_t{64} << 20;
    MakeOnceForTheProcess();
    // The bottom holds `kTags` objects that break their rules, and so lack their own tags.
    auto bottom = std::make_unique<Node>();
    std::vector<FxTagID> lacked;
    for (int i = 0; i < kTags; ++i) {
        Node& end = bottom->AddChild();
        end.SetType(lacked.emplace_back(static_cast<FxTagID>(1000 + i)));
        end.breaksOwnRule = true;
    }
    Chain chain(kDepth, std::move(bottom));

    test::HeldAllocations held;
    std::vector<FxDataObj*> founds(kTags + 1);
    std::vector<FxTagID> tags;
    size_t oneLoop = 0;
    size_t mostHeld = 0;
    for (FxTagID tag = FXTAG_NONE; tags.size() <= kTags;) {
        FxDataObj*& found = founds[tags.size()];
        tag = held.During([&] { return FxUtility::GetNextMissingRequiredTag(&chain.top, &found, tag); });
        if (tag == FXTAG_NONE) break;
        tags.push_back(tag);
        if (tags.size() == 2) oneLoop = held.Bytes();
        mostHeld = std::max(mostHeld, held.Bytes());
    }
    EXPECT_EQ(tags, lacked);
    EXPECT_LE(mostHeld, kMostKept + oneLoop) << "bytes kept by the calls of one loop, of " << oneLoop << " for one";
}

// Each call of a loop that its host hands to a new `found` variable, as to a pool thread's, copies the way from the
// root once, with room beside it for the next way: a few blocks, and no more than 40 bytes a level, however deep the
// tree. So does the call that ends the loop.
TEST_F(LoopMemory, ACallHandedToANewVariableCopiesTheWayOnce) {
    constexpr size_t kMostBlocks = 4;
    constexpr size_t kMostBytesPerLevel = 40;
    constexpr size_t kFewBytes = 4096;  // of the cursor beside its levels
    MakeOnceForTheProcess();
    // Each tree stays to the end, so that no tree is made where another was, whose loops' cursors are still kept.
    std::vector<std::unique_ptr<Chain>> chains;
    for (const int depth : {10'000, 100'000}) {
        Chain& chain = *chains.emplace_back(std::make_unique<Chain>(depth, LackingThree()));
        std::vector<FxDataObj*> founds(5);
        FxTagID tag = FxUtility::GetNextMissingRequiredTag(&chain.top, &founds[0], FXTAG_NONE);
        ASSERT_EQ(tag, FXTAG_CODE);
        for (size_t call = 1; call < founds.size(); ++call) {
            SCOPED_TRACE(testing::Message() << depth << " levels, call " << call + 1 << " after " << NameOf(tag));
            test::HeldAllocations counted;
            tag = counted.During([&] { return FxUtility::GetNextMissingRequiredTag(&chain.top, &founds[call], tag); });
            EXPECT_LE(counted.BlocksTaken(), kMostBlocks);
            EXPECT_LE(counted.BytesTaken(), kMostBytesPerLevel * depth + kFewBytes)
                << counted.BytesTaken() / depth << " bytes a level";
            if (tag == FXTAG_NONE) break;
        }
        EXPECT_EQ(tag, FXTAG_NONE) << "after the loop's last call";
    }
}

}  // namespace
}  // namespace reading
