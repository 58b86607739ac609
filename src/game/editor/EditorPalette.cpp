/*
 * Feeds the editor's template list to a list view and draws each row. GetCellForRow obtains a
 * cell, new or reused, and Show fills it with the name, icon and highlight for its row. A click
 * passes the cell's current template path to LevelEditor. Icons are found by reading the
 * template's JSON, with the result cached by path.
 */
#include "game/editor/EditorPalette.h"

#include <map>
#include <nlohmann/json.hpp>

#include "core/ui/ListView.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/editor/LevelEditor.h"

namespace tarn {

namespace {

const Color kRow{0.16f, 0.13f, 0.12f, 0.92f};
const Color kChosenRow{0.55f, 0.38f, 0.14f, 1.0f};

// Returns the sprite of the first SpriteRenderer that names one as a string, or an empty string
// when there is none.
std::string SpriteOfComponents(const nlohmann::json& node) {
    auto components = node.find("components");
    if (components == node.end() || !components->is_array()) {
        return {};
    }
    for (const auto& c : *components) {
        // The contains test must come before the lookup: on a const json object, operator[] with a
        // missing key is undefined behaviour.
        if (c.value("type", "") == "SpriteRenderer" && c.contains("sprite") &&
            c["sprite"].is_string()) {
            return c["sprite"].get<std::string>();
        }
    }
    return {};
}

}  // namespace

void PaletteCell::OnCreate() {
    if (auto* button = GetComponent<Button>()) {
        // Bound once per cell; reuse only changes the path that OnClick reads.
        button->onClick.Add(Delegate<void()>::Bind<&PaletteCell::OnClick>(this));
    }
}

void PaletteCell::Show(LevelEditor* editor, const std::string& templatePath, bool chosen) {
    _editor = editor;
    _templatePath = templatePath;
    if (Label != nullptr) {
        Label->SetText(EditorPalette::DisplayName(templatePath));
    }
    if (Icon != nullptr) {
        Icon->SetSprite(EditorPalette::IconOf(templatePath));
    }
    if (Background != nullptr) {
        // Both cases set a colour, so a reused cell does not keep the highlight of its former row.
        Background->color = chosen ? kChosenRow : kRow;
    }
}

void PaletteCell::OnClick() {
    if (_editor != nullptr) {
        _editor->SelectTemplate(_templatePath);
    }
}

int EditorPalette::GetNumberOfRows(ListView&) {
    return static_cast<int>(LevelEditor::Templates().size());
}

float EditorPalette::GetHeightForRow(ListView&, int) {
    return RowHeight;
}

ListViewCell* EditorPalette::GetCellForRow(ListView& listView, int row) {
    auto* cell = listView.GetReusableOrNewCell<PaletteCell>("PaletteCell", cellTemplate);
    if (cell == nullptr) {
        return nullptr;
    }
    // Rows index the same list that GetNumberOfRows counts, so row must stay below that count.
    const std::string& path = LevelEditor::Templates()[row];
    cell->GetGameObject()->SetName(DisplayName(path));
    cell->Show(editor, path, editor != nullptr && editor->SelectedTemplate() == path);
    return cell;
}

std::string EditorPalette::IconOf(const std::string& templatePath) {
    static std::map<std::string, std::string> cache;
    if (auto it = cache.find(templatePath); it != cache.end()) {
        return it->second;
    }
    std::string icon;
    if (auto text = Resources::LoadText(templatePath)) {
        // A template that cannot be read gets no icon; loading it says why.
        std::string error;
        // Failed parsing becomes a JSON null, which the object test below turns into an empty
        // icon.
        const nlohmann::json root = Resources::ParseJson(*text, error).value_or(nullptr);
        if (root.is_object()) {
            icon = SpriteOfComponents(root);
            if (icon.empty() && root.contains("children") && root["children"].is_array()) {
                for (const auto& child : root["children"]) {
                    // A child without an "active" entry counts as shown. Only direct children are
                    // searched, not their own children.
                    if (child.is_object() && child.value("active", true)) {
                        icon = SpriteOfComponents(child);
                        if (!icon.empty()) {
                            break;
                        }
                    }
                }
            }
        }
    }
    // Empty results are stored too, so a template without a picture is not read again.
    cache[templatePath] = icon;
    return icon;
}

std::string EditorPalette::DisplayName(const std::string& templatePath) {
    auto slash = templatePath.rfind('/');
    // A path without a slash is returned whole.
    return slash == std::string::npos ? templatePath : templatePath.substr(slash + 1);
}

}  // namespace tarn
