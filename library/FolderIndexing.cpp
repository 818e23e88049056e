/*
 * Indexes one folder. IndexFolder resolves the folder to an absolute path, collects every regular
 * file beneath it, sorts them, and passes each to ReadOne. ReadOne adds to the shared
 * FolderIndexing: counters, failures and remotes. HasCodeFileName only decides whether a file
 * whose content is not recognised is reported or silently passed over.
 */
#include "library/FolderIndexing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "irformats/SourceFormat.h"
#include "irformats/SourceText.h"

namespace fs = std::filesystem;

namespace {

// Extensions of code files: a file with one of them that nothing recognises
// is a failure, not a file passed over.
bool HasCodeFileName(const std::string& name)
{
    const std::string lower = AsciiLower(name);
    // A name containing "lircd.conf" anywhere counts, so "x.lircd.conf.old" is a code file name.
    if (lower.find("lircd.conf") != std::string::npos)
        return true;
    const std::size_t dot = lower.rfind('.');
    if (dot == std::string::npos)
        return false;
    // Only the text after the last dot is compared: "tv.remote.ir" gives "ir". A name without a
    // dot, such as "README", is never a code file name.
    const std::string extension = lower.substr(dot + 1);
    for (const char* known : {"ir", "conf", "csv", "toml", "json", "txt", "pronto", "hex"})
        if (extension == known)
            return true;
    return false;
}

std::string Utf8(const fs::path& path)
{
    // The generic form puts '/' between folders on every system, as LibraryRemote paths expect.
    // The UTF-8 code units are copied byte by byte into a plain string.
    const auto text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

void ReadOne(const fs::path& file, const std::string& relative, FolderIndexing& result)
{
    std::string bytes;
    if (!ReadSourceFile(Utf8(file), bytes)) {
        result.failures.push_back({relative, "no se puede leer el archivo"});
        return;
    }
    // Recognition is checked first, so an unrecognised file neither counts in filesRead nor fails,
    // unless its name is a code file name.
    if (RecogniseSourceFormat(bytes).empty()) {
        if (HasCodeFileName(relative))
            result.failures.push_back({relative, "formato no reconocido"});
        return;
    }
    ++result.filesRead;
    const SourceReading reading = ReadSourceBytes(Utf8(file), bytes, "");
    // A recognised file with no NEC code counts in withoutNec and adds no remote.
    if (reading.codes.empty()) {
        ++result.withoutNec;
        return;
    }
    LibraryRemote remote{result.folder, relative, {}};
    for (const ImportedCode& code : reading.codes)
        remote.signals.push_back({code.name, code.code, code.repeat});
    result.remotes.push_back(std::move(remote));
}

} // namespace

FolderIndexing IndexFolder(const std::string& folder)
{
    FolderIndexing result;
    std::error_code error;
    // weakly_canonical removes "." and "..", so different spellings of the same folder give the
    // same index key.
    const fs::path root = fs::weakly_canonical(fs::absolute(fs::u8path(folder), error), error);
    // The folder is set even when the folder cannot be read.
    result.folder = Utf8(root);
    if (error || !fs::is_directory(root, error)) {
        result.error = "no es una carpeta que se pueda leer: " + SourceTextToCp1252(folder);
        return result;
    }
    std::vector<fs::path> files;
    // With skip_permission_denied, unreadable subfolders are left out instead of ending the walk.
    // Any other error stops the loop, but the files found so far are still read.
    fs::recursive_directory_iterator walk(root, fs::directory_options::skip_permission_denied, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error))
        if (walk->is_regular_file(error))
            files.push_back(walk->path());
    // A failure with an empty path stands for the walk itself, not for one file.
    if (error)
        result.failures.push_back(
            {"", "la carpeta no se pudo recorrer entera: " + SourceTextToCp1252(error.message())});
    // The same folder gives the same order on every system.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        ReadOne(file, Utf8(file.lexically_relative(root)), result);
    return result;
}
