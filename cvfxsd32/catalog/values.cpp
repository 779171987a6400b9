#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/framework/parse_logger.h"

uint16_t* FxDataObjFactory::NewUShort() { return fx::New<uint16_t>(); }

FxString* FxDataObjFactory::NewString(uint16_t version) { return fx::NewWithVersion<FxString>(*this, version); }

FxParseException* FxDataObjFactory::NewParseException() { return fx::New<FxParseException>(); }

FxLanguage* FxDataObjFactory::NewLanguage() { return fx::New<FxLanguage>(); }

FX_DEFINE_CLASS(DataObj);
