/*
 * Runs the three layout checks over a file list that TreeFiles builds relative to the root,
 * appending one text line per fault to a shared vector. CheckFolders and CheckIncludes map each
 * path to a table row with RowOf and, for includes, test the included folder or wxWidgets with
 * MayUse. CheckLinks first builds a LinkGraph from every CMake file in one pass, recording where
 * targets are defined, what each variable is given and every link command, then expands each link
 * item to the folders it reaches before asking MayUse.
 */
#include "tests/layout/LayoutChecks.h"

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tests/layout/CMakeScript.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsSource(const std::string& path)
{
    static const std::set<std::string> kinds = {".c",  ".cc",  ".cpp", ".cxx", ".h",
                                                ".hh", ".hpp", ".hxx", ".inl", ".ipp"};
    // Matched on the exact extension, so ".H" or ".CPP" are not sources.
    return kinds.count(fs::path(path).extension().string()) > 0;
}

bool IsCMake(const std::string& path)
{
    return fs::path(path).filename() == "CMakeLists.txt" || fs::path(path).extension() == ".cmake";
}

std::string Folder(const std::string& path)
{
    // "a/b/c.h" gives "a/b"; a top-level file gives "", which OwnFolder takes as the top level.
    return fs::path(path).parent_path().generic_string();
}

} // namespace

std::vector<std::string> TreeFiles(const fs::path& root)
{
    std::vector<std::string> files;
    for (const fs::directory_entry& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        // Only top-level entries are filtered by name: those starting with "build" or a dot, and
        // links; deeper folders are walked whole. Top-level files keep their bare name, deeper
        // ones a root-relative path with '/' separators.
        if (name.rfind("build", 0) == 0 || name.rfind(".", 0) == 0 || top.is_symlink())
            continue;
        if (top.is_regular_file()) {
            files.push_back(name);
            continue;
        }
        if (!top.is_directory())
            continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top.path()))
            if (entry.is_regular_file() && !entry.is_symlink())
                files.push_back(fs::relative(entry.path(), root).generic_string());
    }
    return files;
}

void CheckFolders(const LayoutTable& table, const std::vector<std::string>& files, std::vector<std::string>& faults)
{
    for (const std::string& file : files)
        if ((IsSource(file) || IsCMake(file)) && file != "CMakeLists.txt" && !table.RowOf(file))
            faults.push_back(file + " lies in no folder of the table");
}

void CheckIncludes(const fs::path& root, const LayoutTable& table, const std::vector<std::string>& files,
                   std::vector<std::string>& faults)
{
    // Captures the opening delimiter (< or ") and the name; only the first include on a line is
    // seen.
    const std::regex include(R"(^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"])");
    for (const std::string& file : files) {
        const LayoutRow* row = table.RowOf(file);
        if (!IsSource(file) || !row)
            continue;
        std::istringstream lines(ReadText(root / file));
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, include))
                continue;
            std::string header = match[2];
            // A quoted name is looked for beside the file first, as the
            // compiler does.
            const fs::path beside = fs::path(Folder(file)) / header;
            // "../x/y.h" included from "a/b.cpp" becomes "x/y.h" when that file exists; otherwise
            // the name is taken as relative to the root.
            if (match[1] == "\"" && fs::is_regular_file(root / beside))
                header = beside.lexically_normal().generic_string();
            std::string used;
            if (header.rfind("wx/", 0) == 0)
                used = kWxWidgets;
            else if (const LayoutRow* headerRow = table.RowOf(header))
                used = headerRow->folder;
            // A header under no row and not under wx/, such as a standard one, leaves `used` empty
            // and is not checked; the message quotes the include as written.
            if (!used.empty() && !LayoutTable::MayUse(*row, used))
                faults.push_back(file + " includes " + std::string(match[2]) + ": " + row->folder + "/ may not use " +
                                 (used == kWxWidgets ? used : used + "/"));
        }
    }
}

namespace {

struct Link {
    std::string file;
    std::string folder; // the folder of the table it belongs to, "" for the top level
    // "every target" for link_libraries, which names none.
    std::string target;
    // The link's arguments with visibility keywords removed, in written order.
    std::vector<std::string> items;
};

class LinkGraph {
public:
    LinkGraph(const fs::path& root, const LayoutTable& table, const std::vector<std::string>& files)
    {
        static const std::set<std::string> keywords = {"PUBLIC",      "PRIVATE",      "INTERFACE",
                                                       "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES"};
        for (const std::string& file : files) {
            if (!IsCMake(file))
                continue;
            for (const CMakeCommand& command : ReadCMakeCommands(ReadText(root / file))) {
                const std::vector<std::string>& args = command.args;
                // A target defined in several folders keeps them all, which CheckLinks reports.
                if ((command.name == "add_library" || command.name == "add_executable") && !args.empty())
                    definedIn[args[0]].insert(OwnFolder(table, file));
                else if (command.name == "set" && !args.empty())
                    variables[args[0]].insert(variables[args[0]].end(), args.begin() + 1, args.end());
                else if (command.name == "list" && args.size() > 1 && args[0] == "APPEND")
                    variables[args[1]].insert(variables[args[1]].end(), args.begin() + 2, args.end());
                else if (command.name == "target_link_libraries" || command.name == "link_libraries") {
                    const bool named = command.name == "target_link_libraries";
                    Link link{file, OwnFolder(table, file), named && !args.empty() ? args[0] : "every target", {}};
                    for (std::size_t i = named ? 1 : 0; i < args.size(); ++i)
                        if (!keywords.count(args[i]))
                            link.items.push_back(args[i]);
                    links.push_back(link);
                }
            }
        }
        // A link belongs to the folder of its target wherever it is
        // written, so that a CMake file elsewhere cannot give a folder's
        // library a use its row forbids.
        for (Link& link : links) {
            const auto owners = definedIn.find(link.target);
            // A target defined in no CMake file, or in more than one folder, keeps the folder of
            // the file the link is written in.
            if (owners != definedIn.end() && owners->second.size() == 1)
                link.folder = *owners->second.begin();
        }
    }

