// The README's program is examples/list.cpp, word for word, and it does what the README says.
#include <sys/wait.h>

#include <cstdio>
#include <random>
#include <sstream>

#include "tests/docs/code_blocks.h"
#include "tests/support/documents.h"
#include "tests/support/scratch_folder.h"

namespace {

// Comparing whole strings means that a changed space or line end in either copy fails the test,
// not just changed code.
TEST(Readme, ProgramIsTheListExample) {
    const std::vector<std::string> blocks = test::CppBlocks(test::ReadFile(test::kProject / "README.md"));
    // This must be an ASSERT: with no block in the README, blocks[0] below would read past the end
    // of the vector. A second C++ block fails here too, since nothing would say which one is the
    // example.
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0], test::ReadFile(test::kProject / "examples/list.cpp"))
        << "README.md's program must be examples/list.cpp, word for word: copy the one that you changed over the other";
}

// Serves both as what a run gave and as what a case expects. The cases fill it by position, as in
// {0, listed, ""}, so the order of the fields matters.
struct Outcome {
    // -1 means that there was no normal exit to take a status from.
    int exitStatus;
    std::string output;
    std::string errors;
};

#ifdef FX_LIST_PROGRAM  // defined where the examples are built

/// Runs the command in a folder that holds the bytes as the file "reply.ofx".
Outcome RunIn(const std::string& command, const std::string& bytes) {
    const test::ScratchFolder folder;
    folder.Write("reply.ofx", bytes);
    // popen passes on standard output only, so standard error goes to a file in the same folder
    // and is read after the run. The cd happens in the shell, which leaves the test's own working
    // directory alone, and && keeps the command from running elsewhere if the cd fails.
    FILE* pipe = popen(("cd '" + folder.Path() + "' && " + command + " 2>errors").c_str(), "r");
    if (!pipe) return {-1, "", "cannot run " + command};
    Outcome outcome;
    char block[256];
    // fread returns 0 at the end of the output, which ends the loop. Appending by size, not as a C
    // string, keeps zero bytes. The pipe is drained before pclose, so that a program with much
    // output can finish writing.
    for (size_t size; (size = std::fread(block, 1, sizeof block, pipe)) > 0;) outcome.output.append(block, size);
    // pclose waits for the shell to end, so the errors file is complete when it is read below.
    const int status = pclose(pipe);
    // The status is that of the shell. A program that a signal ended usually shows up as 128 plus
    // the signal's number, such as 139 for signal 11, and so still differs from the 0 or 1 that
    // the cases expect.
    outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.errors = folder.Read("errors");
    return outcome;
}

/// A run of the README's program on a reply, and what it must give.
struct ListCase {
    // Shown by SCOPED_TRACE when a check fails, to tell which row of the table it was.
    const char* what;
    std::string input;
    Outcome expected;
};

// Taking the array by reference lets the compiler deduce Count. The checks are EXPECTs, so one
// failing case does not keep the later ones from running.
template <size_t Count>
void ExpectListed(const ListCase (&cases)[Count]) {
    for (const auto& [what, input, expected] : cases) {
        SCOPED_TRACE(what);
        // The program gets the reply on standard input. The macro is a string literal that joins
        // its neighbours, and the single quotes keep a path with spaces in one piece.
        const Outcome outcome = RunIn("'" FX_LIST_PROGRAM "' <reply.ofx", input);
        EXPECT_EQ(outcome.exitStatus, expected.exitStatus);
        EXPECT_EQ(outcome.output, expected.output);
        EXPECT_EQ(outcome.errors, expected.errors);
    }
}

// The seed is fixed and the standard defines the sequence of mt19937, so each run tests the same
// bytes and a failure can be repeated.
std::string RandomBytes() {
    std::mt19937 generator(19);
    std::string bytes(4096, '\0');
    // The remainder is 0 to 254, so the byte is 1 to 255: 254 gives 255, and 255 gives 1.
    for (char& byte : bytes) byte = static_cast<char>(generator() % 255 + 1);  // a zero byte would end the input
    return bytes;
}

const std::string kStatement = test::ReadFile(test::kProject / "examples/statement.ofx");

/// The usual answer to a wrong password: the sign-on is refused, and so is the request, which gets no statement.
const std::string kRefusedSignOn =
    std::string(test::kDefaultHeader) +
    "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>15500<SEVERITY>ERROR<MESSAGE>Invalid user ID or password</STATUS>"
    "<DTSERVER>20260331<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>"
    "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>15500<SEVERITY>ERROR</STATUS></STMTTRNRS></BANKMSGSRSV1>"
    "</OFX>\n";

