// Generated replies, with an end tag after every element so that an XML parser can read the same bytes.
#pragma once

#include <string>
#include <string_view>

#include "cvfxsd32/envelope/file.h"
#include "cvfxsd32/framework/parser.h"

namespace bench {

inline constexpr std::string_view kHeader =
    "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\nCHARSET:1252\nCOMPRESSION:NONE\n"
    "OLDFILEUID:NONE\nNEWFILEUID:NONE\n\n";

/// The OFX aggregate of a bank statement; `transactions` is the markup inside its transaction list.
std::string BankReplyAround(std::string_view transactions);
std::string BankReply(int transactions);
std::string BrokerageReply(int trades);

/// A body, after a header block, as a transport leaves it.
class Document {
public:
    explicit Document(std::string_view body, std::string_view header = kHeader) { m_buffer.Append(header, body); }

    FxParseStatus ParseInto(FxFileRs& file) { return FxSimpleParser().Parse(&m_buffer, &file, 0, 0); }

private:
    FxBuffer m_buffer{0, 0};
};

}  // namespace bench
