#include "cvfxsd32/framework/parse_logger.h"

#include "cvfxsd32/framework/factory.h"
#include "cvfxsd32/framework/parser.h"
#include "tests/framework/reading_support.h"
#include "tests/support/allocation.h"

namespace reading {
namespace {

using ParseLogger = Test;

TEST_F(ParseLogger, NamesEveryCode) {
    for (int code = 0; code <= 14; ++code) fx::WarnAboutValue(static_cast<FxParseWarning>(code), {});
    EXPECT_EQ(Warnings(),
              (Lines{"UNKNOWNEXCEPTION",
                     "UNKNOWNTAG",
                     "INVALIDAGG",
                     "INVALIDELEM",
                     "BADFORMAT",
                     "OUTOFRANGE",
                     "TOOLONG",
                     "SKIPFAILED",
                     "NULLPOINTER",
                     "INVALIDENDAGG",
                     "MISSINGTAG",
                     "LOWERCASE",
                     "EXTRAAGG",
                     "EMPTYELEM",
                     "UNKNOWNEXCEPTION"}));
}

TEST_F(ParseLogger, StoresNoSecret) {
    fx::Warn(FXPW_TOOLONG, FXTAG_USERKEY, nullptr, "*secret*");
    Logger().AppendParseException(FXPW_BADFORMAT, "1234", "V.PIN", FXTAG_V_PIN, nullptr);
    fx::Warn(FXPW_TOOLONG, FXTAG_USERPASS, nullptr, fx::kSecretTooLong);
    EXPECT_EQ(Warnings(),
              (Lines{"TOOLONG #USERKEY", "BADFORMAT #V.PIN <V.PIN>", "TOOLONG #USERPASS 'Password too long'"}));
}

TEST_F(ParseLogger, TakesAHostsRecordOnlyWhileLogging) {
    FxParseLogger logger;
    const auto buffer = BufferOf("12345");
    logger.SetBuffer(buffer.get());
    auto* placed = new FxParseException;
    placed->offset = 2;
    EXPECT_EQ(logger.AppendParseException(placed), 1);
    EXPECT_EQ(logger.AppendParseException(new FxParseException), 1);
    EXPECT_EQ(logger.Get(0)->offset, 2u);
    EXPECT_EQ(logger.Get(1)->offset, 5u);

    FxParseException kept;
    logger.EnableLogging(0);
    EXPECT_EQ(logger.AppendParseException(&kept), 1);
    EXPECT_EQ(logger.Entries(), 2);
}

TEST_F(ParseLogger, CopiesAfterTheTargetsOwnRecordsAndTakesTheFlags) {
    const FxParser parser;
    fx::Warn(FXPW_TOOLONG, FXTAG_MEMO, nullptr, "value", "text");
    FxParseLogger target;
    target.AppendParseException(FXPW_BADFORMAT, "own", "", FXTAG_NONE, nullptr);
    target.EnableLogging(0);
    EXPECT_EQ(parser.CopyExceptionListTo(&target), 1);
    EXPECT_EQ(Warnings(target), (Lines{"BADFORMAT 'own'", "TOOLONG #MEMO <text> 'value'"}));

    Logger().EnableLogging(0);
    target.DeleteAll();
    EXPECT_EQ(parser.CopyExceptionListTo(&target), 1);
    EXPECT_EQ(target.Entries(), 0);
    EXPECT_EQ(target.GetLoggingEnabled(), 0);
    EXPECT_EQ(target.GetAnyParseExceptionsLogged(), 1);

    Logger().EnableLogging(1);
    Logger().Set(2, new FxParseException);
    EXPECT_EQ(parser.CopyExceptionListTo(&target), 0) << "a hole ends the copy";
    EXPECT_EQ(target.Entries(), 1);
}

TEST_F(ParseLogger, MakesRecordsThroughTheFactoryUntilTheListIsFull) {
    struct Counting : FxDataObjFactory {
        ~Counting() override { FxDataObj::SetFactory(nullptr); }
        FxParseException* NewParseException() override {
            ++made;
            return FxDataObjFactory::NewParseException();
        }
        int made = 0;
    } factory;
    FxDataObj::SetFactory(&factory);

    for (int i = 0; i < 70'000; ++i) fx::WarnAboutValue(FXPW_BADFORMAT, "x");
    EXPECT_EQ(Logger().AppendParseException(FXPW_BADFORMAT, "", "", FXTAG_NONE, nullptr), 0);
    EXPECT_EQ(Logger().Entries(), 65535);
    EXPECT_EQ(factory.made, 65535);
    EXPECT_EQ(FxGetThreadError(), FXTHREAD_OK);
}

TEST_F(ParseLogger, NotesAWarningThatItHasNoMemoryFor) {
    const test::FailingAllocations failing;
    EXPECT_EQ(Logger().AppendParseException(FXPW_BADFORMAT, "", "", FXTAG_NONE, nullptr), 0);
    EXPECT_EQ(Logger().Entries(), 0);
    EXPECT_EQ(Logger().GetAnyParseExceptionsLogged(), 1);
    EXPECT_EQ(FxGetThreadError(), FXTHREAD_NOMEMORY);
}

}  // namespace
}  // namespace reading
