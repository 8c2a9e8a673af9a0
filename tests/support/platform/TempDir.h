#pragma once
// A fresh folder under the system's temporary directory, removed at the end.
#include <filesystem>
#include <string>

namespace zvtest
{
class TempDir
{
public:
    explicit TempDir(const std::string& prefix = "zvtest");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::wstring wpath() const; // as the module's texts hold it
    void keep() { m_keep = true; }

private:
    std::filesystem::path m_path;
    bool m_keep = false;
};

// Whole-file bytes, and UTF-8 text written to a file (folders made as needed).
std::string ReadBytes(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, const std::string& utf8);
} // namespace zvtest
