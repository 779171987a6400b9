// Enumerations that travel as keywords. One list gives the enumeration and its table:
//
//     FX_KEYWORDS(FxOFXEncoding, FXENCODING, USASCII, (UTF8, "UTF-8"));
//
// defines `enum FxOFXEncoding : int32_t { FXENCODING_USASCII, FXENCODING_UTF8, FXENCODING_NOTSET }` and makes
// `fx::KeywordsOf<FxOFXEncoding>()` the table {"USASCII", "UTF-8"}. A keyword that cannot end an identifier is given as
// a pair of name and text. A list stands at namespace scope and holds at most 80 keywords.
#pragma once

#include <cstdint>

namespace fx {

/// The keyword of value n is `words[n]`; values from `count` on have none.
struct KeywordTable {
    const char* const* words;
    uint16_t count;
};

template <class E>
concept Keyword = requires(E value) {
    FxKeywordArray(&value);
};

template <Keyword E>
constexpr KeywordTable KeywordsOf() {
    const auto& words = FxKeywordArray(static_cast<E*>(nullptr));
    return {words, sizeof(words) / sizeof(words[0])};
}

}  // namespace fx

/// The not-set value is the number of keywords.
#define FX_KEYWORDS(Enum, PREFIX, ...) FX_KEYWORDS_DEFINE(Enum, PREFIX, , __VA_ARGS__)
/// For the rare enumeration whose not-set value lies further on.
#define FX_KEYWORDS_NOTSET_AT(Enum, PREFIX, notSet, ...) FX_KEYWORDS_DEFINE(Enum, PREFIX, = notSet, __VA_ARGS__)

#define FX_KEYWORDS_DEFINE(Enum, PREFIX, notSet, ...)                                                            \
    enum Enum : int32_t { FX_KEYWORDS_EACH(FX_KEYWORD_NAME, PREFIX, __VA_ARGS__) PREFIX##_NOTSET notSet };       \
    inline constexpr const char* k##Enum##Keywords[] = {FX_KEYWORDS_EACH(FX_KEYWORD_TEXT, PREFIX, __VA_ARGS__)}; \
    constexpr const auto& FxKeywordArray(const Enum*) { return k##Enum##Keywords; }                              \
    static_assert(fx::Keyword<Enum>)

// Hands `use` an item's name and text. A pair calls FX_KEYWORD_SPLIT, which puts its two halves in those places.
#define FX_KEYWORD_ITEM(use, PREFIX, item) FX_KEYWORD_CALL(use, PREFIX, FX_KEYWORD_SPLIT item, item, #item)
#define FX_KEYWORD_SPLIT(name, text) , name, text
#define FX_KEYWORD_CALL(use, ...) use(__VA_ARGS__)
#define FX_KEYWORD_NAME(PREFIX, unused, name, ...) PREFIX##_##name,
#define FX_KEYWORD_TEXT(PREFIX, unused, name, text, ...) text,

// A macro cannot call itself, so each step leaves the next one for a later scan, and there are 85 of those.
#define FX_KEYWORDS_EACH(...) FX_KEYWORDS_SCAN85(FX_KEYWORDS_STEP(__VA_ARGS__))
#define FX_KEYWORDS_STEP(use, PREFIX, item, ...) \
    FX_KEYWORD_ITEM(use, PREFIX, item) __VA_OPT__(FX_KEYWORDS_NEXT FX_KEYWORDS_PARENS(use, PREFIX, __VA_ARGS__))
#define FX_KEYWORDS_NEXT() FX_KEYWORDS_STEP
#define FX_KEYWORDS_PARENS ()
#define FX_KEYWORDS_SCAN85(...) \
    FX_KEYWORDS_SCAN21(FX_KEYWORDS_SCAN21(FX_KEYWORDS_SCAN21(FX_KEYWORDS_SCAN21(__VA_ARGS__))))
#define FX_KEYWORDS_SCAN21(...) FX_KEYWORDS_SCAN5(FX_KEYWORDS_SCAN5(FX_KEYWORDS_SCAN5(FX_KEYWORDS_SCAN5(__VA_ARGS__))))
#define FX_KEYWORDS_SCAN5(...) FX_KEYWORDS_SCAN(FX_KEYWORDS_SCAN(FX_KEYWORDS_SCAN(FX_KEYWORDS_SCAN(__VA_ARGS__))))
#define FX_KEYWORDS_SCAN(...) __VA_ARGS__
