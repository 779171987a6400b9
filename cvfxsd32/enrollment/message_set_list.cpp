#include "cvfxsd32/enrollment/message_set_list.h"

#include "cvfxsd32/enrollment/internal/entry_kinds.h"
#include "cvfxsd32/framework/internal/schema.h"

using namespace fx;

FxMessageSetProfile::FxMessageSetProfile() { SetType(FXTAG_PROFMSGSET); }

const FxSchema& FxMessageSetProfile::Schema() const {
    constexpr auto list = &FxMessageSetProfile::m_descriptors;
    static constexpr auto description =
        Describe(Children<list, FxSignUpMessageSetV1>(FXTAG_SIGNUPMSGSETV1),
                 Children<list, FxSignUpMessageSetV2>(FXTAG_SIGNUPMSGSETV2).FromV2(),
                 Children<list, FxBankMessageSetV1>(FXTAG_BANKMSGSETV1),
                 Children<list, FxBankMessageSetV2>(FXTAG_BANKMSGSETV2).FromV2(),
                 Children<list, FxCreditCardMessageSetV1>(FXTAG_CREDITCARDMSGSETV1),
                 Children<list, FxCreditCardMessageSetV2>(FXTAG_CREDITCARDMSGSETV2).FromV2(),
                 Children<list, FxInvStmtMsgSetV1>(FXTAG_INVSTMTMSGSETV1),
                 Children<list, FxSecListMsgSetV1>(FXTAG_SECLISTMSGSETV1),
                 Children<list, FxInvStmtMsgSetV2>(FXTAG_INVSTMTMSGSETV2).FromV2(),
                 Children<list, FxSecListMsgSetV2>(FXTAG_SECLISTMSGSETV2).FromV2(),
                 Children<list, FxInterXferMessageSetV1>(FXTAG_INTERXFERMSGSETV1),
                 Children<list, FxInterXferMessageSetV2>(FXTAG_INTERXFERMSGSETV2).FromV2(),
                 Children<list, FxWireXferMessageSetV1>(FXTAG_WIREXFERMSGSETV1),
                 Children<list, FxWireXferMessageSetV2>(FXTAG_WIREXFERMSGSETV2).FromV2(),
                 Children<list, FxBillPayMessageSetV1>(FXTAG_BILLPAYMSGSETV1),
                 Children<list, FxBillPayMessageSetV2>(FXTAG_BILLPAYMSGSETV2).FromV2(),
                 Children<list, FxEMailMessageSetV1>(FXTAG_EMAILMSGSETV1),
                 Children<list, FxEMailMessageSetV2>(FXTAG_EMAILMSGSETV2).FromV2(),
                 Children<list, FxProfileMessageSetV1>(FXTAG_PROFMSGSETV1),
                 Children<list, FxProfileMessageSetV2>(FXTAG_PROFMSGSETV2).FromV2(),
                 Children<list, FxSignOnMessageSetV1>(FXTAG_SIGNONMSGSETV1),
                 Children<list, FxSignOnMessageSetV2>(FXTAG_SIGNONMSGSETV2).FromV2())
            .With(kWritesWholeList);
    return kSchema<description>;
}

FxParseStatus FxMessageSetProfile::NewMsgSetVersion(FxTagID tag, uint16_t index) {
    const FxClass* kind = EntryClass(Schema(), tag);
    if (!kind) return FXPARSE_REFUSED;
    FxDataObj* descriptor = Engine::Make(*kind);
    if (m_descriptors.Set(index, descriptor)) return FXPARSE_OK;
    delete descriptor;
    return FXPARSE_NOMEMORY;
}

uint16_t FxMessageSetProfile::DeepCopyFrom(FxMessageSetProfile* source) {
    if (source && source != this && !HoldsOnlyKnownKinds(Schema(), source->m_descriptors)) return 0;
    return CopyFrom(source);
}

FxMessageSetList::FxMessageSetList() { SetType(FXTAG_MSGSETLIST); }

const FxSchema& FxMessageSetList::Schema() const {
    constexpr auto list = &FxMessageSetList::m_sets;
    static constexpr auto description = Describe(Children<list>(FXTAG_SIGNONMSGSET),
                                                 Children<list>(FXTAG_SIGNUPMSGSET),
                                                 Children<list>(FXTAG_BANKMSGSET),
                                                 Children<list>(FXTAG_CREDITCARDMSGSET),
                                                 Children<list>(FXTAG_INVSTMTMSGSET),
                                                 Children<list>(FXTAG_INTERXFERMSGSET),
                                                 Children<list>(FXTAG_WIREXFERMSGSET),
                                                 Children<list>(FXTAG_BILLPAYMSGSET),
                                                 Children<list>(FXTAG_EMAILMSGSET),
                                                 Children<list>(FXTAG_SECLISTMSGSET),
                                                 Children<list>(FXTAG_PROFMSGSET))
                                            .ValidTags(FXTAG_SIGNUPMSGSET,
                                                       FXTAG_BANKMSGSET,
                                                       FXTAG_CREDITCARDMSGSET,
                                                       FXTAG_INVSTMTMSGSET,
                                                       FXTAG_SECLISTMSGSET,
                                                       FXTAG_INTERXFERMSGSET,
                                                       FXTAG_WIREXFERMSGSET,
                                                       FXTAG_BILLPAYMSGSET,
                                                       FXTAG_EMAILMSGSET,
                                                       FXTAG_PROFMSGSET,
                                                       FXTAG_SIGNONMSGSET)
                                            .RequiredTags(FXTAG_SIGNONMSGSET, FXTAG_PROFMSGSET);
    return kSchema<description>;
}
