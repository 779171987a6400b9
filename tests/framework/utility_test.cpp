#include "cvfxsd32/framework/utility.h"

#include <pthread.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "tests/framework/reading_support.h"
#include "tests/support/allocation.h"

namespace reading {
namespace {

using Utility = Test;

TEST_F(Utility, EntitiesFollowTheXmlQuoteSwitch) {
    const char* text = "a 'b' & c";
    EXPECT_EQ(FxUtility::GetMacroChar("AMP"), '&');
    EXPECT_EQ(FxUtility::GetMacroChar("quot"), '\0');
    EXPECT_STREQ(FxUtility::GetMacroString('<'), "lt");
    EXPECT_EQ(FxUtility::GetMacroString('"'), nullptr);
    EXPECT_EQ(FxUtility::ContainsMacro(text), text + 6);

    FxUtility::SetXmlQuoteMacros(2);
    EXPECT_EQ(FxUtility::GetMacroChar("quot"), '"');
    EXPECT_STREQ(FxUtility::GetMacroString('\''), "apos");
    EXPECT_EQ(FxUtility::ContainsMacro(text), text + 2);
    EXPECT_EQ(FxUtility::ContainsMacro("a b"), nullptr);
    EXPECT_EQ(FxUtility::ContainsMacro(nullptr), nullptr);
}

TEST_F(Utility, FindsMissingTagsDepthFirst) {
    Node root;
    root.children.emplace_back();  // an empty slot
    Node& deep = root.AddChild().AddChild().AddChild();
    deep.required = {{FXTAG_CODE, FXVERSIONS_ALL}, {FXTAG_MEMO, FXVERSIONS_ALL}};
    Node& later = root.AddChild();
    later.required = {{FXTAG_NAME, FXVERSIONS_ALL}};

    FxDataObj* object = &root;
    FxTagID tag = FXTAG_NONE;
    EXPECT_EQ(FxUtility::AllRequiredPresent(&object, &tag), 0);
    EXPECT_EQ(object, &deep);
    EXPECT_EQ(tag, FXTAG_CODE);

    EXPECT_EQ(FxUtility::GetNextMissingRequiredTag(&root, &object, FXTAG_NONE), FXTAG_CODE);
    EXPECT_EQ(FxUtility::GetNextMissingRequiredTag(&root, &object, FXTAG_CODE), FXTAG_MEMO);
    EXPECT_EQ(object, &deep);
    EXPECT_EQ(FxUtility::GetNextMissingRequiredTag(&root, &object, FXTAG_MEMO), FXTAG_NAME);
    EXPECT_EQ(object, &later);
    EXPECT_EQ(FxUtility::GetNextMissingRequiredTag(&root, &object, FXTAG_NAME), FXTAG_NONE);
    EXPECT_EQ(object, nullptr);

    root.required = {{FXTAG_OFX, FXVERSIONS_ALL}};
    object = &root;
    EXPECT_EQ(FxUtility::AllRequiredPresent(&object, &tag), 0);
    EXPECT_EQ(object, &root);
    EXPECT_EQ(tag, FXTAG_OFX);

    root.required = deep.required = later.required = {};
    EXPECT_EQ(FxUtility::AllRequiredPresent(&object, &tag), 1);
    EXPECT_EQ(object, &root);
    EXPECT_EQ(tag, FXTAG_NONE);
}

/// Counts the checks of itself, of which a walk makes one for each object that it passes.
class CountedNode : public Node {
public:
    explicit CountedNode(int& checks) : m_checks(checks) {}

