// Lists the transactions of the statements in an OFX reply that comes on standard input.
#include <cvfxsd32/cvfxsd32.h>

#include <cstdio>

void List(const FxDataObj& object) {
    if (auto* tx = dynamic_cast<const FxBankStatementTx*>(&object)) {
        const char* amount = tx->GetTxAmount();  // exact: amounts are decimals, never doubles
        const char* name = tx->GetName();
        std::printf("%s %s\n", amount, name);
    }
    for (uint16_t i = 0; i < object.GetNumberOfChildren(); ++i) {
        if (const FxDataObj* child = object.GetChild(i)) List(*child);
    }
}

int main() {
    FxBuffer text(0, 0);
    for (int c; (c = std::getchar()) != EOF;) text += static_cast<char>(c);

    FxFileRs reply;
    const FxParseStatus status = FxSimpleParser().Parse(&text, &reply, /*checkRequired=*/1, /*xmlQuoteMacros=*/0);
    if (reply.GetNumberOfResponse() == 0) {  // an empty file, a web server's error page: nothing that was OFX
        std::fputs("list: the input holds no OFX reply\n", stderr);
        return 1;
    }
    if (status != FXPARSE_OK && status != FXPARSE_WARNINGS) {
        std::fputs("list: the reply is damaged\n", stderr);
        return 1;
    }
    List(reply);
}
