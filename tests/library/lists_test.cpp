// What holds for every list that a host fills: Set and Append give 0 only when they have not taken the entry, which
// then stays the host's.
#include <cstdint>
#include <memory>

#include "cvfxsd32/cvfxsd32.h"
#include "tests/support/aggregates.h"

namespace {

/// The classes of the holder and of the entry of a list operation.
template <class>
struct MemberOf;
// Matches an operation whose only parameter is the entry, which is the shape of Append. A Set
// takes an index too and fits neither specialization, so code that needs the entry's class has to
// ask Append. A member pointer of any other shape does not compile, because the primary template
// has no body. Holder is the class that declares the method, which may be a base of the class
// named in the row.
template <class H, class E>
struct MemberOf<uint16_t (H::*)(E*)> {
    using Holder = H;
    using Entry = E;
};
// Matches the counting methods, which have no entry to name. The const is part of the matched
// type, so a count that is not const would not compile here.
template <class H>
struct MemberOf<uint16_t (H::*)() const> {
    using Holder = H;
};

// Gives each class the same function type, so that its address can stand in a table row. The
// object keeps whatever its constructor gave it; no version or type is set here.
template <class T>
std::unique_ptr<FxDataObj> New() {
    return std::make_unique<T>();
}

// The cast is unchecked: the object must really be a T, or derived from it. A row keeps this by
// making its holder from the same class that its operations belong to, or from one derived from
// it.
template <class T>
T& As(FxDataObj& holder) {
    return static_cast<T&>(holder);
}

/// What a list of values gets for a null entry.
const FxString kNullText(static_cast<const char*>(nullptr));

/// Hands `add` a new entry, of type `type` when one is named, or null, and lets go of the entry only when the holder
/// says that it took it. An entry that the holder both keeps and refuses is freed twice, and one that it takes without
/// saying so leaks.
template <class Entry, FxTagID type = FXTAG_NONE, class Add>
uint16_t Hand(bool null, Add add) {
    // The unique_ptr owns the entry until the holder has answered, so a refused entry is deleted
    // when this function returns.
    std::unique_ptr<Entry> entry = null ? nullptr : std::make_unique<Entry>();
    // Decided at compile time from the template argument. With FXTAG_NONE the entry goes to the
    // holder just as its constructor left it.
    if constexpr (type != FXTAG_NONE) {
        if (entry) entry->SetType(type);
    }
    // Passes the bare pointer without giving up ownership, since only the result tells whose the
    // entry is afterwards.
    const uint16_t result = add(entry.get());
    // Any result but FXSET_REFUSED counts as taken, not just FXSET_OK; the tests check the exact
    // value themselves. For a null entry the release does nothing, so a holder that accepted null
    // would show up in the returned result and not as a leak.
    if (result != FXSET_REFUSED) static_cast<void>(entry.release());
    return result;
}

/// Offers a new entry to `Add`.
template <auto Add, FxTagID type = FXTAG_NONE>
uint16_t Offer(FxDataObj& holder) {
    using Operation = MemberOf<decltype(Add)>;
    // The entry's class comes from the signature of Add, so a row names only the method. The
    // lambda may capture the holder by reference because Hand calls it before returning.
    return Hand<typename Operation::Entry, type>(
        false, [&](auto* entry) { return (As<typename Operation::Holder>(holder).*Add)(entry); });
}

// Wraps a counting method as a plain function over the base class, which lets rows for unrelated
// holders share one field type.
template <auto Get>
uint16_t Count(FxDataObj& holder) {
    return (As<typename MemberOf<decltype(Get)>::Holder>(holder).*Get)();
}

/// A list, and how Set and Append offer it a new entry or, for `null`, a null one.
struct EntryList {
    const char* name;
    std::unique_ptr<FxDataObj> (*make)(uint16_t version);  // a message set gets its type too
    // With an index equal to the count, the e-file test expects this to add an entry: set at 0 on
    // an empty holder and then append must give a count of 2.
    uint16_t (*set)(FxDataObj& holder, uint16_t index, bool null);
    uint16_t (*append)(FxDataObj& holder, bool null);
    uint16_t (*count)(FxDataObj& holder);
    intptr_t (*at)(FxDataObj& holder, uint16_t index);  // what stands there: the entry's address, or a value
    // Only the e-file test reads this. A row that is used solely for the null-entry test can
    // therefore hold FXTAG_NONE, as the one for the parts of a file does.
    FxTagID tag;                                        // what an entry marks
};

// Makes a holder ready for use in one call. For example, make(1) in the row for a request's syncs
// gives an FxMessageSetRq of version 1 and type FXTAG_BANKMSGSRQV1, while make(0) gives a holder
// whose version is 0.
template <class T, FxTagID kind = FXTAG_NONE>
std::unique_ptr<FxDataObj> Versioned(uint16_t version) {
    auto holder = std::make_unique<T>();
    holder->SetMsgSetVersion(version);
    if constexpr (kind != FXTAG_NONE) holder->SetType(kind);
    return holder;
}

/// The row of a list of entries held by pointer, in a `Made` derived from the operations' class, or that class. An
/// entry gets the type `type` when one is named, and the holder the type `kind`.
template <auto Set, auto Append, auto Get, auto GetNum, FxTagID tag,
          class Made = typename MemberOf<decltype(Append)>::Holder, FxTagID type = FXTAG_NONE,
          FxTagID kind = FXTAG_NONE>
constexpr EntryList Entries(const char* name) {
    using Holder = typename MemberOf<decltype(Append)>::Holder;
    using Entry = typename MemberOf<decltype(Append)>::Entry;
    // The outer lambdas capture nothing, since the methods are template arguments, and so they
    // convert to the plain function pointers of EntryList. A lambda that captured something would
    // not fit the fields.
    return {
        name,
        Versioned<Made, kind>,
        [](FxDataObj& holder, uint16_t index, bool null) {
            // For null, Hand passes a null pointer on to Set, so the same path serves both the
            // valid and the refused case.
            return Hand<Entry, type>(null, [&](Entry* entry) { return (As<Holder>(holder).*Set)(index, entry); });
        },
        [](FxDataObj& holder, bool null) {
            return Hand<Entry, type>(null, [&](Entry* entry) { return (As<Holder>(holder).*Append)(entry); });
        },
        Count<GetNum>,
        [](FxDataObj& holder, uint16_t index) { return reinterpret_cast<intptr_t>((As<Holder>(holder).*Get)(index)); },
        tag};
}

// A row for the two tests that compare a bare holder with a prepared one. Unlike EntryList it has
// a single way to add, and leaves version and type to the test.
struct List {
    const char* name;
    std::unique_ptr<FxDataObj> (*make)();  // as a host constructs it: of version 0, and a message set without a type
    uint16_t (*add)(FxDataObj& holder);    // one entry, or one value
    uint16_t (*count)(FxDataObj& holder);
    FxTagID tag;                // what an entry marks
    // Applied by the test and not by make, so that the first test sees the message set without it.
    // FXTAG_NONE means that the holder needs no type.
    FxTagID kind = FXTAG_NONE;  // the type that a message set needs for that
};

// Rows whose entries are objects go through Offer, which settles ownership; rows of values call
// the holder directly, as there is nothing to free. The distinguished names are added by a set at
// index 0, which on an empty list must bring the count to 1. The cast in the languages row picks
// one overload of AppendLanguage, since a template argument of type auto cannot choose among
// several.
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

// These lists stand apart because they must accept entries even in a holder of version 0, where
// the rows of kLists must refuse. None of them names a type for entry or holder, so the defaults
// of Entries apply.
const EntryList kEFileLists[] = {
    Entries<&FxPfEFileSyncRq::SetTrans, &FxPfEFileSyncRq::AppendTrans, &FxPfEFileSyncRq::GetTrans,
            &FxPfEFileSyncRq::GetNumTrans, FXTAG_V_EFILETRNRQ>("wrapped e-file requests"),
    Entries<&FxPfEFileSyncRs::SetTrans, &FxPfEFileSyncRs::AppendTrans, &FxPfEFileSyncRs::GetTrans,
            &FxPfEFileSyncRs::GetNumTrans, FXTAG_V_EFILETRNRS>("wrapped e-file results"),
    Entries<&FxPfIrs941::SetMonthLiability, &FxPfIrs941::AppendMonthLiability, &FxPfIrs941::GetMonthLiability,
            &FxPfIrs941::GetNumMonthLiability, FXTAG_V_MONTHLIABILITY>("liabilities of a month"),
    Entries<&FxPfIrs940::SetExemption, &FxPfIrs940::AppendExemption, &FxPfIrs940::GetExemption,
            &FxPfIrs940::GetNumExemption, FXTAG_V_EXEMPTION>("exempt payments"),
    Entries<&FxPfIrs940::SetStateContribution, &FxPfIrs940::AppendStateContribution, &FxPfIrs940::GetStateContribution,
            &FxPfIrs940::GetNumStateContribution, FXTAG_V_STATECONTRIBUTION>("contributions to state funds"),
    Entries<&FxPfStateContribution::SetExperienceRateData, &FxPfStateContribution::AppendExperienceRateData,
            &FxPfStateContribution::GetExperienceRateData, &FxPfStateContribution::GetNumExperienceRateData,
            FXTAG_V_EXPERIENCERATEDATA>("experience rates"),
    Entries<&FxPfEPay::SetSubcategory, &FxPfEPay::AppendSubcategory, &FxPfEPay::GetSubcategory,
            &FxPfEPay::GetNumSubcategory, FXTAG_V_SUBCATEGORY>("subcategories of a tax payment"),
    Entries<&FxPfSsaW2W3::SetW2, &FxPfSsaW2W3::AppendW2, &FxPfSsaW2W3::GetW2, &FxPfSsaW2W3::GetNumW2, FXTAG_V_W2>(
        "wage statements"),
};

/// The other kinds of list, and for a list of values a null text as its null entry.
const EntryList kOtherLists[] = {
    Entries<&FxBankTransactionList::SetStatementTx, &FxBankTransactionList::AppendStatementTx,
            &FxBankTransactionList::GetStatementTx, &FxBankTransactionList::GetNumStatementTx, FXTAG_STMTTRN>(
        "statement transactions, which mark the entry's own type"),
    Entries<&FxInvTranList::SetBuyStock, &FxInvTranList::AppendBuyStock, &FxInvTranList::GetBuyStock,
            &FxInvTranList::GetNumBuyStock, FXTAG_BUYSTOCK>("investment transactions"),
    Entries<&FxInvoice::SetLineItem, &FxInvoice::AppendLineItem, &FxInvoice::GetLineItem, &FxInvoice::GetNumLineItem,
            FXTAG_LINEITEM>("line items"),
    Entries<&FxVelmClientLogRq::SetPlatformInfo, &FxVelmClientLogRq::AppendPlatformInfo,
            &FxVelmClientLogRq::GetPlatformInfo, &FxVelmClientLogRq::GetNumPlatformInfo, FXTAG_VELM_PLATFORMINFO>(
        "client log"),
    Entries<&FxRequest::SetMessageSet, &FxRequest::AppendMessageSet, &FxRequest::GetMessageSet,
            &FxRequest::GetNumMessageSet, FXTAG_BANKMSGSRQV1, FxRequest, FXTAG_BANKMSGSRQV1>(
        "message sets of a request"),
    Entries<&FxPayCheck::SetSalaryLine, &FxPayCheck::AppendSalaryLine, &FxPayCheck::GetSalaryLine,
            &FxPayCheck::GetNumSalaryLine, FXTAG_V_SALARYLINE>("salary lines, whose operations are not virtual"),
    Entries<&FxMessageSetRq::SetSync, &FxMessageSetRq::AppendSync, &FxMessageSetRq::GetSync,
            &FxMessageSetRq::GetNumSync, FXTAG_STPCHKSYNCRQ, FxMessageSetRq, FXTAG_STPCHKSYNCRQ, FXTAG_BANKMSGSRQV1>(
        "syncs of a request's message set"),
    Entries<&FxMessageSetRs::SetSync, &FxMessageSetRs::AppendSync, &FxMessageSetRs::GetSync,
            &FxMessageSetRs::GetNumSync, FXTAG_STPCHKSYNCRS, FxMessageSetRs, FXTAG_STPCHKSYNCRS, FXTAG_BANKMSGSRSV1>(
        "syncs of a response's message set"),
    Entries<&FxMessageSetCore::SetLanguage,
            static_cast<uint16_t (FxMessageSetCore::*)(FxLanguage*)>(&FxMessageSetCore::AppendLanguage),
            &FxMessageSetCore::GetLanguage, &FxMessageSetCore::GetNumLanguage, FXTAG_LANGUAGE>("languages"),
    Entries<&FxFileRq::SetRequest, &FxFileRq::AppendRequest, &FxFileRq::GetRequest, &FxFileRq::GetNumberOfRequest,
            FXTAG_OFX>("roots of a request file"),
    Entries<&FxFileRs::SetResponse, &FxFileRs::AppendResponse, &FxFileRs::GetResponse, &FxFileRs::GetNumberOfResponse,
            FXTAG_OFX>("roots of a reply file"),
    Entries<&FxFile::SetSubfile, &FxFile::AppendSubfile, &FxFile::GetSubfile, &FxFile::GetNumberOfSubfiles, FXTAG_NONE>(
        "parts of a file"),
    {"days off",
     Versioned<FxXferProfile>,
     [](FxDataObj& holder, uint16_t index, bool null) {
         auto& profile = As<FxXferProfile>(holder);
         // A value has no null pointer to stand for a missing entry, so the null case goes through
         // the overload that takes text. Hand is not used, because no ownership changes.
         return null ? profile.SetDayOfWeek(index, kNullText) : profile.SetDayOfWeek(index, FXDAY_SUNDAY);
     },
     [](FxDataObj& holder, bool null) {
         auto& profile = As<FxXferProfile>(holder);
         return null ? profile.AppendDayOfWeek(kNullText) : profile.AppendDayOfWeek(FXDAY_SUNDAY);
     },
     Count<&FxXferProfile::GetNumberDayOfWeek>,
     [](FxDataObj& holder, uint16_t index) { return intptr_t{As<FxXferProfile>(holder).GetDayOfWeek(index)}; },
     FXTAG_PROCDAYSOFF},
    {"services",
     Versioned<FxVelmServiceList>,
     [](FxDataObj& holder, uint16_t index, bool null) {
         auto& services = As<FxVelmServiceList>(holder);
         // Both branches reach SetService, but by different overloads: the text one with the null
         // text, the other with a valid service.
         return null ? services.SetService(index, kNullText) : services.SetService(index, FXVELMSERVICE_BANKSVC);
     },
     [](FxDataObj& holder, bool null) {
         auto& services = As<FxVelmServiceList>(holder);
         return null ? services.AppendService(kNullText) : services.AppendService(FXVELMSERVICE_BANKSVC);
     },
     Count<&FxVelmServiceList::GetNumService>,
     [](FxDataObj& holder, uint16_t index) { return intptr_t{As<FxVelmServiceList>(holder).GetService(index)}; },
     FXTAG_VELM_SVC},
};

// A holder straight from its constructor must refuse, stay empty and say nothing. For the object
// rows, Hand then deletes the refused entry, so a holder that had kept it would be left with a
// dangling pointer.
TEST(Lists, OfAHolderThatCannotMarkTakeNothingAndGive0) {
    for (const List& list : kLists) {
        // Names the row in a failure message; without it, a failure in the loop would not tell
        // which list it came from.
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
        // Version and type must be in place before the entry is added, as the same call on the
        // bare holder is expected to be refused.
        holder->SetMsgSetVersion(1);
        if (list.kind != FXTAG_NONE) holder->SetType(list.kind);
        EXPECT_EQ(list.add(*holder), FXSET_OK);
        EXPECT_EQ(list.count(*holder), 1);
        // Checks the mark apart from the count: an entry that was stored but left its tag unmarked
        // would pass the line before and fail here.
        EXPECT_EQ(holder->ValidateTag(list.tag), 1);
    }
}

// Taking and marking are separate for these lists. At version 0 both entries are kept, yet
// ValidateTag gives 0 for their tag and no warning appears; at version 1 a single append also
// marks the tag.
TEST(Lists, OfTheEFileTakeAnEntryTheirHolderCannotMarkAndGive1) {
    for (const EntryList& list : kEFileLists) {
        SCOPED_TRACE(list.name);
        const auto unversioned = list.make(0);
        EXPECT_EQ(list.set(*unversioned, 0, false), FXSET_OK);
        EXPECT_EQ(list.append(*unversioned, false), FXSET_OK);
        EXPECT_EQ(list.count(*unversioned), 2);
        EXPECT_EQ(unversioned->ValidateTag(list.tag), 0);
        EXPECT_EQ(test::TakeWarnings(), test::Lines{});

        // A fresh holder, so the mark can only come from an entry added while the version was
        // already set.
        const auto versioned = list.make(1);
        EXPECT_EQ(list.append(*versioned, false), FXSET_OK);
        EXPECT_EQ(versioned->ValidateTag(list.tag), 1);
    }
}

TEST(Lists, TakeNoNullEntryAndGive0) {
    // A lambda, so that a failed ASSERT_EQ leaves only the current list and the loops go on with
    // the next.
    auto check = [](const EntryList& list) {
        SCOPED_TRACE(list.name);
        const auto holder = list.make(1);
        ASSERT_EQ(list.append(*holder, false), FXSET_OK);
        // Remembered as a number, an address or a value, so the later comparison never follows a
        // pointer to an entry that may have been deleted.
        const intptr_t first = list.at(*holder, 0);
        EXPECT_EQ(list.set(*holder, 0, true), FXSET_REFUSED) << "in place of an entry";
        // The holder has one entry, so index 1 is the first free place. A set there could add and
        // not replace, which makes it a case of its own.
        EXPECT_EQ(list.set(*holder, 1, true), FXSET_REFUSED) << "at the end";
        EXPECT_EQ(list.append(*holder, true), FXSET_REFUSED);
        EXPECT_EQ(list.count(*holder), 1);
        // The count alone would miss an entry that was swapped for null or for another one; this
        // shows that the first is still in its place.
        EXPECT_EQ(list.at(*holder, 0), first);
        // The result is dropped: refusing null may or may not warn, and this test makes no demand
        // on that.
        test::TakeWarnings();
    };
    for (const EntryList& list : kEFileLists) check(list);
    for (const EntryList& list : kOtherLists) check(list);
}

}  // namespace
