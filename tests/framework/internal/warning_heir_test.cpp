/*
 * Checks whom a logged warning names once its object is deleted: the holder given to a WarningHeir
 * that is in scope, or nothing without one.
 */
#include "tests/framework/reading_support.h"
#include "tests/support/allocation.h"

namespace reading {
namespace {

using WarningHeir = Test;

void WarnAbout(Node& node) { fx::Warn(FXPW_BADFORMAT, FXTAG_NONE, &node); }

void ReplaceChildren(Node& holder) {
    // Must be constructed before the children are cleared, since their deletion looks for it.
    const fx::WarningHeir heir(&holder);
    holder.children.clear();
}

int CountNaming(const FxDataObj* object) {
    int count = 0;
    for (uint16_t i = 0; i < Logger().Entries(); ++i) count += Logger().Get(i)->object == object;
    return count;
}

TEST_F(WarningHeir, InheritsThroughChainsOfReplacements) {
    for (const int repeats : {1, 20'000}) {  // a list that is scanned, and one that is indexed
        ResetThread();
        Node bystander;
        auto root = std::make_unique<Node>();
        Node& holder = root->AddChild();
        for (int i = 0; i < repeats; ++i) {
            Node& child = holder.AddChild();
            WarnAbout(child);
            WarnAbout(bystander);
            WarnAbout(child.AddChild());
            ReplaceChildren(holder);
        }
        // Each round warns about a child and its grandchild, hence two. With 20,000 rounds the log
        // has 60,000 records, still within a uint16_t.
        EXPECT_EQ(CountNaming(&holder), 2 * repeats);

        ReplaceChildren(*root);
        EXPECT_EQ(CountNaming(root.get()), 2 * repeats);

        // No heir is in scope here, so the records end up naming null.
        root.reset();
        EXPECT_EQ(CountNaming(nullptr), 2 * repeats);
        EXPECT_EQ(CountNaming(&bystander), repeats);
    }
}

TEST_F(WarningHeir, IsFoundWithoutMemoryAndAfterTheHostTookARecordOut) {
    Node root;
    for (int i = 0; i < 100; ++i) WarnAbout(root.AddChild());
    {
        const test::FailingAllocations failing(1);
        root.children.pop_back();
    }
    root.children.pop_back();
    EXPECT_EQ(CountNaming(nullptr), 2);

    const std::unique_ptr<FxParseException> taken(Logger().Get(0));
    Logger().UnSet(0);
    ReplaceChildren(root);
    // Of 100 warnings, two lost their objects without an heir and one was taken out.
    EXPECT_EQ(CountNaming(&root), 97);
}

}  // namespace
}  // namespace reading
