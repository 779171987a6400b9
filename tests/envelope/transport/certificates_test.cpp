/*
 * Sends HTTPS requests to loopback servers and checks which certificates are accepted, under which
 * root id, and what the log then says. Tables of cases go through Check, where each case
 * configures a new request with its Setup steps, sends once and has result, status and log
 * compared. The proxy and repeat-transfer tests drive a Host themselves, since they send more than
 * once on one request. The last two tests open no connection and call the callback and the name
 * list directly.
 */
#include "tests/envelope/transport/internet_fixture.h"

namespace {

using test::Host;
using test::Server;

class Certificates : public testing::Test {
protected:
    using Setup = std::function<void(FxNetRequest&)>;

    // Exactly one log line must contain logLine. The origin carries no port, because Check appends
    // the one its server listens on.
    struct Case {
        const char* what;
        std::vector<Setup> setup;
        FxNetStatus result;
        std::string logLine;
        const char* origin = "https://localhost";
    };

    Setup Root(const std::string& name, int16_t id) {
        // The file's bytes are captured by value, so the step can run after Root has returned.
        return [der = m_authority.Read(name + ".der"), id](auto& request) {
            EXPECT_TRUE(request.AddTrustedRootBER(der.data(), der.size(), id));
        };
    }

    Setup RootText(const std::string& name, int16_t id) {
        return [text = m_authority.Read(name + ".b64"), id](auto& request) {
            EXPECT_TRUE(request.AddTrustedRoot(text.data(), text.size(), id));
        };
    }

    Setup Id(const std::string& name) {
        return [id = m_authority.Read(name + ".sha1")](auto& request) {
            EXPECT_TRUE(request.AddExpectedSSLCertID(id.data(), id.size()));
        };
    }

    static Setup Name(const char* name) {
        return [name](auto& request) { EXPECT_TRUE(request.AddExpectedSSLCertName(name)); };
    }

    static Setup Verify(uint16_t flag) {
        return [flag](auto& request) { request.SetSSLVerifyCert(flag); };
    }

    /// Runs the cases against a server that shows the certificate, and that must hear only from those that succeed.
    void Check(const std::string& certificate, const std::vector<Case>& cases) {
        Server server(m_authority.PathOf(certificate).c_str());
        const std::string url = server.Url("/echo");
        size_t successes = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            Host host;
            for (const Setup& step : c.setup) step(*host.request);
            // The last colon starts the port, so a URL that ends in localhost:4433/echo yields
            // :4433/echo, and the case's own origin goes in front.
            EXPECT_EQ(host.Send(c.origin + url.substr(url.rfind(':'))), c.result);
            EXPECT_EQ(host.Status().first, c.result == FXNET_OK ? 200u : 0u);
            EXPECT_EQ(host.LinesWith(c.logLine), 1) << testing::PrintToString(host.log);
            successes += c.result == FXNET_OK;
        }
        // A refused certificate must end the transfer before the request leaves, so the server may
        // count no more than the accepted cases.
        EXPECT_EQ(server.Stop().size(), successes);
    }

    test::LoopbackAuthority m_authority{"expired wrong-host forged client-only untrusted"};
};

const std::string kAccepted = "3 HVN: Received trusted root ";
const std::string kError = "1 ***HVN: SSL certificate error: ";
const std::string kUnknownIssuer = kError + "20";
const std::string kWrongHost = kError + "62";
const std::string kWrongId = "1 ***HVN: SSL Cert ID failure: Expecting ";
const std::string kWrongName = "1 ***HVN: SSL Cert name failure";

TEST_F(Certificates, MachineStoreCountsWithoutRootsOrWithBuiltInOnes) {
    const Setup branding = &FxNetRequest::AddVelmoraBrandingRoot;
    const Setup ofx = &FxNetRequest::AddVeriSignOFXCARoot;
    const Setup rsa = &FxNetRequest::AddRSAServerRoot;
    // Empty bytes are taken as a root, and they count as one of the host's own, which keeps the
    // machine store out.
    const Setup hollow = [](auto& request) { EXPECT_TRUE(request.AddTrustedRootBER("", 0, 1000)); };
    // When the machine store supplies the anchor, the log shows the first built-in root added:
    // 2000 for ofx before branding. A host root that really anchors the chain shows its own id, 7.
    // The other root fails under id 1000 although the branding root bears that id, so an id alone
    // does not make a root built-in.
    Check("localhost",
          {
              {"no roots", {}, FXNET_OK, kAccepted + "0 (none)"},
              {"built-in", {ofx, branding}, FXNET_OK, kAccepted + "2000"},
              {"built-in and another's", {Root("other-root", 7), rsa}, FXNET_OK, kAccepted + "4001"},
              {"built-in and its own", {branding, Root("root", 7)}, FXNET_OK, kAccepted + "7 "},
              {"only another's", {Root("other-root", 1000)}, FXNET_SSLFAILED, kUnknownIssuer},
              {"only bytes that are no certificate", {hollow}, FXNET_SSLFAILED, kUnknownIssuer},
          });
}

