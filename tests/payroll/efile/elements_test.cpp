// Every element of every e-file class: its place, kind, width and whether it is required.
#include <gtest/gtest.h>

#include <sstream>

#include "cvfxsd32/payroll/operations/efile/messages.h"
#include "tests/payroll/efile/filling.h"
#include "tests/support/aggregates.h"

using namespace test;

namespace {

// Each instance has the same signature whatever T is, so a row of the table can name its class by
// a plain function pointer and the tests can work through the base class alone.
template <class T>
std::unique_ptr<FxDataObj> New() {
    return Make<T>();
}

struct Form {
    // Becomes the last part of the test's name through PrintTo, so it must be unique among the
    // forms and hold nothing but letters, digits and underscores.
    const char* name;
    std::unique_ptr<FxDataObj> (*make)();
    /// "TAG:kind" in the order of the valid table, with a text's width and a "?" for an optional one. A "bit" is read
    /// as a flag and written as a number; "texts" may be repeated.
    const char* fields;
};

// GoogleTest finds this overload by the type of its argument. PrintToStringParamName below builds
// the test names from what it prints, so anything added here would end up in them.
void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

// The order of the words matters: the tables are compared with it, and so is the order of writing.
// Line breaks and indentation inside the raw strings don't, as the words are split at any
// whitespace. A tag may look like another and still be a field of its own, as STATE and V.STATE in
// PfW2.
const Form kForms[] = {
    {"PfEFileSyncRq", New<FxPfEFileSyncRq>, "V.EFILETRNRQ:child? TOKEN:text10 REJECTIFMISSING:text1"},
    {"PfEFileSyncRs", New<FxPfEFileSyncRs>, "V.EFILETRNRS:child? TOKEN:text10 LOSTSYNC:flag TRNUID:text36"},
    {"PfEFileTrnRq", New<FxPfEFileTrnRq>, "V.TRNUID:text36 V.EFILERQ:child V.CLTCOOKIE:text"},
    {"PfEFileRq", New<FxPfEFileRq>, "V.IRS940:child? V.IRS941:child? V.EPAY:child? V.SSAW2W3:child?"},
    {"PfEFileRs", New<FxPfEFileRs>, R"(
        V.TRXCODE:number V.TRXMSG:text V.TRX3PARTYCODE:text V.TRX3PARTYMSG:text V.TRXSTAMP:text V.TRXSTATUS:text
        V.TRXPOSTSENDMESSAGE:text)"},
    {"PfIrs941", New<FxPfIrs941>, R"(
        V.MONTHLIABILITY:child? V.VERSION:text V.PIN:text V.ISUPDATE:flag V.DEBUGXMIT:text? V.TESTXMIT:flag?
        V.BUSINESSNAME1:text V.BUSINESSNAME2:text? V.BUSINESSNAMECONTROL:text4 V.ADDRESS1:text32 V.ADDRESS2:text32?
        CITY:text32 STATE:text5 V.ZIPCODE:text11 V.EIN:text9 V.ADDRESSCHANGE:flag V.TAXPERIOD:date
        V.FINALRETURN:flag V.DEPOSITSTATECODE:text V.SEMIWEEKLYSCHEDULEDEPOSITOR:flag V.SEASONALEMPLOYER:flag
        V.DATEFINALWAGESPAID:date V.NUMBEROFEMPLOYEES:number V.TOTALCOMPENSATION:amount
        V.TOTALINCOMETAXWITHHELD:amount V.WITHHELDINCOMETAXPRIORQTRADJUSTMENT:amount
        V.ADJUSTEDTOTALINCOMETAXWITHHELD:amount V.TAXABLESOCIALSECURITYWAGES:amount
        V.TAXONSOCIALSECURITYWAGES:amount V.TAXABLESOCIALSECURITYTIPS:amount V.TAXONSOCIALSECURITYTIPS:amount
        V.TAXABLEMEDICAREWAGESTIPS:amount V.TAXONMEDICAREWAGESTIPS:amount V.WAGESNOTSUBJTOSSMEDICARETAXES:flag
        V.TOTALSOCIALSECURITYMEDTAXES:amount V.ADJUSTMENTSSMEDICARETAXES:amount V.SICKPAYADJUSTMENT:amount
        V.FRACTIONSOFCENTSADJUSTMENT:amount V.OTHERADJUSTMENT:amount V.TOTALADJUSTMENTSSMEDICARETAXES:amount
        V.ADJUSTEDTOTALSSMEDICARETAXES:amount V.TOTALTAX:amount V.AEICPAYMENTS:amount V.NETTAXES:amount
        V.FTDPAYMENTS:amount V.OVERPAIDFROMPREVIOUSQTR:amount V.TOTALPAYMENTS:amount V.BALANCEDUE:amount?
        V.OVERPAYMENTAMOUNT:amount V.REFUND:bit V.MONTH1LIABILITY:amount V.MONTH2LIABILITY:amount
        V.MONTH3LIABILITY:amount V.TOTALQUARTERLIABILITY:amount)"},
    {"PfMonthLiability", New<FxPfMonthLiability>, R"(
        V.DAYLIABILITYAMOUNT:texts32 V.TOTALMONTHLIABILITY:amount)"},
    {"PfIrs940", New<FxPfIrs940>, R"(
        V.EXEMPTION:child? V.STATECONTRIBUTION:child? V.VERSION:text V.PIN:text V.ISUPDATE:flag V.DEBUGXMIT:text?
        V.TESTXMIT:flag? V.BUSINESSNAME1:text V.BUSINESSNAME2:text? V.BUSINESSNAMECONTROL:text4 V.ADDRESS1:text32
        V.ADDRESS2:text32? CITY:text32 STATE:text5 V.ZIPCODE:text11 V.EIN:text9 V.ADDRESSCHANGE:flag
        V.FINALRETURN:flag V.QUESTIONA:flag V.QUESTIONB:flag V.QUESTIONC:flag V.STATECONTRIBUTIONS:amount
        V.TOTALWAGES:amount V.WAGESOVERLIMIT:amount V.TOTALFUTATAX:amount V.TOTALTAXESDEPOSIT:amount
        V.OVERPAYMENTFROMPRIORYEAR:amount V.BALANCEDUE:amount? V.OVERPAYMENTAMOUNT:amount V.REFUND:bit
        V.TOTALTAXESDEPOSITFORTAXYEAR:amount V.QUARTER1LIABILITY:amount V.QUARTER2LIABILITY:amount
        V.QUARTER3LIABILITY:amount V.QUARTER4LIABILITY:amount)"},
    {"PfExemption", New<FxPfExemption>, R"(
        V.EXEMPTIONCODE:number V.EXEMPTIONAMOUNT:amount)"},
    {"PfStateContribution", New<FxPfStateContribution>, R"(
        V.EXPERIENCERATEDATA:child V.STATECODE:text5 V.STATEREPORTINGNUMBER:texts15 V.CREDITREDUCTIONWAGES:amount)"},
    {"PfExperienceRateData", New<FxPfExperienceRateData>, R"(
        V.TAXABLEPAYROLL:amount V.RATEPERIODFROM:text V.RATEPERIODTO:text V.EXPERIENCERATE:text
        V.CONTRIBUTIONSATRATE:amount V.CONTRIBUTIONSATEXPERIENCERATE:amount V.ADDITIONALCREDIT:amount
        V.TIMELYCONTRIBUTIONS:amount)"},
    {"PfSsaW2W3", New<FxPfSsaW2W3>, R"(
        V.W2:child V.W3:child V.VERSION:text V.PIN:text V.ISUPDATE:flag V.DEBUGXMIT:text? V.TESTXMIT:flag?)"},
    {"PfW2", New<FxPfW2>, R"(
        V.SSN:text9 V.FIRSTNAME:text V.MIDDLENAME:text V.LASTNAME:text V.SUFFIX:text V.LOCATIONADDRESS:text32
        V.DELIVERYADDRESS:text32 CITY:text32 STATE:text5 V.ZIPCODE:text11 V.ZIPCODEEXT:text11
        V.FOREIGNSTATEPROVINCE:text23 V.FOREIGNPOSTALCODE:text15 V.COUNTRYCODE:text2 V.TOTALCOMPENSATION:amount
        V.FEDERALINCTAXWH:amount V.SSWAGES:amount V.SSTAXWH:amount V.MEDICAREWAGES:amount V.MEDICARETAXWH:amount
        V.SSTIPS:amount V.AEIC:amount V.DEPCAREBENEFIT:amount V.DEFERREDCOMP401K:amount V.DEFERREDCOMP403B:amount
        V.DEFERREDCOMP408K:amount V.DEFERREDCOMP457B:amount V.DEFERREDCOMP501C:amount V.NONQUALPLAN457:amount
        V.NONQUALPLANNON457:amount V.GRPTERMLIFECOST:amount V.INCOMEFROMNSO:amount V.STATUTORYEMPLOYEEINDICATOR:flag
        V.RETIREMENTPLANINDICATOR:flag V.THIRDPARTYSICKPAYINDICATOR:flag V.ALLOCATEDTIPS:amount
        V.UNCOLLECTEDTAXONTIPS:amount V.MEDICALSAVINGS:amount V.SIMPLERETIREMENT:amount
        V.QUALADOPTIONEXPENSES:amount V.UNCOLLSSORRRTATAXONGTL:amount V.UNCOLLMETAXONGTL:amount V.STATE:text5
        V.TAXINGAUTHORITY:text V.OPTIONALCODE:text3 V.REPORTINGPERIOD:date V.STATETOTALQTRUIWAGES:amount
        V.STATETOTALTAXABLEQTRUIWAGES:amount V.WEEKSWORKED:number V.DATEFIRSTEMPLOYED:date V.DATERELEASED:date
        V.STATEEMPLOYERACCTNUM:text V.STATETAXABLEWAGES:amount V.STATEINCOMETAXWH:amount V.OTHERSTATEDATA:text
        V.TAXTYPECODE:text3 V.LOCALTAXABLEWAGES:amount V.LOCALINCTAXWH:amount V.STATECONTROLNUM:number
        V.SUPPLEMENTALDATA1:text V.SUPPLEMENTALDATA2:text)"},
    {"PfW3", New<FxPfW3>, R"(
        V.BUSINESSNAME1:text V.BUSINESSNAME2:text? V.BUSINESSNAMECONTROL:text4 V.ADDRESS1:text32 V.ADDRESS2:text32?
        CITY:text32 STATE:text5 V.ZIPCODE:text11 V.EIN:text9 V.ADDRESSCHANGE:flag V.FINALRETURN:flag V.TAXYEAR:date
        V.EMPLOYMENTCODE:text3 V.THIRDPARTYSICKPAYINDICATOR:flag V.TOTALCOMPENSATION:amount V.FEDERALINCTAXWH:amount
        V.SSWAGES:amount V.SSTAXWH:amount V.MEDICAREWAGES:amount V.MEDICARETAXWH:amount V.SSTIPS:amount
        V.AEIC:amount V.DEPCAREBENEFIT:amount V.DEFERREDCOMP401K:amount V.DEFERREDCOMP403B:amount
        V.DEFERREDCOMP408K:amount V.DEFERREDCOMP457B:amount V.DEFERREDCOMP501C:amount V.NONQUALPLAN457:amount
        V.NONQUALPLANNON457:amount V.GRPTERMLIFECOST:amount V.INCTAXWHTHIRDPARTY:amount V.INCOMEFROMNSO:amount)"},
    {"PfEPay", New<FxPfEPay>, R"(
        V.SUBCATEGORY:child? V.OVERRIDES:child? V.BANKACCOUNT:child? V.VERSION:text V.PIN:text V.ISUPDATE:flag
        V.DEBUGXMIT:text? V.TESTXMIT:flag? V.TAXINGAUTHORITYCODE:text2 V.TAXINGAUTHORITY:text V.TIN:text
        V.TAXTYPE:text6 V.PAYMENTREASON:text6 V.SETTLEMENTDATE:date V.TAXPERIOD:date V.PAYMENTAMOUNT:amount
        V.EXTRADATA:text20?)"},
    {"PfOverrides", New<FxPfOverrides>, R"(
        V.DUPLICATEPAYMENT:flag V.AMOUNTLIMIT:flag V.TAXTYPE:text6 V.OUTOFBALANCE:flag)"},
    {"PfSubcategory", New<FxPfSubcategory>, R"(
        V.AMOUNTTYPE:text V.AMOUNT:amount)"},
};

struct Field {
    std::string tag;
    std::string kind;
    // Zero stands for a word that gives no width; for a text the tests then check no upper limit.
    size_t width = 0;
    bool required = true;
};

// Splits a form into its fields, keeping their order. "V.ADDRESS2:text32?" has its colon at 10, so
// the kind starts at 11 and the digits at 15: the tag is V.ADDRESS2, the kind "text", the width
// 32, and the closing question mark makes it optional.
std::vector<Field> FieldsOf(const Form& form) {
    std::vector<Field> fields;
    std::istringstream words(form.fields);
    for (std::string word; words >> word;) {
        const size_t kind = word.find(':') + 1;
        // The search starts behind the colon, so that a digit in the tag, as in V.ADDRESS2, isn't
        // taken for the width. A word such as "V.EIN:text9" stops at the 9 and "V.W2:child" finds
        // nothing; the minimum then turns npos into the word's length, where strtoul meets the
        // terminator and returns 0.
        const size_t digits = std::min(word.find_first_of("0123456789?", kind), word.size());
        fields.push_back({word.substr(0, kind - 1),
                          word.substr(kind, digits - kind),
                          std::strtoul(word.c_str() + digits, nullptr, 10),
                          !word.ends_with('?')});
    }
    return fields;
}

/// A text that only the field's kind takes or writes so, and that differs from the other fields' texts.
struct Sample {
    std::string given;
    std::string written;
};

// Given and written forms differ where the kind converts its text, so a field handled as the wrong
// kind shows up in the output. At position 3 an amount turns "$1953.5" into "1953.50", a number
// "01953" into "1953", and a date "19530131000000" into "19530131".
Sample SampleOf(const Field& field, int position) {
    const std::string number = std::to_string(1950 + position);
    if (field.kind == "amount") return {"$" + number + ".5", number + ".50"};
    if (field.kind == "number") return {"0" + number, number};
    if (field.kind == "date") return {number + "0131000000", number + "0131"};
    // Two values can't tell all flags of a form apart, but they alternate with the position, so
    // neighbouring flags differ. A bit takes the same letters as a flag and is written as 1 or 0.
    if (field.kind == "flag") return position % 2 ? Sample{"Y", "Y"} : Sample{"N", "N"};
    if (field.kind == "bit") return position % 2 ? Sample{"Y", "1"} : Sample{"N", "0"};
    // Fills the width exactly, which shows that the longest allowed text passes without a warning
    // or a cut. Without a width, 300 characters stand in for a long text. The letter follows the
    // position and repeats after 26 fields.
    const std::string text(field.width ? field.width : 300, static_cast<char>('a' + position % 26));
    return {text, text};
}

class EFileElements : public testing::TestWithParam<Form> {};

// Joins the tags in the form's order and compares whole strings, so a missing, extra or misplaced
// tag fails. For PfEFileSyncRq the valid tags are "V.EFILETRNRQ TOKEN REJECTIFMISSING", and the
// required ones lack the first, which is optional.
TEST_P(EFileElements, HaveTheirTables) {
    std::string valid;
    std::string required;
    for (const Field& field : FieldsOf(GetParam())) {
        valid += (valid.empty() ? "" : " ") + field.tag;
        if (field.required) required += (required.empty() ? "" : " ") + field.tag;
    }
    EXPECT_EQ(ValidTags(*GetParam().make()), valid);
    EXPECT_EQ(RequiredTags(*GetParam().make()), required);
}

// Gives the fields from last to first, so the order of writing can't come from the order of
// giving. Each expected line is put in front of those already there, which restores the order of
// the form.
TEST_P(EFileElements, AreWrittenInOrderAsTheirKind) {
    const auto form = GetParam().make();
    const std::vector<Field> fields = FieldsOf(GetParam());
    TakeWarnings();
    std::string expected;
    // The index is signed because the loop ends at -1; an unsigned one would wrap around and never
    // end.
    for (int i = static_cast<int>(fields.size()) - 1; i >= 0; --i) {
        // No child is started here, so the expected content has lines for the plain elements
        // alone, even where a child is required.
        if (fields[i].kind == "child") continue;
        const Sample sample = SampleOf(fields[i], i);
        // A repeatable text is given twice and must be written twice. Both times it is the same
        // text, so this doesn't show the order among repeats.
        for (int times = fields[i].kind == "texts" ? 2 : 1; times > 0; --times) {
            EXPECT_EQ(Give(*form, fields[i].tag, sample.given), FXPARSE_OK) << fields[i].tag;
            expected.insert(0, "<" + fields[i].tag + ">" + sample.written + "\n");
        }
    }
    EXPECT_EQ(TakeWarnings(), Lines{});
    EXPECT_EQ(ContentOf(*form), expected);
    // MEMO is in none of the forms. An unknown tag is refused by its result, unlike a bad value,
    // which is taken with FXPARSE_OK and a warning.
    EXPECT_EQ(Give(*form, "MEMO", "x"), FXPARSE_REFUSED);
}

// The two kinds of warning differ in their effect. A text one character too long, such as 33 for a
// width of 32, is reported as TOOLONG and the element still counts as set; a value of the wrong
// format is reported as BADFORMAT and leaves the element unset.
TEST_P(EFileElements, WarnOfWhatTheirKindDoesNotAllow) {
    const auto form = GetParam().make();
    for (const Field& field : FieldsOf(GetParam())) {
        const bool isText = field.kind.starts_with("text");
        // Children take no text, and a text without a width has no length to exceed, so neither
        // can be made to warn here.
        if (field.kind == "child" || (isText && field.width == 0)) continue;
        // The dollar sign is right for an amount but not for a number. The small "y" is wrong for
        // the other kinds, flags and bits included, which take the capital letter.
        const std::string text = isText ? std::string(field.width + 1, 'x') : field.kind == "number" ? "$1" : "y";
        TakeWarnings();
        EXPECT_EQ(Give(*form, field.tag, text), FXPARSE_OK);
        const Lines warnings = TakeWarnings();
        // Ends the test here when nothing was reported, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(warnings.empty()) << field.tag;
        EXPECT_EQ(warnings.back(), (isText ? "TOOLONG " : "BADFORMAT ") + field.tag + " '" + text + "'");
        // The flag serves as the expected number: 1 for a text, which is kept, and 0 for the other
        // kinds.
        EXPECT_EQ(form->ValidateTag(EntryOf(field.tag).tag), isText) << field.tag;
    }
}

// The prefix is left empty, so a test is named by its case and its form alone, for example
// HaveTheirTables/PfW2.
INSTANTIATE_TEST_SUITE_P(, EFileElements, testing::ValuesIn(kForms), testing::PrintToStringParamName());

}  // namespace
