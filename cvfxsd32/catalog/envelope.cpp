#include "cvfxsd32/catalog/internal/define_class.h"
#include "cvfxsd32/envelope/file.h"

FxMIMEHeader* FxDataObjFactory::NewMIMEHeader() { return fx::New<FxMIMEHeader>(); }

FX_DEFINE_CLASS(File);
FX_DEFINE_CLASS(FileRq);
FX_DEFINE_CLASS(FileRs);
FX_DEFINE_CLASS(Request);
FX_DEFINE_CLASS(Response);
FX_DEFINE_CLASS(XptRequest);
FX_DEFINE_CLASS(MessageSetRq);
FX_DEFINE_CLASS(MessageSetRs);
FX_DEFINE_CLASS(SyncRq);
FX_DEFINE_CLASS(SyncRs);
FX_DEFINE_CLASS(TransRq);
FX_DEFINE_CLASS(TransRs);
FX_DEFINE_CLASS(Status);
FX_DEFINE_CLASS(Warning);
FX_DEFINE_CLASS(FI);
FX_DEFINE_CLASS(SignOnRq);
FX_DEFINE_CLASS(SignOnRs);
FX_DEFINE_CLASS(ChallengeRq);
FX_DEFINE_CLASS(ChallengeRs);
