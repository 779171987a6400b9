// Helpers for the tests of payroll aggregates, whose long texts are written several tags to a line.
#pragma once

#include "cvfxsd32/common/accounts.h"
#include "cvfxsd32/payroll/setup/builder.h"
#include "tests/support/aggregates.h"

namespace test {

/// The text as the builder lays it out: a line for each tag, without the blanks between them.
inline std::string TagALine(std::string_view text) {
    std::string result;
    for (size_t start = text.find('<'); start != text.npos;) {
        const size_t next = text.find('<', start + 1);
        const std::string_view line = text.substr(start, next - start);
        result.append(line.substr(0, line.find_last_not_of(" \n") + 1)).push_back('\n');
        start = next;
    }
    return result;
}

/// The lines of a document's first aggregate of that name.
inline std::string AggregateOf(const std::string& document, const std::string& name) {
    const std::string endTag = "</" + name + ">\n";
    const size_t start = document.find("<" + name + ">");
    return document.substr(start, document.find(endTag) + endTag.size() - start);
}

/// A new child for a setter, which takes it over.
template <class T>
T* NewChild() {
    return Make<T>().release();
}

inline FxBankAccount* NewCheckingAccount() {
    auto* account = NewChild<FxBankAccount>();
    account->SetBankID("121000248");
    account->SetAccountID("4455");
    account->SetAccountType("CHECKING");
    return account;
}

/// Checks that the object writes the text, and that a complete object read from that text and its copy do too. Gives
/// the object that was read.
template <class T>
std::unique_ptr<T> WritesAndReadsBack(const T& object, std::string_view text) {
    const std::string expected = TagALine(text);
    EXPECT_EQ(Written(object, FxPayrollBuilder()), expected);
    auto read = Read<T>(expected);
    EXPECT_EQ(Written(*read, FxPayrollBuilder()), expected);
    EXPECT_EQ(Written(T(*read), FxPayrollBuilder()), expected);
    return read;
}

/// What a failing build gave.
struct BuildFailure {
    FxBuildStatus status;
    const FxDataObj* blamed;
    std::string text;
};

inline BuildFailure FailToWrite(const FxDataObj& object) {
    FxPayrollBuilder builder;
    std::string text;
    const FxBuildStatus status = Write(object, text, builder);
    TakeWarnings();
    return {status, builder.GetFailingObject(), text};
}

/// Hands one element to the object, as the parser does.
inline FxParseStatus GiveElement(FxDataObj& object, FxTagID tag, const FxString& text) {
    const FxTagDictionaryEntry entry{tag, nullptr};
    return object.HandleTagElement(&entry, text);
}

inline std::string TextOf(const FxPayrollAmount& amount) { return static_cast<char*>(amount); }

}  // namespace test
