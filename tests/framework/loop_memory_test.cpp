// What a host's loop over what a tree lacks keeps between its calls: the heap blocks that the library takes inside them
// and has not given back.
#include <functional>
#include <map>
#include <memory>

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

}  // namespace
}  // namespace reading
