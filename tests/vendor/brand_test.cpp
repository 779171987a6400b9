/*
 * Checks the brand aggregates one object at a time: what their setters accept, which warnings they
 * leave, how they copy and the exact text they write. Make gives an owned object, and release()
 * hands it to the parent whose setter takes it. Warnings pile up until TakeWarnings returns and
 * clears them, so a test that compares the whole list may first have to empty it.
 */
#include "cvfxsd32/vendor/brand.h"

#include <gtest/gtest.h>

#include "tests/support/aggregates.h"

using namespace test;

namespace {

// The calls run in another order than the expected text: the product code is set last of the
// software's fields and written first. The order written thus comes from the aggregate and not
// from the caller.
TEST(BrandRequest, IsFilledByItsSetters) {
    const auto request = Make<FxVelmBrandRq>();
    request->SetVelmSelectByBid(Make<FxVelmSelectByBID>().release());
    // The second bid is above 2147483647, the largest signed 32-bit number, so it would come out
    // negative if it were handled as signed on the way.
    for (const uint32_t bid : {7u, 4'000'000'000u}) {
        auto info = Make<FxVelmBIDInfo>();
        info->SetDateTimeUpdate(FxString("20240131"));
        info->SetBid(bid);
        request->GetVelmSelectByBid()->AppendVelmBIDInfo(info.release());
    }
    // Only the second entry gets these two ids. The first one shows that elements never set are
    // left out of the text.
    request->GetVelmSelectByBid()->GetVelmBIDInfo(1)->SetMasterID("2");
    request->GetVelmSelectByBid()->GetVelmBIDInfo(1)->SetDataID(1);
    auto software = Make<FxVelmSoftware>();
    software->SetVelmDistMethod(FXDISTMETHOD_FI);
    software->SetSoftwareOSCode("LINUX");
    software->SetSoftwareVersion("0900");
    software->SetSoftwareProductCode("BOOKS");
    request->SetVelmoraSoftware(software.release());

    EXPECT_EQ(Written(*request), Unindented(R"(
        <VELM.BRANDRQ>
          <VELM.SW>
            <VELM.SWPRODCD>BOOKS
            <VELM.SWVER>0900
            <VELM.SWOSCD>LINUX
            <VELM.DISTMETHOD>FI
          </VELM.SW>
          <VELM.SELECTBYBID>
            <VELM.BIDINFO>
              <VELM.PRESENCEID>7
              <VELM.DTUPDATE>20240131
            </VELM.BIDINFO>
            <VELM.BIDINFO>
              <VELM.PRESENCEID>4000000000
              <VELM.DATAID>1
              <VELM.MASTERID>2
              <VELM.DTUPDATE>20240131
            </VELM.BIDINFO>
          </VELM.SELECTBYBID>
        </VELM.BRANDRQ>
    )"));
}

// The text has month 13 and day 41. After the refusal the date must still equal a default one, not
// hold the parts that were read.
TEST(BrandRequest, RefusedUpdateDateChangesNothing) {
    const auto info = Make<FxVelmBIDInfo>();
    EXPECT_EQ(info->SetDateTimeUpdate(FxString("20241341")), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings().back(), "BADFORMAT VELM.DTUPDATE '20241341'");
    EXPECT_TRUE(info->GetDateTimeUpdate() == FxDateTime());
}

// The target is passed by the address of its pointer. A null target receives a new object; a null
// source counts as success too and leaves the target null, so nothing is left here to free.
TEST(Software, DeepCopyToMakesAndDeletesTheTarget) {
    const auto source = Make<FxVelmSoftware>();
    source->SetSoftwareVersion("1");
    FxVelmSoftware* target = nullptr;
    ASSERT_EQ(FxVelmSoftware::DeepCopyTo(source.get(), &target), 1);
    EXPECT_EQ(Written(*target), Written(*source));
    EXPECT_EQ(FxVelmSoftware::DeepCopyTo(nullptr, &target), 1);
    EXPECT_EQ(target, nullptr);
}

TEST(BrandDetails, HasItsTablesAndChildren) {
    const auto details = Make<FxVelmBrandDetails>();
    // A suffix limits the versions that require a tag: URL/1 is required in version 1, URL2/2+
    // from version 2 on. Tags without a suffix are required in both.
    EXPECT_EQ(RequiredTags(*details),
              "VELM.SVCLIST VELM.SPURLLIST VELM.BRANDNAME VELM.STATUS VELM.KRLFLAG VELM.MKTTIERTYPE VELM.MKTTIERCD "
              "ADDR1 CITY STATE POSTALCODE COUNTRY CSPHONE URL/1 URL2/2+ VELM.FIPROFILEURL/1 VELM.FIPROFILEURL2/2+");
    details->AppendVelmBrowserCentric(Make<FxVelmBrowserCentric>().release());
    details->SetSpChange(Make<FxVelmSPChange>().release());
    details->SetVelmServiceList(Make<FxVelmServiceList>().release());
    // A dash is a slot whose child is not set. Slots have a fixed order: the browser entry was
    // added first but comes last.
    EXPECT_EQ(ChildTypes(*details), "- VELM.SVCLIST - VELM.SPCHANGE VELM.BROWSERCENTRIC");
}

TEST(BrandDetails, WritesOnlyItsVersionsFormOfEachPair) {
    using Setter = uint16_t (FxVelmBrandDetails::*)(const FxString&);
    const struct {
        std::string tag;
        Setter first;
        Setter second;
    } pairs[] = {
        {"URL", &FxVelmBrandDetails::SetURL, &FxVelmBrandDetails::SetURL2},
        {"VELM.FIPROFILEURL", &FxVelmBrandDetails::SetFIProfileURL, &FxVelmBrandDetails::SetFIProfileURL2},
        {"VELM.FIMKTINDEXFILEURL",
         &FxVelmBrandDetails::SetVelmMktgIndexFileURL,
         &FxVelmBrandDetails::SetVelmMktgIndexFileURL2},
        {"VELM.TRADINGURL", &FxVelmBrandDetails::SetTradingURL, &FxVelmBrandDetails::SetTradingURL2},
        {"VELM.ENROLLURL", &FxVelmBrandDetails::SetEnrollURL, &FxVelmBrandDetails::SetEnrollURL2},
        {"VELM.FIMESSAGE", &FxVelmBrandDetails::SetFIMessage, &FxVelmBrandDetails::SetFIMessage2},
        {"VELM.NEWPROFILEURL", &FxVelmBrandDetails::SetNewProfileURL, &FxVelmBrandDetails::SetNewProfileURL2},
    };
    // Each pair runs in both versions. The setter of the other version must return 0 and store
    // nothing, so the written text holds a single element.
    for (const auto& [tag, first, second] : pairs) {
        for (const uint16_t version : {1, 2}) {
            const auto details = Make<FxVelmBrandDetails>(version);
            EXPECT_EQ((*details.*first)("one"), version == 1) << tag;
            EXPECT_EQ((*details.*second)("two"), version == 2) << tag;
            // The table names the tag without its digit. For "URL", version 1 expects "<URL>one"
            // and version 2 expects "<URL2>two".
            EXPECT_EQ(Written(*details),
                      "<VELM.BRANDDETAILS>\n<" + tag + (version == 1 ? ">one" : "2>two") + "\n</VELM.BRANDDETAILS>\n");
        }
    }
}

TEST(BrandDetails, TextListsHoldTwoEntries) {
    const auto details = Make<FxVelmBrandDetails>();
    // The list is still empty, so index 1 would leave a gap and is refused.
    EXPECT_EQ(details->SetVelmProfileCertID(1, "beyond the count"), FXSET_REFUSED);
    // The third entry of each list is dropped with a warning, and the parse goes on to the end of
    // the aggregate.
    ASSERT_EQ(ReadInto(*details, R"(<VELM.BRANDDETAILS><VELM.DISTNAME>a<VELM.DISTNAME>b<VELM.DISTNAME>c
        <VELM.PROFCERTID>d<VELM.PROFCERTID>e<VELM.PROFCERTID>f</VELM.BRANDDETAILS>)"),
              FXPARSE_WARNINGS);
    EXPECT_EQ(TakeWarnings(), (Lines{"BADFORMAT VELM.DISTNAME 'c'", "BADFORMAT VELM.PROFCERTID 'f'"}));

    const std::string tooLong(65, 'x');
    // Replaces "b", so the count stays 2. The 65 characters draw a warning, yet the status is
    // FXSET_OK and the text is stored whole.
    EXPECT_EQ(details->SetVelmDistinguishedName(1, tooLong.c_str()), FXSET_OK);
    EXPECT_EQ(TakeWarnings(), Lines{"TOOLONG '" + tooLong + "'"});
    EXPECT_EQ(details->GetNumVelmDistinguishedName(), 2);
    EXPECT_EQ(details->GetVelmDistinguishedName(1).View(), tooLong);
    EXPECT_STREQ(details->GetVelmProfileCertID(1), "e");
    // An index past the last entry gives an empty text and not null.
    EXPECT_STREQ(details->GetVelmProfileCertID(2), "");
}

// The setter takes a flag that has no keyword to write, so the error only shows in the build. Code
// that reports a failed build has to expect a null failing object.
TEST(BrandDetails, ValueWithoutKeywordFailsTheBuildWithoutBlame) {
    const auto details = Make<FxVelmBrandDetails>();
    details->SetVelmKRLFlag(FXKRLFLAG_NOTSET);
    FxBuilder builder;
    std::string text;
    EXPECT_EQ(Write(*details, text, builder), FXBUILD_BADVALUE);
    EXPECT_EQ(builder.GetFailingObject(), nullptr);
}

// The versions number their services separately: 4 is ACCTINFOSVC in version 1 and PRESSVC in
// version 2, and each refuses the other's keyword.
TEST(ServiceList, HasATableForEachVersionAndSkipsHoles) {
    const auto first = Make<FxVelmServiceList>(1);
    EXPECT_EQ(first->AppendService("PRESSVC"), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings().back(), "BADFORMAT VELM.SVC 'PRESSVC'");
    // Unlike the text lists above, this one takes index 1 while entry 0 holds no service. The
    // keyword is matched without regard to case and written in capitals.
    EXPECT_EQ(first->SetService(1, "acctinfosvc"), FXSET_OK);
    // 5 stands for no service: entry 0, which was never filled, and index 2, which is past the
    // end, both give it. The writer skips such an entry.
    EXPECT_EQ(first->GetService(0), 5);
    EXPECT_EQ(first->GetService(1), 4);
    EXPECT_EQ(first->GetService(2), 5);
    EXPECT_EQ(Written(*first), "<VELM.SVCLIST>\n<VELM.SVC>ACCTINFOSVC\n</VELM.SVCLIST>\n");

    const auto second = Make<FxVelmServiceList>(2);
    EXPECT_EQ(second->AppendService2("ACCTINFOSVC"), FXSET_REFUSED);
    EXPECT_EQ(second->AppendService2("PRESSVC"), FXSET_OK);
    EXPECT_EQ(second->GetService2(0), 4);
}

TEST(ServiceList, WarnsOfARefusedStoreAndOfTheOtherVersionsEmptyList) {
    const auto services = Make<FxVelmServiceList>();
    TakeWarnings();
    EXPECT_EQ(services->SetService(FxDynamicArray::kMaxEntries, FXVELMSERVICE_BPSVC), FXSET_REFUSED);
    EXPECT_EQ(TakeWarnings(), Lines{"NULLPOINTER VELM.SVC"});
    // The copy succeeds, although the list of the other version, empty in the source, still leaves
    // a warning.
    EXPECT_EQ(Make<FxVelmServiceList>()->DeepCopyFrom(services.get()), 1);
    EXPECT_EQ(TakeWarnings(), Lines{"UNKNOWNTAG VELM.SVC2"});
}

TEST(ProviderUrls, SetAndAppendDiffer) {
    const auto urls = Make<FxVelmSPURLList>();
    const std::string tooLong(256, 'x');
    TakeWarnings();
    EXPECT_EQ(urls->SetServiceProviderURL(1, "beyond the count"), FXSET_REFUSED);
    EXPECT_EQ(urls->SetServiceProviderURL(0, ""), FXSET_EMPTY);
    EXPECT_EQ(urls->AppendServiceProviderURL(""), FXSET_EMPTY);
    // Neither call with an empty text may mark the tag as present.
    EXPECT_FALSE(urls->ValidateTag(FXTAG_VELM_SPURL));
    EXPECT_EQ(urls->SetServiceProviderURL(0, tooLong.c_str()), FXSET_OK);
    EXPECT_EQ(urls->AppendServiceProviderURL(tooLong.c_str()), FXSET_OK);
    EXPECT_EQ(urls->GetNumServiceProviderURL(), 2);
    // Both calls store the long text, but only the append names the tag in its warning. The
    // refused and the empty calls before them left no warning at all.
    EXPECT_EQ(TakeWarnings(), (Lines{"TOOLONG '" + tooLong + "'", "TOOLONG VELM.SPURL '" + tooLong + "'"}));
}

TEST(ProviderChange, CleanMessageLosesOnlyTheMarkersOfASection) {
    // Entities are decoded outside a section, and markers that appear only through that decoding
    // stay as text. Inside a real section nothing is decoded. In the fourth case just the last
    // "]]>" goes, so y[2] keeps its bracket; the last case shows that blanks and letter case
    // within the markers do not matter.
    const std::pair<std::string, std::string> cases[] = {
        {"a &lt; b", "a < b"},
        {"&lt;b&gt;bold&lt;/b&gt; text", "<b>bold</b> text"},
        {"&lt;![CDATA[a]]&gt; and more", "<![CDATA[a]]> and more"},
        {"<![CDATA[x[1] < y[2]]]>", "x[1] < y[2]"},
        {"<![CDATA[ <p>&amp;</p> ]]>", " <p>&amp;</p> "},
        {"<! [cdata [loose] ] >", "loose"},
    };
    for (const auto& [value, stored] : cases) {
        const auto change = Make<FxVelmSPChange>();
        ASSERT_EQ(
            ReadInto(*change,
                     "<VELM.SPCHANGE><VELM.SPCLEANMSG>" + value + "\n<VELM.SPDIRTYMSG><![CDATA[a]b]]></VELM.SPCHANGE>"),
            FXPARSE_OK);
        EXPECT_EQ(change->GetCleanMsg().View(), stored);
        // The dirty message, in contrast, keeps its markers, and the single bracket in "a]b" does
        // not end the section.
        EXPECT_STREQ(change->GetDirtyMsg(), "<![CDATA[a]b]]>");
    }
}

}  // namespace