    uint16_t AllRequiredPresent() override {
        ++m_checks;
        return Node::AllRequiredPresent();
    }

private:
    int& m_checks;
};

using Step = std::pair<FxTagID, FxTagID>;  // a tag named, and the type of the object named with it

/// A host's loop, which calls `between` after each answer, as a host that mends the tree would.
std::vector<Step> HostLoop(Node& root, const std::function<void(FxTagID, Node&)>& between = {}) {
    constexpr size_t kMostSteps = 100;
    std::vector<Step> steps;
    FxDataObj* found = nullptr;
    for (FxTagID tag = FxUtility::GetNextMissingRequiredTag(&root, &found, FXTAG_NONE);
         tag != FXTAG_NONE && steps.size() < kMostSteps;
         tag = FxUtility::GetNextMissingRequiredTag(&root, &found, tag)) {
        steps.emplace_back(tag, found->GetType());
        if (between) between(tag, static_cast<Node&>(*found));
    }
    return steps;
}

// Each call is handed only the last tag, yet the loop must not walk the tree once for each tag that it names, however
// deep its objects lie: it walks the tree once as it goes, and once more at the end, for what may have moved into a
// place that it had passed.
TEST_F(Utility, AHostsLoopWalksTheTreeAtMostTwice) {
    constexpr int kAlike = 1000;
    constexpr int kDistinct = 50;
    for (const int depth : {0, 30}) {
        int checks = 0;
        Node root;
        Node* holder = &root;
        for (int level = 0; level < depth; ++level) holder = &holder->AddChild();
        std::vector<Step> expected = {{FXTAG_CODE, FXTAG_STATUS}};
        for (int i = 0; i < kAlike + kDistinct; ++i) {
            Node& node = *holder->children.emplace_back(std::make_unique<CountedNode>(checks));
            if (i < kAlike) {
                node.SetType(FXTAG_STATUS);
                node.required = {{FXTAG_CODE, FXVERSIONS_ALL}};
            } else {
                // One that breaks its rule, and so is named by its own tag.
                node.SetType(static_cast<FxTagID>(1000 + i - kAlike));
                node.breaksOwnRule = true;
                expected.emplace_back(node.GetType(), node.GetType());
            }
        }

        EXPECT_EQ(HostLoop(root), expected) << depth;
        EXPECT_LE(checks, 2 * (kAlike + kDistinct)) << depth;
    }
}

// A host that deletes each object that it is told of moves the objects after it, and takes away the tags that it still
// lacked. The loop finds the moved objects where they went, and the next object that lacks such a tag after the place
// of the one deleted, without walking the whole tree again for each deletion.
TEST_F(Utility, AHostsLoopFollowsTheObjectsThatItsHostDeletes) {
    constexpr int kAlike = 10'000;
    constexpr int kDistinct = 50;
    int checks = 0;
    Node root;
    const auto add = [&](FxTagID type, std::vector<FxTagEntry> required) -> Node& {
        Node& node = *root.children.emplace_back(std::make_unique<CountedNode>(checks));
        node.SetType(type);
        node.required = std::move(required);
        return node;
    };
    for (int i = 0; i < kAlike; ++i) add(FXTAG_STATUS, {{FXTAG_CODE, FXVERSIONS_ALL}, {FXTAG_MEMO, FXVERSIONS_ALL}});
    std::vector<Step> expected = {{FXTAG_CODE, FXTAG_STATUS}, {FXTAG_MEMO, FXTAG_STATUS}};
    for (int i = 0; i < kDistinct; ++i) {
        const auto type = static_cast<FxTagID>(1000 + i);
        add(type, {}).breaksOwnRule = true;
        expected.emplace_back(type, type);
    }
    // Of the last, USERPASS goes with it: nothing else lacks it.
    add(FXTAG_FI, {{FXTAG_NAME, FXVERSIONS_ALL}, {FXTAG_USERPASS, FXVERSIONS_ALL}});
    expected.emplace_back(FXTAG_NAME, FXTAG_FI);

    const auto remove = [&root](FxTagID, Node& found) {
        std::erase_if(root.children, [&](const auto& child) { return child.get() == &found; });
    };
    EXPECT_EQ(HostLoop(root, remove), expected);
    EXPECT_EQ(root.children.size(), kAlike - 2);
    EXPECT_LT(checks, 2 * (kAlike + kDistinct));
}

/// The objects of the tree, depth first.
void Collect(Node& node, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (const auto& child : node.children) {
        if (child) Collect(*child, nodes);
    }
}

/// The answers of a loop, in the order of the tags, for comparing loops whose order the changes leave open.
std::vector<Step> Sorted(std::vector<Step> steps) {
    std::ranges::sort(steps);
    return steps;
}

/// Takes the object out of whichever aggregate holds it, and gives it to the caller.
std::unique_ptr<Node> TakeOut(Node& root, Node& object) {
    std::vector<Node*> nodes;
    Collect(root, nodes);
    for (Node* parent : nodes) {
        const auto place =
            std::ranges::find_if(parent->children, [&](const auto& child) { return child.get() == &object; });
        if (place == parent->children.end()) continue;
        std::unique_ptr<Node> taken = std::move(*place);
        parent->children.erase(place);
        return taken;
    }
    return nullptr;
}

Node& Add(Node& parent, FxTagID type, std::vector<FxTagEntry> required, bool breaksOwnRule = false) {
    Node& node = parent.AddChild();
    node.SetType(type);
    node.required = std::move(required);
    node.breaksOwnRule = breaksOwnRule;
    return node;
}

constexpr auto kAll = FXVERSIONS_ALL;

// An object that the host moves, without deleting it, still lacks what it lacked, and the loop names it wherever the
// object went.
TEST_F(Utility, AHostsLoopNamesWhatAMovedObjectLacks) {
    {
        Node root;
        Node& a = Add(root, FXTAG_STATUS, {{FXTAG_CODE, kAll}, {FXTAG_MEMO, kAll}});
        Node& b = Add(root, FXTAG_FI, {{FXTAG_NAME, kAll}});
        const auto moveAUnderB = [&, moved = false](FxTagID, Node&) mutable {
            if (!std::exchange(moved, true)) b.children.push_back(TakeOut(root, a));
        };
        EXPECT_EQ(Sorted(HostLoop(root, moveAUnderB)),
                  Sorted({{FXTAG_CODE, FXTAG_STATUS}, {FXTAG_MEMO, FXTAG_STATUS}, {FXTAG_NAME, FXTAG_FI}}));
    }
    {
        // Moved to a place that the loop has passed.
        Node root;
        Node& p = Add(root, FXTAG_OFX, {});
        Add(root, FXTAG_STATUS, {{FXTAG_CODE, kAll}});
        Node& c = Add(root, FXTAG_FI, {{FXTAG_MEMO, kAll}, {FXTAG_NAME, kAll}});
        const auto moveCIntoP = [&, moved = false](FxTagID, Node&) mutable {
            if (!std::exchange(moved, true)) p.children.push_back(TakeOut(root, c));
        };
        EXPECT_EQ(Sorted(HostLoop(root, moveCIntoP)),
                  Sorted({{FXTAG_CODE, FXTAG_STATUS}, {FXTAG_MEMO, FXTAG_FI}, {FXTAG_NAME, FXTAG_FI}}));
    }
}

// The loop goes on from a deleted object's place, and the answer that it finds there may go to an object that came to
// lack the tag only since, and is deleted in turn. Another object that lacked the tag from the start still gets it
// named.
TEST_F(Utility, AHostsLoopKeepsATagWhoseNewObjectIsDeleted) {
    for (const bool addsX : {false, true}) {
        Node root;
        Node& a = Add(root, FXTAG_STATUS, {{FXTAG_MEMO, kAll}, {FXTAG_NAME, kAll}, {FXTAG_USERPASS, kAll}});
        Add(root, FXTAG_STATUS, {{FXTAG_NAME, kAll}});
        Node* x = addsX ? nullptr : &Add(root, FXTAG_FI, {{FXTAG_CODE, kAll}});
        Add(root, FXTAG_STATUS, {{FXTAG_USERPASS, kAll}});
        Add(root, FXTAG_FI, {}, true);
        const auto host = [&, answers = 0](FxTagID, Node&) mutable {
            if (++answers == 1) {
                if (addsX) {
                    auto added = std::make_unique<Node>();
                    added->SetType(FXTAG_FI);
                    added->breaksOwnRule = true;
                    x = added.get();
                    root.children.insert(root.children.begin() + 2, std::move(added));
                } else {
                    x->SetTag(FXTAG_CODE);
                    x->breaksOwnRule = true;  // as one that breaks its rule once given it
                }
                TakeOut(root, a);
            } else if (answers == 2) {
                TakeOut(root, *x);
            }
        };
        EXPECT_EQ(Sorted(HostLoop(root, host)),
                  Sorted({{FXTAG_MEMO, FXTAG_STATUS},
                          {FXTAG_NAME, FXTAG_STATUS},
                          {FXTAG_USERPASS, FXTAG_STATUS},
                          {FXTAG_FI, FXTAG_FI}}))
            << addsX;
    }
}

/// One aggregate of a long chain of a host's own, which holds the next.
class Link : public FxDataObj {
public:
    Link() : FxDataObj(1) {}

    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override {
        tags = {};
        return 1;
    }
    FxDataObj* GetChild(uint16_t index) const override { return index == 0 ? next.get() : nullptr; }
    uint16_t GetNumberOfChildren() const override { return next ? 1 : 0; }

