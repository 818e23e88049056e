#pragma once
// A private folder under the user's temporary folder, removed with its
// contents at the end of a test. Paths are UTF-8, as the program takes them.
#include <string>

class WindowsTestFolder {
public:
    WindowsTestFolder();
    ~WindowsTestFolder();
    WindowsTestFolder(const WindowsTestFolder&) = delete;
    WindowsTestFolder& operator=(const WindowsTestFolder&) = delete;

    std::string Path(const std::string& name) const { return root + "\\" + name; }
    const std::string& Root() const { return root; }
    // The names in the folder, UTF-8, sorted.
    std::string Listing() const;

private:
    std::string root;
};

// Whole-file helpers by UTF-8 name; ReadAll gives "<missing>" when the file
// cannot be read.
void WriteAll(const std::string& path, const std::string& bytes);
std::string ReadAll(const std::string& path);

// True when the tests run under Wine rather than on Windows itself.
bool RunningUnderWine();
