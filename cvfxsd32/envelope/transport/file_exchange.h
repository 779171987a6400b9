// The transport without a network: the user carries SEND.DAT to the institution and brings RECV.DAT back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "cvfxsd32/envelope/transport/net_access.h"
#include "cvfxsd32/envelope/transport/net_request.h"

class FX_API ReceiverAccess : public LocalAccess {
public:
    FxNetRequest* NewNetRequest() override;
};

/// A host derives from it to put the question to the user and to place the two files. URLs are ignored, and neither
/// file is ever deleted.
class FX_API ReceiverRequest : public FxNetRequest {
public:
    static constexpr size_t kPathSize = 1024;

    uint16_t AddTrustedRoot(const char*, uint16_t, int16_t) override { return 1; }
    uint16_t AddTrustedRootBER(const char*, uint16_t, int16_t) override { return 1; }
    uint16_t AddExpectedSSLCertID(const char*, uint16_t) override { return 1; }
    uint16_t AddExpectedSSLCertName(const FxString&) override { return 1; }

    /// Takes RECV.DAT as the reply, even one left from an earlier exchange. It succeeds without that file too;
    /// `GetReplySize` tells.
    FxNetStatus Get(const FxString& url) override;
    /// Writes SEND.DAT, which only its owner can read, asks the user, and after a yes goes on with `Get`. A SEND.DAT
    /// that is a link, a file of another user or anything but a regular file is left as it is, and gives
    /// `FXNET_INITFAILED`. One of the user's own that others could open is replaced by a new file, so that the request
    /// never reaches what they opened.
    FxNetStatus Send(const FxString& url, FxBuffer* request) override;

    FxNetStatus GetReplySize(uint32_t& size) override;
    /// Writes at the buffer's cursor, and fails unless the buffer then holds just the reply.
    FxNetStatus LoadReply(FxBuffer* reply) override;

    virtual void SetAccess(ReceiverAccess* access) { m_access = access; }

protected:
    /// Writes the path of the exchange file `name` into the `kPathSize` bytes of `out`: by default the name alone.
    virtual void BuildFileSpec(const char* name, char* out);
    /// Shows the instructions and gives non-zero for yes. The default answers no.
    virtual uint16_t RRYesNoMsg(const char* /*text*/) { return 0; }

    ReceiverAccess* m_access = nullptr;

private:
    char m_path[kPathSize] = {};
    uint32_t m_replySize = 0;
};
