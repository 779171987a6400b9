/*
 * Checks the table-driven BER encoder and decoder. A table of entries describes the structure, and
 * a parallel array of pointers, picked by each entry's index, says where values come from or go
 * to. Encode, Decode and DecodeStream wrap the calls, the last feeding the same octets through a
 * stream that hands them out in small pieces. List stands in for a repeated value in both
 * directions. The tests go from single primitives to whole records, then to malformed, deeply
 * nested, segmented and very large input.
 */
#include <string>

#include "cvfxsd32/crypto/internal/ber/primitives.h"
#include "cvfxsd32/crypto/internal/ber/stream.h"
#include "tests/crypto/internal/toolkit.h"

namespace fx::crypto {
namespace {

using Values = std::vector<void*>;

// Closes the innermost open constructed entry, so a nested table needs one of these per level.
constexpr FxBerEntry kEnd{FXBER_END};

// The index is the position in Values of the pointer for this entry. Entries may share an index
// when a test does not need their values kept apart.
constexpr FxBerEntry Integer(uint32_t index, uint32_t flags = 0, const char* name = nullptr) {
    return {FXBER_INTEGER | flags, FxBerDecodeInteger, FxBerEncodeInteger, index, name};
}
constexpr FxBerEntry Octets(uint32_t index, uint32_t kind = FXBER_OCTETSTRING) {
    return {kind, FxBerDecodeOctets, FxBerEncodeOctets, index};
}

/// The values of a repeated entry, as its source and as the sink of its component.
struct List {
    // As a source, it is called once per round and puts the next item into current, which the
    // component entry reads through its own slot. That is why an encoding call passes both &list
    // and &list.current. Closing the pieces ends the repetition.
    static FxBerResult Next(BerPieces& pieces, void* value) {
        auto& list = *static_cast<List*>(value);
        if (list.position == list.items.size()) {
            pieces.Close();
        } else {
            list.current = Item(list.items[list.position++]);
        }
        return FXBER_OK;
    }

    // As a sink, it joins the pieces of one element. FXBER_PIECEWISE in the element's kind means
    // that more of it follows, so the next call appends instead of starting a new item. An element
    // that arrives whole costs one call.
    static FxBerResult Collect(const BerElement& element, void* value) {
        auto& list = *static_cast<List*>(value);
        if (!list.continues) list.items.emplace_back();
        list.items.back() = list.items.back() + ToBytes(element.content);
        list.continues = element.kind & FXBER_PIECEWISE;
        ++list.calls;
        return FXBER_OK;
    }

    std::vector<Bytes> items;
    size_t position = 0;
    FxCryptoItem current = {};
    bool continues = false;
    int calls = 0;
};

Bytes Encode(const FxBerEntry* entries, const Values& values, FxBerResult expected = FXBER_OK, uint32_t flags = 0) {
    FxCryptoItem out;
    EXPECT_EQ(FxBerEncode(entries, flags, values.data(), out), expected);
    // The octets are copied out before the encoder's buffer is released. This also runs after an
    // expected failure, so out must be fit to be freed then too.
    const Bytes bytes = ToBytes(out);
    FxCryptoFree(const_cast<uint8_t*>(out.data));
    return bytes;
}

FxBerResult Decode(const FxBerEntry* entries, const Bytes& bytes, const Values& values) {
    return FxBerDecode(entries, 0, Item(bytes), nullptr, values.data());
}

/// Delivers its bytes a few at a time.
struct Stream : BerStream {
    // The base is constructed before rest, so Read must not be called until this constructor has
    // finished.
    explicit Stream(const Bytes& bytes) : BerStream({Read, this}), rest(Item(bytes)) {}

    // Hands out at most 777 octets per call, so that headers and contents fall across the borders
    // of reads. At the end it reports a count of 0 together with FXBER_OK.
    static FxBerResult Read(void* self, uint8_t* destination, uint32_t& count, uint32_t room) {
        const FxCryptoItem piece = static_cast<Stream*>(self)->rest.Take(std::min(room, 777u));
        std::ranges::copy(piece, destination);
        count = piece.length;
        return FXBER_OK;
    }

