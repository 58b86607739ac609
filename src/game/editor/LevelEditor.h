#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"
#include "game/editor/EditorPalette.h"

namespace tarn {

class Camera;
class FileSaver;
class InputField;
class ListView;
class SpriteRenderer;
class Text;

// Where the level-building screen starts: the level it opens and the name it saves under.
struct EditorStart {
    std::optional<std::string> levelResource;        // a level of the game ("Map/map3")
    std::optional<std::filesystem::path> levelFile;  // a level file anywhere on disk
    std::string fileName = "new_level.json";         // the save name offered
    bool backToMyLevels = false;  // leaving goes to "My levels" rather than the main menu
};

// The level-building screen: the level's objects stand under `MapRoot`, built from a level
// file in editing mode (the player start marker and the map size object are objects like any
// other). Every change a user makes is one of the operations below, which tests call
// directly; LevelEditorInput turns pointer and keys into them.
//
// The grid: every object stands on a whole-unit position (a tile centre). Objects of one
// template never share a tile; objects of different templates may (a coin on a floor).
class LevelEditor : public Component {
  public:
    GameObject* MapRoot = nullptr;
    Camera* EditorCamera = nullptr;
    FileSaver* Saver = nullptr;       // on the save button; its input field holds the name
    Text* MessageText = nullptr;      // what the last operation did, or why it could not
    Text* InfoText = nullptr;         // the template in hand and the selected object
    ListView* Palette = nullptr;      // one row per object template
    std::string PaletteCellTemplate;  // template of a palette row
    SpriteRenderer* SelectionMarker = nullptr;  // drawn over the selected object
    std::string PlayScreen = "PlayScene";

    // Set by the program before the screen loads.
    static void SetStart(EditorStart start);
    static const EditorStart& Start();

    // Every object template the palette offers, in palette order.
    static const std::vector<std::string>& Templates();
    // A tile centre: the nearest whole-unit position.
    static Vector2 Snap(Vector2 world);

    // --- loading ---
    // Replaces the map with a level file's objects, in editing mode. False (with the reason
    // on screen and in the log) when the text is not a level; the old map is gone then too.
    bool Load(std::string_view text, std::string_view source);
    bool LoadFile(const std::filesystem::path& file);
    bool LoadResource(const std::string& resourcePath);
    // An empty level: a start marker and a 15 x 9 map size object at the origin.
    void NewLevel();

    // --- editing ---
    // Places a copy of the template on the tile at `world` and selects it. Where an object
    // of that template already stands, that one is selected instead. Nothing (with a message)
    // for a template that cannot be built or carries no map object.
    GameObject* Place(const std::string& templatePath, Vector2 world);
    // Puts an object of the map on the tile at `world`; refused where an object of the same
    // template stands.
    bool Move(GameObject* object, Vector2 world);
    // A quarter turn (90 degrees counter-clockwise about z).
    bool Turn(GameObject* object);
    // The next RotatePlatformType of a rotating block (LeftTop, LeftRight, ... RightBottom,
    // LeftTop); false for any other object.
    bool CycleType(GameObject* object);
    bool Delete(GameObject* object);
    // The map size object's centre and size made to cover every object (one tile around
    // none); a map size object is placed if there is none.
    bool FitMapSize();
    // Writes the map through the save button's FileSaver under `name` (which goes into its
    // input field); the file written, or nothing with the reason on screen.
    std::optional<std::filesystem::path> Save(const std::string& name);
    // Saves under the name in the input field and plays the file on the play screen; every
    // way out of that run (back key, the pause menu, the win or lose panel) comes back here,
    // with the level that was played.
    bool PlayLevel();

    // The same operations on the selection, for the screen's buttons and keys.
    void TurnSelected() { Turn(_selected); }
    void CycleSelectedType() { CycleType(_selected); }
    void DeleteSelected() { Delete(_selected); }
    void SaveWithTypedName();
    void FitMapSizeNow() { FitMapSize(); }
    void PlayLevelNow() { PlayLevel(); }
    // Leaves the editor: back to "My levels" when it was opened from there, else to the main
    // menu (when the game has one). Unsaved changes are not kept.
    void Leave();

    // --- history ---
    // Takes the last change of the map back, or puts the last change taken back in again;
    // false (with a message) when there is none. Every successful editing operation above is
    // one change, and so are all the moves between BeginDrag and EndDrag. Opening a level
    // starts a fresh history; the last HistoryLength changes are kept.
    bool Undo();
    bool Redo();
    void BeginDrag();
    void EndDrag();
    std::size_t UndoCount() const { return _undo.size(); }
    std::size_t RedoCount() const { return _redo.size(); }
    static constexpr std::size_t HistoryLength = 100;

    // --- queries ---
    // The objects of the map, in hierarchy order (nothing that is being destroyed).
    std::vector<GameObject*> Objects() const;
    // The topmost object on the tile at `world` (drawn highest; the later one of equals).
    GameObject* ObjectAt(Vector2 world) const;
    GameObject* Selected() const;
    void Select(GameObject* object);
    const std::string& SelectedTemplate() const { return _selectedTemplate; }
    void SelectTemplate(const std::string& templatePath);
    // The template an object of the map was made from.
    static std::string TemplateOf(const GameObject& object);

    // --- view ---
    void Pan(Vector2 worldDelta);
    // Multiplies the visible height by `factor`, keeping the world point `around` where it
    // is on screen.
    void Zoom(float factor, std::optional<Vector2> around = std::nullopt);
    // Centres the camera on the map and fits it in view.
    void FrameMap();

    // The message shown last.
    const std::string& Message() const { return _message; }
    // Shows a message and writes it to the log (unless it is there already).
    void ShowMessage(std::string message, bool error = false, bool log = true);

    // Whether the play screen runs a level from the editor now; the screen switch calls
    // ReturnFromPlay when the run is over.
    static bool IsPlaytesting();
    static void ReturnFromPlay(class Engine& engine);

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    class Change;

    // The map as a level file's text.
    std::string Snapshot() const;
    // Builds the map from a level file's text; false with the reason on screen.
    bool Rebuild(std::string_view text, std::string_view source);
    bool Restore(std::vector<std::string>& from, std::vector<std::string>& to,
                 const std::string& done);
    GameObject* FindSameTemplateAt(const std::string& templatePath, Vector2 tile,
                                   const GameObject* except) const;
    bool IsMapObject(const GameObject* object) const;
    std::string Describe(const GameObject& object) const;
    void UpdateInfo();

    EditorPalette _palette;
    GameObject* _selected = nullptr;
    std::string _selectedTemplate = "Prefab/Map/Wall";
    std::string _message;
    int _placed = 0;
    std::vector<std::string> _undo;  // the map before each change, oldest first
    std::vector<std::string> _redo;  // the map before each Undo, latest last
    int _changeDepth = 0;            // Change scopes open now (an operation inside another)
    bool _dragging = false;
    bool _dragRemembered = false;  // the map before this drag is in _undo already
};

}  // namespace tarn
