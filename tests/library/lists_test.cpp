// What holds for every list that a host fills: Set and Append give 0 only when they have not taken the entry, which
// then stays the host's.
#include <memory>

#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/aggregates.h"

namespace {

/// The classes of the holder and of the entry of a list operation.
template <class>
struct MemberOf;
template <class H, class E>
struct MemberOf<uint16_t (H::*)(E*)> {
    using Holder = H;
    using Entry = E;
};
template <class H>
struct MemberOf<uint16_t (H::*)() const> {
    using Holder = H;
};

template <class T>
std::unique_ptr<FxDataObj> New() {
    return std::make_unique<T>();
}

template <class T>
T& As(FxDataObj& holder) {
    return static_cast<T&>(holder);
}

/// Offers a new entry, of type `type` when one is named, and lets go of it only when the holder says that it took it.
/// An entry that the holder both keeps and refuses is freed twice, and one that it takes without saying so leaks.
template <auto Add, FxTagID type = FXTAG_NONE>
uint16_t Offer(FxDataObj& holder) {
    auto entry = std::make_unique<typename MemberOf<decltype(Add)>::Entry>();
    if constexpr (type != FXTAG_NONE) entry->SetType(type);
    const uint16_t result = (As<typename MemberOf<decltype(Add)>::Holder>(holder).*Add)(entry.get());
    if (result != FXSET_REFUSED) static_cast<void>(entry.release());
    return result;
}

template <auto Get>
uint16_t Count(FxDataObj& holder) {
    return (As<typename MemberOf<decltype(Get)>::Holder>(holder).*Get)();
}

struct List {
    const char* name;
    std::unique_ptr<FxDataObj> (*make)();  // as a host constructs it: of version 0, and a message set without a type
    uint16_t (*add)(FxDataObj& holder);    // one entry, or one value
    uint16_t (*count)(FxDataObj& holder);
    FxTagID tag;                // what an entry marks
    FxTagID kind = FXTAG_NONE;  // the type that a message set needs for that
};

const List kLists[] = {
    {"client log",
     New<FxVelmClientLogRq>,
     Offer<&FxVelmClientLogRq::AppendPlatformInfo>,
     Count<&FxVelmClientLogRq::GetNumPlatformInfo>,
     FXTAG_VELM_PLATFORMINFO},
    {"survey information",
     New<FxVelmSurveyInfo>,
     Offer<&FxVelmSurveyInfo::AppendSurveyItem>,
     Count<&FxVelmSurveyInfo::GetNumSurveyItem>,
     FXTAG_VELM_SURVEYITEM},
    {"market tiers",
     New<FxVelmMktTierRs>,
     Offer<&FxVelmMktTierRs::AppendTierDef>,
     Count<&FxVelmMktTierRs::GetNumTierDef>,
     FXTAG_VELM_TIERDEF},
    {"message-set information",
     New<FxVelmOfxMsgSetInfo>,
     Offer<&FxVelmOfxMsgSetInfo::AppendOfxMessage>,
     Count<&FxVelmOfxMsgSetInfo::GetNumOfxMessage>,
     FXTAG_VELM_OFXMESSAGE},
    {"usage log",
     New<FxVelmFiUsageLogRQ>,
     Offer<&FxVelmFiUsageLogRQ::AppendVelmFiUsage>,
     Count<&FxVelmFiUsageLogRQ::GetNumVelmFiUsage>,
     FXTAG_VELM_FIUSAGE},
    {"syncs of a request's message set",
     New<FxMessageSetRq>,
     Offer<&FxMessageSetRq::AppendSync, FXTAG_STPCHKSYNCRQ>,
     Count<&FxMessageSetRq::GetNumSync>,
     FXTAG_STPCHKSYNCRQ,
     FXTAG_BANKMSGSRQV1},
    {"syncs of a response's message set",
     New<FxMessageSetRs>,
     Offer<&FxMessageSetRs::AppendSync, FXTAG_STPCHKSYNCRS>,
     Count<&FxMessageSetRs::GetNumSync>,
     FXTAG_STPCHKSYNCRS,
     FXTAG_BANKMSGSRSV1},
    {"languages",
     New<FxMessageSetCore>,
     Offer<static_cast<uint16_t (FxMessageSetCore::*)(FxLanguage*)>(&FxMessageSetCore::AppendLanguage)>,
     Count<&FxMessageSetCore::GetNumLanguage>,
     FXTAG_LANGUAGE},
    {"feature names",
     New<FxVelmTierDef>,
     [](FxDataObj& holder) { return As<FxVelmTierDef>(holder).AppendFeatureName("Bills"); },
     Count<&FxVelmTierDef::GetNumFeatureName>,
     FXTAG_VELM_FEATURENM},
    {"distinguished names",
     New<FxVelmBrandDetails>,
     [](FxDataObj& holder) { return As<FxVelmBrandDetails>(holder).SetVelmDistinguishedName(0, "CN=Bank"); },
     Count<&FxVelmBrandDetails::GetNumVelmDistinguishedName>,
     FXTAG_VELM_DISTNAME},
    {"days off",
     New<FxXferProfile>,
     [](FxDataObj& holder) { return As<FxXferProfile>(holder).AppendDayOfWeek(FXDAY_SUNDAY); },
     Count<&FxXferProfile::GetNumberDayOfWeek>,
     FXTAG_PROCDAYSOFF},
    {"services",
     New<FxVelmServiceList>,
     [](FxDataObj& holder) { return As<FxVelmServiceList>(holder).AppendService(FXVELMSERVICE_BANKSVC); },
     Count<&FxVelmServiceList::GetNumService>,
     FXTAG_VELM_SVC},
    {"deleted employees",
     New<FxPayrollRq>,
     [](FxDataObj& holder) { return As<FxPayrollRq>(holder).AppendEmployeeDelID("E7"); },
     Count<&FxPayrollRq::GetNumEmployeeDelID>,
     FXTAG_V_EMPDELID},
    {"taxes that an item affects",
     New<FxAdditionItem>,
     [](FxDataObj& holder) { return As<FxAdditionItem>(holder).AppendTaxAffectedPayrollItemID("FIT"); },
     Count<&FxAdditionItem::GetNumTaxAffectedPayrollItemID>,
     FXTAG_V_TAXAFFECTED},
    {"tax-table data",
     New<FxEmployeeFit>,
     [](FxDataObj& holder) { return As<FxEmployeeFit>(holder).AppendTaxTableMiscData("2"); },
     Count<&FxEmployeeFit::GetNumTaxTableMiscData>,
     FXTAG_V_TAXTBLMISCDATA},
};

TEST(Lists, OfAHolderThatCannotMarkTakeNothingAndGive0) {
    for (const List& list : kLists) {
        SCOPED_TRACE(list.name);
        const auto holder = list.make();
        EXPECT_EQ(list.add(*holder), FXSET_REFUSED);
        EXPECT_EQ(list.count(*holder), 0);
        EXPECT_EQ(test::TakeWarnings(), test::Lines{});
    }
}

TEST(Lists, OfAHolderWithAVersionTakeAndMark) {
    for (const List& list : kLists) {
        SCOPED_TRACE(list.name);
        const auto holder = list.make();
        holder->SetMsgSetVersion(1);
        if (list.kind != FXTAG_NONE) holder->SetType(list.kind);
        EXPECT_EQ(list.add(*holder), FXSET_OK);
        EXPECT_EQ(list.count(*holder), 1);
        EXPECT_EQ(holder->ValidateTag(list.tag), 1);
    }
}

TEST(Lists, OfTheEFileTakeAnEntryTheyCannotMark) {
    FxPfEFileSyncRq sync;
    EXPECT_EQ(Offer<&FxPfEFileSyncRq::AppendTrans>(sync), FXSET_OK);
    EXPECT_EQ(sync.GetNumTrans(), 1);
    EXPECT_EQ(sync.ValidateTag(FXTAG_V_EFILETRNRQ), 0);
}

}  // namespace