    std::unique_ptr<FxDataObj> next;
};

// However deep the tree, the loop needs no more of the stack than a shallow one: it walks a chain of a million
// aggregates on a thread of 256 KB.
TEST_F(Utility, AHostsLoopWalksAnyDepthOnASmallStack) {
    constexpr int kDepth = 1'000'000;
    Link top;
    Link* holder = &top;
    for (int level = 1; level < kDepth; ++level) {
        holder->next = std::make_unique<Link>();
        holder = static_cast<Link*>(holder->next.get());
    }
    auto bottom = std::make_unique<Node>();
    bottom->SetType(FXTAG_STATUS);
    bottom->required = {{FXTAG_CODE, kAll}, {FXTAG_MEMO, kAll}};
    Node* incomplete = bottom.get();
    holder->next = std::move(bottom);

    struct Loop {
        FxDataObj* root;
        std::vector<std::pair<FxTagID, FxDataObj*>> answers;
    } loop{&top, {}};
    const auto run = [](void* argument) -> void* {
        auto& running = *static_cast<Loop*>(argument);
        FxDataObj* found = nullptr;
        for (FxTagID tag = FxUtility::GetNextMissingRequiredTag(running.root, &found, FXTAG_NONE);
             tag != FXTAG_NONE && running.answers.size() < 10;
             tag = FxUtility::GetNextMissingRequiredTag(running.root, &found, tag)) {
            running.answers.emplace_back(tag, found);
        }
        return nullptr;
    };
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 256 * 1024), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &loop), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_EQ(loop.answers,
              (std::vector<std::pair<FxTagID, FxDataObj*>>{{FXTAG_CODE, incomplete}, {FXTAG_MEMO, incomplete}}));

