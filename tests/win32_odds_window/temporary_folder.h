/*
 * Gives tests a scratch folder and small helpers to look at the files in it. Paths handed out by
 * the folder object are remembered, and its destructor deletes those files before the folder
 * itself.
 */
#pragma once

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zorvane::testing {

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string fileBytes(const std::wstring& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline bool fileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A fresh folder under the temporary one, removed with what the test wrote into it.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        wchar_t base[MAX_PATH];
        GetTempPathW(MAX_PATH, base);
        path_ = std::wstring(base) + L"zorvane-odds-" + std::to_wstring(GetCurrentProcessId()) + L"-"
                + std::to_wstring(GetTickCount64());
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    ~TemporaryFolder()
    {
        // RemoveDirectoryW only removes an empty folder, so a file whose path did not come from
        // file() would keep it on disk.
        for (const std::wstring& file : written_)
            DeleteFileW(file.c_str());
        RemoveDirectoryW(path_.c_str());
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Only builds and records the path; creating the file is left to the caller.
    std::wstring file(const std::wstring& name)
    {
        written_.push_back(path_ + L"\\" + name);
        return written_.back();
    }

private:
    std::wstring path_;
    std::vector<std::wstring> written_;
};

} // namespace zorvane::testing
