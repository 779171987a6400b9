// How the engine writes and copies a member of each type.
#pragma once

#include <type_traits>

#include "cvfxsd32/framework/builder.h"
#include "cvfxsd32/framework/internal/row.h"

namespace fx {

/// A text of a class that keeps empty texts. An empty one is written as its tag without a value, which reads back as
/// the same empty text; a blank one still fails.
inline FxBuildStatus WriteKeptText(FxBuilder& builder, FxTagID tag, const FxString& text) {
    if (!text.IsEmpty()) return builder.AddTagFxString(tag, text);
    FxBuildStatus status = builder.AddTagElement(tag);
    if (status == FXBUILD_OK) status = builder.AddString(text, FXMACRO_NONE, FXCRLF_AFTER_TEXT);
    return status == FXBUILD_OK && builder.GetElemEndTags() == 1 ? builder.AddTagElementEnd(tag) : status;
}

/// Writes a keyword as a text element, and the empty keyword that some enumerations have as `WriteKeptText` does if
/// `keepsEmpty`. A value without a keyword writes nothing and gives `FXBUILD_BADVALUE`.
template <Keyword E>
FxBuildStatus WriteKeyword(FxBuilder& builder, FxTagID tag, E value, bool keepsEmpty = false) {
    FxString keyword;
    if (!FxDataConversion::KeywordToString(value, keyword)) return FXBUILD_BADVALUE;
    return keepsEmpty ? WriteKeptText(builder, tag, keyword) : builder.AddTagFxString(tag, keyword);
}

/// The builder operation for an element whose row names none. A family specialises it for its own value types.
template <class T>
struct ValueWriter {
    static FxBuildStatus Write(FxBuilder& builder, FxTagID tag, const T& value) {
        if constexpr (std::is_base_of_v<FxString, T>) {
            return builder.AddTagFxString(tag, value);
        } else if constexpr (Keyword<T>) {
            return WriteKeyword(builder, tag, value);
        } else if constexpr (std::is_same_v<T, FxPercent>) {
            return builder.AddTagFxRate(tag, value);
        } else if constexpr (std::is_same_v<T, FxPosPrecisionInteger>) {
            return builder.AddTagFxUnitPrice(tag, value);
        } else if constexpr (std::is_base_of_v<FxPrecisionInteger, T>) {
            return builder.AddTagFxAmount(tag, value);
        } else if constexpr (std::is_same_v<T, FxDateTime>) {
            return builder.AddTagFxDateTime(tag, value);
        } else if constexpr (std::is_same_v<T, FxTime>) {
            return builder.AddTagFxTime(tag, value);
        } else if constexpr (std::is_same_v<T, FxLanguage>) {
            return builder.AddTagFxLanguage(tag, value);
        } else if constexpr (std::is_same_v<T, FxFlag>) {
            return builder.AddTagFxBoolean(tag, value);
        } else if constexpr (std::is_same_v<T, uint16_t>) {
            return builder.AddTagFxUShort(tag, value);
        } else if constexpr (std::is_same_v<T, int16_t>) {
            return builder.AddTagFxSShort(tag, value);
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            return builder.AddTagFxULong(tag, value);
        } else {
            static_assert(std::is_same_v<T, int32_t>, "no writer for this type");
            return builder.AddTagFxSLong(tag, value);
        }
    }
};

template <class T>
concept ValueList = std::is_base_of_v<FxDynamicArray, T>;

template <auto Operation, class... Args>
concept BuilderOperation = std::is_invocable_v<decltype(Operation), FxBuilder&, Args...>;

template <auto Operation, class... Args>
FxBuildStatus Call(FxBuilder& builder, const Args&... args) {
    if constexpr (std::is_member_function_pointer_v<decltype(Operation)>) {
        return (builder.*Operation)(args...);
    } else {
        return Operation(builder, args...);
    }
}

/// Writes one element, or one for each entry of a list, with `Operation`; null stands for the type's `ValueWriter`.
template <auto Operation, class T>
FxBuildStatus WriteValue(FxBuilder& builder, const Row& row, const T& value) {
    constexpr bool byDefault = std::is_null_pointer_v<decltype(Operation)>;
    if constexpr (byDefault && std::is_base_of_v<FxDynamicArrayString, T>) {
        return value.Build(&builder, row.tag);
    } else if constexpr (ValueList<T>) {
        FxBuildStatus status = FXBUILD_OK;
        for (uint16_t i = 0; i < value.Entries() && status == FXBUILD_OK; ++i) {
            if (!value.Get(i)) continue;
            if constexpr (requires { typename T::Keyword; }) {
                status = WriteValue<Operation>(builder, row, static_cast<typename T::Keyword>(*value.Get(i)));
            } else {
                status = WriteValue<Operation>(builder, row, *value.Get(i));
            }
        }
        return status;
    } else if constexpr (byDefault) {
        if constexpr (std::is_base_of_v<FxString, T>) {
            if (row.Has(kKeepsEmptyText)) return WriteKeptText(builder, row.tag, value);
        } else if constexpr (Keyword<T>) {
            if (row.Has(kKeepsEmptyText)) return WriteKeyword(builder, row.tag, value, true);
        }
        return ValueWriter<T>::Write(builder, row.tag, value);
    } else if constexpr (BuilderOperation<Operation, FxTagID, const T&>) {
        return Call<Operation>(builder, row.tag, value);
    } else {
        FxBuildStatus status = builder.AddTagElement(row.tag);
        if (status == FXBUILD_OK) status = Call<Operation>(builder, value);
        const bool closes = status == FXBUILD_OK && row.Has(kClosesElement) && builder.GetElemEndTags() == 1;
        return closes ? builder.AddTagElementEnd(row.tag) : status;
    }
}

/// False when memory ran out.
template <class T>
bool CopyValue(T& target, const T& source) {
    target = source;
    if constexpr (std::is_base_of_v<FxString, T>) {
        return target.GetStrLength() == source.GetStrLength();
    } else if constexpr (std::is_same_v<T, FxLanguage>) {
        return target.GetString() == source.GetString();
    } else if constexpr (ValueList<T>) {
        return target.Entries() == source.Entries();
    } else {
        return true;
    }
}

}  // namespace fx
