/*
 * Exchanges two names through one renameat2 call, and runs a check while a second thread keeps
 * exchanging them.
 */
#include "tests/support/swapped_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace test {

bool ExchangeNames(const std::string& first, const std::string& second) {
    return renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0;
}

void ExitAfterSwappedRounds(const std::string& first, const std::string& second, int count,
                            const std::function<std::string()>& round) {
    alarm(30);
    std::string fault;
    {
        // Declared before the thread that sets it, so it outlives that thread: at the end of the
        // block the jthread asks for a stop and joins.
        std::atomic<bool> isSwapping = false;
        const std::jthread swapper([&](std::stop_token stop) {
            while (!stop.stop_requested()) {
                ExchangeNames(first, second);
                isSwapping = true;
            }
        });
        while (!isSwapping) continue;  // a round before the first exchange would show nothing
        for (int done = 0; done < count && fault.empty(); ++done) fault = round();
    }
    if (!fault.empty()) std::fprintf(stderr, "%s\n", fault.c_str());
    // Skips static destructors and exit handlers.
    std::_Exit(fault.empty() ? 0 : 1);
}

}  // namespace test