TEST(Readme, ProgramListsStatementsAndRefusesWhatIsNoOfx) {
    // A complete reply whose transaction list holds only its two dates. It must count as a success
    // with no output, unlike empty input, which is an error.
    const std::string emptyStatement =
        std::string(test::kDefaultHeader) +
        "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260331<LANGUAGE>ENG</SONRS>"
        "</SIGNONMSGSRSV1><BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS><CURDEF>USD"
        "<BANKACCTFROM><BANKID>121099999<ACCTID>999988<ACCTTYPE>CHECKING</BANKACCTFROM>"
        "<BANKTRANLIST><DTSTART>20260301<DTEND>20260331</BANKTRANLIST>"
        "<LEDGERBAL><BALAMT>0<DTASOF>20260331</LEDGERBAL></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
    // Amounts are listed without padding zeros: 2450.00 in the statement becomes 2450, and what
    // the other program shows as 0.52 is .52 here.
    const std::string listed = "2450 Harbor Tools\n-1200 Birch & Oak Homes\n-86.4 Corner Grocery\n.52 Loopback Bank\n";
    const std::string noOfx = "list: the input holds no OFX reply\n";
    // The cut comes just before the balance, after the transactions. Standard output must still be
    // empty, so the program may not list anything from a reply before it knows that the reply is
    // whole.
    const ListCase cases[] = {
        {"the README's statement", kStatement, {0, listed, ""}},
        {"a statement without transactions", emptyStatement, {0, "", ""}},
        {"a statement cut short",
         kStatement.substr(0, kStatement.find("<LEDGERBAL>")),
         {1, "", "list: the reply is damaged\n"}},
        {"nothing", "", {1, "", noOfx}},
        {"a web server's error page",
         "<html><head><title>502 Bad Gateway</title></head><body><h1>Bad Gateway</h1></body></html>\n",
         {1, "", noOfx}},
        {"random bytes", RandomBytes(), {1, "", noOfx}},
    };

    ExpectListed(cases);
}

TEST(Readme, ProgramShowsNoAmountThatTheReplyDoesNotGiveAndPassesNoRefusal) {
    const std::string header = test::kDefaultHeader;
    const std::string refusedStatement =
        header +
        "<OFX><SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260331<LANGUAGE>ENG</SONRS>"
        "</SIGNONMSGSRSV1><BANKMSGSRSV1><STMTTRNRS><TRNUID>1"
        "<STATUS><CODE>2003<SEVERITY>ERROR<MESSAGE>Account not found</STATUS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
    // Version 2 has MESSAGE2 in place of MESSAGE.
    const std::string refusedStatementV2 =
        header +
        "<OFX><SIGNONMSGSRSV2><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260331<LANGUAGE>ENG</SONRS>"
        "</SIGNONMSGSRSV2><BANKMSGSRSV2><STMTTRNRS><TRNUID>1"
        "<STATUS><CODE>2003<SEVERITY>ERROR<MESSAGE2>Account not found</STATUS></STMTTRNRS></BANKMSGSRSV2></OFX>\n";
    // Kept apart from the first transaction, because the cases below spoil only that one and
    // expect the other three to be listed as usual.
    const std::string othersListed = "-1200 Birch & Oak Homes\n-86.4 Corner Grocery\n.52 Loopback Bank\n";
    const std::string listed = "2450 Harbor Tools\n" + othersListed;
    // The complaint goes to standard error and quotes the amount's text, while the line on
    // standard output keeps its place with a ? for the amount. Transactions are counted from 1.
    const auto unreadable = [](const char* text) {
        return "list: transaction 1 has no amount that can be read: \"" + std::string(text) + "\"\n";
    };
    // The refused sign-on gives two lines, one for the sign-on and one for the request, whose
    // status has no MESSAGE and so shows "". In the terminal case the escape byte must come out as
    // ? in both streams. The last three cases must exit with 0 and stay silent, since the list
    // shows neither dates nor warnings.
    const ListCase cases[] = {
        {"a refused sign-on",
         kRefusedSignOn,
         {1,
          "",
          "list: the institution refused: code 15500, \"Invalid user ID or password\"\n"
          "list: the institution refused: code 15500, \"\"\n"}},
        {"a refused statement",
         refusedStatement,
         {1, "", "list: the institution refused: code 2003, \"Account not found\"\n"}},
        {"a refused statement of version 2",
         refusedStatementV2,
         {1, "", "list: the institution refused: code 2003, \"Account not found\"\n"}},
        {"an amount in parentheses",
         test::Replaced(kStatement, "<TRNAMT>2450.00", "<TRNAMT>(2450.00)"),
         {1, "? Harbor Tools\n" + othersListed, unreadable("(2450.00)")}},
        {"an amount with a space between its groups",
         test::Replaced(kStatement, "<TRNAMT>2450.00", "<TRNAMT>2 450,00"),
         {1, "? Harbor Tools\n" + othersListed, unreadable("2 450,00")}},
        {"an empty amount",
         test::Replaced(kStatement, "<TRNAMT>2450.00", "<TRNAMT>"),
         {1, "? Harbor Tools\n" + othersListed, unreadable("")}},
        {"text that would steer a terminal",
         test::Replaced(
             test::Replaced(kStatement, "<TRNAMT>2450.00", "<TRNAMT>\x1B[2J"), "Harbor Tools", "Harbor\x1B[8mTools"),
         {1, "? Harbor?[8mTools\n" + othersListed, unreadable("?[2J")}},
        // Warnings about what the program does not list.
        {"a character set that is not known",
         test::Replaced(kStatement, "CHARSET:1252", "CHARSET:NONE"),
         {0, listed, ""}},
        {"a byte-order mark", "\xEF\xBB\xBF" + kStatement, {0, listed, ""}},
        {"a transaction's bad date",
         test::Replaced(kStatement, "<DTPOSTED>20260302", "<DTPOSTED>2026-03-02"),
         {0, listed, ""}},
    };

    ExpectListed(cases);
}

