#include "cvfxsd32/framework/utility.h"

#include <pthread.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <numeric>
#include <optional>
#include <random>
#include <set>

#include "tests/framework/reading_support.h"
#include "tests/support/allocation.h"

#if defined(__SANITIZE_ADDRESS__)
#define FX_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FX_TEST_ASAN 1
#endif
#endif
#ifdef FX_TEST_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace reading {
namespace {

/// What a host's callback throws in these tests.
struct HostError {};

/// A host's aggregate that shows what a loop must never do to it: call it while the host keeps it out of the tree, or
/// touch it once deleted. The memory of a deleted one stays taken, filled with a pattern, and poisoned under
/// AddressSanitizer, so that a call through it crashes and a write into it shows when the memory is given back.
class Watched : public Node {
public:
    explicit Watched(std::string called = {}) : name(std::move(called)) {}

    /// Watches the objects while the library is being called; the host's own calls are not watched.
    class Calling {
    public:
        Calling() { s_watching = true; }
        ~Calling() { s_watching = false; }
        Calling(const Calling&) = delete;
        Calling& operator=(const Calling&) = delete;
    };

    static void* operator new(size_t size) {
        if (void* memory = std::malloc(size)) return memory;
        throw std::bad_alloc();
    }
    static void operator delete(void* memory, size_t size) {
        std::memset(memory, kPoison, size);
#ifdef FX_TEST_ASAN
        __asan_poison_memory_region(memory, size);
#endif
        s_graves.emplace_back(static_cast<unsigned char*>(memory), size);
    }

    /// Gives back the memory of the objects deleted so far; false if anything was written into one of them.
    static bool BuryTheDead() {
        bool untouched = true;
        for (const auto& [memory, size] : s_graves) {
#ifdef FX_TEST_ASAN
            __asan_unpoison_memory_region(memory, size);
#endif
            untouched = untouched && std::all_of(memory, memory + size, [](unsigned char c) { return c == kPoison; });
            std::free(memory);
        }
        s_graves.clear();
        return untouched;
    }

    /// The library's calls on objects out of the tree.
    static inline int s_callsWhileOut = 0;
    /// What the host does when the library calls one of its objects in the tree: it may throw, or delete objects that
    /// are out of the tree.
    static inline std::function<void(const Watched&)> s_onCall;

    // Each of what a walk may call notes the call, then does what a Node does.
    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override {
        return Called(), Node::GetArrayOfValidTags(tags);
    }
    uint16_t GetArrayOfRequiredTags(FxArrayOfTags& tags) const override {
        return Called(), Node::GetArrayOfRequiredTags(tags);
    }
    uint16_t IsValidTag(FxTagID tag) const override { return Called(), Node::IsValidTag(tag); }
    uint16_t IsTagRequired(FxTagID tag) override { return Called(), Node::IsTagRequired(tag); }
    uint16_t AllRequiredPresent() override { return Called(), Node::AllRequiredPresent(); }
    FxTagID GetFirstMissingRequiredTag(FxTagID after) const override {
        return Called(), Node::GetFirstMissingRequiredTag(after);
    }
    uint16_t AnyValidPresent() override { return Called(), Node::AnyValidPresent(); }
    uint16_t OneValidPresent() override { return Called(), Node::OneValidPresent(); }
    uint16_t GetMsgSetVersion() const override { return Called(), Node::GetMsgSetVersion(); }
    uint16_t GetMsgSetVersionFromTag() const override { return Called(), Node::GetMsgSetVersionFromTag(); }
    FxTagID GetType() const override { return Called(), Node::GetType(); }
    FxDataObj* GetChild(uint16_t index) const override { return Called(), Node::GetChild(index); }
    uint16_t GetNumberOfChildren() const override { return Called(), Node::GetNumberOfChildren(); }

    std::string name;
    bool out = false;  ///< set by the host while it keeps the object out of the tree, with all below it

protected:
    const FxSchema& Schema() const override { return Called(), Node::Schema(); }
    const FxClass& Class() const override { return Called(), Node::Class(); }

private:
    static constexpr unsigned char kPoison = 0xA5;

