#include "report.h"

#include <cstdio>
#include <string>

namespace {

/// Text from outside must not steer the terminal.
std::string Printable(const FxString& text) {
    std::string printable(text.View());
    for (char& c : printable) {
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7F') c = '?';
    }
    return printable;
}

std::string Day(const FxDateTime& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", date.GetYear(), date.GetMonth(), date.GetDay());
    return text;
}

/// With at least two decimals: the library writes 0.50 as ".5".
std::string Money(const FxPrecisionInteger& amount) {
    char scratch[FxPrecisionInteger::kTextSize];
    std::string text(amount.Format(scratch));
    if (text.find('.') == text.npos) text += '.';
    while (text.size() - text.find('.') <= 2) text += '0';
    const size_t firstDigit = text.starts_with('-');
    return text[firstDigit] == '.' ? text.insert(firstDigit, "0") : text;
}

std::string NameOf(FxTagID tag) { return Printable(FxUtility::TagToString(tag)); }

const char* InWords(FxParseStatus status) {
    switch (status) {
        case FXPARSE_OK: return "The reply was read.";
        case FXPARSE_WARNINGS: return "The reply was read, with warnings.";
        case FXPARSE_NOMEMORY: return "The reply is too large to read.";
        case FXPARSE_BADENDTAG: return "The reply is damaged: an end tag does not match.";
        case FXPARSE_STACKFULL: return "The reply is nested too deeply.";
        default: return "The reply is damaged, cut short, or not OFX.";
    }
}

const char* InWords(FxParseWarning warning) {
    switch (warning) {
        case FXPW_UNKNOWNTAG: return "an unknown tag was skipped";
        case FXPW_INVALIDAGG: return "an aggregate stands in the wrong place";
        case FXPW_INVALIDELEM: return "an element stands in the wrong place";
        case FXPW_BADFORMAT: return "a text has the wrong form";
        case FXPW_OUTOFRANGE: return "a value is out of range";
        case FXPW_TOOLONG: return "a text is longer than allowed";
        case FXPW_SKIPFAILED: return "an unknown tag could not be skipped";
        case FXPW_INVALIDENDAGG: return "an end tag closes nothing";
        case FXPW_MISSINGTAG: return "something required is missing";
        case FXPW_LOWERCASE: return "a tag is not in upper case";
        case FXPW_EXTRAAGG: return "an aggregate occurs twice";
        default: return "a value was dropped";
    }
}

void Print(const FxParseException& warning) {
    std::string where = Printable(warning.tagText);
    if (where.empty() && warning.tag != FXTAG_NONE) where = NameOf(warning.tag);
    if (!warning.value.IsEmpty()) where += (where.empty() ? "\"" : " \"") + Printable(warning.value) + '"';
    std::printf("  warning: %s: %s\n", InWords(warning.warning), where.c_str());
}

void Print(const FxBankStatementTx& tx) {
    const FxString& name = tx.GetPayee() ? tx.GetPayee()->GetName() : tx.GetName();
    const FxString& memo = tx.GetMemo().IsEmpty() ? tx.GetMemo2() : tx.GetMemo();
    std::printf("  %s %12s  %-26s %s\n",
                Day(tx.GetDateTimePosted()).c_str(),
                Money(tx.GetTxAmount()).c_str(),
                Printable(name).c_str(),
                Printable(memo).c_str());
}

/// Prints what an account holder would want to see of the tree. False when it holds an error status.
bool Print(const FxDataObj& object) {
    if (const auto* status = dynamic_cast<const FxStatus*>(&object)) {
        if (status->GetSeverity() != FXSEVERITY_ERROR) return true;
        const FxString& message =
            status->GetMessageText().IsEmpty() ? status->GetMessage2Text() : status->GetMessageText();
        std::printf("The institution reports error %d: %s\n", status->GetCode(), Printable(message).c_str());
        return false;
    }
    if (const auto* account = dynamic_cast<const FxAccount*>(&object)) {
        std::printf("\nAccount %s\n", Printable(account->GetAccountID()).c_str());
        return true;
    }
    if (const auto* tx = dynamic_cast<const FxBankStatementTx*>(&object)) {
        Print(*tx);
        return true;
    }
    if (const auto* balance = dynamic_cast<const FxBankBalance*>(&object)) {
        std::printf("  %s %12s  %s\n",
                    Day(balance->GetDateAsOf()).c_str(),
                    Money(balance->GetBalanceAmount()).c_str(),
                    balance->GetType() == FXTAG_LEDGERBAL ? "Balance" : "Available");
    } else if (const auto* trade = dynamic_cast<const FxInvTran*>(&object)) {
        std::printf("  %s %12s  %s\n",
                    Day(trade->GetDtTrade()).c_str(),
                    NameOf(trade->GetChildType()).c_str(),
                    Printable(trade->GetMemo().IsEmpty() ? trade->GetFITID() : trade->GetMemo()).c_str());
    } else if (const auto* position = dynamic_cast<const FxInvPos*>(&object); position && position->GetSecID()) {
        std::printf("  %s %12s  Holding: %s units of %s\n",
                    Day(position->GetDtPriceAsOf()).c_str(),
                    Money(position->GetMktVal()).c_str(),
                    Money(position->GetUnits()).c_str(),
                    Printable(position->GetSecID()->GetUniqueID()).c_str());
    }

    bool fine = true;
    for (uint16_t i = 0; i < object.GetNumberOfChildren(); ++i) {
        if (const FxDataObj* child = object.GetChild(i)) fine &= Print(*child);
    }
    return fine;
}

}  // namespace

bool ReportReply(FxBuffer& text) {
    FxFileRs reply;
    FxSimpleParser parser;
    const FxParseStatus status = parser.Parse(&text, &reply, /*checkRequired=*/1, /*xmlQuoteMacros=*/0);
    const bool isOfx = reply.GetNumberOfResponse() > 0;
    std::puts(InWords(isOfx ? status : FXPARSE_REFUSED));
    for (uint16_t i = 0; i < parser.GetNumberParseExceptions(); ++i) Print(*parser.GetParseException(i));
    return isOfx && (status == FXPARSE_OK || status == FXPARSE_WARNINGS) && Print(reply);
}
