#include "cvfxsd32/payroll/operations/update.h"

#include "tests/support/payroll.h"

using namespace test;

namespace {

TEST(PayrollUpdateData, FindsDeletedIdsExactlyAndPastHoles) {
    const auto data = Make<FxPayrollUpdateData>();
    EXPECT_EQ(data->EmployeeWasDeleted("e1"), 0);
    data->SetEmployeeDelID(2, "e1");
    data->AppendPayrollItemDelID("i1");

    EXPECT_EQ(data->EmployeeWasDeleted("e1"), 1);
    for (const char* other : {"E1", "e", "e10", "i1", ""}) EXPECT_EQ(data->EmployeeWasDeleted(other), 0) << other;
    EXPECT_EQ(data->PayrollItemWasDeleted("i1"), 1);
    EXPECT_EQ(data->PayrollItemWasDeleted("e1"), 0);
}

}  // namespace
