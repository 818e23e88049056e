#include "library/CodeLibrary.h"

#include <filesystem>
#include <system_error>

#include "irformats/SourceText.h"
#include "library/LibraryErrors.h"
#include "library/LibraryFolders.h"
#include "program/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

bool IsFolder(const std::string& folder)
{
    std::error_code error;
    return !folder.empty() && fs::is_directory(fs::u8path(folder), error);
}

} // namespace

CodeLibrary::CodeLibrary(std::string indexFile, std::string starterFolder)
    : indexFile(std::move(indexFile)), starterFolder(std::move(starterFolder))
{
}

CodeLibrary::~CodeLibrary() = default;

const LibraryIndex& CodeLibrary::Index()
{
    if (index)
        return *index;
    std::error_code error;
    if (fs::exists(fs::u8path(indexFile), error)) {
        std::string text;
        if (!ReadSourceFile(indexFile, text))
            throw LibraryFileError("no se puede leer el \xEDndice de la biblioteca: " + SourceTextToCp1252(indexFile));
        index = std::make_unique<LibraryIndex>(ParseLibraryIndex(text));
    } else {
        index = std::make_unique<LibraryIndex>();
        if (IsFolder(starterFolder)) {
            FolderIndexing starter = IndexFolder(starterFolder);
            index->ReplaceFolder(starter.folder, std::move(starter.remotes));
        }
    }
    return *index;
}

const LibrarySearch& CodeLibrary::Search()
{
    if (!search)
        search = std::make_unique<LibrarySearch>(Index());
    return *search;
}

std::vector<FolderIndexing> CodeLibrary::AddFolders(const std::vector<std::string>& folders)
{
    Index();
    std::vector<FolderIndexing> results;
    for (const std::string& folder : folders) {
        results.push_back(IndexFolder(folder));
        if (results.back().error.empty())
            index->ReplaceFolder(results.back().folder, results.back().remotes);
    }
    search.reset();
    Save();
    return results;
}

void CodeLibrary::Save() const
{
    const std::string failed = "no se puede guardar el \xEDndice de la biblioteca en " + SourceTextToCp1252(indexFile);
    std::error_code error;
    fs::create_directories(fs::u8path(indexFile).parent_path(), error);
    AtomicFile file(indexFile);
    if (!file.IsOpen() || !file.Write(LibraryIndexText(*index)) || !file.Commit())
        throw LibraryFileError(failed);
}

std::string UserLibraryIndexFile()
{
    const std::string folder = UserDataFolder();
    return folder.empty() ? std::string() : (fs::u8path(folder) / "biblioteca.idx").u8string();
}

std::string InstalledStarterLibrary()
{
    const std::string executable = ExecutableFolder();
    if (executable.empty())
        return {};
    const fs::path here = fs::u8path(executable);
    for (const fs::path& candidate : {here / "biblioteca", here.parent_path() / "share" / "zentrola" / "biblioteca"})
        if (IsFolder(candidate.u8string()))
            return candidate.u8string();
    return {};
}

std::string StarterLibraryCredit()
{
    return "Biblioteca inicial de c\xF3"
           "digos: 109 remotos de la colecci\xF3n p\xFA"
           "blica Flipper-IRDB, bajo licencia CC0 1.0 (dominio p\xFA"
           "blico); sus archivos NOTICE.md y LICENSE est\xE1n en la carpeta biblioteca.";
}
