// docs/aggregates.md gives the class of every aggregate tag. Its table must be what the catalog says: the tag of each
// class that the factory makes, and the class of each child that a class's rows hold.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "cvfxsd32/cvfxsd32.h"
#include "cvfxsd32/framework/internal/engine.h"
#include "tests/docs/code_blocks.h"

namespace {

struct Kind {
    const char* name;
    const FxClass* kind;
    FxTagID tag;
    FxDataObj* (*make)(FxDataObjFactory& factory);
};

const Kind kKinds[] = {
#define FX_CLASS(name, tag)                                                                     \
    {"Fx" #name, &fx::classes::name, FXTAG_##tag, [](FxDataObjFactory& factory) -> FxDataObj* { \
         return factory.New##name();                                                            \
     }},
#include "cvfxsd32/framework/classes.def"
#undef FX_CLASS
};

std::string NameOf(const FxClass* kind) {
    for (const Kind& known : kKinds) {
        if (known.kind == kind) return known.name;
    }
    return "an unknown class";
}

/// The rows of the table, in the order of the tags' names: "| STMTTRN | `FxBankStatementTx` |".
std::vector<std::string> RowsFromCatalog() {
    std::map<std::string, std::set<std::string>> classesByTag;
    const auto add = [&](FxTagID tag, const std::string& name) {
        if (tag != FXTAG_NONE) classesByTag[std::string(FxUtility::TagToString(tag).View())].insert(name);
    };
    FxDataObjFactory factory;
    for (const Kind& kind : kKinds) {
        // A file's type names its direction; no document holds it as a tag.
        if (kind.tag != FXTAG_MIME && kind.tag != FXTAG_OFXFILERQ && kind.tag != FXTAG_OFXFILERS)
            add(kind.tag, kind.name);
        const std::unique_ptr<FxDataObj> object(kind.make(factory));
        for (const fx::Row& row : fx::Engine::SchemaOf(*object).rows) {
            if (row.childClass && (row.kind == fx::Row::kChild || row.kind == fx::Row::kList))
                add(row.tag, NameOf(row.childClass));
        }
    }

    std::vector<std::string> rows;
    for (const auto& [tag, names] : classesByTag) {
        std::string row = "| " + tag + " |";
        for (const std::string& name : names) row += (name == *names.begin() ? " `" : ", `") + name + '`';
        rows.push_back(row + " |");
    }
    return rows;
}

/// The rows of the one table in the page, below its heading row and the line beneath that.
std::vector<std::string> RowsOfPage(const std::string& page) {
    std::vector<std::string> rows;
    std::istringstream lines(page);
    int tableLine = 0;
    for (std::string line; std::getline(lines, line);) {
        tableLine = line.starts_with("| ") || line.starts_with("|-") ? tableLine + 1 : 0;
        if (tableLine > 2) rows.push_back(line);
    }
    return rows;
}

TEST(AggregatesPage, ListsTheClassOfEveryTagAsTheCatalogDoes) {
    const std::vector<std::string> expected = RowsFromCatalog();
    const std::vector<std::string> actual = RowsOfPage(test::ReadFile(test::kProject / "docs/aggregates.md"));
    ASSERT_GT(expected.size(), 500u);
    if (actual == expected) return;

    const std::set<std::string> wanted(expected.begin(), expected.end()), written(actual.begin(), actual.end());
    std::string mending;
    for (const std::string& row : expected) {
        if (!written.contains(row)) mending += "  add     " + row + '\n';
    }
    for (const std::string& row : actual) {
        if (!wanted.contains(row)) mending += "  remove  " + row + '\n';
    }
    if (mending.empty()) mending = "  put the rows in the byte order of their tags' names\n";
    ADD_FAILURE() << "docs/aggregates.md does not say what the catalog says. Mend its table:\n" << mending;
}

}  // namespace
