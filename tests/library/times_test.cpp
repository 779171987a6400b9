// What holds for every time element: an empty text is no time, not even midnight.
#include <memory>

#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/aggregates.h"

namespace {

using test::Lines;
using test::TakeWarnings;
using test::Written;

// Gives each holder class a maker of one common signature, so that its address fits the make
// member of the table. The pointer to T becomes one to the base class on return.
template <class T>
std::unique_ptr<FxDataObj> Made() {
    return test::Make<T>();
}

// The setter is a template argument, so each instance is a plain function without state. The
// downcast is unchecked: T must be the class of the object made in the same row, or a base of it.
template <class T, auto Setter>
uint16_t Set(FxDataObj& holder, const FxString& text) {
    return (static_cast<T&>(holder).*Setter)(text);
}

struct TimeSetter {
    const char* name;
    std::unique_ptr<FxDataObj> (*make)();
    uint16_t (*set)(FxDataObj& holder, const FxString& text);
    const char* written;  // the holder with a time of 17:00 at -5 hours, and nothing else
};

// The inner casts choose the setter's overload that takes a text. The second row makes version 2
// but sets through version 1, so it relies on the one deriving from the other.
const TimeSetter kTimeSetters[] = {
    {"bill-pay message set, version 1",
     Made<FxBillPayMessageSetV1>,
     Set<FxBillPayMessageSetV1, static_cast<uint16_t (FxBillPayMessageSetV1::*)(const FxString&)>(
                                    &FxBillPayMessageSetV1::SetProcessingEndTime)>,
     "<BILLPAYMSGSETV1>\n<PROCENDTM>170000[-5:EST]\n</BILLPAYMSGSETV1>\n"},
    {"bill-pay message set, version 2",
     Made<FxBillPayMessageSetV2>,
     Set<FxBillPayMessageSetV1, static_cast<uint16_t (FxBillPayMessageSetV1::*)(const FxString&)>(
                                    &FxBillPayMessageSetV1::SetProcessingEndTime)>,
     "<BILLPAYMSGSETV2>\n<PROCENDTM>170000[-5:EST]\n</BILLPAYMSGSETV2>\n"},
    {"transfer profile",
     Made<FxXferProfile>,
     Set<FxProcessingProfile,
         static_cast<uint16_t (FxProcessingProfile::*)(const FxString&)>(&FxProcessingProfile::SetTimeProcessEnd)>,
     "<XFERPROF>\n<PROCENDTM>170000[-5:EST]\n</XFERPROF>\n"},
    {"stop-check profile",
     Made<FxStopCheckProfile>,
     Set<FxProcessingProfile,
         static_cast<uint16_t (FxProcessingProfile::*)(const FxString&)>(&FxProcessingProfile::SetTimeProcessEnd)>,
     "<STPCHKPROF>\n<PROCENDTM>170000[-5:EST]\n</STPCHKPROF>\n"},
};

TEST(Times, AnEmptyTextIsRefusedAsAnEmptyDateIsAndChangesNothing) {
    const Lines refusal = {"BADFORMAT", "BADFORMAT PROCENDTM"};
    for (const TimeSetter& setter : kTimeSetters) {
        SCOPED_TRACE(setter.name);
        // Drops warnings left from before, since the whole list is compared below.
        TakeWarnings();
        const auto holder = setter.make();
        EXPECT_EQ(setter.set(*holder, ""), FXSET_REFUSED);
        EXPECT_EQ(holder->ValidateTag(FXTAG_PROCENDTM), 0);
        EXPECT_EQ(TakeWarnings(), refusal);

        // A refusal must also leave an earlier time standing: after the empty text the holder
        // still writes 170000[-5:EST].
        ASSERT_EQ(setter.set(*holder, "170000[-5:EST]"), FXSET_OK);
        EXPECT_EQ(setter.set(*holder, ""), FXSET_REFUSED);
        EXPECT_EQ(TakeWarnings(), refusal);
        EXPECT_EQ(Written(*holder), setter.written);
    }
}

}  // namespace
