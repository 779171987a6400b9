#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cvfxsd32/framework/parse_logger.h"
#include "cvfxsd32/framework/thread_state.h"

namespace test {

/// Starts a test without warnings or a thread error, and lets it collect those that it causes.
class ValueTest : public testing::Test {
protected:
    using Codes = std::vector<FxParseWarning>;
    using Texts = std::vector<std::string>;

    void SetUp() override {
        Logger().DeleteAll();
        FxSetThreadError(FXTHREAD_OK);
    }

    /// The warnings logged since the last call.
    static Codes TakeWarnings() {
        Codes codes;
        for (uint16_t i = 0; i < Logger().Entries(); ++i) codes.push_back(Logger().Get(i)->warning);
        Logger().DeleteAll();
        return codes;
    }

    /// "value|tag text" for each warning that has not been taken.
    static Texts WarningTexts() {
        Texts texts;
        for (uint16_t i = 0; i < Logger().Entries(); ++i) {
            const FxParseException& warning = *Logger().Get(i);
            texts.push_back(std::string(warning.value.View()) + "|" + std::string(warning.tagText.View()));
        }
        return texts;
    }

    /// Whether memory ran out since the last call.
    static bool TakeOutOfMemory() {
        const bool ranOut = FxGetThreadError() == FXTHREAD_NOMEMORY;
        FxSetThreadError(FXTHREAD_OK);
        return ranOut;
    }

private:
    static FxParseLogger& Logger() { return *FxGetThreadParseLogger(); }
};

}  // namespace test