    FxCryptoItem rest;
};

FxBerResult DecodeStream(const FxBerEntry* entries, const Bytes& bytes, const Values& values) {
    Stream stream(bytes);
    return FxBerDecode(entries, FXBER_STREAMED, stream, values.data());
}

TEST(BerEncode, WritesPrimitivesInTheirShortestForm) {
    const FxBerEntry integer = Integer(0), octets = Octets(0);
    // An empty number is written as zero. Leading zeros go, except one that keeps the top bit
    // clear: 0080 stays two octets, because a lone 80 would read as negative.
    for (const auto& [number, der] : {std::pair{"", "020100"}, {"00007f", "02017f"}, {"0080", "02020080"}}) {
        const Bytes bytes = Hex(number);
        FxCryptoItem item = Item(bytes);
        EXPECT_EQ(Encode(&integer, {&item}), Hex(der));
    }
    // Up to 127 the length is a single octet. Beyond that, the first octet is 0x80 plus the number
    // of length octets: 300 is 0x012C, hence 82 01 2c.
    for (const auto& [size, header] :
         {std::pair{127, "047f"}, {128, "048180"}, {255, "0481ff"}, {300, "0482012c"}, {65536, "0483010000"}}) {
        const Bytes bytes(size, 'x');
        FxCryptoItem item = Item(bytes);
        EXPECT_EQ(Encode(&octets, {&item}), Hex(header) + bytes);
    }

    const FxBerEntry bitString{FXBER_BITSTRING, FxBerDecodeBitString, FxBerEncodeBitString};
    const Bytes ones(2, 0xFF);
    // The second member counts the unused bits in the last octet. With 3 of them FF is written as
    // F8, since unused bits are cleared. The count must be 0 to 7, and 0 when there are no octets.
    BerBitString bits{Item(ones), 3}, none, badCount{Item(ones), 8}, badEmpty{{}, 1};
    EXPECT_EQ(Encode(&bitString, {&bits}), Hex("0303 03 fff8"));
    EXPECT_EQ(Encode(&bitString, {&none}), Hex("0301 00"));
    Encode(&bitString, {&badCount}, FXBER_INCONSISTENT);
    Encode(&bitString, {&badEmpty}, FXBER_INCONSISTENT);
    // In turn: no octet for the unused count, a count of 1 with no bits to apply it to, and a
    // count of 8.
    for (const char* bad : {"0300", "030101", "030208ff"}) {
        EXPECT_EQ(Decode(&bitString, Hex(bad), {&bits}), FXBER_MALFORMED) << bad;
    }
}

// SEQUENCE { version, [0] EXPLICIT INTEGER OPTIONAL, [1] IMPLICIT SEQUENCE { OCTET STRING },
//            [200] IMPLICIT OCTET STRING, ANY OPTIONAL }
constexpr FxBerEntry kRecord[] = {
    {FXBER_SEQUENCE},
    {FXBER_INTEGER, FxBerDecodeVersion, FxBerEncodeVersion, 1},
    {FXBER_CONTEXT | FXBER_OPTIONAL},
    Integer(2),
    {FXBER_CONTEXT | 1 | FXBER_IMPLICIT},
    Octets(3),
    kEnd,
    {0x80 | FXBER_HIGHTAG, FxBerDecodeHighTagged, FxBerEncodeHighTagged, 4},
    {FXBER_ANY | FXBER_OPTIONAL, nullptr, nullptr, 5},
    kEnd,
};

struct Record {
    // The order must match the indexes in kRecord; slot 0 is the outer sequence. The pointers lead
    // into this record, which must outlive their use.
    Values All() { return {nullptr, &version, &number, &text, &tagged, &extra}; }

