/*
 * Checks the conversions between payroll enumerations and their keywords in both directions, plus
 * reading a form line under an older name and reading a date. A table test walks a list of
 * keywords, taking the position of each as its numeric value, and then probes the first value
 * after the list. Warnings collect in shared state and are taken after each check, so a leftover
 * warning would be counted in the next one.
 */
#include "cvfxsd32/payroll/setup/conversion.h"

#include <sstream>

#include "tests/support/aggregates.h"

namespace {

using namespace test;
using Conversion = FxPayrollDataConversion;

/// `keywords` are those of the values from 0 on; the next value has none.
template <class E>
void ExpectTable(uint16_t (*toString)(E, FxString&), uint16_t (*fromString)(const FxString&, E&),
                 const std::string& keywords) {
    std::istringstream list(keywords);
    int32_t value = 0;
    FxString text;
    // Splitting at single spaces keeps empty pieces, so a list that begins with a space gives
    // value 0 an empty keyword.
    for (std::string keyword; std::getline(list, keyword, ' '); ++value) {
        EXPECT_EQ(toString(static_cast<E>(value), text), 1);
        EXPECT_EQ(text.View(), keyword);
        // Lower-casing the keyword before reading it back shows that reading ignores case.
        text.MakeLower();
        // Starting from -1 exposes a converter that reports success without storing anything,
        // since no position in the list is negative.
        E read = static_cast<E>(-1);
        EXPECT_EQ(fromString(text, read), 1);
        EXPECT_EQ(read, value) << keyword;
    }
    // Here value is one past the last keyword, so the conversion must fail. The single warning
    // counted next also proves that the loop above caused none.
    EXPECT_EQ(toString(static_cast<E>(value), text), 0) << keywords;
    EXPECT_EQ(TakeWarnings().size(), 1u) << keywords;
}

// Pastes the name into both converter names, so each pair must follow the pattern XToString and
// StringToX.
#define EXPECT_TABLE(Name, keywords) ExpectTable(Conversion::Name##ToString, Conversion::StringTo##Name, keywords)

TEST(PayrollConversion, EveryKeywordHasItsValue) {
    EXPECT_TABLE(PayrollFrequency, "DAILY WEEKLY BIWEEKLY SEMIMONTHLY MONTHLY QUARTERLY YEARLY");
    EXPECT_TABLE(PayrollTxType, "CARRYOVER PRIORPMT LIABADJ LIABCHK REFUND DDRETURN DDREVERSAL FUNDSTRANSFER");
    EXPECT_TABLE(HealthCareProvider, "EMPLOYEE COMPANY");
    EXPECT_TABLE(HealthCareLevel, "EMPLOYEE SPOUSE DEPENDENTS");
    EXPECT_TABLE(FederalFilingStatus, "SINGLE MARRIED HEADOFHOUSE HEADOFHOUSE_W42020");
    // The leading space makes the keyword of value 0 empty, with 2019ORBEFORE at 1 and
    // 2020ANDLATER at 2.
    EXPECT_TABLE(FederalW4FilingYear, " 2019ORBEFORE 2020ANDLATER");
    EXPECT_TABLE(AccrualPeriod, "YEARLY PAYROLL HOURLY");
    EXPECT_TABLE(PayCheckType, "PAYCHK YTDADJ");
    EXPECT_TABLE(PayType, "REG SICK VAC");
    EXPECT_TABLE(TaxPaymentType, "LIAB PMT");
    EXPECT_TABLE(FederalTax, "FIT SS_ER SS_EE MED_ER MED_EE FUTA AEIC SS_ER_TIPS SS_EE_TIPS MED_ER_TIPS MED_EE_TIPS");
    EXPECT_TABLE(StateTax, "SIT SUI_ER SUI_EE SDI_ER SDI_EE");
    EXPECT_TABLE(PayrollType, "REG AGRI MSQE HOUSEHOLD");
    EXPECT_TABLE(FederalTaxPaymentFrequency, "QTRLY MONTHLY SEMIWKLY DAILY");
    EXPECT_TABLE(TaxServiceMode, "NO APPLIED ACTIVE TERMINATED VERIFIED");
    EXPECT_TABLE(DirectDepositMode, "NO APPLIED ACTIVE TERMINATED VERIFIED");
    EXPECT_TABLE(CalculationType, "FLATRATE PCTGROSS PCTNET QTY PCTQTY TAXTABLE");
    EXPECT_TABLE(PayrollItemSpecialType,
                 "COMCARE COSSEC EEMCARE EESSEC FEDTAX FUTA SALARY SICK_SALARY VAC_SALARY SICK_HRLY VAC_HRLY AEIC "
                 "DIRDEP WORKER_COMP");
    EXPECT_TABLE(EmployeeType, "REG OFFICER STATUTORY OWNER REP");
    EXPECT_TABLE(EmpSeasonalType, "UNKNOWN SEASONAL NONSEASONAL");
    EXPECT_TABLE(EmployeeGender, "UNKNOWN FEMALE MALE");
    EXPECT_TABLE(BenefitType, "BENEFITNONE");
    EXPECT_TABLE(PayrollTestingType, "ACH TAX Y");

    std::string formLines =
        "NONE COMP NONTAXSICK OTHER TIPS DPDNTCARE SEC457 NONQUALPLAN FRNGBNFTS OTHMVEXP 401K 403B 408K 457B 501C "
        "LTAX1 LTAX2 QUALMVEX MEDSAVING SIMPLE ADOPTION DPDNTCARE_CO LTAX_CO GROUPTERMLIFE ALLOCTIPS 125_MEDCARE "
        "125_POP TTT1 SEC_LOCAL TTT3 ROTH401K ROTH403B EELOCTAX";
    // The literal holds the names of values 0 to 32. The loop adds 33 to 72 as TTT7 to TTT46,
    // since 33 - 26 = 7 and 72 - 26 = 46.
    for (int value = 33; value <= 72; ++value) formLines += " TTT" + std::to_string(value - 26);
    EXPECT_TABLE(TaxFormLine, formLines);

    FxGLMode mode = FXGLMODE_NOTSET;
    EXPECT_EQ(Conversion::StringToGuidelineMode("PENDING_SETUP", mode), 1);
    EXPECT_EQ(mode, 3);
    // Both mode tables end at 4 and the table check probes 5, so not-set does not directly follow
    // the last keyword.
    EXPECT_EQ(FXTAXSERVICE_NOTSET, 6);
    EXPECT_EQ(FXDDMODE_NOTSET, 6);
}

// TTT4, TTT5 and TTT6 still read as 30, 31 and 32, which are written as ROTH401K, ROTH403B and
// EELOCTAX. An empty text gives 0. TTT2 is refused with two warnings and ends at 73, the first
// value past the table.
TEST(PayrollConversion, OlderFormLinesAreReadAfterOneWarning) {
    const struct {
        const char* text;
        int32_t value;
        size_t warnings;
    } cases[] = {{"TTT4", 30, 1}, {"ttt5", 31, 1}, {"TTT6", 32, 1}, {"", 0, 1}, {"TTT2", 73, 2}};
    for (const auto& [text, value, warnings] : cases) {
        FxTaxFormLine line = FXFORMLINE_NOTSET;
        EXPECT_EQ(Conversion::StringToTaxFormLine(text, line), warnings == 1) << text;
        EXPECT_EQ(line, value);
        EXPECT_EQ(TakeWarnings().size(), warnings);
    }
}

TEST(PayrollConversion, ADateReadIntoAnEmptyOneFillsIt) {
    FxPayrollDateTime date;
    EXPECT_EQ(Conversion::StringToPayrollDateTime("^@~*", date), 1);
    EXPECT_EQ(date.IsEmpty(), 1);
    // The empty state does not stick: reading a real date into the same object clears it.
    EXPECT_EQ(Conversion::StringToPayrollDateTime("20240105", date), 1);
    EXPECT_EQ(date.IsEmpty(), 0);
}

}  // namespace
