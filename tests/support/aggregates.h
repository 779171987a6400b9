// Reading, writing and copying one aggregate, for tests. OFX text in a test is written as the builder writes it, a tag
// a line; it may be indented.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cvfxsd32/framework/builder.h"
#include "cvfxsd32/framework/data_object.h"

namespace test {

using Lines = std::vector<std::string>;

/// The text without indentation and without a leading empty line.
std::string Unindented(std::string_view text);

/// The thread's warnings, which it then clears. Each reads "CODE TAG 'value'" without the code's prefix; an absent tag
/// or value is left out: "BADFORMAT '1x'", "EXTRAAGG STATUS".
Lines TakeWarnings();

/// Parses the text into `root`, as a host does.
FxParseStatus Parse(std::string_view text, FxDataObj& root, bool checkRequired = false);

/// Parses one aggregate, from its start tag to its end tag, into `object`, which must have a version.
FxParseStatus ReadInto(FxDataObj& object, std::string_view text, bool checkRequired = false);

/// Writes the object with its own tags, strictly and without the required check unless asked, into `text`.
FxBuildStatus Write(const FxDataObj& object, std::string& text, FxBuilder& builder, bool checkRequired = false);

/// The same, for a write that must succeed.
std::string Written(const FxDataObj& object, FxBuilder&& builder = FxBuilder());

/// The tags of a table, separated by blanks: "CODE MESSAGE/1 MESSAGE2/2+".
std::string ValidTags(const FxDataObj& object);
std::string RequiredTags(const FxDataObj& object);

/// The types of the children, separated by blanks, with "-" for an empty slot.
std::string ChildTypes(const FxDataObj& object);

template <class T>
std::unique_ptr<T> Make(uint16_t version = 1) {
    auto object = std::make_unique<T>();
    object->SetMsgSetVersion(version);
    return object;
}

/// The aggregate in the text, which must be complete and raise no warning.
template <class T>
std::unique_ptr<T> Read(std::string_view text, uint16_t version = 1) {
    auto object = Make<T>(version);
    EXPECT_EQ(ReadInto(*object, text, true), FXPARSE_OK);
    EXPECT_EQ(TakeWarnings(), Lines{});
    return object;
}

/// `Read`, checking that the object, its deep copy and a copy-constructed one all write the text back.
template <class T>
std::unique_ptr<T> RoundTrip(std::string_view text, uint16_t version = 1) {
    auto object = Read<T>(text, version);
    const std::string expected = Unindented(text);
    EXPECT_EQ(Written(*object), expected);
    EXPECT_EQ(Written(T(*object)), expected);
    T copy;
    EXPECT_EQ(copy.DeepCopyFrom(object.get()), 1);
    EXPECT_EQ(Written(copy), expected);
    return object;
}

}  // namespace test
