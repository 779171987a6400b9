// The payroll policy of the engine, and the rows that a payroll aggregate describes itself with:
//
//     static constexpr auto description = DescribePayroll(
//         TaggedElement<&Self::m_id>(FXTAG_V_PITEMID).Required(),  // or BareElement, in a class of that style
//         Child<&Self::m_address>(FXTAG_V_ADDRINFO),
//         PayrollList<&Self::m_wages>(FXTAG_V_WAGE));
//
// A class without elements adds `.With(kIgnoresOtherElements)`.
#pragma once

#include "cvfxsd32/framework/internal/schema.h"
#include "cvfxsd32/payroll/setup/builder.h"
#include "cvfxsd32/payroll/setup/members.h"

namespace fx {

inline constexpr Rules kPayrollRules = kKeepsEmptyText | kRefusesQuietly | kLeavesReplacedChild | kWritesWholeList |
                                       kCopiesValuesOnly | kCopyRefusesSurplus;

constexpr Description DescribePayroll(const auto&... parts) { return Describe(parts...).With(kPayrollRules); }

/// For `WrittenBy`: writes the value that follows an element's start tag, whatever it is. A blank text is no failure.
struct BareValue {
    FxBuildStatus operator()(FxBuilder& builder, const FxString& text) const {
        return builder.AddString(text, FXMACRO_ESCAPE, FXCRLF_AFTER_TEXT);
    }
    template <Keyword E>
    FxBuildStatus operator()(FxBuilder& builder, E value) const {
        FxString keyword;
        return FxDataConversion::KeywordToString(value, keyword) ? (*this)(builder, keyword) : FXBUILD_BADVALUE;
    }
    FxBuildStatus operator()(FxBuilder& builder, FxFlag flag) const { return builder.AddFxBoolean(flag); }
    FxBuildStatus operator()(FxBuilder& builder, uint16_t number) const { return builder.AddFxUShort(number); }
    FxBuildStatus operator()(FxBuilder& builder, uint32_t number) const { return builder.AddFxULong(number); }
    FxBuildStatus operator()(FxBuilder& builder, int32_t number) const { return builder.AddFxSLong(number); }
    FxBuildStatus operator()(FxBuilder& builder, const FxPayrollAmount& amount) const {
        return FxPayrollBuilder::AddAmountWith(builder, amount);
    }
    FxBuildStatus operator()(FxBuilder& builder, const FxPayrollDateTime& date) const {
        return FxPayrollBuilder::AddDateTimeWith(builder, date);
    }
};
inline constexpr BareValue kBareValue;

/// For `WrittenBy`: a text whose markup characters go out as they are.
inline FxBuildStatus WriteUnescapedText(FxBuilder& builder, const FxString& text) {
    return builder.AddString(text, FXMACRO_NONE, FXCRLF_AFTER_TEXT);
}

/// Payroll amounts and dates get no end tag in either style.
template <class T>
struct PayrollValueWriter {
    static FxBuildStatus Write(FxBuilder& builder, FxTagID tag, const T& value) {
        const FxBuildStatus status = builder.AddTagElement(tag);
        return status == FXBUILD_OK ? kBareValue(builder, value) : status;
    }
};
template <>
struct ValueWriter<FxPayrollAmount> : PayrollValueWriter<FxPayrollAmount> {};
template <>
struct ValueWriter<FxPayrollDateTime> : PayrollValueWriter<FxPayrollDateTime> {};

/// An element in the tagged style: a blank text fails, a value without a keyword writes nothing, and any failure but
/// that of a keyword makes the object the builder's failing object.
template <auto Member>
constexpr RowBuilder<Member> TaggedElement(FxTagID tag) {
    return Element<Member>(tag).With(Keyword<TypeOf<Member>> ? kNoBlame : kUsualRules);
}

/// An element in the bare style: the start tag, then the value, and never an end tag. No failure is blamed on the
/// object.
template <auto Member>
constexpr RowBuilder<Member> BareElement(FxTagID tag) {
    return Element<Member>(tag).template WrittenBy<kBareValue>().With(kNoBlame);
}

/// The same for an element, or a list of values, that is read by a setter.
template <auto Member, TextSetter<Member> Setter>
constexpr RowBuilder<Member> BareElement(FxTagID tag) {
    return Element<Member, Setter>(tag).template WrittenBy<kBareValue>().With(kNoBlame);
}

/// A repeated child that keeps the version which the factory gave it. `Children` hands down the parent's.
template <auto Member, class T = typename TypeOf<Member>::Child>
constexpr RowBuilder<Member> PayrollList(FxTagID tag) {
    return Children<Member, T>(tag).With(kKeepsOwnVersion);
}

}  // namespace fx
