/*
 * Builds OFX replies as text, from small helpers that nest one inside the other: elements,
 * aggregates of them, then the sign-on and message set around one statement. The bank reply hands
 * its transaction list to a function that takes arbitrary text, so a caller can place its own
 * markup there instead. Values are computed from the index alone, so the same count yields the
 * same reply on every run.
 */
#include "bench/replies.h"

#include <iterator>

namespace bench {
namespace {

std::string Element(const std::string& tag, const std::string& value) {
    return "<" + tag + ">" + value + "</" + tag + ">\n";
}

std::string Aggregate(const std::string& tag, const std::string& content) { return Element(tag, "\n" + content); }

// Adding a billion gives ten digits, of which the last `count` are kept: Digits(7, 2) cuts
// 1000000007 to 07. Higher digits are dropped. Zero padding needs a number from 0 to 999,999,999
// and a count of at most 9.
std::string Digits(int number, size_t count) { return std::to_string(1'000'000'000 + number).substr(10 - count); }

// Days stop at 28, so every month has them. Date(11) is 20241212113000.000[-5:EST], and Date(12)
// is back in January, so dates don't keep rising with the index.
std::string Date(int i) {
    return "2024" + Digits(1 + i % 12, 2) + Digits(1 + i % 28, 2) + Digits(i % 24, 2) + "3000.000[-5:EST]";
}

// The whole part runs from 1 to 5000: Amount(1) is 1 + 2919, with 31 cents, or 2920.31. The
// product must fit an int, which holds up to an index of 271,181.
std::string Amount(int i) { return std::to_string(1 + i * 7919 % 5000) + "." + Digits(i * 31 % 100, 2); }

std::string Reply(const std::string& messageSet, const std::string& wrapper, const std::string& statement) {
    const std::string status = Aggregate("STATUS", Element("CODE", "0") + Element("SEVERITY", "INFO"));
    const std::string signOn = Aggregate("SONRS", status + Element("DTSERVER", Date(0)) + Element("LANGUAGE", "ENG"));
    return Aggregate("OFX",
                     Aggregate("SIGNONMSGSRSV1", signOn) +
                         Aggregate(messageSet, Aggregate(wrapper, Element("TRNUID", "1") + status + statement)));
}

std::string Period() { return Element("DTSTART", Date(0)) + Element("DTEND", Date(11)); }

}  // namespace

std::string BankReplyAround(std::string_view transactions) {
    const std::string account =
        Element("BANKID", "121099999") + Element("ACCTID", "999988") + Element("ACCTTYPE", "CHECKING");
    return Reply("BANKMSGSRSV1",
                 "STMTTRNRS",
                 Aggregate("STMTRS",
                           Element("CURDEF", "USD") + Aggregate("BANKACCTFROM", account) +
                               Aggregate("BANKTRANLIST", Period().append(transactions)) +
                               Aggregate("LEDGERBAL", Element("BALAMT", Amount(1)) + Element("DTASOF", Date(11)))));
}

std::string BankReply(int transactions) {
    static constexpr const char* kTypes[] = {"DEBIT", "POS", "CHECK", "CREDIT", "ATM"};
    static constexpr const char* kNames[] = {
        "CORNER GROCERY", "CITY WATER AND POWER", "FUEL STOP 1142", "NORTHWEST OFFICE SUPPLY COMPANY"};
    std::string list;
    for (int i = 0; i < transactions; ++i) {
        list += Aggregate("STMTTRN",
                          Element("TRNTYPE", kTypes[i % std::size(kTypes)]) + Element("DTPOSTED", Date(i)) +
                              Element("TRNAMT", "-" + Amount(i)) + Element("FITID", "2024" + Digits(i, 9)) +
                              Element("NAME", kNames[i % std::size(kNames)]) +
                              Element("MEMO", "Card purchase, reference " + Digits(i * 13, 7)));
    }
    return BankReplyAround(list);
}

std::string BrokerageReply(int trades) {
    std::string list = Period();
    for (int i = 0; i < trades; ++i) {
        // Trades cycle through 500 securities, so trade 500 names the same one as trade 0. The
        // totals are made up independently of units and price.
        const std::string trade =
            Aggregate("INVTRAN",
                      Element("FITID", "2024" + Digits(i, 9)) + Element("DTTRADE", Date(i)) +
                          Element("MEMO", "Market order, reference " + Digits(i * 13, 7))) +
            Aggregate("SECID", Element("UNIQUEID", Digits(i % 500, 9)) + Element("UNIQUEIDTYPE", "CUSIP")) +
            Element("UNITS", std::to_string(1 + i % 300)) + Element("UNITPRICE", Amount(i)) +
            Element("COMMISSION", "4.95") + Element("TOTAL", Amount(i + 1)) + Element("SUBACCTSEC", "CASH") +
            Element("SUBACCTFUND", "CASH");
        list += i % 2 ? Aggregate("SELLSTOCK", Aggregate("INVSELL", trade) + Element("SELLTYPE", "SELL"))
                      : Aggregate("BUYSTOCK", Aggregate("INVBUY", trade) + Element("BUYTYPE", "BUY"));
    }
    const std::string account = Element("BROKERID", "broker.example") + Element("ACCTID", "12345");
    return Reply("INVSTMTMSGSRSV1",
                 "INVSTMTTRNRS",
                 Aggregate("INVSTMTRS",
                           Element("DTASOF", Date(11)) + Element("CURDEF", "USD") + Aggregate("INVACCTFROM", account) +
                               Aggregate("INVTRANLIST", list)));
}

}  // namespace bench