    // Taken apart from the top, as the chain's own destructors would recurse a million deep.
    for (std::unique_ptr<FxDataObj> rest = std::move(top.next); rest;) {
        auto* link = dynamic_cast<Link*>(rest.get());
        if (link) {
            rest = std::move(link->next);
        } else {
            rest.reset();
        }
    }
}

/// What the object's own walk names: the required tags that it lacks, or its own tag when it breaks its rule otherwise.
std::set<FxTagID> OwnLacks(const Node& node) {
    std::set<FxTagID> tags;
    for (const FxTagEntry& entry : node.required) {
        if (!node.ValidateTag(entry.tag)) tags.insert(entry.tag);
    }
    if (tags.empty() && node.breaksOwnRule) tags.insert(node.GetType());
    return tags;
}

// Hosts that change their trees between calls in every way at random: each answer is a tag that `found` lacks, `found`
// is in the tree, and no tag comes twice. Every tag that an object lacked at the start, and still lacks at the end
// while it stayed in the tree, wherever the host put it, is named.
TEST_F(Utility, AHostsLoopHoldsWhateverItsHostChanges) {
    constexpr FxTagID kRequirable[] = {FXTAG_OFX, FXTAG_STATUS, FXTAG_CODE, FXTAG_MEMO, FXTAG_NAME, FXTAG_USERPASS};
    std::mt19937 random(29);
    const auto below = [&](size_t bound) { return static_cast<size_t>(random() % bound); };
    const std::function<void(Node&, int)> grow = [&](Node& node, int depth) {
        node.SetType(below(4) == 0 ? static_cast<FxTagID>(1000 + below(8))
                                   : kRequirable[below(std::size(kRequirable))]);
        node.breaksOwnRule = below(6) == 0;
        for (const FxTagID tag : kRequirable) {
            if (below(3) == 0) node.required.push_back({tag, FXVERSIONS_ALL});
        }
        for (size_t i = 0, count = depth < 4 ? below(5) : 0; i < count; ++i) {
            if (below(8) == 0) {
                node.children.emplace_back();  // an empty slot
            } else {
                grow(node.AddChild(), depth + 1);
            }
        }
    };
    const auto supply = [](Node& node, FxTagID tag) {
        if (tag == node.GetType()) node.breaksOwnRule = false;
        node.SetTag(tag);
    };
    for (int round = 0; round < 600; ++round) {
        Node root;
        grow(root, 0);
        std::vector<Node*> nodes;
        Collect(root, nodes);
        std::map<Node*, std::set<FxTagID>> lackedAtStart;  // of the objects that are still in the tree
        for (Node* node : nodes) lackedAtStart[node] = OwnLacks(*node);

        const auto remove = [&](Node* gone) {
            if (gone == &root) return;
            std::unique_ptr<Node> taken = TakeOut(root, *gone);
            if (!taken) return;  // taken with an object removed before it
            std::vector<Node*> removed;
            Collect(*taken, removed);
            for (Node* node : removed) lackedAtStart.erase(node);
        };
        std::set<FxTagID> named;
        FxDataObj* found = nullptr;
        for (FxTagID tag = FxUtility::GetNextMissingRequiredTag(&root, &found, FXTAG_NONE); tag != FXTAG_NONE;
             tag = FxUtility::GetNextMissingRequiredTag(&root, &found, tag)) {
            nodes.clear();
            Collect(root, nodes);
            Node* node = static_cast<Node*>(found);
            ASSERT_NE(std::ranges::find(nodes, node), nodes.end()) << round;
            ASSERT_TRUE(OwnLacks(*node).contains(tag)) << round;
            ASSERT_TRUE(named.insert(tag).second) << round;
            Node* other = nodes[below(nodes.size())];
            switch (below(9)) {
                case 0: break;
                case 1: supply(*node, tag); break;
                case 2:  // supplies something on another object
                    if (const std::set<FxTagID> lacks = OwnLacks(*other); !lacks.empty())
                        supply(*other, *lacks.begin());
                    break;
                case 3: remove(node); break;
                case 4: remove(other); break;
                case 5:
                    remove(node);
                    remove(other);
                    break;
                case 6: {  // adds a new object somewhere
                    auto added = std::make_unique<Node>();
                    grow(*added, 3);
                    other->children.insert(other->children.begin() + below(other->children.size() + 1),
                                           std::move(added));
                    break;
                }
                case 7: {  // moves an object into another aggregate, or into another place of its own
                    Node* moved = below(2) ? node : other;
                    std::vector<Node*> inside;
                    Collect(*moved, inside);
                    Node* holder = nodes[below(nodes.size())];
                    if (moved == &root || std::ranges::find(inside, holder) != inside.end()) break;
                    std::unique_ptr<Node> taken = TakeOut(root, *moved);
                    holder->children.insert(holder->children.begin() + below(holder->children.size() + 1),
                                            std::move(taken));
                    break;
                }
                case 8:  // reorders the children of an aggregate
                    std::ranges::shuffle(other->children, random);
                    break;
            }
        }
        for (const auto& [node, lacked] : lackedAtStart) {
            for (const FxTagID tag : OwnLacks(*node)) {
                EXPECT_TRUE(named.contains(tag) || !lacked.contains(tag)) << round << ": " << tag;
            }
        }
    }
}

