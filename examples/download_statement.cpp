// Signs on to a bank over HTTPS, asks for the last 90 days of an account, and prints them.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "report.h"

namespace {

constexpr char kUsage[] =
    "usage: download_statement URL ORG FID BANKID ACCTID ACCTTYPE USERID\n"
    "  The institution gives the first four. ACCTTYPE is CHECKING, SAVINGS, MONEYMRKT or CREDITLINE.\n"
    "  The password comes from OFX_PASSWORD, or is asked for.\n";

// Filled by position in main, so the order of the fields must stay that of the usage text: argv[4]
// becomes bankId, for example. The pointers lead into argv, which lasts as long as the program,
// and nothing here is copied or freed.
struct Arguments {
    const char *url, *org, *fid, *bankId, *accountId, *accountType, *userId;
};

// Being noreturn, it lets the switches below list one Fail after another without a break, and lets
// Made go on with a pointer that is not null.
[[noreturn]] void Fail(const char* reason) {
    std::fprintf(stderr, "download_statement: %s\n", reason);
    std::exit(EXIT_FAILURE);
}

template <class T>
T* Made(T* object) {
    if (!object) Fail("out of memory");
    return object;
}

FxDateTime DaysAgo(int64_t days) {
    FxDateTime date;
    // The count is an int64_t, so the product is formed in 64 bits: 90 days are 7,776,000 seconds.
    // Zero days give the present moment, which SignOn uses as the client's time.
    date = std::time(nullptr) - days * 24 * 60 * 60;
    return date;
}

// The factory gives each object its version. A child belongs to its parent as soon as it is handed over.

FxMessageSetRq* SignOn(FxDataObjFactory& factory, const Arguments& arguments, const FxUserPassword& password) {
    FxFI* institution = Made(factory.NewFI());
    institution->SetOrg(arguments.org);
    institution->SetFId(arguments.fid);

    FxSignOnRq* signOn = Made(factory.NewSignOnRq());
    signOn->SetDtClient(DaysAgo(0));
    signOn->SetUserId(arguments.userId);
    signOn->SetUserPass(password);
    signOn->SetLanguage("ENG");
    signOn->SetFI(institution);
    signOn->SetAppId("DEMO");
    signOn->SetAppVer(100);

    FxMessageSetRq* set = Made(factory.NewMessageSetRq());
    set->SetType(FXTAG_SIGNONMSGSRQV1);
    set->SetSignOnRq(signOn);
    return set;
}

FxMessageSetRq* AskForStatement(FxDataObjFactory& factory, const Arguments& arguments) {
    FxBankAccount* account = Made(factory.NewBankAccount());
    account->SetBankID(arguments.bankId);
    account->SetAccountID(arguments.accountId);
    // The one setter whose result this program looks at, so a wrong type is reported by name.
    // Other arguments that are too long or empty come to light in WriteRequest, when Build fails.
    if (account->SetAccountType(arguments.accountType) != FXSET_OK) Fail("no such type of account");

    FxIncTransaction* period = Made(factory.NewIncTransaction());
    // No end date is set, which in OFX asks for everything from the start date up to the latest
    // that the bank has.
    period->SetDtStart(DaysAgo(90));
    // In OFX, INCLUDE asks for the transactions themselves; without it a bank may answer with
    // balances alone.
    period->SetInclude(1);

    FxBankStatementRq* statement = Made(factory.NewBankStatementRq());
    statement->SetAccountFrom(account);
    statement->SetIncTransaction(period);

    // Room for the 36 characters that OFX allows a transaction ID, and the terminating zero.
    char id[37];
    FxUtility::GenerateTransactionID(id);
    FxTransRq* transaction = Made(factory.NewTransRq());
    transaction->SetType(FXTAG_STMTTRNRQ);  // first, because the type decides which tags can be marked
    transaction->SetTransUserID(id);
    transaction->SetActualTrans(statement);

    FxMessageSetRq* set = Made(factory.NewMessageSetRq());
    set->SetType(FXTAG_BANKMSGSRQV1);
    set->AppendTrans(transaction);
    return set;
}

void WriteRequest(const Arguments& arguments, const FxUserPassword& password, FxBuffer& text) {
    FxDataObjFactory& factory = *FxDataObj::GetFactory();
    FxRequest* request = Made(factory.NewRequest());
    // The sign-on goes first, because OFX wants its message set ahead of the others in a request.
    request->AppendMessageSet(SignOn(factory, arguments, password));
    request->AppendMessageSet(AskForStatement(factory, arguments));
    FxFileRq file;
    file.AddDefaultOFXHeaders();
    // From here the local file owns the request and, through it, the whole tree. It goes when this
    // function returns, and only the built text lives on in the caller's buffer.
    file.AppendRequest(request);

    switch (FxBuilder().Build(&text, &file)) {
        case FXBUILD_OK: return;
        case FXBUILD_TOOLONG: Fail("an argument, or the password, is longer than OFX allows");
        case FXBUILD_NOMEMORY: Fail("out of memory");
        default: Fail("an argument, or the password, is empty");
    }
}

void Exchange(const char* url, FxBuffer& request, FxBuffer& reply) {
    HVNNetAccess internet;
    if (internet.InitConnection() != FXNET_OK) Fail("the network cannot be used");

    // The server's certificate is verified against this machine's trust store.
    FxNetRequest* transfer = Made(internet.NewNetRequest());
    transfer->SetTimeout(60);
    FxNetStatus status = transfer->Send(url, &request);
    // Runs only if sending succeeded, so the status keeps the first failure and the switch below
    // can name its cause.
    if (status == FXNET_OK) status = transfer->LoadReply(&reply);
    // Must come before the switch: Fail ends the program there and would never get back to this
    // call.
    internet.DeleteNetRequest(transfer);

    switch (status) {
        case FXNET_OK: return;
        case FXNET_CONNECTFAILED: Fail("the server cannot be reached");
        case FXNET_UNAVAILABLE: Fail("the server is unknown or out of service");
        case FXNET_SSLFAILED: Fail("the server did not prove who it is; nothing was sent");
        case FXNET_TIMEOUT: Fail("the server did not answer in time");
        case FXNET_REFUSED: Fail("the server refused the request");
        case FXNET_BADREQUEST: Fail("the URL is malformed");
        default: Fail("the server sent no usable reply");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fputs(kUsage, stderr);
        return EXIT_FAILURE;
    }
    const Arguments arguments{argv[1], argv[2], argv[3], argv[4], argv[5], argv[6], argv[7]};
    if (!std::string_view(arguments.url).starts_with("https://")) Fail("a password is sent only to an https:// URL");

    // Handed over as an FxUserPassword, which wipes its text: of a char*, SetUserPass would make a plain FxString.
    FxUserPassword password;
    // A variable that is set but empty still counts as given, so there is no prompt. The empty
    // password is then reported when the request is built.
    if (const char* given = std::getenv("OFX_PASSWORD")) {
        password = given;
    } else if (char* typed = getpass("Password: ")) {
        password = typed;
        // Comes after the assignment, which still needs the text. Unlike a memset, explicit_bzero
        // is not dropped by the optimizer when the block is not read again.
        explicit_bzero(typed, std::strlen(typed));  // getpass keeps what was typed in a block of its own
    }

    FxBuffer request(0, 0), reply(0, 0);
    WriteRequest(arguments, password, request);
    Exchange(arguments.url, request, reply);
    return ReportReply(reply) ? EXIT_SUCCESS : EXIT_FAILURE;
}
