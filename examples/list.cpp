// Lists the transactions of the statements in an OFX reply that comes on standard input.
#include <cvfxsd32/cvfxsd32.h>

#include <cstdio>
#include <string>

/// Text from outside must not steer the terminal.
std::string Printable(const FxString& text) {
    std::string printable(text.View());
    for (char& c : printable) {
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7F') c = '?';
    }
    return printable;
}

/// The text that the parser could not take for the object's element, as its first warning about it gives it.
std::string RefusedText(const FxParser& parser, const FxDataObj& object, FxTagID tag) {
    for (uint16_t i = 0; i < parser.GetNumberParseExceptions(); ++i) {
        const FxParseException* warning = parser.GetParseException(i);
        if (warning->object == &object && warning->tag == tag) return Printable(warning->value);
    }
    return "";
}

/// Prints each transaction's amount and name. False when the institution refused, or an amount cannot be shown.
bool List(const FxDataObj& object, const FxParser& parser) {
    if (auto* status = dynamic_cast<const FxStatus*>(&object); status && status->GetSeverity() == FXSEVERITY_ERROR) {
        const std::string code = status->ValidateTag(FXTAG_CODE) ? std::to_string(status->GetCode()) : "?";
        const FxString& message =
            status->GetMessageText().IsEmpty() ? status->GetMessage2Text() : status->GetMessageText();
        std::fprintf(
            stderr, "list: the institution refused: code %s, \"%s\"\n", code.c_str(), Printable(message).c_str());
        return false;
    }
    bool listed = true;
    if (auto* tx = dynamic_cast<const FxBankStatementTx*>(&object)) {
        const bool hasAmount = tx->ValidateTag(FXTAG_TRNAMT);  // the getter would read an absent amount as 0
        const char* amount = tx->GetTxAmount();                // exact: amounts are decimals, never doubles
        std::printf("%s %s\n", hasAmount ? amount : "?", Printable(tx->GetName()).c_str());
        if (!hasAmount) {
            std::fprintf(stderr,
                         "list: transaction %s has no amount that can be read: \"%s\"\n",
                         Printable(tx->GetFITId()).c_str(),
                         RefusedText(parser, *tx, FXTAG_TRNAMT).c_str());
            listed = false;
        }
    }
    for (uint16_t i = 0; i < object.GetNumberOfChildren(); ++i) {
        if (const FxDataObj* child = object.GetChild(i)) listed &= List(*child, parser);
    }
    return listed;
}

int main() {
    FxBuffer text(0, 0);
    for (int c; (c = std::getchar()) != EOF;) text += static_cast<char>(c);

    FxFileRs reply;
    FxSimpleParser parser;  // its warnings last until the thread parses again or makes another parser
    const FxParseStatus status = parser.Parse(&text, &reply, /*checkRequired=*/1, /*xmlQuoteMacros=*/0);
    if (reply.GetNumberOfResponse() == 0) {  // an empty file, a web server's error page: nothing that was OFX
        std::fputs("list: the input holds no OFX reply\n", stderr);
        return 1;
    }
    if (status != FXPARSE_OK && status != FXPARSE_WARNINGS) {
        std::fputs("list: the reply is damaged\n", stderr);
        return 1;
    }
    return List(reply, parser) ? 0 : 1;
}
