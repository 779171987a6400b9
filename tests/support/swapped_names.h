#pragma once

#include <functional>
#include <string>

namespace test {

/// Gives each of two names the file of the other in one step; false where the file system cannot.
bool ExchangeNames(const std::string& first, const std::string& second);

/// Calls `round` `count` times while another thread exchanges the files of `first` and `second` over and over, then
/// ends the process: with 0 when every round gave empty text, else with 1 after writing the first text that a round
/// gave. A round that waits for ever is ended after 30 seconds by SIGALRM. For EXPECT_EXIT, whose child it runs in.
[[noreturn]] void ExitAfterSwappedRounds(const std::string& first, const std::string& second, int count,
                                         const std::function<std::string()>& round);

}  // namespace test
