// What holds for every class that the factory makes.
#include <set>
#include <typeindex>

#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/documents.h"

namespace {

// What one factory operation must yield. `make` returns a new object that the caller has to
// delete.
struct Operation {
    const char* name;
    FxTagID tag;
    std::type_index type;
    FxDataObj* (*make)(FxDataObjFactory& factory);
};

// Each FX_CLASS entry in classes.def becomes one row. The macro is undefined afterwards because
// the list is included again below with another meaning.
const Operation kOperations[] = {
#define FX_CLASS(name, tag) \
    {#name, FXTAG_##tag, typeid(Fx##name), [](FxDataObjFactory& factory) -> FxDataObj* { return factory.New##name(); }},
#include "cvfxsd32/framework/classes.def"
#undef FX_CLASS
};

TEST(Catalog, EveryOperationMakesItsClassWithItsTag) {
    // Five operations are not in classes.def, so it must hold 370 entries; adding or removing one
    // means changing the total.
    constexpr size_t kOperationsForValues = 5;
    EXPECT_EQ(std::size(kOperations) + kOperationsForValues, 375u);

    FxDataObjFactory factory(2);
    for (const Operation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        const std::unique_ptr<FxDataObj> object(operation.make(factory));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(operation.type, typeid(*object));
        EXPECT_EQ(object->GetType(), operation.tag);
        // The qualified call reads the base class's answer, past any override, and must give the
        // version passed to the factory.
        EXPECT_EQ(object->FxDataObj::GetMsgSetVersion(), 2);
        EXPECT_EQ(object->AnyValidPresent(), 0);

        const std::unique_ptr<FxDataObj> copy(fx::Duplicate(*object));
        EXPECT_EQ(operation.type, typeid(*copy));
    }
}

TEST(Catalog, EveryFixtureIsWrittenBackAndTogetherTheyReachEveryClass) {
    struct Recorder : FxDataObjFactory {
#define FX_CLASS(name, tag) \
    Fx##name* New##name(uint16_t version) override { return made.insert(#name), FxDataObjFactory::New##name(version); }
#include "cvfxsd32/framework/classes.def"
#undef FX_CLASS
        std::set<std::string> made;
    } recorder;

    // The recorder is a local object, so the factory must be reset before this test returns, or
    // later tests would use a dangling pointer.
    FxDataObj::SetFactory(&recorder);
    for (const std::string& name : test::AllFixtures()) {
        const std::string text = test::Fixture(name);
        const auto file = test::NewFileFor(name);
        test::Parse(text, *file);
        EXPECT_EQ(test::WrittenDocument(*file), text) << name;
    }
    FxDataObj::SetFactory(nullptr);

    // No parse of a file makes these, nor any e-filing class but the result.
    std::string neverMade;
    for (const Operation& operation : kOperations) {
        const std::string name = operation.name;
        if (!recorder.made.contains(name) && (!name.starts_with("Pf") || name == "PfEFileRs")) neverMade += name + " ";
    }
    // The match is exact and in the order of classes.def: it fails when a new class is reached by
    // no fixture, and also when one of these starts to be made.
    EXPECT_EQ(neverMade, "DataObj File FileRq FileRs XptRequest MessageSetVersion AccountInfoBase ");
}

}  // namespace
