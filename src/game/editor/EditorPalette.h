#pragma once

#include <string>

#include "core/ui/IListViewDataSource.h"
#include "core/ui/ListViewCell.h"

namespace tarn {

class Image;
class LevelEditor;
class Text;

// One row of the level editor's palette: a template's picture and name. A click puts the
// template in the editor's hand.
class PaletteCell : public ListViewCell {
  public:
    Text* Label = nullptr;
    Image* Icon = nullptr;
    Image* Background = nullptr;

    void Show(LevelEditor* editor, const std::string& templatePath, bool chosen);
    const std::string& TemplatePath() const { return _templatePath; }

  protected:
    void OnCreate() override;

  private:
    void OnClick();

    LevelEditor* _editor = nullptr;
    std::string _templatePath;
};

// The palette's rows: every template the editor offers, each a PaletteCell made from the
// editor's cell template (or a parked one).
class EditorPalette : public IListViewDataSource {
  public:
    static constexpr float RowHeight = 44.0f;

    LevelEditor* editor = nullptr;
    std::string cellTemplate;

    int GetNumberOfRows(ListView& listView) override;
    float GetHeightForRow(ListView& listView, int row) override;
    ListViewCell* GetCellForRow(ListView& listView, int row) override;

    // The picture a template shows first (its own sprite, else its first shown child's);
    // empty when it has none. Read from the template file once.
    static std::string IconOf(const std::string& templatePath);
    // "Prefab/Map/RotateBlock" -> "RotateBlock".
    static std::string DisplayName(const std::string& templatePath);
};

}  // namespace tarn