    void Called() const {
        if (!s_watching) return;
        if (out) {
            ++s_callsWhileOut;
        } else if (s_onCall) {
            s_watching = false;
            struct Resume {
                ~Resume() { s_watching = true; }
            } resume;  // once the host has done its part, even by throwing
            s_onCall(*this);
        }
    }

    static inline bool s_watching = false;
    static inline std::vector<std::pair<unsigned char*, size_t>> s_graves;
};

/// Also checks that the library called no object out of the tree, and wrote into no deleted one.
class Utility : public Test {
protected:
    void TearDown() override {
        Watched::s_onCall = nullptr;
        EXPECT_EQ(std::exchange(Watched::s_callsWhileOut, 0), 0) << "calls on objects out of the tree";
        EXPECT_TRUE(Watched::BuryTheDead()) << "a write into a deleted object";
    }
};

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

// However deep the tree, the loop needs no more of the stack than a shallow one: it walks a chain of a million
// aggregates on a thread of 256 KB.
TEST_F(Utility, AHostsLoopWalksAnyDepthOnASmallStack) {
    constexpr int kDepth = 1'000'000;
    auto bottom = std::make_unique<Node>();
    bottom->SetType(FXTAG_STATUS);
    bottom->required = {{FXTAG_CODE, kAll}, {FXTAG_MEMO, kAll}};
    Node* incomplete = bottom.get();
    Chain chain(kDepth, std::move(bottom));

    struct Loop {
        FxDataObj* root;
        std::vector<std::pair<FxTagID, FxDataObj*>> answers;
    } loop{&chain.top, {}};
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

Watched& Put(Node& parent, std::string name, std::vector<FxTagEntry> required) {
    auto& node = static_cast<Watched&>(*parent.children.emplace_back(std::make_unique<Watched>(std::move(name))));
    node.SetType(FXTAG_STATUS);
    node.required = std::move(required);
    return node;
}

/// Marks the object, and all below it, as out of the tree or back in it.
void MarkOut(Node& top, bool out) {
    std::vector<Node*> nodes;
    Collect(top, nodes);
    for (Node* node : nodes) static_cast<Watched*>(node)->out = out;
}

/// `found` is in the tree, and lacks the tag.
bool Holds(Node& root, FxDataObj* found, FxTagID tag) {
    std::vector<Node*> nodes;
    Collect(root, nodes);
    return std::ranges::find(nodes, found) != nodes.end() && OwnLacks(*static_cast<Node*>(found)).contains(tag);
}

using Answers = std::vector<std::pair<std::string, std::string>>;  // each tag named, with the name of its object

/// A host's loop over a tree of watched objects, which must end, with every answer holding. `between` is given the
/// number of answers after each. A call whose callback throws is made again with the same tag, after `caught`.
Answers WatchedLoop(Node& root, const std::function<void(size_t)>& between, const std::function<void()>& caught = {}) {
    constexpr int kMostCalls = 100;
    Answers answers;
    FxDataObj* found = nullptr;
    FxTagID tag = FXTAG_NONE;
    for (int calls = 0; calls < kMostCalls; ++calls) {
        FxTagID next = FXTAG_NONE;
        try {
            const Watched::Calling calling;
            next = FxUtility::GetNextMissingRequiredTag(&root, &found, tag);
        } catch (const HostError&) {
            if (caught) caught();
            continue;
        }
        if (next == FXTAG_NONE) return answers;
        if (!Holds(root, found, next)) {
            ADD_FAILURE() << NameOf(next) << " named with an object that is not in the tree or does not lack it";
            return answers;
        }
        tag = next;
        const auto* watched = dynamic_cast<const Watched*>(found);
        answers.emplace_back(NameOf(tag), watched ? watched->name : "root");
        if (between) between(answers.size());
    }
    ADD_FAILURE() << "the loop does not end";
    return answers;
}

// An object that the host takes out of the tree and keeps is the host's own, which another of its threads may be
// using: the loop never calls it, nor touches it once the host deletes it during a call.
TEST_F(Utility, AHostsLoopLeavesAloneWhatItsHostTakesOut) {
    for (const bool deletedDuringACall : {false, true}) {
        SCOPED_TRACE(deletedDuringACall ? "deleted during a call" : "kept");
        Node root;
        Watched& a = Put(root, "A", {{FXTAG_CODE, kAll}, {FXTAG_NAME, kAll}});
        Watched& x = Put(root, "X", {{FXTAG_NAME, kAll}});
        Watched& d = Put(root, "D", {{FXTAG_NAME, kAll}});
        Put(root, "F", {{FXTAG_MEMO, kAll}});
        std::unique_ptr<Node> kept;
        const auto host = [&](size_t answers) {
            if (answers != 1) return;
            TakeOut(root, a);
            x.SetTag(FXTAG_NAME);
            kept = TakeOut(root, d);
            MarkOut(*kept, true);
            if (deletedDuringACall) {
                Watched::s_onCall = [&](const Watched& called) {
                    if (&called == &x) kept.reset();
                };
            }
        };
        // NAME is lacked only by D, out of the tree.
        EXPECT_EQ(WatchedLoop(root, host), (Answers{{"CODE", "A"}, {"MEMO", "F"}}));
        EXPECT_EQ(std::exchange(Watched::s_callsWhileOut, 0), 0);
        EXPECT_EQ(kept == nullptr, deletedDuringACall);
    }
}

// A callback that throws leaves the loop as it was before the call. The objects that the host deletes between calls,
// and after the throw, are never touched again, whichever of the callbacks of C threw.
TEST_F(Utility, AHostsLoopTouchesNoObjectDeletedAroundAThrow) {
    for (int throwAt = 1;; ++throwAt) {  // until C is called no more than that
        SCOPED_TRACE(testing::Message() << "callback " << throwAt << " of C");
        ASSERT_LT(throwAt, 1000);
        Node root;
        Put(root, "A", {{FXTAG_CODE, kAll}});
        Watched& b = Put(root, "B", {{FXTAG_MEMO, kAll}});
        Watched& y = Put(root, "Y", {});
        Watched& c = Put(root, "C", {{FXTAG_CODE, kAll}, {FXTAG_MEMO, kAll}});
        int callbacks = 0;
        bool thrown = false;
        const auto host = [&](size_t answers) {
            if (answers != 1) return;
            TakeOut(root, b);
            y.required = {{FXTAG_NAME, kAll}};
            Watched::s_onCall = [&](const Watched& called) {
                if (&called == &c && ++callbacks == throwAt) {
                    thrown = true;
                    throw HostError();
                }
            };
        };
        Answers answers = WatchedLoop(root, host, [&] { TakeOut(root, y); });
        std::erase(answers, std::pair<std::string, std::string>("NAME", "Y"));  // Y's NAME may come before the throw
        EXPECT_EQ(answers, (Answers{{"CODE", "A"}, {"MEMO", "C"}}));
        ASSERT_TRUE(Watched::BuryTheDead());
        if (!thrown) break;
    }
}

/// The tags named, each as often as it is named.
std::multiset<std::string> TagsOf(const Answers& answers) {
    std::multiset<std::string> tags;
    for (const auto& [tag, name] : answers) tags.insert(tag);
    return tags;
}

/// root [P, A, M, C, B, E], of which P lacks nothing, A lacks CODE, M MEMO, C NAME, and B and E USERPASS.
struct MovingTree {
    /// After the first answer the host moves M into P, a place that the loop has passed; after the second it moves M
    /// back among the root's children, after B, and deletes B; after the third it deletes A.
    void Change(size_t answers) {
        if (answers == 1) {
            p.children.push_back(TakeOut(root, m));
        } else if (answers == 2) {
            root.children.insert(root.children.begin() + 4, TakeOut(root, m));
            TakeOut(root, b);
        } else if (answers == 3) {
            TakeOut(root, a);
        }
    }

    Watched root{"root"};
    Watched& p = Put(root, "P", {});
    Watched& a = Put(root, "A", {{FXTAG_CODE, kAll}});
    Watched& m = Put(root, "M", {{FXTAG_MEMO, kAll}});
    Watched& c = Put(root, "C", {{FXTAG_NAME, kAll}});
    Watched& b = Put(root, "B", {{FXTAG_USERPASS, kAll}});
    Watched& e = Put(root, "E", {{FXTAG_USERPASS, kAll}});
};

// Whichever callback throws, the call made again with the same tag answers as the call that threw would have, and the
// loop goes on as if nothing had been thrown.
TEST_F(Utility, AHostsLoopAnswersAfterAThrowAsItWouldHave) {
    int callbacks = 0;
    int throwAt = 0;  // the callback that throws, once; 0 for none
    Watched::s_onCall = [&](const Watched&) {
        if (++callbacks == throwAt) throw HostError();
    };
    MovingTree unthrown;
    const Answers expected = WatchedLoop(unthrown.root, [&](size_t answers) { unthrown.Change(answers); });
    const int allCallbacks = callbacks;
    ASSERT_GT(allCallbacks, 0);
    for (throwAt = 1; throwAt <= allCallbacks; ++throwAt) {
        callbacks = 0;
        MovingTree tree;
        EXPECT_EQ(WatchedLoop(tree.root, [&](size_t answers) { tree.Change(answers); }), expected)
            << "callback " << throwAt << " of " << allCallbacks;
    }
}

// A tag whose object the host moves back to a place that the loop has passed, after a callback threw, is still named:
// the object lacked it throughout. That holds whichever callback of E throws, once the host has moved M on.
TEST_F(Utility, AHostsLoopNamesWhatAnObjectMovedBackAfterAThrowLacks) {
    for (int throwAt = 1;; ++throwAt) {  // until E is called no more than that
        SCOPED_TRACE(testing::Message() << "callback " << throwAt << " of E");
        ASSERT_LT(throwAt, 1000);
        MovingTree tree;
        bool armed = false;
        int callbacks = 0;
        bool thrown = false;
        Watched::s_onCall = [&](const Watched& called) {
            if (armed && &called == &tree.e && ++callbacks == throwAt) {
                thrown = true;
                throw HostError();
            }
        };
        const auto host = [&](size_t answers) {
            if (answers <= 2) tree.Change(answers);
            armed = answers >= 2;
        };
        const auto moveBack = [&] { tree.p.children.push_back(TakeOut(tree.root, tree.m)); };
        const Answers answers = WatchedLoop(tree.root, host, moveBack);
        EXPECT_EQ(TagsOf(answers), (std::multiset<std::string>{"CODE", "MEMO", "NAME", "USERPASS"}));
        if (!thrown) break;
    }
}

/// A host's loop that takes turns with other loops, with a `found` of its own. Its answers must hold.
struct TurnLoop {
    explicit TurnLoop(Node& tree) : root(&tree) {}

    /// Makes the loop's next call; false once the loop is over.
    bool Next() {
        if (over) return false;
        const FxTagID tag = FxUtility::GetNextMissingRequiredTag(root, &found, last);
        if (tag == FXTAG_NONE) {
            over = true;
        } else if (!Holds(*root, found, tag)) {
            ADD_FAILURE() << NameOf(tag) << " named with an object that is not in the tree or does not lack it";
            over = true;
        } else {
            last = tag;
            steps.emplace_back(tag, found->GetType());
        }
        return !over;
    }

    Node* root;
    FxDataObj* found = nullptr;
    FxTagID last = FXTAG_NONE;
    std::vector<Step> steps;
    bool over = false;  ///< ended, or stopped by its host
};

/// Takes the loops in turns, a call of each in order, until all are over. `host` is given the loop after each answer.
void TakeInTurns(std::vector<TurnLoop>& loops, const std::function<void(TurnLoop&)>& host = {}) {
    constexpr int kMostTurns = 100;
    for (int turn = 0; turn < kMostTurns; ++turn) {
        bool answered = false;
        for (TurnLoop& loop : loops) {
            if (!loop.Next()) continue;
            answered = true;
            if (host) host(loop);
        }
        if (!answered) return;
    }
    ADD_FAILURE() << std::ranges::count(loops, false, &TurnLoop::over) << " of " << loops.size()
                  << " loops do not end within " << kMostTurns << " calls";
}

/// Moves the object to the front of the aggregate that holds it.
void MoveToFront(Node& root, Node& object) {
    std::vector<Node*> nodes;
    Collect(root, nodes);
    for (Node* parent : nodes) {
        auto& children = parent->children;
        const auto place = std::ranges::find_if(children, [&](const auto& child) { return child.get() == &object; });
        if (place != children.end()) return void(std::rotate(children.begin(), place, place + 1));
    }
}

// Loops over one tree that a host takes in turns, each with its own `found`, each go on from where they stood, with the
// tags that they have named, even where two stand at the same tag: each names every tag that the tree lacks, once.
TEST_F(Utility, LoopsOverOneTreeTakenInTurnsEachGoOnFromWhereTheyStood) {
    const struct {
        const char* story;
        FxTagID lacked[2];          // by the two objects under the root, a STATUS and an FI
        std::vector<size_t> calls;  // the loop of each call, before the loops that go on take turns to their end
        size_t movedAfter;          // the call after which the host moves the FI to the front
        bool helperStops;           // the second loop, a helper's, stops after its calls
        std::vector<Step> steps[2];
    } cases[] = {
        {"a helper's loop stops at the tag that the host's loop was told",
         {FXTAG_CODE, FXTAG_MEMO},
         {0, 1, 1},
         1,
         true,
         {{{FXTAG_CODE, FXTAG_STATUS}, {FXTAG_MEMO, FXTAG_FI}}, {{FXTAG_MEMO, FXTAG_FI}, {FXTAG_CODE, FXTAG_STATUS}}}},
        {"a loop's first answer is the tag at which another stands",
         {FXTAG_MEMO, FXTAG_CODE},
         {0, 0, 1},
         2,
         false,
         {{{FXTAG_MEMO, FXTAG_STATUS}, {FXTAG_CODE, FXTAG_FI}}, {{FXTAG_CODE, FXTAG_FI}, {FXTAG_MEMO, FXTAG_STATUS}}}},
    };
    for (const auto& [story, lacked, calls, movedAfter, helperStops, steps] : cases) {
        SCOPED_TRACE(story);
        Node root;
        Add(root, FXTAG_STATUS, {{lacked[0], kAll}});
        Add(root, FXTAG_FI, {{lacked[1], kAll}});
        std::vector<TurnLoop> loops(2, TurnLoop(root));
        for (size_t call = 0; call < calls.size(); ++call) {
            EXPECT_TRUE(loops[calls[call]].Next());
            if (call + 1 == movedAfter) MoveToFront(root, *root.children[1]);
        }
        loops[1].over = helperStops;
        TakeInTurns(loops);
        EXPECT_EQ(loops[0].steps, steps[0]);
        EXPECT_EQ(loops[1].steps, steps[1]);
    }
}

// A loop whose cursor was pushed out goes on without the cursor of another loop that goes on: of two loops over one
// tree taken in turns, each with its own `found`, both given NAME last, the later keeps its own cursor, whether or not
// loops over the tree that stop after one answer have pushed out the earlier's. So when the host then supplies MEMO and
// makes an object after NAME's lack it, the later loop does not name MEMO again.
TEST_F(Utility, ALoopWhoseCursorWasPushedOutLeavesAnotherLoopItsCursor) {
    constexpr int kStoppedBetween = 40;
    // From 23 on, the stopped loops push out the earlier loop's cursor; up to 62, the later loop's is among the last 64
    // kept, with the earlier loop's next.
    constexpr int kMostStoppedAfter = 62;
    const std::vector<Step> named = {{FXTAG_CODE, FXTAG_STATUS}, {FXTAG_MEMO, FXTAG_FI}, {FXTAG_NAME, FXTAG_OFX}};
    // Each tree stays, so that no loop over it has the key of a loop over another.
    std::vector<std::unique_ptr<Node>> trees;
    std::vector<int> namingAgain;  // numbers of loops stopped after the later loop's call where it names a tag again
    for (int stoppedAfter = 0; stoppedAfter <= kMostStoppedAfter; ++stoppedAfter) {
        SCOPED_TRACE(testing::Message() << stoppedAfter << " loops stopped after the later loop's call");
        Node& root = *trees.emplace_back(std::make_unique<Node>());
        Add(root, FXTAG_STATUS, {{FXTAG_CODE, kAll}});
        Node& memo = Add(root, FXTAG_FI, {{FXTAG_MEMO, kAll}});
        Add(root, FXTAG_OFX, {{FXTAG_NAME, kAll}});
        Node& last = Add(root, FXTAG_STATUS, {});
        // Each with a `found` of its own, which stays, so that no cursor of one takes the place of another's.
        std::vector<TurnLoop> stopped(kStoppedBetween + stoppedAfter, TurnLoop(root));
        const auto stop = [&stopped](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i) EXPECT_TRUE(stopped[i].Next());
        };

        std::vector<TurnLoop> loops(2, TurnLoop(root));  // the later, and the earlier
        TurnLoop& later = loops[0];
        TurnLoop& earlier = loops[1];
        // Each is told CODE and MEMO in turn; then the earlier is told NAME.
        for (TurnLoop* loop : {&later, &earlier, &later, &earlier, &earlier}) EXPECT_TRUE(loop->Next());
        stop(0, kStoppedBetween);
        EXPECT_TRUE(later.Next());
        stop(kStoppedBetween, stopped.size());
        earlier.Next();  // gives only answers that hold, as a loop whose cursor was pushed out
        memo.SetTag(FXTAG_MEMO);
        last.required = {{FXTAG_MEMO, kAll}};
        TakeInTurns(loops);
        if (later.steps != named) namingAgain.push_back(stoppedAfter);
    }
    EXPECT_EQ(namingAgain, std::vector<int>{})
        << "numbers of loops stopped after the later loop's call where it does not name CODE, MEMO and NAME once each";
}

/// A tree of `objects` counted ones: under the root, three that lack CODE, MEMO and NAME, then aggregates of twenty,
/// of whose objects every 40th lacks USERPASS and every 90th breaks its rule, and so lacks its own tag, one of ten.
struct CountedTree {
    explicit CountedTree(int objects) {
        const auto add = [&](Node& parent, FxTagID type, std::vector<FxTagEntry> required) -> Node& {
            Node& node = *parent.children.emplace_back(std::make_unique<CountedNode>(checks));
            node.SetType(type);
            node.required = std::move(required);
            return node;
        };
        add(root, FXTAG_STATUS, {{FXTAG_CODE, kAll}});
        add(root, FXTAG_FI, {{FXTAG_MEMO, kAll}});
        add(root, FXTAG_OFX, {{FXTAG_NAME, kAll}});
        Node* holder = nullptr;
        for (int i = 0; i < objects - 4; ++i) {
            if (i % 21 == 0) {
                holder = &add(root, FXTAG_OFX, {});
                continue;
            }
            Node& node = add(*holder, FXTAG_STATUS, {});
            if (i % 40 == 0) node.required = {{FXTAG_USERPASS, kAll}};
            if (i % 90 == 0) {
                node.SetType(static_cast<FxTagID>(1000 + i / 90 % 10));
                node.breaksOwnRule = true;
            }
        }
    }

