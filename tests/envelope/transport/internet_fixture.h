// What the tests of the internet transport share: the loopback server and a connected host.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cvfxsd32/envelope/transport/internet_request.h"
#include "tests/support/scratch_folder.h"

namespace test {

/// server.py, running while the object lives: over HTTPS when it is given a certificate.
class Server {
public:
    explicit Server(const char* certificate = nullptr) {
        setenv("no_proxy", "*", 1);
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (m_process = fork()) < 0) {
            throw std::runtime_error("cannot start the server");
        }
        if (m_process == 0) {
            dup2(ends[1], STDIN_FILENO);
            dup2(ends[1], STDOUT_FILENO);
            execlp("python3", "python3", FX_TESTS_DIR "/envelope/transport/server.py", certificate, nullptr);
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        m_channel = ends[0];
        m_url = ReadLine();
        if (m_url.empty()) throw std::runtime_error("the server did not start");
    }

    ~Server() {
        Stop();
        waitpid(m_process, nullptr, 0);
        close(m_channel);
    }

    std::string Url(const std::string& path) const { return m_url + path; }

    /// Gives the first line of every request that the server received.
    std::vector<std::string> Stop() {
        shutdown(m_channel, SHUT_WR);
        std::vector<std::string> requests;
        for (std::string line; !(line = ReadLine()).empty();) requests.push_back(line);
        return requests;
    }

private:
    std::string ReadLine() {
        std::string line;
        for (char c; read(m_channel, &c, 1) == 1 && c != '\n';) line += c;
        return line;
    }

    pid_t m_process;
    int m_channel;
    std::string m_url;
};

/// Throw-away certificates from make_certificates.sh: "root", "localhost" that it signed, and the others named. The
/// machine's store holds only the root while the object lives.
class LoopbackAuthority {
public:
    explicit LoopbackAuthority(const std::string& others = "") {
        const std::string script =
            "'" FX_TESTS_DIR "/support/make_certificates.sh' '" + m_folder.Path() + "' " + others;
        if (std::system(script.c_str()) != 0) throw std::runtime_error("cannot make the certificates");
        setenv("SSL_CERT_FILE", m_folder.PathOf("root.pem").c_str(), 1);
    }

    ~LoopbackAuthority() { unsetenv("SSL_CERT_FILE"); }

    /// A file, such as "root.der"; a bare name is what a server is given.
    std::string PathOf(const std::string& name) const { return m_folder.PathOf(name); }
    std::string Read(const std::string& name) const { return m_folder.Read(name); }

private:
    ScratchFolder m_folder;
};

/// A connected access object with one request. It keeps its log, and checks that it leaves no file behind.
struct Host : HVNNetAccess {
    Host() {
        SetTempFilePath(temp.Path().c_str());
        EXPECT_EQ(InitConnection(), FXNET_OK);
    }

    ~Host() override {
        DeleteNetRequest(request);
        EXPECT_TRUE(temp.IsEmpty());
    }

    void LogMessage(const char* text, uint16_t level, const char*) override {
        log.push_back(std::to_string(level) + " " + text);
        if (onLog) onLog(log.back());
    }

    void UpdateSessionStatus(FxOpCode code, void* count, void* total) override {
        if (onProgress) onProgress(code, reinterpret_cast<uintptr_t>(count), reinterpret_cast<uintptr_t>(total));
    }

    FxNetStatus Send(const std::string& url, std::string_view body = "<OFX>", std::string headers = "",
                     const char* contentType = nullptr) {
        FxBuffer buffer(0, 0);
        buffer.Append(body);
        return request->SendPlusHeadersContent(url.c_str(), &buffer, headers.data(), contentType);
    }

    std::optional<std::string> Reply() {
        FxBuffer buffer(0, 0);
        if (request->LoadReply(&buffer) != FXNET_OK) return std::nullopt;
        return std::string(buffer.View());
    }

    /// The HTTP status, or 0 for none, and the raw error.
    std::pair<uint32_t, uint32_t> Status() const {
        uint32_t status = 0, raw = 0;
        const uint16_t hasStatus = request->GetStatus(status, raw);
        EXPECT_EQ(hasStatus, status != 0);
        return {status, raw};
    }

    int LinesWith(std::string_view text) const {
        int count = 0;
        for (const std::string& line : log) count += line.find(text) != line.npos;
        return count;
    }

    ScratchFolder temp;
    FxNetRequest* request = NewNetRequest();
    std::vector<std::string> log;
    std::function<void(const std::string& line)> onLog;
    std::function<void(FxOpCode code, uintptr_t count, uintptr_t total)> onProgress;
};

}  // namespace test