// Whichever allocation fails, a loop whose host deletes what it is told of still ends, and every answer holds. Each
// round's root takes the place of the one before, which the loop must not take for it.
TEST_F(Utility, AHostsLoopEndsAndHoldsWithoutMemory) {
    using test::FailingAllocations;
    for (const auto mode : {FailingAllocations::kOnlyOnce, FailingAllocations::kFromThenOn}) {
        for (size_t allowed = 0;; ++allowed) {
            SCOPED_TRACE(testing::Message() << "allocation " << allowed << ", mode " << mode);
            Node root;
            Node& holder = Add(root, FXTAG_OFX, {});
            Add(holder, FXTAG_STATUS, {{FXTAG_CODE, kAll}, {FXTAG_MEMO, kAll}});
            Add(holder, FXTAG_STATUS, {{FXTAG_MEMO, kAll}, {FXTAG_NAME, kAll}});
            Add(root, FXTAG_FI, {{FXTAG_NAME, kAll}, {FXTAG_USERPASS, kAll}});
            Add(root, FXTAG_FI, {}, true);

            std::optional<FailingAllocations> failing(std::in_place, allowed, mode);
            size_t answers = 0;
            FxDataObj* found = nullptr;
            for (FxTagID tag = FxUtility::GetNextMissingRequiredTag(&root, &found, FXTAG_NONE);
                 tag != FXTAG_NONE && answers < 20;
                 tag = FxUtility::GetNextMissingRequiredTag(&root, &found, tag)) {
                ++answers;
                std::vector<Node*> nodes;
                Collect(root, nodes);
                Node* node = static_cast<Node*>(found);
                ASSERT_NE(std::ranges::find(nodes, node), nodes.end());
                ASSERT_TRUE(OwnLacks(*node).contains(tag));
                TakeOut(root, *node);
            }
            EXPECT_LT(answers, 20u);
            if (!failing->AnyFailed()) break;
        }
    }
}

