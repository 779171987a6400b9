/*
 * Tests a byte buffer by its three measures: the allocated room, the size of the data and the
 * cursor, where the size stays within the room and the cursor within the size. Writing starts at
 * the cursor and ends the data there, reading moves the cursor on, and access by position goes
 * through the virtual GetCh. A write that does not fit either leaves the buffer alone or, for
 * WriteLarge, keeps the pieces that went in.
 */
#include "cvfxsd32/core/buffer.h"

#include "tests/core/value_test.h"
#include "tests/support/allocation.h"

using namespace std::string_view_literals;

namespace {

class Buffer : public test::ValueTest {
protected:
    // Ten bytes in a room of 16 with no increment, and the cursor behind the last digit.
    Buffer() { m_digits += "0123456789"; }

    FxBuffer m_digits{16, 0};
};

/// A host's buffer that holds less than 40,000 bytes and shows a dash for every "5".
class HostBuffer : public FxBuffer {
public:
    HostBuffer() : FxBuffer(0, 0) {}
    // The changed character shows whether a method reads through this override or straight from
    // the memory.
    char GetCh(int32_t position) const override {
        const char c = FxBuffer::GetCh(position);
        return c == '5' ? '-' : c;
    }

private:
    // This limit makes writes fail for their size while memory is still available.
    uint32_t GetMaxBufferSize() const override { return 40'000; }
};

TEST_F(Buffer, AllocationGrowsByTheIncrementOrByWhatIsMissing) {
    struct Case {
        uint32_t initial, increment, written, before, after;
    };
    // The new room is the old one plus the increment, or just what is needed if that is more: 100
    // plus 30 cannot hold 200 bytes, so it becomes 200. Zeros for both stand for 512 and 512, and
    // a buffer that is exactly full does not grow.
    const Case cases[] = {
        {0, 0, 513, 512, 1024},
        {0, 64, 65, 64, 128},
        {100, 0, 150, 100, 150},
        {100, 30, 100, 100, 100},
        {100, 30, 200, 100, 200},
        {0, 0, 16'400, 512, 16'400},
    };
    for (const Case& c : cases) {
        FxBuffer buffer(c.initial, c.increment);
        EXPECT_EQ(buffer.GetBufferAllocation(), c.before);
        buffer += std::string(c.written, 'x').c_str();
        EXPECT_EQ(buffer.GetBufferAllocation(), c.after);
    }
}

TEST_F(Buffer, WritingCutsTheDataAfterIt) {
    // The position just behind the data is the last valid one, so 11 is refused for ten bytes.
    EXPECT_EQ(m_digits.SetBufferOffset(11), 0);
    EXPECT_EQ(m_digits.SetBufferOffset(4), 1);
    EXPECT_EQ(m_digits.Write("abc", 2), FXBUFFER_OK);
    EXPECT_EQ(m_digits.View(), "0123ab");
    m_digits += 'c';
    EXPECT_EQ(m_digits.WriteString(nullptr), FXBUFFER_OK);
    EXPECT_EQ(m_digits.WriteString("de"), FXBUFFER_OK);
    // WriteString also stores the terminating zero, while a null text adds nothing. The sv literal
    // is needed for the zero to count in the comparison.
    EXPECT_EQ(m_digits.View(), "0123abcde\0"sv);
}

TEST_F(Buffer, WritesTextsOfAnyLengthEvenItsOwn) {
    std::string expected(m_digits.View());
    for (int i = 0; i < 14; ++i) {
        // The cursor is at the end, so writing the buffer to itself doubles it: 10 bytes become
        // 163,840 after 14 rounds.
        ASSERT_EQ(m_digits.Write(&m_digits), FXBUFFER_OK);
        expected += expected;
    }
    // EXPECT_TRUE keeps these long texts out of a failure message.
    EXPECT_TRUE(m_digits.View() == expected);
    EXPECT_EQ(m_digits.GetSmallBufferPtr(), nullptr);

    FxBuffer other(0, 0);
    other += expected.c_str();
    EXPECT_TRUE(other.CompareBuffer(&m_digits));
    other.SetBufferSize(10);
    EXPECT_FALSE(other.CompareBuffer(&m_digits));

    m_digits.SetBufferOffset(1);
    // The source is the buffer being cut at position 1. Its whole data must still arrive behind
    // the first byte.
    EXPECT_EQ(m_digits += &m_digits, FXBUFFER_OK);
    EXPECT_TRUE(m_digits.View() == "0" + expected);
}

TEST_F(Buffer, ReadsFromTheCursor) {
    char out[100];
    uint16_t got = 0;
    m_digits.SetBufferOffset(5);
    EXPECT_EQ(m_digits.Read(out), FXBUFFER_OK);
    // Four bytes are left behind the "5", so asking for 99 succeeds and `got` says 4. Only a read
    // that starts at the end fails.
    EXPECT_EQ(m_digits.Read(out + 1, got, 99), FXBUFFER_OK);
    EXPECT_EQ(std::string_view(out, 1 + got), "56789");
    EXPECT_EQ(m_digits.Read(out), FXBUFFER_OUTOFRANGE);
}

TEST_F(Buffer, ReadsByPositionThroughGetCh) {
    HostBuffer buffer;
    buffer.Append(
        "0123456\0"
        "89"sv);
    EXPECT_EQ(buffer.GetCh(-1), '\0');
    EXPECT_EQ(buffer.GetCh(10), '\0');

    // Reading stops at the zero at position 7, at the count or at the end of the data, whichever
    // comes first. The last start is the largest int32_t, so start plus count must not overflow.
    const std::tuple<int32_t, uint16_t, std::string_view> reads[] = {
        {4, 2, "4-"}, {4, 10, "4-6"}, {8, UINT16_MAX, "89"}, {-1, 5, ""}, {INT32_MAX, 5, ""}};
    for (const auto& [start, count, expected] : reads) {
        // The old text must be gone even when nothing is read.
        FxString text("a longer text");
        EXPECT_EQ(buffer.GetData(text, start, count), expected.size());
        EXPECT_EQ(text.View(), expected);
    }

    // A failed search reports where it stopped: 7 for the zero, 10 for the end of the data. A
    // negative start comes back unchanged.
    const std::tuple<int32_t, char, bool, int32_t> searches[] = {
        {0, '-', true, 5}, {5, '-', true, 5}, {0, '9', false, 7}, {8, '0', false, 10}, {-3, '0', false, -3}};
    for (const auto& [start, c, found, stop] : searches) {
        int32_t position = 99;
        EXPECT_EQ(buffer.FindSubChar(start, c, &position), found);
        EXPECT_EQ(position, stop);
    }
}

TEST_F(Buffer, SizeStaysWithinTheAllocationAndTheCursorWithinTheSize) {
    m_digits.SetBufferSize(1000);
    EXPECT_EQ(m_digits.GetBufferSize(), 16u);
    m_digits.SetBufferSize(6);
    EXPECT_EQ(m_digits.GetBufferOffset(), 6u);
    m_digits.SetBufferOffset(3);
    // Size 0 does not empty the buffer but cuts it at the cursor, here at 3.
    m_digits.SetBufferSize(0);
    EXPECT_EQ(m_digits.View(), "012");

    m_digits.SetBufferOffset(2);
    // Clearing fills only up to the cursor, which leaves two characters of three, and then sets
    // the cursor to 0.
    m_digits.ClearBuffer('x');
    EXPECT_EQ(m_digits.View(), "xx");
    EXPECT_EQ(m_digits.GetBufferOffset(), 0u);
}

TEST_F(Buffer, CopyReplacesTheTargetsData) {
    // Count 0 means everything from the offset on, and an offset at the end gives an empty copy.
    // In the last case 2 plus the count would wrap to 1 in 32 bits, so it must be refused by other
    // means than that sum.
    const std::tuple<uint32_t, uint32_t, FxBufferResult, std::string_view> cases[] = {
        {2, 0, FXBUFFER_OK, "23456789"},
        {8, 2, FXBUFFER_OK, "89"},
        {10, 0, FXBUFFER_OK, ""},
        {8, 3, FXBUFFER_OUTOFRANGE, "old"},
        {11, 0, FXBUFFER_OUTOFRANGE, "old"},
        {2, UINT32_MAX, FXBUFFER_OUTOFRANGE, "old"},
    };
    for (const auto& [offset, count, result, data] : cases) {
        FxBuffer target(4, 0);
        target += "old";
        EXPECT_EQ(m_digits.CopyBuffer(&target, offset, count), result);
        EXPECT_EQ(target.View(), data);
        EXPECT_EQ(target.GetBufferOffset(), data.size());
    }
    EXPECT_EQ(m_digits.CopyBuffer(&m_digits, 1, 0), FXBUFFER_OK);
    EXPECT_EQ(m_digits.View(), "123456789");
}

TEST_F(Buffer, OnlyALargeWriteKeepsThePiecesThatFitted) {
    const std::string text(50'000, 'x');
    HostBuffer buffer;
    buffer += text.c_str();
    EXPECT_EQ(buffer.WriteString(text.c_str()), FXBUFFER_OUTOFRANGE);
    EXPECT_EQ(buffer.GetBufferSize(), 0u);
    EXPECT_EQ(buffer.WriteLarge(text.data(), text.size()), FXBUFFER_OUTOFRANGE);
    // WriteLarge works in pieces of 16,384 bytes. Two make 32,768, and a third would reach 49,152
    // and pass the limit of 40,000.
    EXPECT_EQ(buffer.GetBufferSize(), 2 * 16'384u);
    EXPECT_FALSE(TakeOutOfMemory());
}

TEST_F(Buffer, FailedGrowthChangesNothing) {
    // Made before allocations begin to fail, so it has a block and fails only when it must grow.
    FxBuffer stepped(2, 2);
    test::FailingAllocations failing;
    EXPECT_EQ(stepped.Write(&m_digits), FXBUFFER_NOMEMORY);
    EXPECT_TRUE(TakeOutOfMemory());
    EXPECT_EQ(m_digits.Write(&m_digits), FXBUFFER_OUTOFRANGE) << "it has no increment";
    EXPECT_EQ(m_digits.AllocateTo(17), FXBUFFER_NOMEMORY);
    EXPECT_EQ(m_digits.CopyBuffer(&stepped, 0, 0), FXBUFFER_NOMEMORY);
    EXPECT_EQ(m_digits.View(), "0123456789");
    EXPECT_EQ(m_digits.GetBufferAllocation(), 16u);

    // Made while allocations fail, so it has no block at all. That gives its own result code, and
    // the buffer does not even equal itself.
    const FxBuffer blockless(0, 0);
    EXPECT_EQ(m_digits.Write(&blockless), FXBUFFER_NOBLOCK);
    EXPECT_EQ(blockless.CopyBuffer(&m_digits, 0, 0), FXBUFFER_NOBLOCK);
    EXPECT_FALSE(blockless.CompareBuffer(&blockless));
}

}  // namespace
