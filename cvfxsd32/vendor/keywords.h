// The keyword enumerations of the vendor's aggregates. Hosts may store these values: never reorder a list.
#pragma once

#include "cvfxsd32/core/array.h"
#include "cvfxsd32/core/conversion.h"
#include "cvfxsd32/core/keywords.h"

FX_KEYWORDS(FxVelmDistMethod, FXDISTMETHOD, RETAIL, FI);
FX_KEYWORDS(FxVelmCustType, FXCUSTTYPE, UNKNOWN, INDIVIDUAL, SMALLBUSINESS);
FX_KEYWORDS(FxVelmTierType, FXTIERTYPE, BANKING, INVESTMENT);
FX_KEYWORDS(FxVelmBrandStatus, FXBRANDSTATUS, ACTIVE, INACTIVE);
FX_KEYWORDS(FxVelmKRLFlag, FXKRLFLAG, OFX, KRL, KRLOFX, ZMT, ZMTOFX);
FX_KEYWORDS(FxVelmBrandCategory, FXBRANDCATEGORY, BANKING, (CREDITCARD, "CREDIT CARD"), (BILLPAYMENT, "BILL PAYMENT"),
            BROKERAGE);
FX_KEYWORDS(FxVelmService, FXVELMSERVICE, BANKSVC, CCSVC, BPSVC, INVSTMTDLSVC, ACCTINFOSVC);
FX_KEYWORDS(FxVelmService2, FXVELMSERVICE2, BANKSVC, CCSVC, BPSVC, INVSTMTDLSVC, PRESSVC);
FX_KEYWORDS(FxVelmWebAccess, FXWEBACCESS, PORTALFILE, (AUTOSIMPLEX, "AUTO-SIMPLEX"),
            (EXPRESSPORTALFILE, "EXPRESS-PORTALFILE"));

using FxDynamicArrayVelmService = FxKeywordList<FxVelmService>;
using FxDynamicArrayVelmService2 = FxKeywordList<FxVelmService2>;

/// 0, with a warning and an empty text, for a value without a keyword.
inline uint16_t DistMethodToString(uint16_t value, FxString& text) {
    return FxDataConversion::KeywordToString(static_cast<FxVelmDistMethod>(value), text);
}

/// 0, with a warning, for a text that is no keyword; `*value` then stays as it was.
inline uint16_t StringToDistMethod(const FxString& text, FxVelmDistMethod* value) {
    return value && FxDataConversion::StringToKeyword(text, *value);
}
