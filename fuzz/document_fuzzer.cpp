// Treats the bytes as a request and as a reply, and does with each all that a host can.
#include <set>

#include "cvfxsd32/cvfxsd32.h"
#include "fuzz/require.h"

namespace {

/// Touches every object that a warning names, and makes sure that no secret is shown.
void ReadWarnings(const FxParser& parser) {
    for (uint16_t i = 0; i < parser.GetNumberParseExceptions(); ++i) {
        const FxParseException& warning = *parser.GetParseException(i);
        FxUtility::ObjectToString(warning.object);
        const std::string_view value = warning.value.View();
        Require(!fx::IsSecret(warning.tag) || value == fx::kSecretTooLong ||
                value.find_first_not_of('*') == value.npos);
    }
}

struct Text {
    Text(FxDataObj& root, uint16_t endTags)
        : status(FxBuilder(FXCRLF_CRLF, endTags).Build(&bytes, &root, FXSTRINGS_LENIENT, 1, 0)) {}

    bool operator==(const Text& other) const { return status == other.status && bytes.View() == other.bytes.View(); }

    FxBuffer bytes{0, 0};
    FxBuildStatus status;
};

template <class Root>
void Exercise(FxBuffer& input) {
    const uint16_t option = input.GetBufferSize() % 2;
    Root root;
    root.SetMsgSetVersion(FXVERSIONS_ALL);
    FxSimpleParser parser;
    const FxParseStatus read = parser.Parse(&input, &root, 1, option);
    ReadWarnings(parser);
    if (read == FXPARSE_OK || read == FXPARSE_WARNINGS) {
        // What reads can be written back, though perhaps not whole: a required element may have been refused.
        FxBuffer bytes(0, 0);
        Require(FxBuilder(FXCRLF_LF, option).Build(&bytes, &root, FXSTRINGS_LENIENT, 0, 0) == FXBUILD_OK);
    }

    // A host's loop over what the tree lacks ends, naming each tag once.
    FxDataObj* object = nullptr;
    std::set<FxTagID> named;
    for (FxTagID tag = FxUtility::GetNextMissingRequiredTag(&root, &object, FXTAG_NONE); tag != FXTAG_NONE;
         tag = FxUtility::GetNextMissingRequiredTag(&root, &object, tag)) {
        Require(object != nullptr && named.insert(tag).second);
    }
    FxUtility::PatchCheckFreeOFX(&(object = &root), nullptr);

    const Text written(root, option);
    Root copy(root);
    Require(Text(copy, option) == written);
    if constexpr (std::is_base_of_v<FxFile, Root>) {
        Root deepCopy;
        if (deepCopy.DeepCopyFrom(&root)) Require(Text(deepCopy, option) == written);
        copy.DeepCopyFrom(&deepCopy);
    }
    ReadWarnings(parser);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    FxBuffer input(0, 0);
    input.Append({data, size});
    Exercise<FxFileRq>(input);
    Exercise<FxFileRs>(input);
    Exercise<FxPfEFileSyncRq>(input);  // the only way to the tax forms
    return 0;
}
