#pragma once

#include <cstdint>

enum FxParseStatus : int32_t {
    FXPARSE_OK = 0,
    FXPARSE_NOTHANDLED = 1,  ///< A plain MIME file was given a tag.
    FXPARSE_NOMEMORY = 3,    ///< Also: the thread is not attached, or there is no parser, factory, buffer or root.
    /// A tag, the header block or an entry beyond a full list was refused, or the input ended inside an aggregate.
    FXPARSE_REFUSED = 4,
    FXPARSE_BADENDTAG = 5,  ///< An end tag does not close the open aggregate.
    FXPARSE_STACKFULL = 6,  ///< Aggregates are nested too deeply.
    FXPARSE_WARNINGS = 7,   ///< Success, but warnings were logged.
};

enum FxBuildStatus : int32_t {
    FXBUILD_OK = 0,
    FXBUILD_NOMEMORY = 1,       ///< Also: the thread is not attached, or the buffer refused the text.
    FXBUILD_BADVALUE = 2,       ///< A value cannot be turned into text.
    FXBUILD_NULLPOINTER = 3,    ///< There is no buffer or root, or a tag has no name.
    FXBUILD_BLANKSTRING = 4,    ///< An element's text is empty or only white space.
    FXBUILD_TOOLONG = 5,        ///< With the strict option: a text is longer than its element or a section allows.
    FXBUILD_BADARRAY = 6,       ///< An array whose elements cannot be written.
    FXBUILD_DUPLICATESET = 7,   ///< A root holds two message sets of one kind.
    FXBUILD_INVALIDSTRING = 8,  ///< With the strict option: a text is invalid for another reason than its length.
    FXBUILD_MISSINGTAG = 9,     ///< The required-tags check failed.
};

/// What a setter returns.
enum FxSetResult : uint16_t {
    FXSET_REFUSED = 0,  ///< The value was refused, or the tag is not valid in the object's version.
    FXSET_OK = 1,       ///< The value is stored and its tag marked.
    FXSET_EMPTY = 3,    ///< The text was empty: an element then holds none and is absent.
};