TEST_F(Certificates, HostRootsAnchorAChainThatTheMachineDoesNotKnow) {
    // This chain ends in other-root, so the log shows 5000 and not 1 when both roots are added.
    // The intermediate or the server's own certificate can be the anchor too. Id 3005 is refused
    // even though its certificate fits. Verification 2 still checks the chain, while 0 skips it
    // and logs id 0 although root 1 was added.
    Check("untrusted",
          {
              {"no roots", {}, FXNET_SSLFAILED, kUnknownIssuer},
              {"DER", {Root("root", 1), Root("other-root", 5000)}, FXNET_OK, kAccepted + "5000 (unknown)"},
              {"Base64", {RootText("other-root", -2)}, FXNET_OK, kAccepted + "-2 "},
              {"the intermediate", {Root("intermediate", 2)}, FXNET_OK, kAccepted + "2 "},
              {"the server's own", {Root("untrusted", 3)}, FXNET_OK, kAccepted + "3 "},
              {"pinned", {Root("other-root", 4), Id("untrusted")}, FXNET_OK, kAccepted + "4 "},
              {"a barred id", {Root("other-root", 3005)}, FXNET_SSLFAILED, "is not accepted as a trusted root."},
              {"scheme in capitals", {Root("other-root", 4)}, FXNET_OK, kAccepted + "4 ", "HTTPS://localhost"},
              {"verification 2", {Verify(2)}, FXNET_SSLFAILED, kUnknownIssuer},
              {"verification off", {Verify(0), Root("root", 1)}, FXNET_OK, kAccepted + "0 "},
          });
}

TEST_F(Certificates, DateAndHostNameAreVerified) {
    // A pin that matches does not excuse an expired date, nor, in the next check, a certificate
    // made for another host.
    Check("expired", {{"expired", {Id("expired")}, FXNET_SSLFAILED, kError + "10"}});
    Check("wrong-host", {{"wrong host", {Name("bank.example")}, FXNET_SSLFAILED, kWrongHost}});
    Check("localhost", {{"by address", {}, FXNET_SSLFAILED, kError + "64", "https://127.0.0.1"}});
}

TEST_F(Certificates, EachCertificateMustBeMeantForItsUse) {
    // Adding the issuing server's certificate as a root does not turn it into an authority, so
    // both cases fail alike.
    Check("forged",
          {{"issued by a server", {}, FXNET_SSLFAILED, kError + "79"},
           {"issued by a trusted server", {Root("wrong-host", 1)}, FXNET_SSLFAILED, kError + "79"}});
    Check("client-only", {{"a client's", {}, FXNET_SSLFAILED, kError + "26"}});
}

TEST_F(Certificates, ServerBehindAProxyIsCheckedUnderItsOwnName) {
    Server server(m_authority.PathOf("wrong-host").c_str());
    Server proxy;
    const std::string url = server.Url("/echo");
    const std::string portAndPath = url.substr(url.rfind(':'));
    // Replaces an inherited exemption list, which could let the test hosts bypass the proxy.
    setenv("no_proxy", "nothing.example", 1);
    setenv("https_proxy", proxy.Url("").c_str(), 1);
    Host host;
    // The certificate fits bank.example but not other.example. Both names lead through the proxy
    // to one server, so the check has to use the name in the URL, not the proxy's address.
    EXPECT_EQ(host.Send("https://bank.example" + portAndPath, "secret"), FXNET_OK);
    EXPECT_EQ(host.Reply(), "secret");
    EXPECT_EQ(host.Send("https://other.example" + portAndPath), FXNET_SSLFAILED);
    EXPECT_EQ(host.LinesWith(kWrongHost), 1);
    unsetenv("https_proxy");
    EXPECT_EQ(server.Stop().size(), 1u);
}

