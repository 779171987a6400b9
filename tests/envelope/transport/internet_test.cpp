#include <dlfcn.h>
#include <sys/resource.h>

#include <csignal>
#include <map>

#include "tests/envelope/transport/internet_fixture.h"
#include "tests/support/allocation.h"

namespace {

namespace fs = std::filesystem;
using test::Host;
using test::Server;
using Lines = std::vector<std::string>;
using Status = std::pair<uint32_t, uint32_t>;

std::optional<std::string> HeaderOf(Host& host, FxString name) {
    FxString value;
    if (!host.request->GetHeader(name, value)) return std::nullopt;
    return std::string(value.View());
}

TEST(Internet, PostsExactlyTheGivenBytesAndReportsProgress) {
    std::string body;
    for (int i = 0; i < 3'000'000; ++i) body += static_cast<char>(i % 251);
    Server server;
    Host host;
    std::map<FxOpCode, std::pair<uintptr_t, uintptr_t>> last;
    host.onProgress = [&](FxOpCode code, uintptr_t count, uintptr_t total) { last[code] = {count, total}; };

    const std::string url = server.Url("/echo");
    ASSERT_EQ(host.Send(url, body), FXNET_OK);
    uint32_t size = 0;
    EXPECT_EQ(host.request->GetReplySize(size), FXNET_OK);
    EXPECT_EQ(size, body.size());
    EXPECT_TRUE(host.Reply() == body);
    EXPECT_TRUE(host.temp.IsEmpty());

    const std::pair<uintptr_t, uintptr_t> all(body.size(), body.size());
    EXPECT_EQ(last, (decltype(last){{FXOP_CONNECTING, {0, 0}}, {FXOP_SENDING, all}, {FXOP_RECEIVING, all}}));
    EXPECT_EQ(host.log, (Lines{"1 HVN: Beginning send to " + url, "1 HVN: End send to " + url + ", netstatus 0"}));
}

TEST(Internet, OutcomesGiveTheirResultAndStatusAndLeaveNoReply) {
    const struct {
        const char* path;
        FxNetStatus result;
        Status status;
    } cases[] = {
        {"/echo", FXNET_OK, {200, 0}},  // an empty reply
        {"/status/201", FXNET_FAILED, {201, 0x40300C9}},
        {"/status/204", FXNET_FAILED, {204, 0x40300CC}},
        {"/status/302", FXNET_FAILED, {302, 0x403012E}},
        {"/status/400", FXNET_REFUSED, {400, 0x4030190}},
        {"/status/408", FXNET_TIMEOUT, {408, 0x4030198}},
        {"/status/409", FXNET_REFUSED, {409, 0x4030199}},
        {"/status/415", FXNET_REFUSED, {415, 0x403019F}},
        {"/status/416", FXNET_FAILED, {416, 0x40301A0}},
        {"/status/500", FXNET_FAILED, {500, 0x40301F4}},
        {"/status/501", FXNET_SERVERERROR, {501, 0x40301F5}},
        {"/status/502", FXNET_SERVERERROR, {502, 0x40301F6}},
        {"/status/503", FXNET_UNAVAILABLE, {503, 0x40301F7}},
        {"/status/504", FXNET_UNAVAILABLE, {504, 0x40301F8}},
        {"/cut/start", FXNET_FAILED, {0, WR_CONNECTIONLOST}},
        {"/cut/headers", FXNET_FAILED, {0, WR_CONNECTIONLOST}},
        {"/cut/body", FXNET_FAILED, {0, WR_CONNECTIONLOST}},
        {"/cut/chunks", FXNET_FAILED, {0, WR_CONNECTIONLOST}},
    };
    Server server;
    Host host;
    for (const auto& [path, result, status] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(host.Send(server.Url(path), ""), result);
        EXPECT_EQ(host.Status(), status);
        EXPECT_TRUE(host.temp.IsEmpty());
        uint32_t size = 0;
        EXPECT_EQ(host.request->GetReplySize(size), FXNET_NOREPLY);
        EXPECT_FALSE(host.Reply());
    }
    EXPECT_EQ(server.Stop().size(), std::size(cases)) << "a redirect was followed, or a request repeated";
}

/// Runs `check` against a server over HTTP, then against one over HTTPS.
void OverHttpAndHttps(const std::function<void(const Server& server)>& check) {
    const test::LoopbackAuthority authority;
    for (const std::string& certificate : {std::string(), authority.PathOf("localhost")}) {
        SCOPED_TRACE(certificate.empty() ? "http" : "https");
        const Server server(certificate.empty() ? nullptr : certificate.c_str());
        check(server);
    }
}

TEST(Internet, ReplyShorterThanItsLengthOrWithALengthThatCannotBeReadFails) {
    const struct {
        const char* declared;  // before the 273 bytes that the server sends and its close
        FxNetStatus result;
        uint32_t raw;
    } cases[] = {
        {"273", FXNET_OK, WR_OK},
        {"%20%09273%20", FXNET_OK, WR_OK},
        {"0273%0D%0AContent-Length:%20273", FXNET_OK, WR_OK},
        {"274", FXNET_FAILED, WR_CONNECTIONLOST},
        {"4000000000", FXNET_FAILED, WR_CONNECTIONLOST},
        {"4000000001", FXNET_FAILED, WR_BADRESPONSE},  // more than a reply may hold
        {"9223372036854775807", FXNET_FAILED, WR_BADRESPONSE},
        {"9223372036854775808", FXNET_FAILED, WR_BADRESPONSE},
        {"18446744073709551616", FXNET_FAILED, WR_BADRESPONSE},
        {"99999999999999999999999", FXNET_FAILED, WR_BADRESPONSE},
        {"273x", FXNET_FAILED, WR_BADRESPONSE},
        {"273,%20273", FXNET_FAILED, WR_BADRESPONSE},
        {"+273", FXNET_FAILED, WR_BADRESPONSE},
        {"-1", FXNET_FAILED, WR_BADRESPONSE},
        {"", FXNET_FAILED, WR_BADRESPONSE},
        {"999%0D%0AContent-Length:%20273", FXNET_FAILED, WR_BADRESPONSE},
    };
    OverHttpAndHttps([&](const Server& server) {
        Host host;
        for (const auto& [declared, result, raw] : cases) {
            SCOPED_TRACE(declared);
            EXPECT_EQ(host.Send(server.Url("/length/") + declared), result);
            EXPECT_EQ(host.Status().second, raw);
            EXPECT_EQ(host.Reply().value_or("").size(), result == FXNET_OK ? 273u : 0u);
        }
    });
}

TEST(Internet, ReplyWithATransferCodingOtherThanChunkedFailsBeforeItsBodyIsTaken) {
    const struct {
        const char* coding;
        FxNetStatus result;
    } cases[] = {
        {"gzip,chunked,cut", FXNET_FAILED},  // half of a gzip stream in whole chunks
        {"gzip,chunked", FXNET_FAILED},
        {"gzip", FXNET_FAILED},  // 4 MiB of zeros in 4 kB
        {"chunked", FXNET_OK},
        {"Chunked", FXNET_OK},
    };
    OverHttpAndHttps([&](const Server& server) {
        Host host;
        uintptr_t received = 0;
        host.onProgress = [&](FxOpCode, uintptr_t count, uintptr_t) { received = std::max(received, count); };
        ASSERT_EQ(host.request->Get(server.Url("/coded/plain").c_str()), FXNET_OK);
        const std::optional<std::string> text = host.Reply();
        ASSERT_TRUE(text);
        for (const auto& [coding, result] : cases) {
            SCOPED_TRACE(coding);
            received = 0;
            EXPECT_EQ(host.request->Get(server.Url("/coded/").append(coding).c_str()), result);
            if (result == FXNET_OK) {
                EXPECT_EQ(host.Reply(), text);
            } else {
                EXPECT_EQ(host.Status(), Status(0, WR_BADRESPONSE));
                EXPECT_EQ(received, 0u);
            }
        }

        // A content coding is the body's own, and stays as it came.
        ASSERT_EQ(host.request->Get(server.Url("/coded/content-gzip").c_str()), FXNET_OK);
        EXPECT_TRUE(host.Reply().value_or("").starts_with("\x1F\x8B"));
    });
}

TEST(Internet, FramingIsReadFromWholeFieldsOfTheFinalAnswer) {
    const struct {
        const char* reply;  // of 273 bytes, whose headers give X-Tag after any fold
        FxNetStatus result;
        std::optional<std::string> a;  // the value of X-A
    } cases[] = {
        {"status-in-block", FXNET_FAILED, {}},  // a second length after a line that begins "HTTP/"
        {"folded-length", FXNET_FAILED, {}},    // "27 3", where libcurl would read 27
        {"coding-on-fold", FXNET_FAILED, {}},   // where libcurl would read no coding, and keep the chunks' framing
        {"chunked-twice", FXNET_FAILED, {}},    // as "chunked, chunked"
        {"folded-field", FXNET_OK, " 1 2 3\r"},
        {"interim", FXNET_OK, {}},  // whose folded X-A and length are forgotten, as is a fold before the first field
        {"folded-trailer", FXNET_OK, {}},
    };
    OverHttpAndHttps([&](const Server& server) {
        Host host;
        host.request->SetSaveHeaders(1);
        uintptr_t received = 0;
        host.onProgress = [&](FxOpCode, uintptr_t count, uintptr_t) { received = std::max(received, count); };
        for (const auto& [reply, result, a] : cases) {
            SCOPED_TRACE(reply);
            received = 0;
            EXPECT_EQ(host.request->Get(server.Url("/misled/").append(reply).c_str()), result);
            if (result == FXNET_OK) {
                EXPECT_EQ(host.Reply().value_or("").size(), 273u);
                EXPECT_EQ(HeaderOf(host, "X-Tag"), " v\r");
                EXPECT_EQ(HeaderOf(host, "X-A"), a);
            } else {
                EXPECT_EQ(host.Status(), Status(0, WR_BADRESPONSE));
                EXPECT_EQ(received, 0u);
                EXPECT_FALSE(host.Reply());
            }
        }

        // The last trailer, which no line follows, is read as well, though only once the body has come.
        EXPECT_EQ(host.request->Get(server.Url("/misled/coded-trailer").c_str()), FXNET_FAILED);
        EXPECT_EQ(host.Status(), Status(0, WR_BADRESPONSE));
    });
}

TEST(Internet, ServerThatDoesNotAnswer) {
    Server server;
    Host host;
    host.request->SetTimeout(1);
    EXPECT_EQ(host.Send(server.Url("/stall")), FXNET_TIMEOUT);
    EXPECT_EQ(host.Status(), Status(408, 0x401'0000 + 12002));

    host.request->SetTimeout(0);
    server.Stop();
    EXPECT_EQ(host.Send(server.Url("/echo")), FXNET_CONNECTFAILED);
    EXPECT_EQ(host.Status(), Status(0, 0x401'0000 + 12029));

    // No name server is asked for a label of more than 63 characters.
    EXPECT_EQ(host.Send("http://" + std::string(64, 'x') + ".invalid/"), FXNET_UNAVAILABLE);
    EXPECT_EQ(host.Status(), Status(504, 0x401'0000 + 12007));
}

TEST(Internet, ReplyThatCannotBeStoredIsAFailure) {
    Server server;
    Host host;
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small = {1000, limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const FxNetStatus result = host.Send(server.Url("/echo"), std::string(1001, 'x'));
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(result, FXNET_FAILED);
    EXPECT_EQ(host.Status(), Status(0, WR_WRITEERROR));

    host.onLog = [&](const std::string&) { host.request->Abort(); };
    host.SetTempFilePath(host.temp.PathOf("missing").c_str());
    EXPECT_EQ(host.Send(server.Url("/echo")), FXNET_STARTFAILED);
}

TEST(Internet, TransferEndedFromACallbackFinishesOnceAndFails) {
    const struct {
        const char* path;
        FxOpCode when;
        bool closesSession;
    } cases[] = {
        {"/never-sent", FXOP_CONNECTING, false},
        {"/echo", FXOP_SENDING, false},
        {"/stall", FXOP_RECEIVING, false},
        {"/stall", FXOP_RECEIVING, true},
    };
    Server server;
    for (const auto& ending : cases) {
        SCOPED_TRACE(ending.when);
        Host host;
        host.onProgress = [&](FxOpCode code, uintptr_t, uintptr_t) {
            if (code != ending.when) return;
            EXPECT_EQ(host.Send(server.Url("/never-sent")), FXNET_BADREQUEST);
            EXPECT_EQ(ending.closesSession ? host.EndConnection() : host.request->Abort(), FXNET_OK);
        };
        host.onLog = [&](const std::string&) { EXPECT_EQ(host.request->Abort(), FXNET_OK); };
        EXPECT_EQ(host.Send(server.Url(ending.path)), FXNET_FAILED);
        EXPECT_EQ(host.Status(), Status(0, WR_CANCELLED));
        EXPECT_EQ(host.LinesWith("1 ***HVN kHVFInished: returns"), 1);
        EXPECT_TRUE(host.temp.IsEmpty());
    }
    for (const std::string& request : server.Stop()) EXPECT_EQ(request.find("never-sent"), request.npos);
}

TEST(Internet, ExtraHeadersAndContentTypeTravelOnlyWithATimeout) {
    Server server;
    Host host;
    const auto headersSent = [&](const char* headers, const char* type) {
        EXPECT_EQ(host.Send(server.Url("/headers"), "<OFX>", headers, type), FXNET_OK);
        const std::string all = host.Reply().value_or("");
        return all.substr(all.find("*/*\n") + 4);  // after Host and Accept
    };
    const std::string plain = "Content-Type: application/x-ofx\nContent-Length: 5\n\n";
    EXPECT_EQ(headersSent("A: 1\r\n", "text/xml"), plain);

    host.request->SetTimeout(-1);
    EXPECT_EQ(headersSent("", nullptr), plain);
    EXPECT_EQ(headersSent("A: 1\r\n\r\nB: 2", "text/xml"), "A: 1\nB: 2\nContent-Type: text/xml\nContent-Length: 5\n\n");
    EXPECT_EQ(headersSent("content-type: a/b\n", nullptr), "content-type: a/b\nContent-Length: 5\n\n");
    EXPECT_EQ(host.Send(server.Url("/headers"), "<OFX>", "", "a/b\r\nC: 3"), FXNET_BADREQUEST);
}

TEST(Internet, ExtraHeaderThatIsNotOneOrThatFramesTheRequestIsRefusedAndNothingSent) {
    const char* const refused[] = {
        "Content-Length: 3",  // before a body of 15 bytes, whose rest the server would read as another request
        "Host:",
        "HOST: bank.example",
        "A: 1\r\ntransfer-Encoding: chunked",
        "A: 1\rContent-length: 0",
        "A: 1\r\nPOST /smuggled HTTP/1.1",
        "A: 1\r\n folded: 2",
        "A : 1",
        ": 1",
        "A(1): 2",
        "A\x01: 2",
        "no colon",
    };
    Server server;
    Host host;
    host.request->SetTimeout(5);
    const std::string url = server.Url("/echo");
    for (const char* headers : refused) {
        SCOPED_TRACE(headers);
        host.log.clear();
        EXPECT_EQ(host.Send(url, "<OFX>0123456789", headers), FXNET_BADREQUEST);
        EXPECT_EQ(host.log,
                  (Lines{"1 HVN: Beginning send to " + url,
                         "1 ***HVN WRSetHTTPInfo:  3",
                         "1 HVN: End send to " + url + ", netstatus 8"}));
        EXPECT_TRUE(host.temp.IsEmpty());
    }

    ASSERT_EQ(host.Send(server.Url("/headers"), "<OFX>", "X-Host_1.a~!: a: b\tc\r\nAccept: \r\nX-Empty:"), FXNET_OK);
    const std::string sent = host.Reply().value_or("");
    EXPECT_EQ(sent.substr(sent.find('\n') + 1),  // after Host
              "X-Host_1.a~!: a: b\tc\nAccept: \nX-Empty: \nContent-Type: application/x-ofx\nContent-Length: 5\n\n");
    EXPECT_EQ(server.Stop(), Lines{"POST /headers HTTP/1.1"});
}

TEST(Internet, SavedHeadersAreThoseOfTheLastAnswer) {
    Server server;
    Host host;
    ASSERT_EQ(host.request->Get(server.Url("/interim").c_str()), FXNET_OK);
    EXPECT_FALSE(HeaderOf(host, "X-Last"));

    host.request->SetSaveHeaders(1);
    ASSERT_EQ(host.request->Get(server.Url("/interim").c_str()), FXNET_OK);
    EXPECT_EQ(HeaderOf(host, "x-last"), " z\r");
    EXPECT_EQ(HeaderOf(host, "X-FIRST"), " a: b\r");
    EXPECT_TRUE(HeaderOf(host, "Server")) << "the first header, which a status line would hide";
    EXPECT_FALSE(HeaderOf(host, "X-Early"));

    ASSERT_EQ(host.request->Get(server.Url("/status/404").c_str()), FXNET_REFUSED);
    EXPECT_EQ(HeaderOf(host, "X-Code"), " 404\r");
    EXPECT_FALSE(HeaderOf(host, "X-Last"));
    EXPECT_EQ(server.Stop().back(), "GET /status/404 HTTP/1.1");
}

TEST(Internet, EachTransferForgetsTheOneBefore) {
    Server server;
    test::ScratchFolder folder;
    folder.Write("local.ofx", "from the file");
    const std::string fileUrl = "file://" + folder.PathOf("local.ofx");
    Host host;

    ASSERT_EQ(host.request->Get(fileUrl.c_str()), FXNET_OK);
    EXPECT_EQ(host.log, Lines{"1 HVN: Beginning get from " + fileUrl});
    ASSERT_EQ(host.Send(server.Url("/echo"), "from the server"), FXNET_OK);
    EXPECT_EQ(host.Reply(), "from the server");

    ASSERT_EQ(host.Send(server.Url("/echo")), FXNET_OK);
    ASSERT_EQ(host.request->Get(fileUrl.c_str()), FXNET_OK);
    EXPECT_TRUE(host.temp.IsEmpty());
    EXPECT_EQ(host.Status(), Status(0, 0));
    EXPECT_EQ(host.Reply(), "from the file");

    ASSERT_EQ(host.Send(server.Url("/echo")), FXNET_OK);
    ASSERT_EQ(host.Send(""), FXNET_BADREQUEST);
    EXPECT_FALSE(host.Reply());
}

TEST(Internet, TransferMadeFromTheFirstLogLineDoesNotStandInForTheOuterOne) {
    Server server;
    Host host;
    host.onLog = [&](const std::string& line) {
        if (line.ends_with("/status/404")) host.Send(server.Url("/echo"));
    };
    EXPECT_EQ(host.Send(server.Url("/status/404")), FXNET_REFUSED);
    EXPECT_FALSE(host.Reply());
}

TEST(Internet, PasswordInAUrlIsNotLogged) {
    const std::pair<std::string, std::string> cases[] = {
        {"none://pat:se:cr@et@bank:443/ofx", "none://pat:***@bank:443/ofx"},
        {"none://pat@bank:443/ofx", "none://pat@bank:443/ofx"},
        {"none://bank:443/ofx?to=pat@home", "none://bank:443/ofx?to=pat@home"},
    };
    for (const auto& [url, logged] : cases) {
        Host host;
        EXPECT_EQ(host.Send(url), FXNET_BADREQUEST);
        EXPECT_EQ(host.log.front(), "1 HVN: Beginning send to " + logged);
        EXPECT_EQ(host.log.back(), "1 HVN: End send to " + logged + ", netstatus 8");
    }
}

TEST(Internet, ReplyWaitsInPrivateFilesAndIsAppended) {
    Server server;
    Host host;
    ASSERT_EQ(host.Send(server.Url("/echo"), "reply"), FXNET_OK);
    FxBuffer used(0, 0);
    used += "old ";
    EXPECT_EQ(host.request->LoadReply(&used), FXNET_LOADFAILED);
    EXPECT_EQ(used.View(), "old reply");

    host.SetTempFilePath("");
    setenv("TMPDIR", host.temp.Path().c_str(), 1);
    EXPECT_EQ(host.Send(server.Url("/echo")), FXNET_OK);  // never loaded: its files must go with the request
    unsetenv("TMPDIR");
    std::vector<fs::perms> modes;
    for (const auto& file : fs::directory_iterator(host.temp.Path())) modes.push_back(file.status().permissions());
    EXPECT_EQ(modes, std::vector(2, fs::perms::owner_read | fs::perms::owner_write));
}

TEST(Internet, RequestsThatCannotBeMade) {
    Host host;
    for (const char* url : {"", "localhost/", "ftp://localhost/", "file:///etc/passwd", "http://", " http://a/"}) {
        EXPECT_EQ(host.Send(url), FXNET_BADREQUEST) << url;
    }
    EXPECT_EQ(host.request->Send("http://localhost/", nullptr), FXNET_BADREQUEST);
    EXPECT_EQ(HVNNetRequest().Get("http://localhost/"), FXNET_BADREQUEST);

    host.log.clear();
    EXPECT_EQ(host.request->Get(""), FXNET_BADREQUEST);
    EXPECT_EQ(host.log,
              (Lines{"1 HVN: Beginning get from ",
                     "1 ***HVN: WRGetFileRequest returns 3",
                     "1 HVN: End get from , netstatus 8"}));

    EXPECT_EQ(host.Send(std::string(60'000, 'x')), FXNET_BADREQUEST);
    EXPECT_LT(host.log.back().size(), 1100u);

    EXPECT_EQ(host.EndConnection(), FXNET_OK);
    EXPECT_EQ(host.Send("http://localhost/"), FXNET_BADREQUEST);
}

TEST(Internet, HostsSessionOutlivesTheAccessObjectsThatUseIt) {
    Server server;
    WebRelaySession* session = WROpenInet(nullptr);
    for (int i = 0; i < 2; ++i) {
        Host host;
        EXPECT_EQ(host.SetGlobalState(session), 1);
        EXPECT_EQ(host.Send(server.Url("/echo")), FXNET_OK);
        EXPECT_EQ(host.EndConnection(), FXNET_OK);
    }
    EXPECT_EQ(WRCloseInet(session), WR_OK);
}

TEST(Internet, LackOfMemoryFailsTheTransferAndLeavesNoFile) {
    Server server;
    for (size_t allowed = 0;; ++allowed) {
        SCOPED_TRACE(allowed);
        Host host;
        const FxString url = server.Url("/echo").c_str();
        FxBuffer body(0, 0);
        body += "<OFX>";
        test::FailingAllocations failing(allowed, test::FailingAllocations::kOnlyOnce);
        const FxNetStatus result = host.request->Send(url, &body);
        if (!failing.AnyFailed()) break;
        EXPECT_NE(result, FXNET_OK);
        EXPECT_TRUE(host.temp.IsEmpty());
    }
}

TEST(Internet, TempPathFromAModuleIsItsFolder) {
    FxString path;
    HVNNetAccess::SetupTempPathFromHInst(nullptr, path);
    EXPECT_EQ(path.View(), fs::read_symlink("/proc/self/exe").remove_filename().string());

    void* library = dlopen("libCVFXSD32.so.1", RTLD_LAZY | RTLD_NOLOAD);
    HVNNetAccess::SetupTempPathFromHInst(library, path);
    EXPECT_TRUE(fs::exists(std::string(path) + "libCVFXSD32.so.1")) << path;
    dlclose(library);
}

}  // namespace