    // The folder of the table a CMake file belongs to; empty for the top
    // level, "?" for one outside the table.
    static std::string OwnFolder(const LayoutTable& table, const std::string& file)
    {
        // "CMakeLists.txt" gives "", "core/CMakeLists.txt" the folder of the row that holds it.
        if (Folder(file).empty())
            return std::string();
        const LayoutRow* row = table.RowOf(file);
        return row ? row->folder : "?";
    }

    // The folders (or wxWidgets) a link item reaches: our targets by the
    // folder that defines them; a target of the top level (the core, the
    // window side) by what it links in turn.
    std::set<std::string> Reached(const std::string& item, int depth = 0) const
    {
        std::set<std::string> reached;
        // The depth limit ends cycles such as a variable listing itself or two top-level targets
        // linking each other.
        if (depth > 8)
            return reached;
        static const std::regex variable(R"(\$\{([A-Za-z0-9_]+)\})");
        std::string rest;
        std::string::const_iterator from = item.begin();
        for (std::sregex_iterator use(item.begin(), item.end(), variable), end; use != end; ++use) {
            rest.append(from, (*use)[0].first);
            // Each ${NAME} is cut out and replaced by a space, so "a${X}b" leaves the words a and
            // b, and its values are expanded in turn; an unknown wxWidgets_ variable counts as
            // wxWidgets and any other unknown one reaches nothing.
            rest += ' ';
            from = (*use)[0].second;
            const std::string name = (*use)[1];
            const auto values = variables.find(name);
            if (values != variables.end())
                for (const std::string& value : values->second)
                    reached.merge(Reached(value, depth + 1));
            else if (name.rfind("wxWidgets_", 0) == 0) // set by find_package(wxWidgets)
                reached.insert(kWxWidgets);
        }
        rest.append(from, item.end());
        static const std::regex word("[A-Za-z0-9_.+-]+");
        // Only words naming a defined target count, so "$<$<CONFIG:Debug>:core>" reaches just what
        // core reaches, while CONFIG and Debug are ignored unless targets of those names exist.
        for (std::sregex_iterator token(rest.begin(), rest.end(), word), end; token != end; ++token) {
            const auto folders = definedIn.find(token->str());
            if (folders == definedIn.end())
                continue;
            for (const std::string& folder : folders->second) {
                if (!folder.empty()) {
                    reached.insert(folder);
                    continue;
                }
                // A top-level target reaches whatever its own link items reach.
                for (const Link& link : links)
                    if (link.target == token->str())
                        for (const std::string& linked : link.items)
                            reached.merge(Reached(linked, depth + 1));
            }
        }
        return reached;
    }

    // Public because CheckLinks reads them; variables are used only by Reached.
    std::vector<Link> links;
    std::map<std::string, std::set<std::string>> definedIn;

private:
    std::map<std::string, std::vector<std::string>> variables;
};

} // namespace

void CheckLinks(const fs::path& root, const LayoutTable& table, const std::vector<std::string>& files,
                std::vector<std::string>& faults)
{
    const LinkGraph graph(root, table, files);
    // An empty graph is itself a fault, so a tree whose CMake files yield no link commands does
    // not pass silently.
    if (graph.links.empty())
        faults.push_back("no target_link_libraries found: nothing was checked");
    for (const auto& [target, folders] : graph.definedIn)
        if (folders.size() > 1)
            faults.push_back("the target " + target + " is defined in more than one folder");
    for (const Link& link : graph.links) {
        if (link.folder.empty())
            continue; // a target of the top level only gathers libraries
        const LayoutRow* row = table.RowOf(link.folder + "/");
        if (!row)
            continue; // told by CheckFolders
        // One fault per item and forbidden folder, so an item reaching two forbidden folders gives
        // two lines.
        for (const std::string& item : link.items)
            for (const std::string& used : graph.Reached(item))
                if (!LayoutTable::MayUse(*row, used))
                    faults.push_back(link.file + ": " + link.target + " links " + item + ": " + row->folder +
                                     "/ may not use " + (used == kWxWidgets ? used : used + "/"));
    }
}
