/*
 * Tests the transport that swaps files with the user: Send writes the request to SEND.DAT and asks
 * whether to go on, and the reply is then taken from RECV.DAT. The fixture is itself the request
 * under test, so calls such as Send and LoadReply reach the base class, while its two overrides
 * put the files into a scratch folder and answer the question. An empty list of questions proves
 * that a refused file stopped the exchange before the user was asked.
 */
#include "cvfxsd32/envelope/transport/file_exchange.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "tests/support/scratch_folder.h"
#include "tests/support/swapped_names.h"

namespace {

namespace fs = std::filesystem;

class FileExchange : public testing::Test, public ReceiverRequest {
protected:
    FileExchange() { request += "<USERPASS>secret"; }

    void BuildFileSpec(const char* name, char* out) override { std::strcpy(out, folder.PathOf(name).c_str()); }
    uint16_t RRYesNoMsg(const char* text) override {
        questions.push_back(text);
        return answer;
    }

    test::ScratchFolder folder;
    std::vector<std::string> questions;
    uint16_t answer = 1;
    FxBuffer request{0, 0};
    FxBuffer reply{0, 0};
    uint32_t size = 0;
};

TEST_F(FileExchange, CarriesRequestAndReply) {
    const std::string received(25'000, 'r');
    folder.Write("RECV.DAT", received);
    folder.Write("SEND.DAT", "an earlier and longer request that anybody can read");
    fs::permissions(folder.PathOf("SEND.DAT"), fs::perms::all);
    // The offset must not shorten what is written: counted from 3, the file would hold
    // "ERPASS>secret".
    request.SetBufferOffset(3);

    ASSERT_EQ(SendPlusHeadersContent("ignored", &request, nullptr, "ignored"), FXNET_OK);
    EXPECT_EQ(folder.Read("SEND.DAT"), "<USERPASS>secret");
    EXPECT_EQ(fs::status(folder.PathOf("SEND.DAT")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(questions,
              std::vector<std::string>{
                  "Go to the directory that contains CVW.INI. There you will find a SEND.DAT file containing "
                  "your requests.\n\nIf you wish to continue, copy or create a RECV.DAT file and press YES.\n"
                  "If you wish to cancel, press NO."});
    EXPECT_EQ(GetReplySize(size), FXNET_OK);
    EXPECT_EQ(size, received.size());
    EXPECT_EQ(LoadReply(&reply), FXNET_OK);
    EXPECT_EQ(reply.View(), received);

    // Loading appends, so the second call leaves 50,000 bytes in the buffer and reports failure.
    EXPECT_EQ(LoadReply(&reply), FXNET_LOADFAILED);
    EXPECT_EQ(reply.View(), received + received);
}

TEST_F(FileExchange, ServesNoStaleReply) {
    folder.Write("RECV.DAT", "reply");
    ASSERT_EQ(Get(""), FXNET_OK);
    // The file grows from 5 to 13 bytes after Get, so it is no longer the reply that Get found.
    folder.Write("RECV.DAT", "another reply");
    EXPECT_EQ(LoadReply(&reply), FXNET_LOADFAILED);

    // Answering no must also drop the reply of the earlier Get, though RECV.DAT still exists.
    answer = 0;
    EXPECT_EQ(Send("", &request), FXNET_INITFAILED);
    EXPECT_EQ(GetReplySize(size), FXNET_NOREPLY);

    ASSERT_EQ(Get(""), FXNET_OK);
    fs::remove(folder.PathOf("RECV.DAT"));
    EXPECT_EQ(Get(""), FXNET_OK);
    EXPECT_EQ(GetReplySize(size), FXNET_NOREPLY);
}

TEST_F(FileExchange, DoesNotAskWhenTheRequestCannotBeWritten) {
    fs::create_directory(folder.PathOf("SEND.DAT"));
    EXPECT_EQ(Send("", &request), FXNET_INITFAILED);
    fs::remove(folder.PathOf("SEND.DAT"));
    fs::create_symlink("/dev/full", folder.PathOf("SEND.DAT"));
    EXPECT_EQ(Send("", &request), FXNET_INITFAILED);
    EXPECT_TRUE(questions.empty());
}

TEST_F(FileExchange, WritesTheRequestOnlyIntoARegularFileOfItsOwn) {
    const std::string sendDat = folder.PathOf("SEND.DAT");
    folder.Write("kept", "the user's own");
    const fs::perms mode = fs::status(folder.PathOf("kept")).permissions();

    // With a reader the FIFO would take the request at once; without one its opening would wait for ever.
    ASSERT_EQ(mkfifo(sendDat.c_str(), S_IRUSR | S_IWUSR), 0);
    const int reader = open(sendDat.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_EQ(Send("", &request), FXNET_INITFAILED);
    char byte;
    // Zero means end of file and -1 that nothing can be read; a positive count would mean that
    // request bytes got into the FIFO.
    EXPECT_LE(read(reader, &byte, 1), 0);
    close(reader);
    EXPECT_EQ(Send("", &request), FXNET_INITFAILED);
    fs::remove(sendDat);

    // The second link dangles, so an open that follows it could create its target.
    for (const char* target : {"kept", "created"}) {
        SCOPED_TRACE(target);
        fs::create_symlink(folder.PathOf(target), sendDat);
        EXPECT_EQ(Send("", &request), FXNET_INITFAILED);
        fs::remove(sendDat);
    }
    // A hard link looks like a regular file, so a check of the type alone would let the user's own
    // text be overwritten.
    fs::create_hard_link(folder.PathOf("kept"), sendDat);
    EXPECT_EQ(Send("", &request), FXNET_INITFAILED);
    EXPECT_EQ(folder.Read("kept"), "the user's own");
    EXPECT_EQ(fs::status(folder.PathOf("kept")).permissions(), mode);
    EXPECT_FALSE(fs::exists(folder.PathOf("created")));
    EXPECT_TRUE(questions.empty());
}

// Where many users exchange files, one could make SEND.DAT and read what goes into it.
TEST_F(FileExchange, WritesNoRequestIntoAFileOfAnotherUser) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    constexpr uid_t kNobody = 65534;
    const std::string sendDat = folder.PathOf("SEND.DAT");
    // World-writable with the sticky bit, like /tmp: users can add files but not remove each
    // other's.
    fs::permissions(folder.Path(), fs::perms::all | fs::perms::sticky_bit);
    folder.Write("SEND.DAT", "another user's");
    ASSERT_EQ(chown(sendDat.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(sendDat.c_str(), 0666), 0);

    EXPECT_EQ(Send("", &request), FXNET_INITFAILED);
    // Content, owner and mode all stay, so the file is refused rather than replaced, even though
    // root could do either.
    EXPECT_EQ(folder.Read("SEND.DAT"), "another user's");
    struct stat facts;
    ASSERT_EQ(stat(sendDat.c_str(), &facts), 0);
    EXPECT_EQ(facts.st_uid, kNobody);
    EXPECT_EQ(facts.st_mode & 07777, 0666u);
    EXPECT_TRUE(questions.empty());
}

// Another user may open a SEND.DAT of the user's own while its mode lets them, and read on through that handle
// whatever the mode is later. So only a file that none but its owner could open is written in place.
TEST_F(FileExchange, WritesInPlaceOnlyASendDatThatNoOtherUserCouldOpen) {
    struct Case {
        mode_t mode;
        bool isInPlace;
    };
    const std::string sendDat = folder.PathOf("SEND.DAT");
    fs::permissions(folder.Path(), fs::perms::all | fs::perms::sticky_bit);
    // 0602 lets others open the file for writing alone, and that is enough to have it replaced.
    for (const auto& [mode, isInPlace] : {Case{0644, false}, Case{0640, false}, Case{0602, false}, Case{0600, true}}) {
        SCOPED_TRACE(testing::Message() << std::oct << mode);
        fs::remove(sendDat);
        folder.Write("SEND.DAT", "an earlier request");
        ASSERT_EQ(chmod(sendDat.c_str(), mode), 0);
        // Plays the other user's handle. Held open across Send, it also keeps the old inode number
        // from being reused, so that the comparison of inodes below means something.
        const int earlier = open(sendDat.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(earlier, 0);
        struct stat before;
        ASSERT_EQ(fstat(earlier, &before), 0);

        EXPECT_EQ(Send("", &request), FXNET_OK);
        char bytes[64];
        const ssize_t count = pread(earlier, bytes, sizeof bytes, 0);
        close(earlier);
        // The old handle sees the request when the file is written in place. Otherwise it sees
        // nothing, not even the earlier text, because the old file has been emptied.
        EXPECT_EQ(std::string(bytes, std::max<ssize_t>(count, 0)), isInPlace ? "<USERPASS>secret" : "");
        EXPECT_EQ(folder.Read("SEND.DAT"), "<USERPASS>secret");
        struct stat after;
        ASSERT_EQ(stat(sendDat.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, isInPlace);
        EXPECT_EQ(after.st_mode & 07777, 0600u);
    }
}

// A FIFO that takes the place of RECV.DAT after a look at the file found it regular would make its opening wait for a
// writer.
TEST_F(FileExchange, DoesNotWaitForAFifoThatTakesTheReplysPlace) {
    const std::string recvDat = folder.PathOf("RECV.DAT");
    const std::string fifo = folder.PathOf("fifo");
    folder.Write("RECV.DAT", "the reply");
    ASSERT_EQ(mkfifo(fifo.c_str(), S_IRUSR | S_IWUSR), 0);
    if (!test::ExchangeNames(recvDat, fifo)) GTEST_SKIP() << "the file system cannot exchange names";

    // Returns an empty string for a good round and otherwise what went wrong. A failing status is
    // fine, as the FIFO may hold the name at that moment, but a success must give the 9 bytes of
    // "the reply".
    const auto round = [&]() -> std::string {
        FxBuffer loaded{0, 0};
        Get("");
        if (GetReplySize(size) == FXNET_OK && size != 9) return "a size of " + std::to_string(size);
        if (LoadReply(&loaded) == FXNET_OK && loaded.View() != "the reply") {
            return "the reply \"" + std::string(loaded.View()) + '"';
        }
        return {};
    };
    // Runs in a child process that must exit with 0 after its rounds; an opening that blocks would
    // keep it from getting there.
    EXPECT_EXIT(test::ExitAfterSwappedRounds(recvDat, fifo, 20000, round), testing::ExitedWithCode(0), "");
}

TEST_F(FileExchange, ByDefaultWritesIntoTheCurrentFolderAndAnswersNo) {
    const fs::path before = fs::current_path();
    fs::current_path(folder.Path());
    // Without the fixture's overrides the answer is no, which fails Send, but SEND.DAT has been
    // written by then. The current folder belongs to the whole process, so it is put back before
    // the file is checked.
    ReceiverAccess access;
    FxNetRequest* plain = access.NewNetRequest();
    EXPECT_EQ(plain->Send("", &request), FXNET_INITFAILED);
    access.DeleteNetRequest(plain);
    fs::current_path(before);
    EXPECT_EQ(folder.Read("SEND.DAT"), "<USERPASS>secret");
}

}  // namespace