    int checks = 0;
    CountedNode root{checks};
};

// Sixty-four loops taken in turns, a call each, each over its own tree with its own `found`, each go on from where they
// stood: each names what it would alone, and ends, and walks its tree no more than it would alone, which is at most
// twice where its host only looks. That holds also where the host moves each object that it is told of to the front of
// its parent, so that a loop that walked afresh at each call would be told CODE and MEMO in turn.
TEST_F(Utility, SixtyFourLoopsTakenInTurnsEachGoOnFromWhereTheyStood) {
    constexpr int kLoops = 64;
    const auto moveToFront = [](TurnLoop& loop) { MoveToFront(*loop.root, *static_cast<Node*>(loop.found)); };
    const struct {
        const char* host;
        std::function<void(TurnLoop&)> change;
    } hosts[] = {
        {"looks", nullptr},
        {"moves each object that it is told of to the front of its parent", moveToFront},
    };
    for (const auto& [host, change] : hosts) {
        SCOPED_TRACE(testing::Message() << "a host that " << host);
        std::vector<std::unique_ptr<CountedTree>> trees;
        std::vector<TurnLoop> loops;
        std::vector<std::pair<std::vector<Step>, int>> expected;  // each loop's answers, and its tree's most checks
        int objects = 0;
        for (int i = 0; i < kLoops; ++i) {
            const int size = 300 + 28 * i;
            objects += size;
            CountedTree like(size);
            std::vector<TurnLoop> one{TurnLoop(like.root)};
            TakeInTurns(one, change);
            // A loop alone walks its tree at most twice where its host only looks.
            expected.emplace_back(one[0].steps, change ? like.checks : 2 * size);
            loops.emplace_back(trees.emplace_back(std::make_unique<CountedTree>(size))->root);
        }
        TakeInTurns(loops, change);
        int unlike = 0;
        int walkingMore = 0;
        int checks = 0;
        for (int i = 0; i < kLoops; ++i) {
            unlike += loops[i].steps != expected[i].first;
            walkingMore += trees[i]->checks > expected[i].second;
            checks += trees[i]->checks;
        }
        EXPECT_EQ(unlike, 0) << "loops whose answers are not those of a loop alone";
        EXPECT_EQ(walkingMore, 0) << "loops that walk their trees more than they would alone; in all, "
                                  << static_cast<double>(checks) / objects << " checks an object";
    }
}

// Hosts that change their trees between calls in every way at random, each taking one to four loops over its tree in
// turns, each loop with its own `found`: each answer is a tag that `found` lacks, `found` is in the tree, and no tag
// comes twice in a loop. Every tag that an object lacked at a loop's start, and still lacks at its end while it stayed
// in the tree, wherever the host put it, is named by that loop. The host also takes objects out and keeps them, which
// no loop must ever call, deletes them during calls from a callback of an object in the tree, and has callbacks throw,
// after which it may change the tree before that loop makes the same call again. No deleted object is touched.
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
                grow(*node.children.emplace_back(std::make_unique<Watched>()), depth + 1);
            }
        }
    };
    const auto supply = [](Node& node, FxTagID tag) {
        if (tag == node.GetType()) node.breaksOwnRule = false;
        node.SetTag(tag);
    };
    int throws = 0;
    int deletionsDuringCalls = 0;
    for (int round = 0; round < 600; ++round) {
        ASSERT_TRUE(Watched::BuryTheDead()) << round - 1 << ": a write into a deleted object";
        Watched root;
        grow(root, 0);
        std::vector<Node*> nodes;
        struct Loop {
            FxDataObj* found = nullptr;
            FxTagID after = FXTAG_NONE;
            std::set<FxTagID> named;
            std::map<Node*, std::set<FxTagID>> lackedAtStart;  // of the objects that are still in the tree
            int calls = 0;
        };
        std::vector<Loop> loops(1 + below(4));
        std::vector<std::unique_ptr<Node>> kept;  // taken out of the tree, and the host's own

        const auto takeOut = [&](Node* gone) {
            std::unique_ptr<Node> taken = gone == &root ? nullptr : TakeOut(root, *gone);
            if (!taken) return taken;  // taken with an object removed before it
            std::vector<Node*> removed;
            Collect(*taken, removed);
            for (Loop& loop : loops) {
                for (Node* node : removed) loop.lackedAtStart.erase(node);
            }
            return taken;
        };
        const auto remove = [&](Node* gone) { takeOut(gone); };
        const auto keep = [&](Node* gone) {
            if (std::unique_ptr<Node> taken = takeOut(gone)) {
                MarkOut(*taken, true);
                kept.push_back(std::move(taken));
            }
        };
        // Of the callbacks of the next call, the one that deletes a kept object, and the one that throws; 0 for none.
        int callbacks = 0;
        int deleteAt = 0;
        int throwAt = 0;
        Watched::s_onCall = [&](const Watched&) {
            ++callbacks;
            if (callbacks == deleteAt && !kept.empty()) {
                kept.erase(kept.begin() + static_cast<ptrdiff_t>(below(kept.size())));
                ++deletionsDuringCalls;
            }
            if (callbacks == throwAt) throw HostError();
        };
        // Changes the tree after an answer of `tag` at `node`, or after a throw, with `node` any object of the tree.
        const auto change = [&](Node* node, FxTagID tag) {
            nodes.clear();
            Collect(root, nodes);
            Node* other = nodes[below(nodes.size())];
            switch (below(11)) {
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
                    auto added = std::make_unique<Watched>();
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
                case 9: keep(below(2) ? node : other); break;
                case 10:  // puts a kept object back, as a new one
                    if (!kept.empty()) {
                        const auto back = kept.begin() + static_cast<ptrdiff_t>(below(kept.size()));
                        MarkOut(**back, false);
                        other->children.insert(other->children.begin() + below(other->children.size() + 1),
                                               std::move(*back));
                        kept.erase(back);
                    }
                    break;
            }
            // Arms the next call.
            if (!kept.empty() && below(2) == 0) deleteAt = 1 + static_cast<int>(below(8));
            if (below(6) == 0) throwAt = 1 + static_cast<int>(below(8));
        };

        // Each turn is a call of a loop that has not ended, which begins at its first.
        std::vector<size_t> running(loops.size());
        std::iota(running.begin(), running.end(), 0);
        while (!running.empty()) {
            const size_t turn = below(running.size());
            const size_t number = running[turn];
            Loop& loop = loops[number];
            ASSERT_LT(loop.calls, 1000) << round << ": loop " << number << " does not end";
            if (loop.calls++ == 0) {
                nodes.clear();
                Collect(root, nodes);
                for (Node* node : nodes) loop.lackedAtStart[node] = OwnLacks(*node);
            }
            callbacks = 0;
            FxTagID answer = FXTAG_NONE;
            bool threw = false;
            try {
                const Watched::Calling calling;
                answer = FxUtility::GetNextMissingRequiredTag(&root, &loop.found, loop.after);
            } catch (const HostError&) {
                threw = true;
            }
            deleteAt = throwAt = 0;
            if (threw) {
                ++throws;
                nodes.clear();
                Collect(root, nodes);
                change(nodes[below(nodes.size())], loop.after);
                continue;
            }
            if (answer == FXTAG_NONE) {
                for (const auto& [node, lacked] : loop.lackedAtStart) {
                    for (const FxTagID tag : OwnLacks(*node)) {
                        EXPECT_TRUE(loop.named.contains(tag) || !lacked.contains(tag))
                            << round << ", loop " << number << ": " << tag;
                    }
                }
                running.erase(running.begin() + static_cast<ptrdiff_t>(turn));
                continue;
            }
            nodes.clear();
            Collect(root, nodes);
            Node* node = static_cast<Node*>(loop.found);
            ASSERT_NE(std::ranges::find(nodes, node), nodes.end()) << round << ", loop " << number;
            ASSERT_TRUE(OwnLacks(*node).contains(answer)) << round << ", loop " << number;
            ASSERT_TRUE(loop.named.insert(answer).second) << round << ", loop " << number;
            loop.after = answer;
            change(node, answer);
        }
        EXPECT_EQ(std::exchange(Watched::s_callsWhileOut, 0), 0) << round << ": calls on objects out of the tree";
    }
    // The host did throw and delete during calls, often.
    EXPECT_GT(throws, 50);
    EXPECT_GT(deletionsDuringCalls, 25);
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
