/*
 * Checks the error and the warnings that the library keeps for each thread: on a thread that was
 * never attached, on one that another thread attaches or detaches by its id, and on eight threads
 * that parse at once.
 */
#include "cvfxsd32/framework/thread_state.h"

#include <unistd.h>

#include <thread>

#include "cvfxsd32/framework/parser.h"
#include "tests/framework/reading_support.h"
#include "tests/support/allocation.h"

namespace reading {
namespace {

using ThreadState = Test;

template <class Work>
void OnAnotherThread(Work work) {
    std::thread(work).join();
}

TEST_F(ThreadState, AThreadThatIsNotAttachedFailsAndKeepsNothing) {
    OnAnotherThread([] {
        FxSetThreadError(FXTHREAD_OK);
        EXPECT_EQ(FxGetThreadError(), FXTHREAD_NOMEMORY);
        EXPECT_EQ(FxParseLogger::TheFxParseLogger(), nullptr);

        FxSimpleParser parser;
        Node root;
        EXPECT_EQ(parser.Parse(BufferOf("<CODE>1").get(), &root), FXPARSE_NOMEMORY);
        EXPECT_EQ(root.Outline(), "");
        fx::WarnAboutValue(FXPW_BADFORMAT, "dropped");
        EXPECT_EQ(parser.GetNumberParseExceptions(), 0);
        EXPECT_EQ(FxDetachThread(gettid()), 1);

        // Comes last because it holds to the end of the lambda, and the parse above must fail for
        // want of attachment alone.
        const test::FailingAllocations failing;
        EXPECT_EQ(FxAttachThread(gettid()), 0);
        EXPECT_EQ(FxGetThreadParseLogger(), nullptr);
    });
    EXPECT_EQ(Warnings(), Lines{});
}

TEST_F(ThreadState, FollowsWhatAnotherThreadDoesToThisOne) {
    // Read here, since gettid inside the lambdas would give the other thread's id.
    const uint32_t self = gettid();
    fx::WarnAboutValue(FXPW_BADFORMAT, "kept");
    FxSetThreadError(FXTHREAD_NOMEMORY);
    // Attaching a thread that is already attached succeeds and clears nothing; only after a detach
    // does it start afresh.
    OnAnotherThread([self] { EXPECT_EQ(FxAttachThread(self), 1); });
    EXPECT_EQ(Warnings(), Lines{"BADFORMAT 'kept'"});
    EXPECT_EQ(FxGetThreadError(), FXTHREAD_NOMEMORY);

    OnAnotherThread([self] { EXPECT_EQ(FxDetachThread(self), 1); });
    EXPECT_EQ(FxGetThreadParseLogger(), nullptr);

    OnAnotherThread([self] { EXPECT_EQ(FxAttachThread(self), 1); });
    EXPECT_EQ(Warnings(), Lines{});
    EXPECT_EQ(FxGetThreadError(), FXTHREAD_OK);
}

TEST_F(ThreadState, ThreadsParseSideBySideWhileOthersComeAndGo) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([i] {
            // A name of its own for each thread, so that a warning logged to the wrong thread
            // shows.
            const std::string unknown = "X" + std::to_string(i);
            for (int round = 0; round < 200; ++round) {
                ASSERT_EQ(FxAttachThread(gettid()), 1);
                Node root;
                EXPECT_EQ(FxSimpleParser().Parse(BufferOf("<code>1<" + unknown + ">2").get(), &root), FXPARSE_WARNINGS);
                EXPECT_EQ(Warnings(), (Lines{"LOWERCASE #CODE <code>", "UNKNOWNTAG <" + unknown + ">"}));
                // Odd threads stay attached between rounds, so warnings of earlier rounds must not
                // pile up in theirs.
                if (i % 2 == 0) FxDetachThread(gettid());
            }
            FxDetachThread(gettid());
        });
    }
}

}  // namespace
}  // namespace reading
