// Treats the bytes as the text, and as the byte record, of every kind of value.
#include <algorithm>
#include <string>
#include <type_traits>

#include "cvfxsd32/cvfxsd32.h"
#include "fuzz/require.h"

namespace {

/// Large enough for the record of any value.
struct Record {
    explicit Record(std::string_view from = {}) { from.copy(bytes, sizeof bytes); }
    char bytes[32] = {};
};

void Calculate(const FxPrecisionInteger& a, const FxPrecisionInteger& b) {
    Require((a < b) + (a == b) + (a > b) == 1);
    for (const FxPrecisionInteger& result : {a + b, a - b, a * b, a / b, a.Integer(), a.Mul10(), a.Div10()}) {
        Require(static_cast<const char*>(result) != nullptr);
    }
}

void FuzzDecimal(const FxString& text, std::string_view bytes) {
    FxPrecisionInteger number;
    if (number.ConvertStringToFxPrecisionInteger(text)) {
        Require(FxPrecisionInteger(static_cast<const char*>(number)) == number);
    }
    FxPrecisionInteger imported;
    imported.ImportBinary(Record(bytes).bytes);
    Calculate(number, imported);
    Calculate(imported, number);
    FxDateTime().FromPrecInt(imported);

    uint16_t unsignedShort;
    int32_t signedLong;
    FxDataConversion::StringToUShort(text, unsignedShort);
    FxDataConversion::StringToSLong(text, signedLong);
}

void FuzzDate(const FxString& text, std::string_view bytes) {
    FxDateTime date;
    FxString written;
    if (date.ConvertStringToFxDateTime(text)) {
        Require(date.GetDateString(written) && FxDateTime(static_cast<const char*>(written)) == date);
        Record record;
        uint16_t length;
        date.ExportBinary(record.bytes, &length);
        FxDateTime restored;
        restored.ImportBinary(record.bytes);
        Require(restored == date);
    }
    FxTime(static_cast<const char*>(text)).GetTimeString(written);

    FxDateTime imported;
    imported.ImportBinary(Record(bytes).bytes);
    imported.GetDateString(written);
    FxDateTime(date) += imported;
    FxDateTime(imported) += date.SecondsBetween(imported);
    FxDateTime(imported) += date.GetTimeT();
    imported.ConvertToLocalTime(date.GetGMTOffset(), date.GetGMTOffsetFraction());
}

/// An amount that reads is printed, and its text reads as the same number of the same kind. A tax form's amount prints
/// no dollar sign, so that kind is not kept.
template <class Amount>
void RequireReadBack(const FxString& text) {
    Amount amount;
    if (!amount.ConvertStringToFxPrecisionInteger(text)) return;
    const Amount again(static_cast<const char*>(amount));
    if (amount.IsEmpty()) return Require(again.IsEmpty());
    const FxPrecisionInteger& number = amount;
    const FxPrecisionInteger& numberRead = again;
    Require(!again.IsEmpty() && numberRead == number && again.IsPercent() == amount.IsPercent());
    Require(again.IsDollarKind() == (amount.IsDollarKind() && std::is_same_v<Amount, FxPayrollAmount>));
}

void FuzzPayroll(const FxString& text, const FxString& otherText) {
    RequireReadBack<FxPayrollAmount>(text);
    RequireReadBack<FxPayrollAmountXPT>(text);

    FxPayrollAmount a, b;
    a.ConvertStringToFxPrecisionInteger(text);
    b.ConvertStringToFxPrecisionInteger(otherText);
    for (const FxPayrollAmount& result : {a, a + b, a - b, a * b, a / b}) result.operator char*();

    FxPayrollDateTime date;
    FxString written;
    if (FxPayrollDataConversion::StringToPayrollDateTime(text, date)) date.GetDateString(written);
}

/// A list that holds one transaction, written strictly and read back.
class WrittenTransaction {
public:
    WrittenTransaction() {
        m_list.SetMsgSetVersion(1);
        m_transaction->SetMsgSetVersion(1);
        m_list.AppendStatementTx(m_transaction);
        m_read.SetMsgSetVersion(1);
    }

    FxBankStatementTx& Set() { return *m_transaction; }