// A host may supply what it was told is missing, or delete the object that lacks it, before it asks for the next tag.
// The loop goes on with the tags that the tree still lacks, and names no object that has gone.
TEST_F(Utility, AHostsLoopHoldsWhileTheHostMendsTheTree) {
    const auto supply = [](FxTagID tag, Node& found) {
        if (tag == found.GetType()) found.breaksOwnRule = false;
        found.SetTag(tag);
    };
    Node root;
    const auto remove = [&root](FxTagID, Node& found) {
        std::erase_if(root.children, [&](const auto& child) { return child.get() == &found; });
    };
    const struct {
        std::function<void(FxTagID, Node&)> between;
        std::vector<Step> steps;
    } cases[] = {
        {nullptr,
         {{FXTAG_CODE, FXTAG_STATUS}, {FXTAG_MEMO, FXTAG_STATUS}, {FXTAG_NAME, FXTAG_FI}, {FXTAG_OFX, FXTAG_OFX}}},
        {supply,
         {{FXTAG_CODE, FXTAG_STATUS}, {FXTAG_MEMO, FXTAG_STATUS}, {FXTAG_NAME, FXTAG_FI}, {FXTAG_OFX, FXTAG_OFX}}},
        {remove, {{FXTAG_CODE, FXTAG_STATUS}, {FXTAG_NAME, FXTAG_FI}, {FXTAG_OFX, FXTAG_OFX}}},
    };
    for (const auto& [between, steps] : cases) {
        root.children.clear();
        const auto add = [&](FxTagID type, std::vector<FxTagEntry> required) {
            Node& node = root.AddChild();
            node.SetType(type);
            node.required = std::move(required);
            return &node;
        };
        add(FXTAG_STATUS, {{FXTAG_CODE, FXVERSIONS_ALL}, {FXTAG_MEMO, FXVERSIONS_ALL}});
        add(FXTAG_FI, {{FXTAG_CODE, FXVERSIONS_ALL}, {FXTAG_NAME, FXVERSIONS_ALL}});
        add(FXTAG_OFX, {})->breaksOwnRule = true;
        EXPECT_EQ(HostLoop(root, between), steps);
    }
}

