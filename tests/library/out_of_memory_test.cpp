// Fails the first, second, ... last allocation of each operation on each document. The sanitizers catch what leaks.
#include <algorithm>
#include <optional>

#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/allocation.h"
#include "tests/support/documents.h"

namespace {

using test::FailingAllocations;

class OutOfMemory : public testing::TestWithParam<std::string> {
protected:
    std::unique_ptr<FxFileOFX> NewFile() const { return test::NewFileFor(GetParam()); }

    std::unique_ptr<FxFileOFX> Parsed() const {
        auto file = NewFile();
        test::Parse(m_text, *file);
        return file;
    }

    const std::string m_text = test::Fixture(GetParam());
};

/// Runs `operation` on an object from `make` with each allocation failing in turn, once alone and once with all that
/// follow it. `check` is given the object and the result of each run that met a failure.
template <class Make, class Operation, class Check>
void FailEachAllocation(Make make, Operation operation, Check check) {
    for (const auto mode : {FailingAllocations::kOnlyOnce, FailingAllocations::kFromThenOn}) {
        for (size_t allowed = 0;; ++allowed) {
            SCOPED_TRACE(testing::Message() << "allocation " << allowed << ", mode " << mode);
            const auto object = make();
            FxSetThreadError(FXTHREAD_OK);
            std::optional<FailingAllocations> failing(std::in_place, allowed, mode);
            const auto result = operation(*object);
            if (!failing->AnyFailed()) {
                EXPECT_GT(allowed, 0u) << "nothing was allocated";
                break;
            }
            failing.reset();
            EXPECT_EQ(FxGetThreadError(), FXTHREAD_NOMEMORY);
            check(*object, result);
            if (testing::Test::HasFailure()) return;
        }
    }
}

TEST_P(OutOfMemory, EndsAParse) {
    FxBuffer text(0, 0);
    text.Append(m_text);
    FailEachAllocation([&] { return NewFile(); },
                       [&](FxFile& file) { return FxSimpleParser().Parse(&text, &file, 1, 0); },
                       [](FxFile&, FxParseStatus status) { EXPECT_EQ(status, FXPARSE_NOMEMORY); });
}

TEST_P(OutOfMemory, EndsABuild) {
    const auto file = Parsed();
    FailEachAllocation([] { return std::make_unique<FxBuffer>(1, 1); },
                       [&](FxBuffer& text) { return FxBuilder().Build(&text, file.get(), FXSTRINGS_STRICT, 0, 0); },
                       [](FxBuffer&, FxBuildStatus status) { EXPECT_EQ(status, FXBUILD_NOMEMORY); });
}

TEST_P(OutOfMemory, EndsADeepCopy) {
    const auto source = Parsed();
    FailEachAllocation([&] { return NewFile(); },
                       [&](FxFile& file) { return file.DeepCopyFrom(source.get()); },
                       [&](FxFile& file, uint16_t result) {
                           // A copy may succeed only if what was lost was a warning.
                           EXPECT_TRUE(result == 0 || test::WrittenDocument(file) == m_text);
                       });
}

TEST_P(OutOfMemory, LeavesAnAssignedCopyFitToUse) {
    const auto source = Parsed();
    FailEachAllocation([] { return std::make_unique<FxDynamicArrayDataObj>(); },
                       [&](FxDynamicArrayDataObj& copies) { return copies.SetVal(0, *source); },
                       [](FxDynamicArrayDataObj& copies, uint16_t) {
                           FxBuffer text(0, 0);
                           FxBuilder().Build(&text, copies.Get(0));
                       });
}

INSTANTIATE_TEST_SUITE_P(Each, OutOfMemory, testing::ValuesIn(test::AllFixtures()), [](const auto& fixture) {
    std::string name = fixture.param;
    std::ranges::replace(name, '/', '_');
    return name;
});

}  // namespace
