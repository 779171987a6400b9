/*
 * Marks a security id with its tag and lists its two parts, the id and its type, both of which are
 * required.
 */
#include "cvfxsd32/investments/security_id.h"

#include "cvfxsd32/investments/internal/schema.h"

using namespace fx;

FxSecID::FxSecID() { SetType(FXTAG_SECID); }

const FxSchema& FxSecID::Schema() const {
    using Self = FxSecID;
    static constexpr auto description = Describe(Element<&Self::m_id>(FXTAG_UNIQUEID).Required(),
                                                 Element<&Self::m_idType>(FXTAG_UNIQUEIDTYPE).Required());
    return kSchema<description>;
}