TEST_F(Utility, FindCountsFromOneAndStopsAtAHole) {
    FxDynamicArrayDataObj array;
    for (const auto& [index, type] : {std::pair{0, FXTAG_FI}, {1, FXTAG_BAL}, {2, FXTAG_FI}, {4, FXTAG_STATUS}}) {
        array.Set(index, new Node);
        array.Get(index)->SetType(type);
    }
    EXPECT_EQ(FxUtility::Find(&array, FXTAG_FI, 0), 1);
    EXPECT_EQ(FxUtility::Find(&array, FXTAG_FI, 1), 1);
    EXPECT_EQ(FxUtility::Find(&array, FXTAG_FI, 2), 3);
    EXPECT_EQ(FxUtility::Find(&array, FXTAG_STATUS, 1), 0);
    EXPECT_EQ(FxUtility::Find(&array, FXTAG_STATUS, 5), 5);
    EXPECT_EQ(FxUtility::Find(&array, FXTAG_STATUS, 6), 0);
}

TEST_F(Utility, NamesTagsAndObjects) {
    Node node;
    node.SetType(FXTAG_VELM_BID);
    EXPECT_STREQ(FxUtility::ObjectToString(&node), "VELM.BID");
    EXPECT_STREQ(FxUtility::ObjectToString(nullptr), "OBJECT NULL");
    EXPECT_STREQ(FxUtility::TagToString(FXTAG_NONE), "TAG UNKNOWN");
    EXPECT_STREQ(FxUtility::TagToString(static_cast<FxTagID>(834)), "");
}

TEST_F(Utility, BlanksBadCharacters) {
    const auto buffer = BufferOf(std::string_view("a\tb\r\n\0~\x7F\xE9z", 10));
    buffer->SetBufferOffset(1);
    EXPECT_EQ(FxUtility::RemoveBadCharFromBuffer(buffer.get()), 1);
    EXPECT_EQ(buffer->View(), "a b\r\n ~  z");
    EXPECT_EQ(buffer->GetBufferOffset(), 10u);
}

TEST_F(Utility, ReadsSmallNumbersWithoutWrapping) {
    constexpr uint16_t kUntouched = 777;
    const struct {
        const char* text;
        int16_t digits;
        uint16_t scale;
        uint16_t value;
    } cases[] = {
        {"12", 2, 3, 120},
        {"5", 0, 3, 500},
        {"65535", -1, 1, 65535},
        {"", 0, 0, 0},
        {"12", 3, 0, kUntouched},
        {"", 1, 0, kUntouched},
        {"1a", 0, 0, kUntouched},
        {"7", 0, 5, kUntouched},
        {"66000", 0, 0, kUntouched},
        {"123456", 0, 0, kUntouched},
    };
    for (const auto& expected : cases) {
        uint16_t value = kUntouched;
        EXPECT_EQ(FxUtility::AscToUInt(expected.text, &value, expected.digits, expected.scale),
                  expected.value == kUntouched ? FXPARSE_REFUSED : FXPARSE_OK);
        EXPECT_EQ(value, expected.value) << expected.text;
    }
}

TEST_F(Utility, PacksLeastSignificantByteFirst) {
    char bytes[8] = {};
    FxUtility::PackLong(bytes + 3, 0xF1E2D3C4);
    FxUtility::PackShort(bytes + 1, 0xA596);
    FxUtility::PackByte(bytes, 'x');
    EXPECT_STREQ(bytes, "x\x96\xA5\xC4\xD3\xE2\xF1");
    EXPECT_EQ(FxUtility::UnPackByte(bytes), 'x');
    EXPECT_EQ(FxUtility::UnPackShort(bytes + 1), 0xA596);
    EXPECT_EQ(FxUtility::UnPackLong(bytes + 3), 0xF1E2D3C4);
}

}  // namespace
}  // namespace reading
