// Each document is read again with the required check and without one of its elements, one of its header lines or its
// whole header block. Whatever the check then finds missing, its warning names: by the tag, or a header by its name.
#include <algorithm>
#include <map>
#include <set>

#include "cvfxsd32/cvfxsd32.h"
#include "tests/docs/code_blocks.h"
#include "tests/support/aggregates.h"
#include "tests/support/documents.h"

namespace {

using test::Document;

std::vector<Document> DocumentsAndExample() {
    std::vector<Document> documents = test::AllDocuments();
    documents.push_back({"examples/statement_rs", test::ReadFile(test::kProject / "examples/statement.ofx")});
    return documents;
}

/// The document without something, which `left` names: a tag, a header, or "header block".
struct Removal {
    std::string text;
    std::string left;
};

/// From the start tag to the end tag that closes it, or, for an element, to the end of its value and its own end tag.
size_t EndOfElement(const std::string& text, size_t close, const std::string& tag) {
    const std::string start = "<" + tag + ">";
    const std::string endTag = "</" + tag + ">";
    const size_t next = std::min(text.find('<', close), text.size());
    const bool hasValue = text.find_first_not_of(" \r\n\t", close + 1) < next;
    if (text.compare(next, endTag.size(), endTag) == 0) return next + endTag.size();
    if (hasValue) return next;
    int depth = 1;
    for (size_t at = close; at != std::string::npos;) {
        const size_t opening = text.find(start, at + 1);
        at = text.find(endTag, at + 1);
        if (opening < at) {
            ++depth;
            at = opening;
        } else if (at != std::string::npos && --depth == 0) {
            return at + endTag.size();
        }
    }
    return next;  // an empty element
}

template <class Visit>
void ForEachRemoval(const std::string& text, Visit visit) {
    const size_t body = std::min(text.find('<'), text.size());
    if (body > 0) visit(Removal{text.substr(body), "header block"});
    for (size_t line = 0; line < body;) {
        const size_t end = std::min(text.find('\n', line), body - 1) + 1;
        const size_t colon = text.find(':', line);
        if (colon < end) visit(Removal{text.substr(0, line) + text.substr(end), text.substr(line, colon - line)});
        line = end;
    }
    for (size_t open = text.find('<', body); open != std::string::npos; open = text.find('<', open + 1)) {
        const size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        if (text[open + 1] == '/') continue;
        const std::string tag = text.substr(open + 1, close - open - 1);
        visit(Removal{text.substr(0, open) + text.substr(EndOfElement(text, close, tag)), tag});
    }
}

/// What the last warning of something missing names, when the document without `left` is read: its tag text, which
/// only a header's has, else its tag; "" for a warning that names neither, and "-" when there is none.
std::string NamedMissing(const Document& document, const Removal& removal) {
    const auto file = test::NewFileFor(document.name);
    test::Parse(removal.text, *file, true);
    FxParseLogger& logger = *FxParseLogger::TheFxParseLogger();
    std::string named = "-";
    for (uint16_t i = 0; i < logger.Entries(); ++i) {
        const FxParseException& record = *logger.Get(i);
        if (record.warning != FXPW_MISSINGTAG) continue;
        named = record.tagText.IsEmpty() ? fx::TagName(record.tag) : std::string(record.tagText.View());
    }
    logger.DeleteAll();
    return named;
}

class MissingElement : public testing::TestWithParam<Document> {};

TEST_P(MissingElement, IsNamedByTheWarning) {
    const Document& document = GetParam();
    ForEachRemoval(document.text, [&](const Removal& removal) {
        EXPECT_NE(NamedMissing(document, removal), "") << document.name << " without " << removal.left;
    });
}

INSTANTIATE_TEST_SUITE_P(Each, MissingElement, testing::ValuesIn(DocumentsAndExample()), [](const auto& document) {
    std::string name = document.param.name;
    std::ranges::replace(name, '/', '_');
    return name;
});

// In these documents a warning names what was left out, or where that was one of several that would do, the first of
// them. An error status excuses a reply from its payload, and without its severity it is none; a wrapper is checked
// before its status.
TEST(MissingElement, IsTheOneLeftOutOrTheFirstOfItsAlternatives) {
    using Named = std::map<std::string, std::string>;
    const std::map<std::string, Named> instead = {
        {"envelope/statement_v1_rq", {{"CCACCTFROM", "BANKACCTFROM"}}},
        {"envelope/statement_v1_rs", {{"STMTTRNRS", "BANKMAILSYNCRS"}}},
        {"envelope/statement_v2_rs", {{"SIGNONMSGSRSV2", "SIGNONMSGSRSV1"}, {"SEVERITY", "STMTRS INTRACANRS"}}},
        {"banking/services_v1_rq",
         {{"CCACCTFROM", "BANKACCTFROM"},
          {"CHKDESC", "CHKRANGE"},
          {"CCSTMTENDTRNRQ", "CCSTMTTRNRQ"},
          {"INVMAILTRNRQ", "INVSTMTTRNRQ"}}},
        {"efile/result_rs", {{"V.EFILESYNCRS", "V.EFILEMSGSRSV1"}}},
    };
    for (const auto& [name, named] : instead) {
        const Document document{"fixtures/" + name, test::Fixture(name)};
        ForEachRemoval(document.text, [&](const Removal& removal) {
            const std::string missing = NamedMissing(document, removal);
            if (missing == "-") return;  // something optional
            const auto other = named.find(removal.left);
            std::string accepted = " " + (removal.left == "header block" ? "OFXHEADER" : removal.left) + " ";
            if (other != named.end()) accepted += other->second + " ";
            EXPECT_NE(accepted.find(" " + missing + " "), std::string::npos)
                << name << " without " << removal.left << " names " << missing;
        });
    }
}

using Tags = std::vector<FxTagID>;

/// Every tag that the object's walk names, in its order.
Tags Walk(const FxDataObj& object) {
    Tags tags;
    for (FxTagID tag = FXTAG_NONE; (tag = object.GetFirstMissingRequiredTag(tag)) != FXTAG_NONE && tags.size() < 10;) {
        tags.push_back(tag);
    }
    return tags;
}

template <class T, uint16_t version = 1, FxTagID type = FXTAG_NONE>
std::unique_ptr<FxDataObj> New() {
    std::unique_ptr<FxDataObj> object = test::Make<T>(version);
    if (type != FXTAG_NONE) object->SetType(type);
    return object;
}

// Each object fails its rule with a group of alternatives met, and something else lacking or too much. Its walk, and
// so the warning of the required check, names only what the rule lacks: not the unused half of a pair that is met, and
// nothing where the rule fails only by too much.
TEST(MissingElement, OfAnIncompleteObjectIsNeverTheUnusedHalfOfAPair) {
    const struct {
        std::unique_ptr<FxDataObj> (*make)();
        Tags present;
        Tags lacking;
    } cases[] = {
        {New<FxXferInfo>, {FXTAG_TRNAMT, FXTAG_BANKACCTFROM}, {FXTAG_BANKACCTTO, FXTAG_CCACCTTO}},
        {New<FxAction, 1, FXTAG_SVCCHG>, {FXTAG_BANKACCTTO}, {FXTAG_BANKACCTFROM, FXTAG_CCACCTFROM, FXTAG_INVACCTFROM}},
        {New<FxAction, 1, FXTAG_SVCCHG>, {FXTAG_INVACCTFROM}, {FXTAG_BANKACCTTO, FXTAG_CCACCTTO, FXTAG_INVACCTTO}},
        {New<FxBankMailRq>, {FXTAG_CCACCTFROM}, {FXTAG_MAIL}},
        {New<FxStopCheckRq>, {FXTAG_CHKDESC}, {FXTAG_BANKACCTFROM}},
        {New<FxPaymentInfo>, {FXTAG_BANKACCTFROM, FXTAG_TRNAMT, FXTAG_DTDUE, FXTAG_PAYEE}, {FXTAG_PAYACCT}},
        {New<FxPaymentInfo2, 2>, {FXTAG_TRNAMT, FXTAG_DTDUE, FXTAG_PAYEELSTID2}, {FXTAG_BANKACCTFROM}},
        {New<FxPaymentMailRq>, {FXTAG_SRVRTID}, {FXTAG_MAIL, FXTAG_PMTINFO}},
        {New<FxPaymentMailRq>, {}, {FXTAG_MAIL}},
        {New<FxPayeeRq>, {FXTAG_PAYEEID, FXTAG_BANKACCTTO}, {}},
        {New<FxSecRq>, {FXTAG_TICKER, FXTAG_FIID}, {}},
    };
    for (const auto& [make, present, lacking] : cases) {
        const std::unique_ptr<FxDataObj> object = make();
        for (const FxTagID tag : present) ASSERT_EQ(object->SetTag(tag), FXSET_OK);
        SCOPED_TRACE(fx::TagName(object->GetType()));
        EXPECT_EQ(object->AllRequiredPresent(), 0);
        EXPECT_EQ(Walk(*object), lacking);

        FxDataObj* found = object.get();
        FxTagID named = FXTAG_NONE;
        EXPECT_EQ(FxUtility::AllRequiredPresent(&found, &named), 0);
        EXPECT_EQ(found, object.get());
        EXPECT_EQ(named, lacking.empty() ? FXTAG_NONE : lacking.front());
    }
}

/// Holds the objects that it is given, and requires nothing of its own.
struct Holder : FxDataObj {
    FxDataObj* GetChild(uint16_t index) const override { return children[index].get(); }
    uint16_t GetNumberOfChildren() const override { return static_cast<uint16_t>(children.size()); }

