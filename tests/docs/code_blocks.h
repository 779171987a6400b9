// The code in the project's Markdown files, for the tests that hold it to account, and what they make their replies of.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace test {

inline const std::filesystem::path kProject = FX_TESTS_DIR "/..";

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

/// The text inside each block that opens with a line "```cpp" and closes with a line "```", in order.
inline std::vector<std::string> CppBlocks(const std::string& markdown) {
    std::vector<std::string> blocks;
    std::istringstream lines(markdown);
    bool inBlock = false;
    for (std::string line; std::getline(lines, line);) {
        if (!inBlock && line == "```cpp") {
            inBlock = true;
            blocks.emplace_back();
        } else if (inBlock && line == "```") {
            inBlock = false;
        } else if (inBlock) {
            blocks.back() += line + '\n';
        }
    }
    return blocks;
}

/// The text with its one `from` replaced, which fails the test when the text has none.
inline std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at == text.npos) ADD_FAILURE() << "no " << from;
    return at == text.npos ? text : text.replace(at, from.size(), to);
}

}  // namespace test
