/*
 * Feeds arbitrary bytes to the localization loader as the I18N.json of a scratch asset root and
 * checks both outcomes. A FormatError must leave no table and must name its source, while a
 * successful load must leave a table whose answers match the same file parsed again through
 * JSON::ParseResource. The table and the asset root override are reached through static calls, so
 * a scoped object sets them up before the load and takes them down on the way out, even when an
 * Expect throws.
 */
#include <fstream>
#include <string>

#include "FuzzEntries.h"
#include "core/Errors.h"
#include "core/i18n/KelI18N.h"
#include "core/storage/JSON.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/services/Files.h"

namespace tarn::fuzz {

namespace {

constexpr const char* kLanguages = "ru,en,ge,sp,fr,it";

// The localization file of a scratch asset root for one run, and the table forgotten after.
class ScopedLocalization {
  public:
    explicit ScopedLocalization(std::string_view text) : _root(ScratchFolder() / "i18n-assets") {
        std::filesystem::create_directories(_root);
        std::ofstream out(_root / "I18N.json", std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closed before the loader runs, so that the bytes are no longer in the stream's buffer
        // when the file is opened for reading.
        out.close();
        Resources::SetAssetRootOverride(_root);
        KelI18N::Reset();
    }
    ~ScopedLocalization() {
        KelI18N::Reset();
        Resources::SetAssetRootOverride({});
    }
    // A copy's destructor would drop the table and the override while the original still relies on
    // them.
    ScopedLocalization(const ScopedLocalization&) = delete;
    ScopedLocalization& operator=(const ScopedLocalization&) = delete;

    std::filesystem::path File() const { return _root / "I18N.json"; }

  private:
    std::filesystem::path _root;
};

}  // namespace

void LocalizationEntry(std::string_view input) {
    ScopedLocalization scoped(input);
    LogCapture quiet;
    try {
        KelI18N::Initialize("I18N", kLanguages);
    } catch (const FormatError& e) {
        Expect(!KelI18N::IsInitialized(), "a table was kept from a file that failed to load");
        // The file by its path, or by its resource name for a fault in an entry.
        Expect(std::string(e.what()).rfind("I18N", 0) == 0 ||
                   std::string(e.what()).find(scoped.File().string()) != std::string::npos,
               "a localization error does not name the file: " + std::string(e.what()));
        return;
    }
    Expect(KelI18N::IsInitialized(), "a file that loaded left no table");

    // Every text the file holds for a loaded language is what the table answers for it.
    const JsonNode root = JSON::ParseResource("I18N");
    const JsonNode* list = JSON::Member(root, KelI18N::I18NKey);
    Expect(list != nullptr && list->is_structured(), "a file without its list was loaded");
    for (const JsonNode& entry : *list) {
        const JsonNode* id = JSON::Member(entry, KelI18N::IdKey);
        // An entry without an id gives no key to ask the table for.
        if (id == nullptr || id->is_null()) {
            continue;
        }
        // These codes repeat kLanguages, so a language added there goes unchecked until it is
        // added here too.
        for (const char* code : {"ru", "en", "ge", "sp", "fr", "it"}) {
            const JsonNode* text = JSON::Member(entry, code);
            if (text != nullptr && !text->is_null()) {
                Expect(KelI18N::GetLocale(code, JSON::ValueText(id)) == JSON::ValueText(text),
                       "the table does not answer the file's text for \"" + JSON::ValueText(id) +
                           "\" in " + code);
            }
        }
    }
}

}  // namespace tarn::fuzz
