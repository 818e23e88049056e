#pragma once
// A private temporary folder for a test or a benchmark: made under the
// system's temporary folder with mode 0700, removed with its contents when
// the object dies. Throws std::runtime_error when it cannot be made.
#include <string>

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "zentrola");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Root() const { return root; }
    // A name inside the folder.
    std::string Path(const std::string& name) const { return root + "/" + name; }

private:
    std::string root;
};
