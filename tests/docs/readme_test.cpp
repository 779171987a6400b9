// The README's program is examples/list.cpp, word for word, and it does what the README says.
#include <sys/wait.h>

#include <cstdio>
#include <random>

#include "tests/docs/code_blocks.h"
#include "tests/support/documents.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(Readme, ProgramIsTheListExample) {
    const std::vector<std::string> blocks = test::CppBlocks(test::ReadFile(test::kProject / "README.md"));
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0], test::ReadFile(test::kProject / "examples/list.cpp"))
        << "README.md's program must be examples/list.cpp, word for word: copy the one that you changed over the other";
}

struct Outcome {
    int exitStatus;
    std::string output;  // standard output and standard error
};

#ifdef FX_LIST_PROGRAM  // defined where the examples are built

/// Runs the program with the bytes on its standard input.
Outcome RunList(const test::ScratchFolder& folder, const std::string& input) {
    folder.Write("input", input);
    const std::string command = FX_LIST_PROGRAM " <'" + folder.PathOf("input") + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot run " FX_LIST_PROGRAM};
    Outcome outcome;
    char block[256];
    for (size_t size; (size = std::fread(block, 1, sizeof block, pipe)) > 0;) outcome.output.append(block, size);
    const int status = pclose(pipe);
    outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string RandomBytes() {
    std::mt19937 generator(19);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator() % 255 + 1);  // a zero byte would end the input
    return bytes;
}

TEST(Readme, ProgramListsStatementsAndRefusesWhatIsNoOfx) {
    const std::string emptyStatement =
        std::string(test::kDefaultHeader) +
        "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260331<LANGUAGE>ENG</SONRS>"
        "</SIGNONMSGSRSV1><BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS><CURDEF>USD"
        "<BANKACCTFROM><BANKID>121099999<ACCTID>999988<ACCTTYPE>CHECKING</BANKACCTFROM>"
        "<BANKTRANLIST><DTSTART>20260301<DTEND>20260331</BANKTRANLIST>"
        "<LEDGERBAL><BALAMT>0<DTASOF>20260331</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
    const std::string statement = test::ReadFile(test::kProject / "examples/statement.ofx");
    const std::string noOfx = "list: the input holds no OFX reply\n";
    const struct {
        const char* what;
        std::string input;
        Outcome expected;
    } cases[] = {
        {"the README's statement",
         statement,
         {0, "2450 Harbor Tools\n-1200 Birch & Oak Homes\n-86.4 Corner Grocery\n.52 Loopback Bank\n"}},
        {"a statement without transactions", emptyStatement, {0, ""}},
        {"a statement cut short",
         statement.substr(0, statement.find("<LEDGERBAL>")),
         {1, "list: the reply is damaged\n"}},
        {"nothing", "", {1, noOfx}},
        {"a web server's error page",
         "<html><head><title>502 Bad Gateway</title></head><body><h1>Bad Gateway</h1></body></html>\n",
         {1, noOfx}},
        {"random bytes", RandomBytes(), {1, noOfx}},
    };

    const test::ScratchFolder folder;
    for (const auto& [what, input, expected] : cases) {
        SCOPED_TRACE(what);
        const Outcome outcome = RunList(folder, input);
        EXPECT_EQ(outcome.exitStatus, expected.exitStatus);
        EXPECT_EQ(outcome.output, expected.output);
    }
}

#endif

}  // namespace
