// Each document is read again with the required check and without one of its elements, one of its header lines or its
// whole header block. Whatever the check then finds missing, its warning names: by the tag, or a header by its name.
#include <algorithm>
#include <map>

#include "cvfxsd32/cvfxsd32.h"
#include "tests/docs/code_blocks.h"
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

}  // namespace
