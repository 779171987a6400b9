/*
 * Turns text into a tax form line, accepting a few older keywords besides the current ones.
 */
#include "cvfxsd32/payroll/setup/conversion.h"

#include <iterator>

uint16_t FxPayrollDataConversion::StringToTaxFormLine(const FxString& text, FxTaxFormLine& value) {
    static constexpr const char* kOlderKeywords[] = {"", "TTT4", "TTT5", "TTT6"};
    // Runs parallel to kOlderKeywords, so the order of both has to match: "TTT5" is found at row
    // 2, which gives FXFORMLINE_ROTH403B. An empty text matches row 0 and gives FXFORMLINE_NONE.
    static constexpr FxTaxFormLine kTheirLines[] = {
        FXFORMLINE_NONE, FXFORMLINE_ROTH401K, FXFORMLINE_ROTH403B, FXFORMLINE_EELOCTAX};

    if (FxDataConversion::StringToKeyword(text, value)) return 1;
    uint16_t row = 0;
    if (!FxDataConversion::StringToEnum(text, row, 0, std::size(kOlderKeywords) - 1, kOlderKeywords)) return 0;
    value = kTheirLines[row];
    return 1;
}

bool fx::ValueReader<FxTaxFormLine>::Read(const FxString& text, FxTaxFormLine& value) {
    return FxPayrollDataConversion::StringToTaxFormLine(text, value);
}
