#include "tests/support/aggregates.h"

#include "cvfxsd32/framework/parse_logger.h"
#include "cvfxsd32/framework/parser.h"
#include "cvfxsd32/framework/utility.h"

namespace test {
namespace {

/// A root around one aggregate, which a parse or a build then enters through its own tags.
class Holder : public FxDataObj {
public:
    explicit Holder(const FxDataObj& held) : m_held(const_cast<FxDataObj&>(held)) {}

    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override {
        m_held.SetType(entry->tag);
        return PushAndSetObject(&m_held, FXTAG_NONE);
    }
    FxBuildStatus Build(FxBuilder* builder) const override { return m_held.BuildObject(builder, FXTAG_NONE); }
    FxDataObj* GetChild(uint16_t) const override { return &m_held; }
    uint16_t GetNumberOfChildren() const override { return 1; }

private:
    FxDataObj& m_held;
};

std::string NameOf(FxTagID tag) { return std::string(FxUtility::TagToString(tag).View()); }

std::string Spelled(const FxArrayOfTags& table) {
    std::string text;
    for (const FxTagEntry& entry : table) {
        text += (text.empty() ? "" : " ") + NameOf(entry.tag);
        if (entry.versions == FXVERSIONS_FROM_V2) {
            text += "/2+";
        } else if (entry.versions != FXVERSIONS_ALL) {
            text += "/" + std::to_string(entry.versions);
        }
    }
    return text;
}

}  // namespace

std::string Unindented(std::string_view text) {
    if (text.starts_with('\n')) text.remove_prefix(1);
    std::string result;
    for (const char c : text) {
        if (c != ' ' || !(result.empty() || result.back() == '\n')) result += c;
    }
    return result;
}

Lines TakeWarnings() {
    FxParseLogger& logger = *FxParseLogger::TheFxParseLogger();
    Lines lines;
    for (uint16_t i = 0; i < logger.Entries(); ++i) {
        const FxParseException& record = *logger.Get(i);
        FxString code;
        record.WarningString(code);
        std::string line(code.View().substr(std::string_view("FXPW_").size()));
        if (record.tag != FXTAG_NONE) line += " " + NameOf(record.tag);
        if (!record.value.IsEmpty()) line += " '" + std::string(record.value.View()) + "'";
        lines.push_back(line);
    }
    logger.DeleteAll();
    return lines;
}

FxParseStatus Parse(std::string_view text, FxDataObj& root, bool checkRequired) {
    FxBuffer buffer(0, 0);
    buffer.Append(text);
    return FxSimpleParser().Parse(&buffer, &root, checkRequired, 0);
}

FxParseStatus ReadInto(FxDataObj& object, std::string_view text, bool checkRequired) {
    Holder holder(object);
    return Parse(Unindented(text), holder, checkRequired);
}

FxBuildStatus Write(const FxDataObj& object, std::string& text, FxBuilder& builder, bool checkRequired) {
    Holder holder(object);
    FxBuffer buffer(0, 0);
    const FxBuildStatus status = builder.Build(&buffer, &holder, FXSTRINGS_STRICT, checkRequired, 0);
    text = buffer.View();
    return status;
}

std::string Written(const FxDataObj& object, FxBuilder&& builder) {
    std::string text;
    EXPECT_EQ(Write(object, text, builder), FXBUILD_OK);
    return text;
}

std::string ValidTags(const FxDataObj& object) {
    FxArrayOfTags table;
    return object.GetArrayOfValidTags(table) ? Spelled(table) : "";
}

std::string RequiredTags(const FxDataObj& object) {
    FxArrayOfTags table;
    return object.GetArrayOfRequiredTags(table) ? Spelled(table) : "";
}

std::string ChildTypes(const FxDataObj& object) {
    std::string text;
    for (uint16_t i = 0; i < object.GetNumberOfChildren(); ++i) {
        const FxDataObj* child = object.GetChild(i);
        text += (i == 0 ? "" : " ") + (child ? NameOf(child->GetType()) : "-");
    }
    return text;
}

}  // namespace test