    std::vector<std::unique_ptr<FxDataObj>> children;
};

std::unique_ptr<FxDataObj> StopCheckWith(const Tags& present) {
    auto request = test::Make<FxStopCheckRq>();
    for (const FxTagID tag : present) request->SetTag(tag);
    return request;
}

std::unique_ptr<FxDataObj> PaymentWith(const Tags& present) {
    auto payment = test::Make<FxPaymentInfo>();
    for (const FxTagID tag : present) payment->SetTag(tag);
    return payment;
}

// A host walks a tree as `for (tag = Next(root, &found, 0); tag; tag = Next(root, &found, tag))`, which hands the walk
// back only the last tag. It gives every tag that the tree lacks once, depth first, with the first object that lacks
// it.
TEST(MissingElement, WalkOfATreeGoesOnToTheNextIncompleteObject) {
    using Step = std::pair<FxTagID, FxTagID>;  // the tag and the type of the object that lacks it
    const Tags stopNeedsRange = {FXTAG_BANKACCTFROM};
    const Tags paymentNeedsPayAcct = {FXTAG_BANKACCTFROM, FXTAG_TRNAMT, FXTAG_DTDUE, FXTAG_PAYEEID};
    const Tags paymentNeedsAccount = {FXTAG_TRNAMT, FXTAG_PAYACCT, FXTAG_DTDUE, FXTAG_PAYEEID};
    struct {
        std::unique_ptr<FxDataObj> first;
        std::unique_ptr<FxDataObj> second;
        std::vector<Step> steps;
    } cases[] = {
        {StopCheckWith(stopNeedsRange),
         PaymentWith(paymentNeedsPayAcct),
         {{FXTAG_CHKRANGE, FXTAG_STPCHKRQ}, {FXTAG_CHKDESC, FXTAG_STPCHKRQ}, {FXTAG_PAYACCT, FXTAG_PMTINFO}}},
        {PaymentWith(paymentNeedsPayAcct),
         StopCheckWith(stopNeedsRange),
         {{FXTAG_PAYACCT, FXTAG_PMTINFO}, {FXTAG_CHKRANGE, FXTAG_STPCHKRQ}, {FXTAG_CHKDESC, FXTAG_STPCHKRQ}}},
        {PaymentWith(paymentNeedsAccount),
         StopCheckWith({}),
         {{FXTAG_BANKACCTFROM, FXTAG_PMTINFO}, {FXTAG_CHKRANGE, FXTAG_STPCHKRQ}, {FXTAG_CHKDESC, FXTAG_STPCHKRQ}}},
        // Too much: two payees, which the walk of the object names by its own tag
        {PaymentWith({FXTAG_BANKACCTFROM, FXTAG_TRNAMT, FXTAG_PAYACCT, FXTAG_DTDUE, FXTAG_PAYEEID, FXTAG_PAYEE}),
         StopCheckWith(stopNeedsRange),
         {{FXTAG_PMTINFO, FXTAG_PMTINFO}, {FXTAG_CHKRANGE, FXTAG_STPCHKRQ}, {FXTAG_CHKDESC, FXTAG_STPCHKRQ}}},
    };
    for (auto& [first, second, steps] : cases) {
        Holder root;
        root.children.push_back(std::move(first));
        root.children.push_back(std::move(second));
        std::vector<Step> walked;
        FxDataObj* found = nullptr;
        for (FxTagID tag = FxUtility::GetNextMissingRequiredTag(&root, &found, FXTAG_NONE);
             tag != FXTAG_NONE && walked.size() < 10;
             tag = FxUtility::GetNextMissingRequiredTag(&root, &found, tag)) {
            walked.emplace_back(tag, found ? found->GetType() : FXTAG_NONE);
        }
        EXPECT_EQ(walked, steps);
        EXPECT_EQ(found, nullptr);
    }
}

/// Every tag that a host's loop over the tree names, each with the object named with it, or a shorter list than the
/// tags the tree could name when the loop did not end.
std::vector<std::pair<FxTagID, FxDataObj*>> WalkOfTree(FxDataObj& root) {
    constexpr size_t kMostSteps = 200;
    std::vector<std::pair<FxTagID, FxDataObj*>> walked;
    FxDataObj* found = reinterpret_cast<FxDataObj*>(uintptr_t{0xDEAD});  // a host may pass it uninitialised
    for (FxTagID tag = FxUtility::GetNextMissingRequiredTag(&root, &found, FXTAG_NONE); tag != FXTAG_NONE;
         tag = FxUtility::GetNextMissingRequiredTag(&root, &found, tag)) {
        walked.emplace_back(tag, found);
        if (walked.size() > kMostSteps) break;
    }
    EXPECT_EQ(found, nullptr);
    return walked;
}

/// What a loop may name: a tag that is valid for the object and absent from it, or, where none would make it complete,
/// its own tag.
bool MayBeNamedIn(FxTagID tag, FxDataObj* object) {
    return object && (tag == object->GetType() || (object->IsValidTag(tag) && !object->ValidateTag(tag)));
}

// Replies shaped as institutions send them, incomplete in more than one object. Of the first, the loop went back and
// forth between the statement end and the statement, which lack the same tags in other orders; of the second, it
// ended with the wrapper's TRNUID.
TEST(MissingElement, WalkOfAReplyNamesEachIncompleteObject) {
    constexpr char kSignOn[] =
        "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20261229120000"
        "<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>";
    const struct {
        std::string body;
        std::vector<std::pair<FxTagID, FxTagID>> steps;  // the tag and the type of the object that lacks it
    } cases[] = {
        {"<BANKMSGSRSV1>"
         "<STMTENDTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTENDRS></STMTENDRS></STMTENDTRNRS>"
         "<STMTTRNRS><TRNUID>2<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS></STMTRS></STMTTRNRS>"
         "</BANKMSGSRSV1></OFX>",
         {{FXTAG_BANKACCTFROM, FXTAG_STMTENDRS}, {FXTAG_CURDEF, FXTAG_STMTENDRS}, {FXTAG_LEDGERBAL, FXTAG_STMTRS}}},
        {"<INVSTMTMSGSRSV1><INVSTMTTRNRS><STATUS><CODE>0<SEVERITY>INFO</STATUS>"
         "<INVSTMTRS><DTASOF>20261228<CURDEF>USD<INVACCTFROM><BROKERID>broker.example<ACCTID>7001</INVACCTFROM>"
         "<INVTRANLIST></INVTRANLIST></INVSTMTRS></INVSTMTTRNRS></INVSTMTMSGSRSV1></OFX>",
         {{FXTAG_TRNUID, FXTAG_INVSTMTTRNRS}, {FXTAG_DTSTART, FXTAG_INVTRANLIST}, {FXTAG_DTEND, FXTAG_INVTRANLIST}}},
    };
    for (const auto& [body, steps] : cases) {
        FxFileRs file;
        EXPECT_EQ(test::Parse(std::string(test::kDefaultHeader) + kSignOn + body, file), FXPARSE_OK) << body;
        std::vector<std::pair<FxTagID, FxTagID>> walked;
        for (const auto& [tag, found] : WalkOfTree(file)) walked.emplace_back(tag, found->GetType());
        EXPECT_EQ(walked, steps) << body;
    }
}

/// Lends its two children.
struct Pair : FxDataObj {
    FxDataObj* GetChild(uint16_t index) const override { return index == 0 ? first : second; }
    uint16_t GetNumberOfChildren() const override { return 2; }

