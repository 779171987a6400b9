/*
 * Tests what the base request does by itself: offering its built-in roots, converting between file
 * URLs and local names, and reading replies from file URLs. PlainRequest fills in the overrides
 * and records the roots it is offered. For replies, Get takes the URL, and GetReplySize and
 * LoadReply then look at the file as it is at that moment, so the tests change the file between
 * these calls.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

#include "cvfxsd32/envelope/transport/net_request.h"
#include "tests/support/allocation.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/swapped_names.h"

namespace {

/// The base request, with nothing but what it must be given.
struct PlainRequest : FxNetRequest {
    uint16_t AddTrustedRoot(const char*, uint16_t, int16_t) override { return 0; }
    uint16_t AddTrustedRootBER(const char*, uint16_t, int16_t id) override {
        // Recorded before the answer, so that refused offers show up too.
        offeredRoots.push_back(id);
        return acceptsRoots;
    }
    uint16_t AddExpectedSSLCertID(const char*, uint16_t) override { return 0; }
    uint16_t AddExpectedSSLCertName(const FxString&) override { return 0; }
    FxNetStatus Send(const FxString&, FxBuffer*) override { return FXNET_FAILED; }

    std::vector<int> offeredRoots;
    bool acceptsRoots = true;
};

TEST(BuiltInRoots, SecondOfAPairIsOfferedOnlyAfterTheFirstWasTaken) {
    PlainRequest request;
    for (const bool accepts : {true, false}) {
        request.acceptsRoots = accepts;
        EXPECT_EQ(request.AddVelmoraBrandingRoot(), accepts);
        EXPECT_EQ(request.AddVeriSignOFXCARoot(), accepts);
        EXPECT_EQ(request.AddRSAServerRoot(), accepts);
    }
    // The first round makes five offers: 1000, then 2000 and 3000, then 4001 and 4000. The
    // refusing round makes three, because each pair stops after its first.
    EXPECT_EQ(request.offeredRoots, (std::vector{1000, 2000, 3000, 4001, 4000, 1000, 2000, 4001}));
}

TEST(FileUrl, ConvertsToALocalName) {
    // At most two leading slashes are dropped, so the third in "///a/x" survives as a backslash.
    // Later slashes become backslashes, the bar after a drive letter becomes a colon, and the
    // letter keeps its case.
    const char* cases[][2] = {
        {"file://C|/x.ofx", "C:\\x.ofx"},
        {"file:/C|/x.ofx", "C:\\x.ofx"},
        {"FILE:c|/x.ofx", "c:\\x.ofx"},
        {"file:x.ofx", "x.ofx"},
        {"file:a/x.ofx", "a\\x.ofx"},
        {"file:\\x.ofx", "x.ofx"},
        {"file:///a/x", "\\a\\x"},
        {"file:", ""},
        {"file:/", ""},
    };
    char name[32];
    for (const auto [url, expected] : cases) {
        EXPECT_TRUE(FxNetRequest::ConvertFileURLToLocalFileName(name, url));
        EXPECT_STREQ(name, expected);
    }
    char untouched[] = "old";
    // Without the colon this is no file URL. The name is emptied even so, and no stale text is
    // left for a caller to use.
    EXPECT_FALSE(FxNetRequest::ConvertFileURLToLocalFileName(untouched, "file"));
    EXPECT_STREQ(untouched, "");
}

TEST(FileUrl, IsMadeOfALocalName) {
    // A drive gets two slashes before it, a relative name one, and a name with a leading slash
    // ends up with three. A name that is already a file URL keeps its backslashes.
    const char* cases[][2] = {
        {"C:\\dir\\f.ofx", "file://C|/dir/f.ofx"},
        {"data\\x.ofx", "file:/data/x.ofx"},
        {"/data/x.ofx", "file:///data/x.ofx"},
        {"\\x.ofx", "file:///x.ofx"},
        {"File:a\\b", "File:a\\b"},
        {"", "file:/"},
    };
    char url[32];
    for (const auto [name, expected] : cases) {
        EXPECT_TRUE(FxNetRequest::ConvertLocalFileNameToFileURL(url, name));
        EXPECT_STREQ(url, expected);
    }
}

class FileReply : public testing::Test {
protected:
    void Get(const std::string& path) { ASSERT_EQ(request.Get(("file://" + path).c_str()), FXNET_OK); }

    test::ScratchFolder folder;
    PlainRequest request;
    FxBuffer buffer{8, 8};
    uint32_t size = 0;
};

TEST_F(FileReply, ReplacesWhatTheBufferHeld) {
    // The long reply comes first, so the second round shows that nothing of it is left behind the
    // short one.
    for (const std::string& content : {std::string(30'000, 'x'), std::string("short")}) {
        folder.Write("reply.ofx", content);
        buffer += "earlier bytes";
        Get(folder.PathOf("reply.ofx"));
        EXPECT_EQ(request.GetReplySize(size), FXNET_OK);
        EXPECT_EQ(size, content.size());
        EXPECT_EQ(request.LoadReply(&buffer), FXNET_OK);
        EXPECT_EQ(buffer.View(), content);
        EXPECT_EQ(buffer.GetBufferOffset(), 0u);
    }
}

TEST_F(FileReply, IsMissingWithoutARegularFileThatHoldsOneOrAfterAnotherScheme) {
    buffer += "earlier bytes";
    const auto expectNone = [&] {
        EXPECT_EQ(request.GetReplySize(size), FXNET_NOREPLY);
        EXPECT_EQ(request.LoadReply(&buffer), FXNET_LOADFAILED);
        EXPECT_EQ(buffer.View(), "earlier bytes");
    };
    Get(folder.Path());
    expectNone();
    Get(folder.PathOf("reply.ofx"));
    expectNone();
    // There is no new Get here: the file is looked at again on each call, and an empty one counts
    // as no reply.
    folder.Write("reply.ofx", "");
    expectNone();
    folder.Write("reply.ofx", "text");
    // The file now holds text, but the refused scheme must make the request drop the earlier URL.
    EXPECT_EQ(request.Get("https://bank.example/"), FXNET_BADSCHEME);
    expectNone();
}

// Whatever takes the file's place while it is looked at and read, the reply is a whole regular file or none, and a FIFO
// is not waited for.
TEST_F(FileReply, IsAWholeRegularFileOrNoneWhileSomethingElseTakesItsPlace) {
    for (const bool isFifo : {true, false}) {
        SCOPED_TRACE(isFifo ? "a FIFO" : "a longer file");
        const test::ScratchFolder place;
        const std::string path = place.PathOf("reply.ofx");
        const std::string other = place.PathOf("other");
        std::vector<std::string> wholes = {"the reply"};
        place.Write("reply.ofx", wholes[0]);
        if (isFifo) {
            ASSERT_EQ(mkfifo(other.c_str(), S_IRUSR | S_IWUSR), 0);
        } else {
            // This one has 22 bytes against 9, so a size taken from one file and bytes from the
            // other would show up as a cut or mixed reply.
            wholes.push_back("a reply that is longer");
            place.Write("other", wholes[1]);
        }
        if (!test::ExchangeNames(path, other)) GTEST_SKIP() << "the file system cannot exchange names";
        Get(path);

        const auto round = [&]() -> std::string {
            const auto isWholeSize = [&](const std::string& whole) { return whole.size() == size; };
            if (request.GetReplySize(size) == FXNET_OK && std::ranges::none_of(wholes, isWholeSize)) {
                return "a size of " + std::to_string(size);
            }
            FxBuffer loaded{0, 0};
            if (request.LoadReply(&loaded) == FXNET_OK && std::ranges::find(wholes, loaded.View()) == wholes.end()) {
                return "the reply \"" + std::string(loaded.View()) + '"';
            }
            return {};
        };
        EXPECT_EXIT(test::ExitAfterSwappedRounds(path, other, 20000, round), testing::ExitedWithCode(0), "");
    }
}

TEST_F(FileReply, MustFitABuffer) {
    folder.Write("reply.ofx", "more than the buffer's eight bytes");
    const FxString url = ("file://" + folder.PathOf("reply.ofx")).c_str();
    request.Get(url);
    {
        // The 34 bytes outgrow the buffer, so LoadReply has to allocate, and the guard makes that
        // fail.
        test::FailingAllocations afterThePath(1);
        EXPECT_EQ(request.LoadReply(&buffer), FXNET_NOMEMORY);
    }
    // Cut to 32 bits this length would be 5 and look like a short valid reply.
    std::filesystem::resize_file(folder.PathOf("reply.ofx"), (1ull << 32) + 5);
    EXPECT_EQ(request.GetReplySize(size), FXNET_NOREPLY);
    EXPECT_EQ(request.LoadReply(&buffer), FXNET_NOMEMORY);
}

TEST_F(FileReply, ShortReadFails) {
    const std::string path = "/sys/devices/system/cpu/online";  // claims a page and holds a line
    std::error_code missing;
    // On an error file_size returns the largest value, which is not below 100, so the error code
    // has to be tested as well.
    if (std::filesystem::file_size(path, missing) < 100 || missing) GTEST_SKIP() << "no sysfs";
    Get(path);
    // Fewer bytes arrive than the size promised, and a short read must not pass for a whole reply.
    EXPECT_EQ(request.LoadReply(&buffer), FXNET_LOADFAILED);
}

}  // namespace
