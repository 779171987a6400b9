#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cvfxsd32/core/buffer.h"
#include "cvfxsd32/framework/data_object.h"
#include "cvfxsd32/framework/parse_logger.h"
#include "cvfxsd32/framework/thread_state.h"
#include "cvfxsd32/framework/utility.h"

namespace reading {

using Lines = std::vector<std::string>;

inline std::unique_ptr<FxBuffer> BufferOf(std::string_view text) {
    auto buffer = std::make_unique<FxBuffer>(0, 0);
    buffer->Append(text);
    return buffer;
}

inline std::string NameOf(FxTagID tag) { return std::string(FxUtility::TagToString(tag).View()); }

inline std::string Repeated(std::string_view text, size_t times) {
    std::string repeated;
    while (times-- > 0) repeated += text;
    return repeated;
}

inline FxParseLogger& Logger() { return *FxParseLogger::TheFxParseLogger(); }

/// Each record as "CODE #TAG <tag text> 'value'", without the parts that it lacks.
inline Lines Warnings(const FxParseLogger& logger = Logger()) {
    Lines lines;
    for (uint16_t i = 0; i < logger.Entries(); ++i) {
        const FxParseException& record = *logger.Get(i);
        FxString code;
        record.WarningString(code);
        std::string line(code.View().substr(std::string_view("FXPW_").size()));
        if (record.tag != FXTAG_NONE) line += " #" + NameOf(record.tag);
        if (!record.tagText.IsEmpty()) line += " <" + std::string(record.tagText.View()) + ">";
        if (!record.value.IsEmpty()) line += " '" + std::string(record.value.View()) + "'";
        lines.push_back(line);
    }
    return lines;
}

inline void ResetThread() {
    Logger().DeleteAll();
    Logger().EnableLogging(1);
    FxSetThreadError(FXTHREAD_OK);
    FxUtility::SetXmlQuoteMacros(0);
}

/// Starts and leaves the thread without warnings or error.
class Test : public testing::Test {
protected:
    Test() { ResetThread(); }
    ~Test() override { ResetThread(); }
};

/// An aggregate that takes any valid tag, and keeps what it is given.
class Node : public FxDataObj {
public:
    static constexpr FxTagEntry kValid[] = {
        {FXTAG_OFX, FXVERSIONS_ALL},
        {FXTAG_STATUS, FXVERSIONS_ALL},
        {FXTAG_FI, FXVERSIONS_ALL},
        {FXTAG_CODE, FXVERSIONS_ALL},
        {FXTAG_MEMO, FXVERSIONS_ALL},
        {FXTAG_NAME, FXVERSIONS_ALL},
        {FXTAG_MESSAGE2, FXVERSIONS_FROM_V2},
        {FXTAG_USERPASS, FXVERSIONS_ALL},
    };
    /// The handlers give this for FI and for the value "refuse".
    static constexpr auto kOwnStatus = static_cast<FxParseStatus>(42);

    Node() : FxDataObj(1) {}

    Node& AddChild() { return *children.emplace_back(std::make_unique<Node>()); }

    FxParseStatus HandleTagStart(const FxTagDictionaryEntry* entry) override {
        return entry->tag == FXTAG_FI ? kOwnStatus : PushAndSetObject(&AddChild(), entry->tag);
    }
    using FxDataObj::HandleTagElement;
    FxParseStatus HandleTagElement(const FxTagDictionaryEntry* entry, const FxString& text) override {
        if (text == "refuse") return kOwnStatus;
        if (text == "warn") fx::WarnAboutValue(FXPW_BADFORMAT, text.View());
        elements.push_back(entry->name + ("=" + std::string(text.View())));
        SetTag(entry->tag);
        return FXPARSE_OK;
    }
    FxParseStatus HandleHeader(FxHeaderTag tag, const FxString& value, FxString* name) override {
        headers.push_back(std::to_string(tag) + " " + std::string(name ? name->View() : "-") + "=" +
                          std::string(value.View()));
        return value == "refuse" ? kOwnStatus : FXPARSE_OK;
    }

    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override {
        tags = {kValid, std::size(kValid)};
        return 1;
    }
    uint16_t GetArrayOfRequiredTags(FxArrayOfTags& tags) const override {
        tags = {required.data(), static_cast<uint16_t>(required.size())};
        return 1;
    }
    uint16_t AllRequiredPresent() override { return !breaksOwnRule && FxDataObj::AllRequiredPresent(); }
    FxDataObj* GetChild(uint16_t index) const override { return children[index].get(); }
    uint16_t GetNumberOfChildren() const override { return static_cast<uint16_t>(children.size()); }

    /// The elements, then each child as "TAG(...)".
    std::string Outline() const {
        std::string outline;
        for (const std::string& element : elements) outline += element + ";";
        for (const auto& child : children) outline += NameOf(child->GetType()) + "(" + child->Outline() + ")";
        return outline;
    }

    Lines headers;
    Lines elements;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<FxTagEntry> required;
    bool breaksOwnRule = false;
};

/// One aggregate of a long chain of a host's own, which holds the next.
class Link : public FxDataObj {
public:
    Link() : FxDataObj(1) {}

    uint16_t GetArrayOfValidTags(FxArrayOfTags& tags) const override {
        tags = {};
        return 1;
    }
    FxDataObj* GetChild(uint16_t index) const override { return index == 0 ? next.get() : nullptr; }
    uint16_t GetNumberOfChildren() const override { return next ? 1 : 0; }

    std::unique_ptr<FxDataObj> next;
};

/// The top of a chain of `length` links, the last of which holds `bottom`. It is taken apart from the top, as the
/// links' own destructors would recurse as deep as the chain is long.
class Chain {
public:
    Chain(int length, std::unique_ptr<FxDataObj> bottom) {
        Link* holder = &top;
        for (int level = 1; level < length; ++level) {
            holder->next = std::make_unique<Link>();
            holder = static_cast<Link*>(holder->next.get());
        }
        holder->next = std::move(bottom);
    }
    ~Chain() {
        for (std::unique_ptr<FxDataObj> rest = std::move(top.next); rest;) {
            auto* link = dynamic_cast<Link*>(rest.get());
            if (link) {
                rest = std::move(link->next);
            } else {
                rest.reset();
            }
        }
    }

    Link top;
};

}  // namespace reading