    FxDataObj* first = nullptr;
    FxDataObj* second = nullptr;
};

/// An object of every class that the factory makes, with nothing set: of a class made without a type, one of each type
/// that changes its tables.
std::vector<std::unique_ptr<FxDataObj>> EveryEmptyObject(uint16_t version) {
    FxDataObjFactory factory(version);
    std::vector<std::unique_ptr<FxDataObj>> objects;
    const auto validOf = [](const FxDataObj& object) {
        FxArrayOfTags table;
        object.GetArrayOfValidTags(table);
        return std::pair(table.entries, table.count);
    };
#define FX_CLASS(name, tag)                                                       \
    objects.emplace_back(factory.New##name());                                    \
    if (FXTAG_##tag == FXTAG_NONE) {                                              \
        const auto typeless = validOf(*objects.back());                           \
        for (uint32_t type = 1; type < fx::kTagIdLimit; ++type) {                 \
            std::unique_ptr<FxDataObj> typed(factory.New##name());                \
            typed->SetType(static_cast<FxTagID>(type));                           \
            if (validOf(*typed) != typeless) objects.push_back(std::move(typed)); \
        }                                                                         \
    }
#include "cvfxsd32/framework/classes.def"
#undef FX_CLASS
    return objects;
}

// Two incomplete objects that lack the same tags in other orders sent the walk back and forth between them. Only
// objects that lack a tag in common could do that, so those pairs are walked, and each object alone.
TEST(MissingElement, WalkOfEveryPairOfEmptyObjectsEnds) {
    for (const uint16_t version : {1, 2}) {
        std::vector<std::pair<std::unique_ptr<FxDataObj>, std::set<FxTagID>>> incomplete;
        for (std::unique_ptr<FxDataObj>& object : EveryEmptyObject(version)) {
            SCOPED_TRACE(testing::Message() << fx::TagName(object->GetType()) << " of version " << version);
            std::set<FxTagID> lacking;
            for (FxTagID tag = FXTAG_NONE; (tag = object->GetFirstMissingRequiredTag(tag)) != FXTAG_NONE;) {
                ASSERT_TRUE(MayBeNamedIn(tag, object.get())) << fx::TagName(tag);
                ASSERT_TRUE(lacking.insert(tag).second) << fx::TagName(tag);
            }
            // One without a type has no tag to name
            if (object->GetType() != FXTAG_NONE) {
                EXPECT_EQ(object->AllRequiredPresent() == 0, !lacking.empty());
            }
            if (!object->AllRequiredPresent()) incomplete.emplace_back(std::move(object), std::move(lacking));
        }
        ASSERT_GT(incomplete.size(), 500u);

        size_t walks = 0;
        size_t unended = 0;
        Pair pair;
        pair.SetMsgSetVersion(version);
        for (const auto& [first, firstLacks] : incomplete) {
            for (const auto& [second, secondLacks] : incomplete) {
                const bool alone = first == second;
                if (!alone &&
                    std::ranges::none_of(secondLacks, [&](FxTagID tag) { return firstLacks.contains(tag); })) {
                    continue;
                }
                pair.first = first.get();
                pair.second = alone ? nullptr : second.get();
                const auto walked = WalkOfTree(pair);
                std::set<FxTagID> named;
                for (const auto& [tag, found] : walked) {
                    named.insert(tag);
                    EXPECT_TRUE(MayBeNamedIn(tag, found)) << fx::TagName(tag);
                }
                ++walks;
                unended += named.size() != walked.size();
            }
        }
        EXPECT_GT(walks, 10'000u);
        EXPECT_EQ(unended, 0u) << "version " << version;
    }
}

}  // namespace
