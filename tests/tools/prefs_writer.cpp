// Writes the preferences and a records file over and over with a rising counter, until it
// is killed; the crash-safety test kills it at random moments and reads what it left.
//
//   prefs_writer DATA_FOLDER
//
// Both files start from what they already hold, so each run goes on where the last one was
// stopped. Each round saves counter N in every entry of the preferences (integer, float and
// text) and then in the records file (number, text, and a dictionary of N pairs), and only
// after both files are written prints "saved N". The first line, "ready N", says that the
// files were read and N is the first value to be written.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "core/storage/FileStorage.h"
#include "engine/services/DataFolder.h"
#include "engine/services/FilePrefsStore.h"
#include "engine/services/Files.h"

namespace {

// Padding that makes a file long enough for a write to take a while.
std::string Filler(int counter) {
    return std::string(2000 + counter % 100, static_cast<char>('a' + counter % 26));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_writer DATA_FOLDER\n");
        return 2;
    }
    tarn::SetDataFolderOverride(argv[1]);
    tarn::FilePrefsStore prefs(tarn::Files::InDataFolder(tarn::FilePrefsStore::DefaultFileName));
    tarn::FileStorage records("records.json");
    records.Load();

    int counter = std::max(prefs.GetInt("counter", 0),
                           tarn::JSON::Member(records.GetRootNode(), "counter") != nullptr
                               ? records.GetRootNode()["counter"].get<int>()
                               : 0) +
                  1;
    std::printf("ready %d\n", counter);
    std::fflush(stdout);
    for (;; ++counter) {
        prefs.SetInt("counter", counter);
        prefs.SetFloat("counter_float", static_cast<float>(counter));
        prefs.SetString("counter_text", std::to_string(counter));
        prefs.SetString("filler", Filler(counter));
        if (!prefs.Flush()) {
            return 1;
        }
        std::map<std::int32_t, std::string> pairs;
        for (int i = 0; i < 1 + counter % 40; ++i) {
            pairs[i] = std::to_string(counter);
        }
        records.SaveInt("counter", counter);
        records.SaveValue("counter_text", std::to_string(counter));
        records.SaveValue("filler", Filler(counter));
        records.SaveDictionary("pairs", pairs, true);
        std::printf("saved %d\n", counter);
        std::fflush(stdout);
    }
}