TEST_F(Certificates, PinsApplyWithAndWithoutVerification) {
    // Two pins of a kind are alternatives, but an id and a name must both match when both are set.
    // They are compared with the server's own certificate, so the root's id and name fail, and
    // "local" does not match as the beginning of localhost. Switching verification off leaves the
    // pins in force.
    Check("localhost",
          {
              {"second id", {Id("expired"), Id("localhost")}, FXNET_OK, kAccepted},
              {"the root's id", {Id("root")}, FXNET_SSLFAILED, kWrongId},
              {"DNS name", {Name("bank.example"), Name("localhost")}, FXNET_OK, kAccepted},
              {"common name", {Name("Loopback server")}, FXNET_OK, kAccepted},
              {"the root's name", {Name("Loopback root")}, FXNET_SSLFAILED, kWrongName},
              {"right id, wrong name", {Id("localhost"), Name("local")}, FXNET_SSLFAILED, kWrongName},
              {"unverified, right id", {Verify(0), Id("localhost")}, FXNET_OK, kAccepted},
              {"unverified, wrong id", {Verify(0), Id("expired")}, FXNET_SSLFAILED, kWrongId},
              {"unverified, wrong name", {Verify(0), Name("local")}, FXNET_SSLFAILED, kWrongName},
          });
}

TEST_F(Certificates, EachTransferIsCheckedAnewBeforeItIsSent) {
    Server server(m_authority.PathOf("localhost").c_str());
    Host host;
    EXPECT_EQ(host.Send(server.Url("/echo"), "secret"), FXNET_OK);
    EXPECT_EQ(host.Reply(), "secret");

    // The root is logged as accepted before the request goes out, so an abort here still stops it.
    host.onLog = [&](const std::string& line) {
        if (line.starts_with(kAccepted)) host.request->Abort();
    };
    EXPECT_EQ(host.Send(server.Url("/echo")), FXNET_FAILED);

    // A pin added after a successful transfer must count for the next one; a verdict kept from the
    // first connection would let it pass.
    Id("root")(*host.request);
    EXPECT_EQ(host.Send(server.Url("/echo")), FXNET_SSLFAILED);
    EXPECT_EQ(server.Stop().size(), 1u);
}

TEST(CertificateCallback, JudgesInOrder) {
    Host host;
    // The chain starts at the root and links down to the server's certificate, whose bytes are
    // "abc". The digest in the last check is the SHA-1 of those three bytes.
    SSLCertificateChain server = {nullptr, 3, "abc"};
    SSLCertificateChain root = {&server, 4, "root"};
    const auto judge = [&](SSLCertificateChain* chain, uint32_t rootId, uint32_t error = 0) {
        return HVNNetRequest::HVNSSLCertificateCallback(chain, rootId, error, host.request, 0, 0);
    };

    // None of these is held afterwards, or the last check would refuse the id.
    EXPECT_FALSE(host.request->AddTrustedRoot("YWJj", 4, 0));
    EXPECT_FALSE(host.request->AddTrustedRoot("-----BEGIN", 10, 1));
    EXPECT_FALSE(host.request->AddTrustedRoot("YWJj", 0, 1));
    EXPECT_FALSE(host.request->AddTrustedRootBER(nullptr, 3, 1));
    EXPECT_EQ(judge(&root, 9), FXCERT_OK);

    ASSERT_TRUE(host.request->AddVeriSignOFXCARoot());
    // An earlier reason hides a later one: error 55 comes back unchanged although id 3000 is
    // barred as well.
    EXPECT_EQ(judge(&root, 3000, 55), 55u);
    EXPECT_EQ(judge(&root, 3000), FXCERT_BARREDROOT);
    EXPECT_EQ(judge(&root, 9), FXCERT_UNTRUSTED);
    EXPECT_EQ(judge(nullptr, 2000), FXCERT_UNTRUSTED);

    EXPECT_TRUE(host.request->AddExpectedSSLCertID("\x01\xFE", 2));
    // These are the first two bytes of the server's digest, A9 99, and still do not match: a pin
    // must equal the whole digest.
    EXPECT_TRUE(host.request->AddExpectedSSLCertID("\xA9\x99", 2));
    EXPECT_FALSE(host.request->AddExpectedSSLCertID("third", 5));
    EXPECT_EQ(judge(&root, 2000), FXCERT_UNEXPECTED);
    EXPECT_EQ(host.log.back(), kWrongId + R"("01FE" or "A999", received "A9993E364706816ABA3E25717850C26C9CD0D89D")");
}

TEST(CertificateNames, AtMostTwoAreHeld) {
    HVNNetRequest request;
    EXPECT_TRUE(request.AddExpectedSSLCertName("one"));
    EXPECT_TRUE(request.AddExpectedSSLCertName("two"));
    EXPECT_FALSE(request.AddExpectedSSLCertName("three"));
    EXPECT_TRUE(request.IsAnExpectedSSLCertName("two"));
    EXPECT_FALSE(request.IsAnExpectedSSLCertName("three"));
}

}  // namespace