    /// The transaction as it reads back; null when the build refused it, which must then name the transaction.
    const FxBankStatementTx* ReadBack() {
        FxBuffer bytes(0, 0);
        FxBuilder builder;
        if (builder.Build(&bytes, &m_list, FXSTRINGS_STRICT, 0, 0) != FXBUILD_OK) {
            Require(builder.GetFailingObject() == m_transaction);
            return nullptr;
        }
        FxSimpleParser().Parse(&bytes, &m_read, 0, 0);
        Require(m_read.GetStatementTx(0) != nullptr);
        return m_read.GetStatementTx(0);
    }

private:
    FxBankTransactionList m_list;
    FxBankStatementTx* m_transaction = new FxBankStatementTx;  // the list's
    FxBankTransactionList m_read;
};

/// Set as a memo and as the name of a zone, the text is written so that it reads back as it was set, but for the white
/// space at the memo's edges; or a setter drops it, or the build refuses it and names the transaction.
void FuzzWrittenText(const FxString& text) {
    FxDateTime posted(2024, 3, 15, 9, 30, 0, 0, 1, 0);
    posted.SetTimeZone(text, 1);
    WrittenTransaction written;
    written.Set().SetDateTimePosted(posted);
    written.Set().SetMemo(text);
    const FxBankStatementTx* readBack = written.ReadBack();
    if (!readBack) return;

    std::string_view memo = written.Set().GetMemo().View();
    memo.remove_prefix(std::min(memo.find_first_not_of(" \t\r\n"), memo.size()));
    memo.remove_suffix(memo.size() - std::min(memo.find_last_not_of(" \t\r\n") + 1, memo.size()));
    Require(readBack->GetMemo().View() == memo);
    const FxDateTime& postedRead = readBack->GetDateTimePosted();
    Require(postedRead == posted && postedRead.GetTimeZone() == posted.GetTimeZone());
}

/// A date and an amount of any fields, taken from the bytes as records, are written so that they read back as they were
/// held, or the build refuses them and names the transaction. The zone's name is left out: the text above tries those.
void FuzzWrittenValues(std::string_view bytes) {
    constexpr size_t kDateRecordLength = 21;
    FxDateTime posted;
    posted.ImportBinary(Record(bytes).bytes);
    posted.SetTimeZone("", posted.GetGMTOffset(), posted.GetGMTOffsetFraction());
    FxPrecisionInteger amount;
    amount.ImportBinary(Record(bytes.substr(std::min(bytes.size(), kDateRecordLength))).bytes);

    WrittenTransaction written;
    written.Set().SetDateTimePosted(posted);
    written.Set().SetTxAmount(amount);
    const FxBankStatementTx* readBack = written.ReadBack();
    if (!readBack) return;

    Require(readBack->ValidateTag(FXTAG_DTPOSTED) && readBack->ValidateTag(FXTAG_TRNAMT));
    const FxDateTime& date = readBack->GetDateTimePosted();
    Require(date.GetYear() == posted.GetYear() && date.GetMonth() == posted.GetMonth() &&
            date.GetDay() == posted.GetDay() && date.GetHour() == posted.GetHour() &&
            date.GetMinute() == posted.GetMinute() && date.GetSecond() == posted.GetSecond() &&
            date.GetMillisecond() == posted.GetMillisecond() && date.GetGMTOffset() == posted.GetGMTOffset() &&
            date.GetGMTOffsetFraction() == posted.GetGMTOffsetFraction());
    Require(readBack->GetTxAmount() == amount);
}

/// A header value is written so that the file reads back with the headers as they were set, but for white space at the
/// value's edges, or it is refused.
void FuzzHeader(const FxString& text) {
    FxFileRq file;
    file.AddDefaultOFXHeaders();
    file.AppendRequest(new FxRequest);
    const std::string_view value = text.View();
    const size_t first = value.find_first_not_of(" \t");
    const std::string_view set = file.SetHeader(FXHEADER_NEWFILEUID, text)
                                     ? value.substr(first, value.find_last_not_of(" \t") + 1 - first)
                                     : "NONE";
    FxBuffer written(0, 0);
    Require(FxBuilder().Build(&written, &file, FXSTRINGS_STRICT, 0) == FXBUILD_OK);
    FxFileRq read;
    const FxParseStatus status = FxSimpleParser().Parse(&written, &read, 0, 0);
    Require((status == FXPARSE_OK || status == FXPARSE_WARNINGS) && read.GetNumberOfRequest() == 1);
    for (const FxHeaderTag tag : {FXHEADER_SECURITY, FXHEADER_ENCODING, FXHEADER_OLDFILEUID}) {
        Require(read.GetHeader(tag) && *read.GetHeader(tag) == *file.GetHeader(tag));
    }
    Require(read.GetHeader(FXHEADER_NEWFILEUID) && read.GetHeader(FXHEADER_NEWFILEUID)->View() == set);
}

/// A container is written with its part between two delimiter lines, the last closing it, or it is refused.
void FuzzBoundary(const FxString& text, std::string_view body) {
    FxFile file;
    if (!file.SetBoundary(text)) return;
    auto* part = new FxFile;
    part->SetMIMEBody(FxString(body));
    file.AppendSubfile(part);
    FxBuffer written(0, 0);
    const FxBuildStatus status = FxBuilder().Build(&written, &file, FXSTRINGS_STRICT, 0);
    if (status == FXBUILD_BADVALUE) return;
    Require(status == FXBUILD_OK);
    const std::string_view all = written.View();
    const std::string delimiter = "--" + std::string(text.View());
    size_t delimiters = 0;
    for (size_t line = 0; line < all.size(); ++line) {
        delimiters += all.substr(line).starts_with(delimiter);
        line = all.find_first_of("\r\n", line);
        if (line == all.npos) break;
    }
    Require(delimiters == 2 && all.starts_with(delimiter + "\n") && all.ends_with("\n" + delimiter + "--\n"));
}

}  // namespace

/// The first line is the text; what follows it is the record, or a second text.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    const std::string_view input(data, size);
    const size_t lineEnd = std::min(input.find('\n'), size);
    const FxString text(input.substr(0, lineEnd));
    const std::string_view rest = input.substr(std::min(lineEnd + 1, size));
    FuzzDecimal(text, rest);
    FuzzDate(text, rest);
    FuzzPayroll(text, FxString(rest));
    FuzzWrittenText(text);
    FuzzWrittenValues(rest);
    FuzzHeader(text);
    FuzzBoundary(text, rest);
    FxParseLogger::TheFxParseLogger()->DeleteAll();
    return 0;
}
