#include "cvfxsd32/banking/multi_transfer.h"

#include "cvfxsd32/envelope/internal/wrapper_rows.h"
#include "cvfxsd32/framework/internal/missing_tags.h"

using namespace fx;

FxMultiTransRq::FxMultiTransRq() { SetType(FXTAG_MULTIINTERTRNRQ); }

uint16_t FxMultiTransRq::DeepCopyFrom(FxTransRq* source) {
    if (source && !dynamic_cast<FxMultiTransRq*>(source)) m_transfers.DeleteAll();
    return FxTransRq::DeepCopyFrom(source);
}

FxTagID FxMultiTransRq::GetFirstMissingRequiredTag(FxTagID after) const {
    MissingTags missing(*this, after);
    if (m_transfers.Entries() == 0) missing.Add(FXTAG_INTERRQ);
    return missing.InRequiredTable().Next();
}

const FxSchema& FxMultiTransRq::Schema() const {
    static constexpr auto description = Describe(Rows(), Children<&FxMultiTransRq::m_transfers>(FXTAG_INTERRQ).FromV2())
                                            .ChildOrder(FXTAG_INTERRQ)
                                            .With(kNeedsParserOnlyToPush);
    return kSchema<description>;
}

FxMultiTransRs::FxMultiTransRs() { SetType(FXTAG_MULTIINTERTRNRS); }

uint16_t FxMultiTransRs::DeepCopyFrom(FxTransRs* source) {
    if (source && !dynamic_cast<FxMultiTransRs*>(source)) m_transfers.DeleteAll();
    return FxTransRs::DeepCopyFrom(source);
}

FxTagID FxMultiTransRs::GetFirstMissingRequiredTag(FxTagID after) const {
    return MissingTags(*this, after).IfAbsent(FXTAG_TRNUID).InRequiredTable().Next();
}

const FxSchema& FxMultiTransRs::Schema() const {
    static constexpr auto description = Describe(Rows(), Children<&FxMultiTransRs::m_transfers>(FXTAG_INTERRS).FromV2())
                                            .ChildOrder(FXTAG_STATUS, FXTAG_INTERRS);
    return kSchema<description>;
}
