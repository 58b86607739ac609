// The folders of src/ form layers: a folder may include from folders below it, never from one
// that (through others) includes from it. A cycle means two folders can no longer be read,
// built or replaced one without the other, so the suite refuses it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace tarn::test {
namespace {

namespace fs = std::filesystem;

// Folder -> folder it includes from -> one include that shows it ("a/X.cpp -> b/Y.h").
using FolderGraph = std::map<std::string, std::map<std::string, std::string>>;

std::string FolderOf(const std::string& relativeFile) {
    return fs::path(relativeFile).parent_path().generic_string();
}

// Every `#include "..."` of a file below `root` that names a file below `root`, as an edge
// between their folders (includes within one folder are not edges).
FolderGraph ReadFolderGraph(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    FolderGraph graph;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::string file = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, include) || !fs::is_regular_file(root / m[1].str())) {
                continue;
            }
            std::string from = FolderOf(file);
            std::string to = FolderOf(m[1].str());
            if (from != to) {
                graph[from].emplace(to, file + " -> " + m[1].str());
            }
        }
    }
    return graph;
}

// One cycle of the graph as its chain of includes, or nothing when it has none.
std::optional<std::vector<std::string>> FindCycle(const FolderGraph& graph) {
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::optional<std::vector<std::string>> found;

    auto visit = [&](auto& self, const std::string& folder) -> void {
        marks[folder] = Mark::OnPath;
        path.push_back(folder);
        if (auto out = graph.find(folder); out != graph.end()) {
            for (const auto& [next, example] : out->second) {
                if (found) {
                    break;
                }
                if (marks[next] == Mark::OnPath) {
                    std::vector<std::string> chain;
                    auto start = std::find(path.begin(), path.end(), next);
                    for (auto it = start; it != path.end(); ++it) {
                        const std::string& to = (it + 1 == path.end()) ? next : *(it + 1);
                        chain.push_back(graph.at(*it).at(to));
                    }
                    found = chain;
                } else if (marks[next] == Mark::Unseen) {
                    self(self, next);
                }
            }
        }
        path.pop_back();
        marks[folder] = Mark::Done;
    };
    for (const auto& [folder, _] : graph) {
        if (!found && marks[folder] == Mark::Unseen) {
            visit(visit, folder);
        }
    }
    return found;
}

std::string Describe(const std::vector<std::string>& chain) {
    std::string text;
    for (const std::string& step : chain) {
        text += "\n  " + step;
    }
    return text;
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(SourceFolders, NoFolderOfTheProgramIncludesFromOneThatIncludesFromIt) {
    FolderGraph graph = ReadFolderGraph(fs::path(TARN_SOURCE_DIR) / "src");
    ASSERT_TRUE(graph.count("engine/runtime")) << "the sources were not read";
    auto cycle = FindCycle(graph);
    EXPECT_FALSE(cycle.has_value()) << "folders include each other:" << Describe(*cycle);
}

TEST(SourceFolders, TheCheckFindsACycleThroughSeveralFoldersAndNamesItsIncludes) {
    TempFolder tree;
    const fs::path& root = tree.Path();
    WriteFile(root / "a/A.h", "#include \"b/B.h\"\n");
    WriteFile(root / "b/B.cpp", "#include \"b/B.h\"\n  #  include \"c/C.h\"  // helper\n");
    WriteFile(root / "b/B.h", "#include <vector>\n");
    WriteFile(root / "c/C.h", "// #include \"a/A.h\" only in a comment\n");
    WriteFile(root / "c/sub/D.h", "#include \"missing/M.h\"\n");
    EXPECT_FALSE(FindCycle(ReadFolderGraph(root)).has_value())
        << "includes in comments, of other libraries, of missing files and within a folder "
           "are not edges";

    WriteFile(root / "c/C.cpp", "#include \"a/A.h\"\n");
    auto cycle = FindCycle(ReadFolderGraph(root));
    ASSERT_TRUE(cycle.has_value());
    std::set<std::string> steps(cycle->begin(), cycle->end());
    EXPECT_EQ(steps,
              (std::set<std::string>{"a/A.h -> b/B.h", "b/B.cpp -> c/C.h", "c/C.cpp -> a/A.h"}));
}

}  // namespace
}  // namespace tarn::test
