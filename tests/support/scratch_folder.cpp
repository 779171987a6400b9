/*
 * Makes a uniquely named folder under the system's temporary directory, and reads and writes files
 * in it without translating bytes.
 */
#include "tests/support/scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test {

ScratchFolder::ScratchFolder() : m_path(std::filesystem::temp_directory_path() / "cvfxsd32-XXXXXX") {
    // mkdtemp replaces the six X in m_path itself, so from here on the member holds the real name.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot create " + m_path);
}

std::string ScratchFolder::Read(const std::string& name) const {
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + PathOf(name));
    return {std::istreambuf_iterator<char>(file), {}};
}

void ScratchFolder::Write(const std::string& name, std::string_view bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
}

}  // namespace test