TEST(Readme, ReadOfxShowsNoValueThatTheReplyDoesNotGive) {
    // The trade date is empty and the market value is n/a, so both must show as ?. The holding has
    // no date of its own either, and must show ? instead of borrowing the statement's DTASOF.
    const std::string investments = std::string(test::kDefaultHeader) + R"(<OFX>
<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20240301<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>
<INVSTMTMSGSRSV1><INVSTMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>
<INVSTMTRS><DTASOF>20240301<CURDEF>USD<INVACCTFROM><BROKERID>broker.example<ACCTID>4711</INVACCTFROM>
<INVTRANLIST><DTSTART>20240201<DTEND>20240301
<INCOME><INVTRAN><FITID>t7<DTTRADE></INVTRAN><SECID><UNIQUEID>000000001<UNIQUEIDTYPE>CUSIP</SECID>
<INCOMETYPE>DIV<TOTAL>81.5<SUBACCTSEC>CASH<SUBACCTFUND>CASH</INCOME>
</INVTRANLIST>
<INVPOSLIST><POSSTOCK><INVPOS><SECID><UNIQUEID>000000001<UNIQUEIDTYPE>CUSIP</SECID><HELDINACCT>CASH<POSTYPE>LONG
<UNITS>100<UNITPRICE>50.25<MKTVAL>n/a</INVPOS></POSSTOCK></INVPOSLIST>
</INVSTMTRS></INVSTMTTRNRS></INVSTMTMSGSRSV1>
</OFX>
)";
    const std::string statement =
        "\nAccount 999988\n"
        "  2026-03-02      2450.00  Harbor Tools               Salary\n"
        "  2026-03-04     -1200.00  Birch & Oak Homes          Rent\n"
        "  2026-03-17       -86.40  Corner Grocery             Card 4417\n"
        "  2026-03-31         0.52  Loopback Bank              Interest\n"
        "  2026-03-31      3164.12  Balance\n";
    // Expected only in the cases whose output has a ? in it.
    const std::string questionMarks =
        "\n? stands for a value that the reply does not give, or that could not be read.\n";
    const std::string read = "The reply was read.\n";
    // The first line depends on warnings, not on the exit status: a refused sign-on exits with 1
    // after a plain "read", and an unknown character set exits with 0 after "with warnings".
    const std::string readWithWarnings = "The reply was read, with warnings.\n";
    const struct {
        const char* what;
        std::string input;
        int exitStatus;
        std::string output;  // without the lines of the warnings
    } cases[] = {
        {"the README's statement", kStatement, 0, read + statement},
        {"a character set that is not known",
         test::Replaced(kStatement, "CHARSET:1252", "CHARSET:NONE"),
         0,
         readWithWarnings + statement},
        {"a refused sign-on",
         kRefusedSignOn,
         1,
         read + "The institution reports error 15500: Invalid user ID or password\n"
                "The institution reports error 15500\n"},
        {"an amount in parentheses and a real bank's empty balance",
         test::Replaced(test::Replaced(kStatement, "<TRNAMT>2450.00", "<TRNAMT>(2450.00)"),
                        "<BALAMT>3164.12<DTASOF>20260331",
                        "<BALAMT/><DTASOF/>"),
         1,
         readWithWarnings +
             "\nAccount 999988\n"
             "  2026-03-02            ?  Harbor Tools               Salary\n"
             "  2026-03-04     -1200.00  Birch & Oak Homes          Rent\n"
             "  2026-03-17       -86.40  Corner Grocery             Card 4417\n"
             "  2026-03-31         0.52  Loopback Bank              Interest\n"
             "  ?                     ?  Balance\n" +
             questionMarks},
        {"an investment statement without a trade date or a market value",
         investments,
         1,
         readWithWarnings +
             "\nAccount 4711\n"
             "  ?                INCOME  t7\n"
             "  ?                     ?  Holding: 100.00 units of 000000001\n" +
             questionMarks},
    };

    for (const auto& [what, input, exitStatus, output] : cases) {
        SCOPED_TRACE(what);
        // Unlike the list program, this one takes the file's name as an argument.
        const Outcome outcome = RunIn("'" FX_READ_OFX_PROGRAM "' reply.ofx", input);
        EXPECT_EQ(outcome.exitStatus, exitStatus);
        std::istringstream lines(outcome.output);
        std::string shown;
        for (std::string line; std::getline(lines, line);) {
            // Table rows start with two spaces as well, so the whole prefix is compared. The
            // wording of the warnings is left untested; that there were some shows in the first
            // line.
            if (!line.starts_with("  warning: ")) shown += line + '\n';
        }
        EXPECT_EQ(shown, output);
        // This program reports refusals and unreadable values on standard output, so standard
        // error stays empty even when it exits with 1.
        EXPECT_EQ(outcome.errors, "");
    }
}

#endif

}  // namespace
