// The code in the project's Markdown files, for the tests that hold it to account.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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

}  // namespace test
