#include "tests/windows/WindowsTestFolder.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "program/windows/WidePath.h"

namespace fs = std::filesystem;

namespace {

fs::path Wide(const std::string& utf8)
{
    std::wstring wide;
    WidePath(utf8, wide);
    return fs::path(wide);
}

} // namespace

WindowsTestFolder::WindowsTestFolder()
{
    std::mt19937 generator{std::random_device{}()};
    const fs::path folder = fs::temp_directory_path() / (L"zentrola-" + std::to_wstring(generator()));
    fs::create_directories(folder);
    root = Utf8FromWide(folder.wstring());
}

WindowsTestFolder::~WindowsTestFolder()
{
    std::error_code ignored;
    // Read-only files left by a test must not keep the folder alive.
    for (const auto& entry : fs::recursive_directory_iterator(Wide(root), ignored))
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(Wide(root), ignored);
}

std::string WindowsTestFolder::Listing() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Wide(root)))
        names.push_back(Utf8FromWide(entry.path().filename().wstring()));
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const std::string& name : names)
        listing += (listing.empty() ? "" : " ") + name;
    return listing;
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream out(Wide(path), std::ios::binary);
    out << bytes;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(Wide(path), std::ios::binary);
    if (!in)
        return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool RunningUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