    // This is an input when decoding too: the version found must equal it, as the last check of
    // the record test shows.
    uint16_t version = 0x80;
    FxCryptoItem number, text;
    BerHighTagged tagged;
    FxCryptoItem extra;
};

TEST(Ber, ReadsAndWritesTagsAndOptionalComponents) {
    // The second form uses indefinite lengths and a needlessly long one (81 01), yet both must
    // encode back to the first. The tag number 200 is 1 x 128 + 72, hence 81 48 after the 9f.
    const Bytes full = Hex("3015 02020080 a003020107 a1030401aa 9f814801bb 0500");
    const Bytes indefinite = Hex("3080 02020080 a080020107 0000 a180 048101aa 0000 9f814801bb 0500 0000");
    for (const Bytes& bytes : {full, indefinite}) {
        // The trailing octets show that decoding stops at the end of the record and reports how
        // far it got.
        const Bytes followed = bytes + Hex("ffff");
        Record record;
        uint32_t consumed = 0;
        ASSERT_EQ(FxBerDecode(kRecord, 0, Item(followed), &consumed, record.All().data()), FXBER_OK);
        EXPECT_EQ(consumed, bytes.size());
        EXPECT_EQ(ToBytes(record.tagged.highTag), Hex("8148"));
        EXPECT_EQ(Encode(kRecord, record.All()), full);
    }

    const Bytes sparse = Hex("300d 02020080 a1020400 9f814801bb");
    Record record;
    ASSERT_EQ(Decode(kRecord, sparse, record.All()), FXBER_OK);
    Values values = record.All();
    // An empty INTEGER item would be written as zero, so it is a null slot that leaves [0] out.
    // The optional ANY goes missing through its empty item.
    values[2] = nullptr;
    EXPECT_EQ(Encode(kRecord, values), sparse);
    EXPECT_EQ(Encode(kRecord, values, FXBER_OK, FXBER_INDEFINITE), Hex("3080 02020080 a1020400 9f814801bb 0000"));
    // Adding a header to this length would overflow 32 bits, so it must be refused before any
    // content is read.
    record.text.length = UINT32_MAX;
    Encode(kRecord, values, FXBER_TOOLONG);
    // The text decoded from 0400 was also empty, yet it could be encoded. A length of zero
    // therefore does not by itself mean a missing value; the cleared item does.
    record.text = {};
    Encode(kRecord, values, FXBER_NOVALUE);

    record.version = 1;
    EXPECT_EQ(Decode(kRecord, sparse, record.All()), FXBER_MALFORMED);
}

TEST(BerEncode, SortsSetsButNotSequences) {
    // Sets are ordered by their encoded octets, so 04 01 09 comes before 04 02 01 02: the length
    // octet decides before the content does.
    for (const auto& [kind, der] : {std::pair<uint32_t, const char*>{FXBER_SEQUENCE, "300a 04020102 040109 040101"},
                                    {FXBER_SET, "310a 040101 040109 04020102"},
                                    {FXBER_CONTEXT | FXBER_IMPLICIT | FXBER_SETORDER, "a00a 040101 040109 04020102"}}) {
        const FxBerEntry entries[] = {{kind | FXBER_REPEATED, nullptr, List::Next, 0}, Octets(1), kEnd};
        ExpectEveryAllocationChecked([&, expected = Hex(der)] {
            // The list is built anew in every run because Next moves its position on.
            List list{{Hex("0102"), Hex("09"), Hex("01")}};
            FxCryptoItem out;
            const FxBerResult result = FxBerEncode(entries, 0, Values{&list, &list.current}.data(), out);
            EXPECT_TRUE(result == FXBER_NOMEMORY || ToBytes(out) == expected);
            FxCryptoFree(const_cast<uint8_t*>(out.data));
            return result == FXBER_OK;
        });
    }

    const FxBerEntry set[] = {{FXBER_SET}, Octets(1), Integer(1), kEnd};
    const Bytes five = Hex("05");
    FxCryptoItem item = Item(five);
    EXPECT_EQ(Encode(set, {nullptr, &item}), Hex("3106 020105 040105"));
    Encode(set, {nullptr, &item}, FXBER_INCONSISTENT, FXBER_REPEATED);
}

TEST(BerDecode, GivesEachFaultItsCodeFromMemoryAndFromAStream) {
    const FxBerEntry pair[] = {{FXBER_SEQUENCE}, Integer(1), Integer(1), kEnd};
    // FFFFFFFF is merely more than there is, while five length octets are malformed even though
    // they spell 6. A primitive of indefinite length, an empty INTEGER and a negative one (80) are
    // malformed too. Surplus content in the sequence is a length mismatch; too little is a missing
    // component.
    const std::pair<const char*, FxBerResult> cases[] = {
        {"3006 020101 020102", FXBER_OK},
        {"3080 020101 020102 0000", FXBER_OK},
        {"", FXBER_TRUNCATED},
        {"30", FXBER_TRUNCATED},
        {"3f81", FXBER_TRUNCATED},
        {"3082 00", FXBER_TRUNCATED},
        {"3084 ffffffff 020101", FXBER_TRUNCATED},
        {"3005 020101 020102", FXBER_TRUNCATED},
        {"3080 020101 020102 00", FXBER_TRUNCATED},
        {"3085 0000000006 020101 020102", FXBER_MALFORMED},
        {"3007 020101 02800000", FXBER_MALFORMED},
        {"3005 020101 0200", FXBER_MALFORMED},
        {"3006 020101 020180", FXBER_MALFORMED},
        {"3003 020101", FXBER_MISSING},
        {"3008 020101 020102 0500", FXBER_LENGTHMISMATCH},
        {"3080 020101 020102 0500 0000", FXBER_LENGTHMISMATCH},
        {"3006 020101 040102", FXBER_UNEXPECTED},
    };
    FxCryptoItem item;
    for (const auto& [hex, result] : cases) {
        EXPECT_EQ(Decode(pair, Hex(hex), {nullptr, &item}), result) << hex;
        EXPECT_EQ(DecodeStream(pair, Hex(hex), {nullptr, &item}), result) << hex;
    }
    EXPECT_EQ(Decode(pair, Hex("3001 ff"), {nullptr, nullptr}), FXBER_OK);  // unwanted content is not looked at
    // kBerSkip treats the component as not being in the input at all, so an empty sequence
    // satisfies both entries.
    EXPECT_EQ(Decode(pair, Hex("3000"), {nullptr, kBerSkip}), FXBER_OK);
}

TEST(BerDecode, SurvivesDeepNestingAndRoundsThatConsumeNothing) {
    constexpr size_t kDepth = 200'000;
    Bytes nested(4 * kDepth);
    // The first half is 200,000 headers 30 80, and the zeros left in the second half are their end
    // marks. A decoder that recursed per level could exhaust the call stack here.
    for (size_t i = 0; i < 2 * kDepth; ++i) nested[i] = i % 2 ? 0x80 : 0x30;
    const FxBerEntry any{FXBER_ANY};
    FxCryptoItem item;
    EXPECT_EQ(Decode(&any, nested, {&item}), FXBER_OK);
    EXPECT_EQ(item.length, nested.size());
    nested.pop_back();
    EXPECT_EQ(DecodeStream(&any, nested, {&item}), FXBER_TRUNCATED);

    const FxBerEntry list[] = {{FXBER_SEQUENCE | FXBER_REPEATED}, Integer(1, FXBER_OPTIONAL), kEnd};
    // The NULL does not match the optional INTEGER, so the round consumes nothing. It has to end
    // in an error, or the repetition would never finish.
    EXPECT_EQ(Decode(list, Hex("3002 0500"), {nullptr, &item}), FXBER_UNEXPECTED);
    EXPECT_EQ(Decode(list, Hex("3003 020101"), {nullptr, kBerSkip}), FXBER_UNEXPECTED);
}

TEST(BerDecode, NamesWhereItFailed) {
    const FxBerEntry entries[] = {
        {.kind = FXBER_SEQUENCE, .name = "order"},
        {.kind = FXBER_SEQUENCE | FXBER_REPEATED, .name = "lines"},
        Integer(1, 0, "count"),
        kEnd,
        kEnd,
    };
    FxCryptoItem item;
    // FF is a negative INTEGER in the second round, and rounds count from zero, hence [1]. With no
    // round begun, the path has no index.
    for (const auto& [hex, path] :
         {std::pair{"3008 3006 020101 0201ff", "order.lines[1].count"}, {"3000", "order.lines"}}) {
        char* location = nullptr;
        EXPECT_NE(FxBerDecode(entries, 0, Item(Hex(hex)), nullptr, Values{nullptr, &item}.data(), &location), FXBER_OK);
        EXPECT_STREQ(location, path);
        // The decoder allocates the path, and the caller has to free it.
        FxCryptoFree(location);
    }
}

TEST(BerDecode, TakesAStringWholeOrInSegments) {
    const FxBerEntry entries[] = {
        {FXBER_OCTETSTRING | FXBER_SEGMENTED}, {FXBER_OCTETSTRING, List::Collect, nullptr, 1}, kEnd};
    List list;
    EXPECT_EQ(Decode(entries, Hex("2480 040101 04020203 0000"), {nullptr, &list}), FXBER_OK);
    EXPECT_EQ(Decode(entries, Hex("040104"), {nullptr, &list}), FXBER_OK);
    // Segments reach the sink as separate items and are not joined; the third item comes from the
    // second call, whose string is primitive.
    EXPECT_EQ(list.items, (std::vector{Hex("01"), Hex("0203"), Hex("04")}));
}

TEST(BerDecode, StreamsElementsLargerThanTheWindow) {
    Dice dice;
    std::vector<Bytes> items;
    Bytes bytes = Hex("3080");
    for (size_t size : {31'990, 5, 20'000, 65'535, 0, 300}) {
        items.push_back(dice.Draw(size));
        // The two-octet length is used even for 5 and 0, which BER allows; 65,535 is the largest
        // size it can hold.
        bytes = bytes + Bytes{FXBER_OCTETSTRING, 0x82, uint8_t(size >> 8), uint8_t(size)} + items.back();
    }
    // The end mark closes the first list. The empty second list is there for another decode from
    // the same stream.
    bytes = bytes + Hex("0000") + Hex("3000");

    for (uint32_t piecewise : {0u, uint32_t{FXBER_PIECEWISE}}) {
        const FxBerEntry entries[] = {{FXBER_SEQUENCE | FXBER_REPEATED | FXBER_STREAMED},
                                      {FXBER_OCTETSTRING | piecewise, List::Collect, nullptr, 1},
                                      kEnd};
        List list;
        const Values values{nullptr, &list};
        Stream stream(bytes);
        ASSERT_EQ(FxBerDecode(entries, 0, stream, values.data()), FXBER_OK);
        EXPECT_EQ(list.items, items);
        // Six elements delivered whole make exactly six calls, so more than six proves that some
        // came in pieces.
        EXPECT_EQ(list.calls > 6, piecewise != 0);
        // The second decode must go on where the first stopped, even if the stream had already
        // read ahead. The offset counts what was decoded.
        EXPECT_EQ(FxBerDecode(entries, 0, stream, values.data()), FXBER_OK);
        EXPECT_EQ(stream.Offset(), bytes.size());

        // The header promises 65,535 octets and 40,000 follow. Starting at entries + 1 makes the
        // string itself the outermost entry; a piecewise one is refused there with codes of its
        // own, not as truncated.
        const Bytes cut = Hex("0482ffff") + Bytes(40'000);
        EXPECT_EQ(DecodeStream(entries + 1, cut, values), piecewise ? FXBER_INCONSISTENT : FXBER_TRUNCATED);
        EXPECT_EQ(Decode(entries + 1, cut, values), piecewise ? FXBER_NOSTREAM : FXBER_TRUNCATED);
    }
}

}  // namespace
}  // namespace fx::crypto
