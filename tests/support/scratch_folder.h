#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// A new, empty folder that is removed, with all in it, when the object ends.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string PathOf(const std::string& name) const { return m_path + "/" + name; }
    bool IsEmpty() const { return std::filesystem::is_empty(m_path); }

    std::string Read(const std::string& name) const;
    void Write(const std::string& name, std::string_view bytes) const;

private:
    std::string m_path;
};

}  // namespace test
