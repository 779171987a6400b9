/*
 * Parses an OFX reply into a tree of objects and prints it as lines of text for an account holder.
 * ReportReply first prints how the parse went and each warning, and goes on to the tree only if
 * that can be used. A Listing then walks the tree from parent to child and chooses the form of
 * each line by the object's dynamic type. Two flags that it gathers on the way, an error from the
 * institution and a value that could not be shown, decide the result. Names, memos and other texts
 * from the reply pass through Printable first.
 */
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

// Pads with zeros, as in 2024-03-05, which fills the ten columns that the lines below keep for a
// date.
std::string Day(const FxDateTime& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", date.GetYear(), date.GetMonth(), date.GetDay());
    return text;
}

/// With at least two decimals: the library writes 0.50 as ".5".
std::string Money(const FxPrecisionInteger& amount) {
    char scratch[FxPrecisionInteger::kTextSize];
    std::string text(amount.Format(scratch));
    // The point has to be there before the zeros are counted: "12" becomes "12." and then "12.00",
    // and ".5" becomes ".50". Further decimals are kept, so "1.234" stays as it is.
    if (text.find('.') == text.npos) text += '.';
    while (text.size() - text.find('.') <= 2) text += '0';
    // The place after a minus sign: 1 for "-.50", 0 for ".50". The zero goes in there and gives
    // "-0.50" and "0.50".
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
        // Also the answer to FXPARSE_REFUSED, which ReportReply passes in when the text held no
        // response.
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

// Names the place by the tag as it was written, or else by the name of the known tag, and adds the
// value in quotes. A tag TRNAMT with the value abc gives: TRNAMT "abc". Either part may be
// missing.
void Print(const FxParseException& warning) {
    std::string where = Printable(warning.tagText);
    if (where.empty() && warning.tag != FXTAG_NONE) where = NameOf(warning.tag);
    if (!warning.value.IsEmpty()) where += (where.empty() ? "\"" : " \"") + Printable(warning.value) + '"';
    std::printf("  warning: %s: %s\n", InWords(warning.warning), where.c_str());
}

/// Stands in a line for a value that the reply does not give, or gives in a form that could not be read.
constexpr char kUnreadable[] = "?";

/// Prints what an account holder would want to see of a reply's tree, and notes what keeps the reply from being used.
class Listing {
public:
    // Calls itself for the children. The flags are only ever set, never cleared, so each reply
    // needs a Listing of its own.
    void Print(const FxDataObj& object);

    /// The institution reports an error.
    bool Refused() const { return m_refused; }
    /// A line shows `kUnreadable` in place of a value.
    bool Incomplete() const { return m_incomplete; }

private:
    // Chosen only where the static type is already FxBankStatementTx. A child seen as FxDataObj
    // goes to the public overload, which finds out its type and then calls this one.
    void Print(const FxBankStatementTx& tx);

    /// Whether the holder has the element, which its getter does not tell: it gives 0 for one that is absent. Notes an
    /// absent one.
    bool Given(const FxDataObj& holder, FxTagID tag) {
        const bool given = holder.ValidateTag(tag);
        // Or-ed in, so that a later value that is present does not hide an earlier one that was
        // absent.
        m_incomplete |= !given;
        return given;
    }
    /// The value of the holder's element, or `kUnreadable`.
    std::string Shown(const FxDataObj& holder, FxTagID tag, const FxDateTime& date) {
        return Given(holder, tag) ? Day(date) : kUnreadable;
    }
    std::string Shown(const FxDataObj& holder, FxTagID tag, const FxPrecisionInteger& amount) {
        return Given(holder, tag) ? Money(amount) : kUnreadable;
    }

    bool m_refused = false;
    bool m_incomplete = false;
};

void Listing::Print(const FxBankStatementTx& tx) {
    // A payee comes before the plain name, since OFX lets a transaction carry either. Without one,
    // GetPayee() is null.
    const FxString& name = tx.GetPayee() ? tx.GetPayee()->GetName() : tx.GetName();
    const FxString& memo = tx.GetMemo().IsEmpty() ? tx.GetMemo2() : tx.GetMemo();
    std::printf("  %-10s %12s  %-26s %s\n",
                Shown(tx, FXTAG_DTPOSTED, tx.GetDateTimePosted()).c_str(),
                Shown(tx, FXTAG_TRNAMT, tx.GetTxAmount()).c_str(),
                Printable(name).c_str(),
                Printable(memo).c_str());
}

void Listing::Print(const FxDataObj& object) {
    if (const auto* status = dynamic_cast<const FxStatus*>(&object)) {
        // A status that is no error prints nothing, and its children are not visited.
        if (status->GetSeverity() != FXSEVERITY_ERROR) return;
        const std::string code = Given(*status, FXTAG_CODE) ? std::to_string(status->GetCode()) : kUnreadable;
        const std::string message =
            Printable(status->GetMessageText().IsEmpty() ? status->GetMessage2Text() : status->GetMessageText());
        std::printf(
            "The institution reports error %s%s%s\n", code.c_str(), message.empty() ? "" : ": ", message.c_str());
        m_refused = true;
        // Ends only this branch. The caller goes on with the next child, so a reply with several
        // refusals shows them all.
        return;
    }
    if (const auto* account = dynamic_cast<const FxAccount*>(&object)) {
        std::printf("\nAccount %s\n", Printable(account->GetAccountID()).c_str());
        // The account is a heading for the lines that follow it in the tree, and its own children
        // are not visited.
        return;
    }
    if (const auto* tx = dynamic_cast<const FxBankStatementTx*>(&object)) {
        Print(*tx);
        return;
    }
    // Unlike the types above, this one and the next two do not return, so their children are still
    // visited below.
    if (const auto* balance = dynamic_cast<const FxBankBalance*>(&object)) {
        std::printf("  %-10s %12s  %s\n",
                    Shown(*balance, FXTAG_DTASOF, balance->GetDateAsOf()).c_str(),
                    Shown(*balance, FXTAG_BALAMT, balance->GetBalanceAmount()).c_str(),
                    balance->GetType() == FXTAG_LEDGERBAL ? "Balance" : "Available");
    } else if (const auto* trade = dynamic_cast<const FxInvTran*>(&object)) {
        std::printf("  %-10s %12s  %s\n",
                    Shown(*trade, FXTAG_DTTRADE, trade->GetDtTrade()).c_str(),
                    NameOf(trade->GetChildType()).c_str(),
                    Printable(trade->GetMemo().IsEmpty() ? trade->GetFITID() : trade->GetMemo()).c_str());
    } else if (const auto* position = dynamic_cast<const FxInvPos*>(&object); position && position->GetSecID()) {
        // Reached only with a security ID, because the line names the holding by it. A position
        // without one prints no line but still has its children visited. The units go through
        // Money as well, so 10 units appear as 10.00.
        std::printf("  %-10s %12s  Holding: %s units of %s\n",
                    Shown(*position, FXTAG_DTPRICEASOF, position->GetDtPriceAsOf()).c_str(),
                    Shown(*position, FXTAG_MKTVAL, position->GetMktVal()).c_str(),
                    Shown(*position, FXTAG_UNITS, position->GetUnits()).c_str(),
                    Printable(position->GetSecID()->GetUniqueID()).c_str());
    }

    for (uint16_t i = 0; i < object.GetNumberOfChildren(); ++i) {
        // A place among the children can be empty, and GetChild then gives null.
        if (const FxDataObj* child = object.GetChild(i)) Print(*child);
    }
}

}  // namespace

bool ReportReply(FxBuffer& text) {
    FxFileRs reply;
    FxSimpleParser parser;
    const FxParseStatus status = parser.Parse(&text, &reply, /*checkRequired=*/1, /*xmlQuoteMacros=*/0);
    const bool isOfx = reply.GetNumberOfResponse() > 0;
    // Without any response the parser's own status does not count: even FXPARSE_OK would be
    // reported as a reply that is not OFX.
    std::puts(InWords(isOfx ? status : FXPARSE_REFUSED));
    // Comes before the check of the status, so that the warnings are seen for a damaged reply too.
    // They belong to the parser and must be read before this thread parses again.
    for (uint16_t i = 0; i < parser.GetNumberParseExceptions(); ++i) Print(*parser.GetParseException(i));
    if (!isOfx || (status != FXPARSE_OK && status != FXPARSE_WARNINGS)) return false;

    Listing listing;
    listing.Print(reply);
    if (listing.Incomplete()) {
        std::printf("\n%s stands for a value that the reply does not give, or that could not be read.\n", kUnreadable);
    }
    // Warnings alone do not make the result false; a reply with an unknown tag still counts as
    // read if each value could be shown.
    return !listing.Refused() && !listing.Incomplete();
}
