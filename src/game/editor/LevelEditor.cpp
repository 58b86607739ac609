/*
 * Edits a level as live scene objects under MapRoot and turns them into level text for saving,
 * history and test runs. Opening a file, a resource or a new level goes through Load and Rebuild,
 * while Undo and Redo call Rebuild alone so that the history survives. The editing operations open
 * a Change, do their work and commit it, which stores the map as it was before. What must outlive
 * the screen sits in State(): PlayLevel fills it, ReturnFromPlay switches back, and OnCreate of
 * the new editor picks it up.
 */
#include "game/editor/LevelEditor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/ui/ListView.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Files.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/FileSaver.h"
#include "game/level/LevelFile.h"
#include "game/level/MapBuilderUtils.h"
#include "game/level/MapInitializer.h"
#include "game/level/PlayerLevelRun.h"
#include "game/map/IMapObject.h"
#include "game/map/MapSizeObject.h"
#include "game/map/PlayerMarkerObject.h"
#include "game/map/RotateBlockPlatformObject.h"

namespace tarn {

namespace {

constexpr const char* kEditorScreen = "LevelEditor";
constexpr const char* kMapSize = "Prefab/Map/MapSize";
constexpr const char* kPlayerPosition = "Prefab/Map/PlayerPosition";
const Color kMessage{0.96f, 0.89f, 0.69f, 1.0f};
const Color kErrorMessage{1.0f, 0.56f, 0.44f, 1.0f};

// What carries over from the editor to a test run of the level and back.
struct EditorState {
    EditorStart start;
    bool playtesting = false;
    std::optional<std::filesystem::path> reopen;  // the file played, opened again on return
    std::optional<std::filesystem::path> previousOverride;
    std::string fileName;
    std::string hand;
    std::optional<Vector3> cameraPosition;
    float cameraSize = 0.0f;
    std::vector<std::string> undo, redo;  // the history, kept over a try-out
};

// One object for the whole program, created on first use. The editor component ends with its
// screen, so nothing stored in the component itself could survive a test run.
EditorState& State() {
    static EditorState state;
    return state;
}

// Screen changes empty the buses first: nothing of the screen that ends may be called later.
void SwitchScreen(Engine& engine, const std::string& screen) {
    KelEventSystem::Instance().ClearAll();
    KelQuestionSystem::Instance().Clear();
    engine.LoadScreen(screen);
}

// Rounds to whole tiles for display, so a map centre at 1.5 reads 2. Going through an integer also
// prints -0.3 as 0 rather than -0.
std::string TileText(Vector2 p) {
    auto whole = [](float v) { return std::to_string(static_cast<long long>(std::lround(v))); };
    return "(" + whole(p.x) + ", " + whole(p.y) + ")";
}

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

// The highest sorting order among the object's sprites stands for the whole object. Without
// sprites the result is the smallest int, so the object yields to one that has a higher order.
int DrawOrder(GameObject& object) {
    int order = std::numeric_limits<int>::min();
    for (SpriteRenderer* sprite : object.GetComponentsInChildren<SpriteRenderer>()) {
        order = std::max(order, sprite->sortingOrder);
    }
    return order;
}

}  // namespace

// Begins a fresh session. The full reset keeps the remembered file, history and camera of an
// earlier session from reaching the next OnCreate.
void LevelEditor::SetStart(EditorStart start) {
    State() = EditorState();
    State().start = std::move(start);
}

const EditorStart& LevelEditor::Start() {
    return State().start;
}

const std::vector<std::string>& LevelEditor::Templates() {
    static const std::vector<std::string> templates = {
        "Prefab/Map/Floor",
        "Prefab/Map/Wall",
        "Prefab/Map/Obstacle",
        "Prefab/Map/Coin",
        "Prefab/Map/Door",
        "Prefab/Map/BlueKey",
        "Prefab/Map/YellowKey",
        "Prefab/Map/BlackKey",
        "Prefab/Map/RedKey",
        "Prefab/Map/BlueLock",
        "Prefab/Map/YellowLock",
        "Prefab/Map/BlackLock",
        "Prefab/Map/RedLock",
        "Prefab/Map/Stakes",
        "Prefab/Map/StakesUp",
        "Prefab/Map/MovePlatformRight",
        "Prefab/Map/MovePlatformLeft",
        "Prefab/Map/MovePlatformUp",
        "Prefab/Map/MovePlatformDown",
        "Prefab/Map/MovePlatformButton",
        "Prefab/Map/MovePlatformButtonOff",
        "Prefab/Map/RotateBlock",
        "Prefab/Map/RotateButton",
        kPlayerPosition,
        kMapSize,
    };
    return templates;
}

// Tiles are centred on whole coordinates, so (2.4, -1.6) belongs to (2, -2). Halves round away
// from zero: 0.5 gives 1 and -0.5 gives -1.
Vector2 LevelEditor::Snap(Vector2 world) {
    return {std::round(world.x), std::round(world.y)};
}

bool LevelEditor::IsPlaytesting() {
    return State().playtesting;
}

// Puts back the level override that was in force before the test run, then loads the editor
// screen. The file to reopen stays in the state for OnCreate to find. Outside a test run the call
// has no effect.
void LevelEditor::ReturnFromPlay(Engine& engine) {
    EditorState& state = State();
    if (!state.playtesting) {
        return;
    }
    state.playtesting = false;
    MapInitializer::SetLevelFileOverride(state.previousOverride);
    SwitchScreen(engine, kEditorScreen);
}

// --- lifecycle ---

void LevelEditor::OnCreate() {
    _palette.editor = this;
    _palette.cellTemplate = PaletteCellTemplate;
    EditorState& state = State();
    if (MapRoot == nullptr) {
        ShowMessage("The editor screen has no map root", true);
        return;
    }
    std::string name = state.start.fileName;
    // A test run that has just ended comes first, since the start settings are still those the
    // session began with and would open the level without the edits made since.
    if (state.reopen) {
        if (LoadFile(*state.reopen)) {
            // Loading has just cleared both histories, so the remembered ones can go in only
            // afterwards. They belong to this file's map and are dropped if it does not open.
            _undo = std::move(state.undo);
            _redo = std::move(state.redo);
        }
        state.undo.clear();
        state.redo.clear();
        // Used once: the next editor screen goes by the start settings again unless another test
        // run sets this.
        state.reopen.reset();
        name = state.fileName;
        if (!state.hand.empty()) {
            _selectedTemplate = state.hand;
        }
    } else if (state.start.levelFile) {
        LoadFile(*state.start.levelFile);
    } else if (state.start.levelResource) {
        LoadResource(*state.start.levelResource);
    } else {
        NewLevel();
    }
    if (Saver != nullptr && Saver->filePathInput != nullptr) {
        Saver->filePathInput->SetText(name);
    }
    // The remembered view also serves only once. Otherwise the camera is fitted to the map, which
    // therefore has to be loaded by now.
    if (state.cameraPosition && EditorCamera != nullptr) {
        EditorCamera->GetTransform().SetPosition(*state.cameraPosition);
        EditorCamera->orthographicSize = state.cameraSize;
        state.cameraPosition.reset();
    } else {
        FrameMap();
    }
    UpdateInfo();
}

void LevelEditor::OnFirstFrame() {
    if (Palette != nullptr) {
        Palette->dataSource(&_palette);
    }
}

void LevelEditor::OnFrame() {
    // An object that is being destroyed or has left the map root must not stay selected; the
    // marker below is shown or hidden by the outcome.
    if (_selected != nullptr && !IsMapObject(_selected)) {
        _selected = nullptr;
    }
    if (SelectionMarker != nullptr) {
        GameObject* marker = SelectionMarker->GetGameObject();
        marker->SetActive(_selected != nullptr);
        if (_selected != nullptr) {
            Vector3 p = _selected->GetTransform().GetPosition();
            marker->GetTransform().SetPosition({p.x, p.y, -0.5f});
        }
    }
    UpdateInfo();
}

// --- loading ---

bool LevelEditor::Load(std::string_view text, std::string_view source) {
    // The old entries describe another map, and undoing into them would replace the one being
    // opened.
    _undo.clear();
    _redo.clear();
    if (!Rebuild(text, source)) {
        return false;
    }
    ShowMessage("Opened " + std::string(source) + ": " + std::to_string(Objects().size()) +
                " objects");
    return true;
}

bool LevelEditor::Rebuild(std::string_view text, std::string_view source) {
    // The selection points into the map about to be replaced, so it is dropped even if the load
    // then fails.
    _selected = nullptr;
    if (MapRoot == nullptr) {
        return false;
    }
    try {
        MapBuilderUtils::LoadMap(*MapRoot, text, false, source);
    } catch (const std::exception& e) {
        ShowMessage(std::string("The level cannot be opened: ") + e.what(), true);
        return false;
    }
    for (GameObject* object : Objects()) {
        if (object->GetComponent<MapSizeObject>() != nullptr) {
            // The map's extent is drawn under the floor, so it frames the map without hiding it.
            for (SpriteRenderer* sprite : object->GetComponentsInChildren<SpriteRenderer>(true)) {
                sprite->sortingOrder = -1;
            }
        }
    }
    return true;
}

// A failed read arrives as an exception and a missing file as an empty optional, so each gets its
// own message. In both cases Load is not reached, and the current map and its history stay.
bool LevelEditor::LoadFile(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = Files::ReadText(file, LevelFile::MaxFileSize);
    } catch (const std::exception& e) {
        ShowMessage(file.string() + ": the file cannot be read (" + e.what() + ")", true);
        return false;
    }
    if (!text) {
        ShowMessage(file.string() + ": no such level file", true);
        return false;
    }
    return Load(*text, file.string());
}

bool LevelEditor::LoadResource(const std::string& resourcePath) {
    std::optional<std::string> text = Resources::LoadText(resourcePath);
    if (!text) {
        ShowMessage(resourcePath + ": no such level", true);
        return false;
    }
    return Load(*text, resourcePath + ".json");
}

// Writes a small map to text and opens that text, so a new level takes the same path as a stored
// one. It holds a player marker of one tile and an extent of 15 x 9.
void LevelEditor::NewLevel() {
    MapInformation empty;
    MapObjectInformation marker;
    marker.prefabPath = kPlayerPosition;
    marker.size = {1, 1};
    MapObjectInformation extent;
    extent.prefabPath = kMapSize;
    extent.size = {15, 9};
    empty.mapCenter = {0, 0};
    empty.size = extent.size;
    empty.SetMapObjectInformations({marker, extent});
    Load(LevelFile::Write(empty), "a new level");
}

// --- history ---

// One change of the map for the history. The outermost scope of an operation takes the map as
// it was (an operation that uses another, as fitting the map size may place its object, is
// one change), and Commit keeps it once the operation has changed the map. Within a drag only
// the first move keeps the map as it was.
class LevelEditor::Change {
  public:
    // The depth rises even when no snapshot is taken, to match the destructor. FitMapSize, for
    // example, opens a scope at depth 0, and the Place it may call opens one at depth 1 that
    // records nothing. In a drag whose first move is already stored, later scopes record nothing
    // either.
    explicit Change(LevelEditor& editor)
        : _editor(editor),
          _outer(editor._changeDepth++ == 0 && !(editor._dragging && editor._dragRemembered)) {
        if (_outer) {
            _before = editor.Snapshot();
        }
    }
    ~Change() { --_editor._changeDepth; }
    // A copy would lower the depth a second time when destroyed.
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    // A scope that ends without Commit leaves the history untouched, so a failed operation adds no
    // step. Clearing _outer makes a second Commit do nothing.
    void Commit() {
        if (!_outer) {
            return;
        }
        _outer = false;
        std::vector<std::string>& undo = _editor._undo;
        undo.push_back(std::move(_before));
        // Each entry holds a whole map as text, so the number is capped and the oldest goes first.
        if (undo.size() > HistoryLength) {
            undo.erase(undo.begin());
        }
        // After a new change the redo entries no longer follow from the map on screen.
        _editor._redo.clear();
        _editor._dragRemembered = _editor._dragging;
    }

  private:
    LevelEditor& _editor;
    bool _outer;
    std::string _before;
};

std::string LevelEditor::Snapshot() const {
    return MapRoot != nullptr ? LevelFile::Write(FileSaver::Export(*MapRoot)) : std::string();
}

// Moves one step through the history: the last entry of `from` becomes the map, and the map it
// replaces goes onto `to`. With A and B in _undo and C on screen, Undo shows B, leaving A in _undo
// and C in _redo; Redo then brings C back.
bool LevelEditor::Restore(std::vector<std::string>& from, std::vector<std::string>& to,
                          const std::string& done) {
    if (from.empty()) {
        ShowMessage(&from == &_undo ? "Nothing to undo" : "Nothing to redo", false, false);
        return false;
    }
    std::string text = std::move(from.back());
    from.pop_back();
    // Taken before Rebuild, while the objects still form the map being left.
    to.push_back(Snapshot());
    if (!Rebuild(text, "the editor's history")) {
        return false;
    }
    ShowMessage(done + ": " + std::to_string(Objects().size()) + " objects", false, false);
    UpdateInfo();
    return true;
}

bool LevelEditor::Undo() {
    return Restore(_undo, _redo, "Undone");
}

bool LevelEditor::Redo() {
    return Restore(_redo, _undo, "Redone");
}

// A drag across five tiles calls Move repeatedly but is undone as one step. Clearing the flag lets
// the first move that changes something be stored.
void LevelEditor::BeginDrag() {
    _dragging = true;
    _dragRemembered = false;
}

void LevelEditor::EndDrag() {
    _dragging = false;
    _dragRemembered = false;
}

// --- editing ---

bool LevelEditor::IsMapObject(const GameObject* object) const {
    // The null test has to come first. An object waiting to be destroyed no longer counts, even
    // while it still hangs under the root.
    return object != nullptr && MapRoot != nullptr && !object->IsDestroyPending() &&
           !object->IsDestroyed() && object->GetParent() == MapRoot;
}

std::string LevelEditor::TemplateOf(const GameObject& object) {
    IMapObject* mapObject = object.GetComponent<IMapObject>();
    return mapObject != nullptr ? mapObject->GetTemplatePath() : std::string();
}

// Only objects of the same template compete for a tile: a coin may stand on a floor, but not on
// another coin. Move passes its own object as `except`, which would otherwise be found on its own
// tile.
GameObject* LevelEditor::FindSameTemplateAt(const std::string& templatePath, Vector2 tile,
                                            const GameObject* except) const {
    for (GameObject* object : Objects()) {
        if (object != except && Snap(Flat(object->GetTransform().GetPosition())) == tile &&
            TemplateOf(*object) == templatePath) {
            return object;
        }
    }
    return nullptr;
}

GameObject* LevelEditor::Place(const std::string& templatePath, Vector2 world) {
    if (MapRoot == nullptr) {
        return nullptr;
    }
    const Vector2 tile = Snap(world);
    // Placing the same thing twice selects the one already there and adds nothing to the history.
    if (GameObject* there = FindSameTemplateAt(templatePath, tile, nullptr)) {
        Select(there);
        return there;
    }
    // The snapshot has to precede Instantiate, or undo would bring back a map that already holds
    // the new object. Both failures below return without a Commit.
    Change change(*this);
    Engine* engine = GetScene()->GetEngine();
    GameObject* object = engine->Instantiate(templatePath, {tile.x, tile.y, 0.0f}, {}, MapRoot);
    if (object == nullptr) {
        ShowMessage("There is no template " + templatePath, true);
        return nullptr;
    }
    if (object->GetComponent<IMapObject>() == nullptr) {
        object->Destroy();
        ShowMessage(templatePath + " is no map object and cannot be placed", true);
        return nullptr;
    }
    Vector3 scale = object->GetTransform().GetLocalScale();
    object->GetTransform().SetLocalScale({scale.x, scale.y, 0.0f});
    object->SetName(object->GetName() + "+" + std::to_string(++_placed));
    if (object->GetComponent<MapSizeObject>() != nullptr) {
        // Rebuild does the same for loaded maps, but an extent placed by hand does not pass
        // through it.
        for (SpriteRenderer* sprite : object->GetComponentsInChildren<SpriteRenderer>(true)) {
            sprite->sortingOrder = -1;
        }
    }
    change.Commit();
    Select(object);
    ShowMessage("Placed " + EditorPalette::DisplayName(templatePath) + " at " + TileText(tile));
    return object;
}

bool LevelEditor::Move(GameObject* object, Vector2 world) {
    if (!IsMapObject(object)) {
        return false;
    }
    const Vector2 tile = Snap(world);
    if (FindSameTemplateAt(TemplateOf(*object), tile, object) != nullptr) {
        ShowMessage("Another " + EditorPalette::DisplayName(TemplateOf(*object)) + " stands at " +
                        TileText(tile),
                    true);
        return false;
    }
    Vector3 p = object->GetTransform().GetPosition();
    // A drag within one tile ends here, before a history step is made. An object off the grid,
    // such as an extent centred at 1.5, does not match and is moved onto the tile.
    if (Vector2{p.x, p.y} == tile) {
        return true;
    }
    Change change(*this);
    object->GetTransform().SetPosition({tile.x, tile.y, p.z});
    change.Commit();
    return true;
}

bool LevelEditor::Turn(GameObject* object) {
    if (!IsMapObject(object)) {
        return false;
    }
    Change change(*this);
    Vector3 r = object->GetTransform().GetRotation();
    // Rounding to whole degrees keeps small float errors from building up over repeated turns. A
    // block at 270 goes to 360, which the remainder makes 0.
    r.z = std::fmod(std::round(r.z) + 90.0f, 360.0f);
    object->GetTransform().SetRotation(r);
    change.Commit();
    ShowMessage(Describe(*object) + " turned to " +
                std::to_string(static_cast<int>(std::lround(r.z))) + " degrees");
    return true;
}

bool LevelEditor::CycleType(GameObject* object) {
    if (!IsMapObject(object)) {
        return false;
    }
    auto* block = object->GetComponent<RotateBlockPlatformObject>();
    if (block == nullptr) {
        ShowMessage("Only a rotating block has a type to change", true);
        return false;
    }
    Change change(*this);
    // Steps through the values 0 to 5 and from 5 back to 0, so the 6 has to agree with the number
    // of platform types.
    const int next = (static_cast<int>(block->RotatePlatformType) + 1) % 6;
    block->RotatePlatformType = static_cast<RotatePlatformType>(next);
    // A block that has started knows its variants and shows the new one at once; one that has
    // not shows it when it starts.
    if (block->CurrentVariant() != nullptr) {
        block->ChangePlatformType();
    }
    change.Commit();
    ShowMessage(Describe(*object) + " is now " + ToString(block->RotatePlatformType));
    return true;
}

bool LevelEditor::Delete(GameObject* object) {
    if (!IsMapObject(object)) {
        return false;
    }
    Change change(*this);
    // The description reads the object's template and position, so it is made before Destroy.
    ShowMessage("Removed " + Describe(*object));
    if (object == _selected) {
        _selected = nullptr;
    }
    object->Destroy();
    change.Commit();
    return true;
}

// Stretches the map size object over the tiles of all the other objects. With objects from x = 0
// to x = 3 the centre is 1.5 and the width is 3 - 0 + 1 = 4, reaching from -0.5 to 3.5, because a
// tile extends half a unit beyond its coordinate.
bool LevelEditor::FitMapSize() {
    Change change(*this);
    GameObject* extent = nullptr;
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (GameObject* object : Objects()) {
        if (object->GetComponent<MapSizeObject>() != nullptr) {
            // The extent's own centre is left out, as it could otherwise keep the map larger than
            // its contents.
            extent = object;
            continue;
        }
        Vector2 p = Snap(Flat(object->GetTransform().GetPosition()));
        if (!any) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            any = true;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (extent == nullptr) {
        // Place rounds this centre to a whole tile; the exact one, which may lie on a half, is set
        // below. Its own Change is nested here, so both steps are undone together.
        extent = Place(kMapSize, {(minX + maxX) / 2, (minY + maxY) / 2});
        if (extent == nullptr) {
            return false;
        }
    }
    Vector2 center{(minX + maxX) / 2, (minY + maxY) / 2};
    Vector2 size{maxX - minX + 1, maxY - minY + 1};
    // With nothing else on the map the extent stays where it is and becomes one tile in size.
    if (!any) {
        center = Flat(extent->GetTransform().GetPosition());
        size = {1, 1};
    }
    extent->GetTransform().SetPosition({center.x, center.y, 0.0f});
    extent->GetTransform().SetLocalScale({size.x, size.y, 0.0f});
    change.Commit();
    Select(extent);
    ShowMessage("The map is " + std::to_string(static_cast<int>(size.x)) + " x " +
                std::to_string(static_cast<int>(size.y)) + " tiles");
    return true;
}

std::optional<std::filesystem::path> LevelEditor::Save(const std::string& name) {
    if (Saver == nullptr || Saver->filePathInput == nullptr) {
        ShowMessage("The editor screen has no save button with a name field", true);
        return std::nullopt;
    }
    // SaveObjects takes no argument, so the name is handed over through the text field.
    Saver->filePathInput->SetText(name);
    std::optional<std::filesystem::path> file = Saver->SaveObjects();
    std::string message = Saver->LastMessage();
    bool logged = true;  // the saver wrote its outcome to the log
    if (file) {
        bool marker = false;
        bool extent = false;
        for (GameObject* object : Objects()) {
            marker = marker || object->GetComponent<PlayerMarkerObject>() != nullptr;
            extent = extent || object->GetComponent<MapSizeObject>() != nullptr;
        }
        // A missing player start takes precedence, so at most one remark is added. A remark makes
        // the message differ from the one the saver logged, and it is then logged here in full.
        if (!marker) {
            message += " (it has no player start: the player starts at 0, 0)";
            logged = false;
        } else if (!extent) {
            message += " (it has no map size object)";
            logged = false;
        }
    }
    ShowMessage(message, !file, !logged);
    return file;
}

void LevelEditor::SaveWithTypedName() {
    Save(Saver != nullptr && Saver->filePathInput != nullptr ? Saver->filePathInput->text
                                                             : std::string());
}

bool LevelEditor::PlayLevel() {
    const std::string name =
        Saver != nullptr && Saver->filePathInput != nullptr ? Saver->filePathInput->text : "";
    // The test run plays the saved file, so a failed save ends the attempt and leaves the editor
    // open with its message.
    std::optional<std::filesystem::path> file = Save(name);
    if (!file) {
        return false;
    }
    EditorState& state = State();
    state.playtesting = true;
    state.reopen = *file;
    // Read before the override is replaced below, since ReturnFromPlay has to put this value back.
    state.previousOverride = MapInitializer::LevelFileOverride();
    state.fileName = name;
    state.hand = _selectedTemplate;
    state.undo = _undo;
    state.redo = _redo;
    if (EditorCamera != nullptr) {
        state.cameraPosition = EditorCamera->GetTransform().GetPosition();
        state.cameraSize = EditorCamera->orthographicSize;
    }
    MapInitializer::SetLevelFileOverride(*file);
    SwitchScreen(*GetScene()->GetEngine(), PlayScreen);
    return true;
}

void LevelEditor::Leave() {
    const bool toList = State().start.backToMyLevels;
    if (toList) {
        PlayerLevelRun::ShowList();
    }
    const std::string screen = toList ? "ChooseLevelScene" : "MainMenu";
    // Checked before SwitchScreen, which empties the buses first; with no screen to go to, the
    // editor would stay open without its event handlers.
    if (!Resources::Exists("Scenes/" + screen)) {
        ShowMessage("There is no " + screen + " screen to go back to", true);
        return;
    }
    // Ends the session, start settings included, so the choice of screen had to be made before
    // this.
    State() = EditorState();
    SwitchScreen(*GetScene()->GetEngine(), screen);
}

// --- queries ---

std::vector<GameObject*> LevelEditor::Objects() const {
    std::vector<GameObject*> out;
    if (MapRoot == nullptr) {
        return out;
    }
    for (GameObject* child : MapRoot->GetChildren()) {
        if (!child->IsDestroyPending() && !child->IsDestroyed()) {
            out.push_back(child);
        }
    }
    return out;
}

// Finds the object drawn on top at a tile. On equal orders the later child wins through the >=
// test. The extent, with its order of -1, yields to an object with a higher order and is found
// only at the tile of its centre.
GameObject* LevelEditor::ObjectAt(Vector2 world) const {
    const Vector2 tile = Snap(world);
    GameObject* best = nullptr;
    int bestOrder = std::numeric_limits<int>::min();
    for (GameObject* object : Objects()) {
        if (Snap(Flat(object->GetTransform().GetPosition())) != tile) {
            continue;
        }
        int order = DrawOrder(*object);
        if (best == nullptr || order >= bestOrder) {
            best = object;
            bestOrder = order;
        }
    }
    return best;
}

GameObject* LevelEditor::Selected() const {
    // Checked again on each call, because the object may have been destroyed since OnFrame last
    // looked.
    return IsMapObject(_selected) ? _selected : nullptr;
}

void LevelEditor::Select(GameObject* object) {
    _selected = IsMapObject(object) ? object : nullptr;
    UpdateInfo();
}

void LevelEditor::SelectTemplate(const std::string& templatePath) {
    _selectedTemplate = templatePath;
    if (Palette != nullptr) {
        // Repaints the cells of the rows in view, so the old choice loses its mark as the new one
        // gains it. The cast passes over rows without a palette cell.
        const RowRange live = Palette->visibleRowRange();
        for (int row = live.first; row < live.first + live.count; ++row) {
            if (auto* cell = dynamic_cast<PaletteCell*>(Palette->GetCellAtRow(row))) {
                cell->Show(this, cell->TemplatePath(), cell->TemplatePath() == templatePath);
            }
        }
    }
    UpdateInfo();
}

std::string LevelEditor::Describe(const GameObject& object) const {
    std::string text = EditorPalette::DisplayName(TemplateOf(object)) + " at " +
                       TileText(Flat(object.GetTransform().GetPosition()));
    return text;
}

void LevelEditor::UpdateInfo() {
    if (InfoText == nullptr) {
        return;
    }
    std::string text = "Placing: " + EditorPalette::DisplayName(_selectedTemplate);
    if (GameObject* selected = Selected()) {
        text += "    Selected: " + Describe(*selected);
        // Rounding comes before the remainder, so 359.7 becomes 360 and then 0, and no turn is
        // shown.
        int turn = static_cast<int>(std::lround(selected->GetTransform().GetRotation().z)) % 360;
        if (turn != 0) {
            text += ", turned " + std::to_string(turn);
        }
        if (auto* block = selected->GetComponent<RotateBlockPlatformObject>()) {
            text += ", " + std::string(ToString(block->RotatePlatformType));
        }
        if (selected->GetComponent<MapSizeObject>() != nullptr) {
            Vector3 s = selected->GetTransform().GetLocalScale();
            text += ", " + std::to_string(static_cast<int>(std::lround(s.x))) + " x " +
                    std::to_string(static_cast<int>(std::lround(s.y)));
        }
    }
    InfoText->SetText(text);
}

// With `log` false the text reaches only the screen and _message. Restore uses this for undo and
// redo, and Save to avoid repeating what the saver has logged. The string is moved away last,
// after everything else has read it.
void LevelEditor::ShowMessage(std::string message, bool error, bool log) {
    if (!log) {
    } else if (error) {
        Log::Error(message);
    } else {
        Log::Message(message);
    }
    if (MessageText != nullptr) {
        MessageText->SetText(message);
        MessageText->color = error ? kErrorMessage : kMessage;
    }
    _message = std::move(message);
}

// --- view ---

void LevelEditor::Pan(Vector2 worldDelta) {
    if (EditorCamera == nullptr) {
        return;
    }
    Transform& t = EditorCamera->GetTransform();
    Vector3 p = t.GetPosition();
    t.SetPosition({p.x + worldDelta.x, p.y + worldDelta.y, p.z});
}

// A factor below 1 brings the map closer. The negated comparison also turns away NaN, which a
// plain test for zero or less would let through.
void LevelEditor::Zoom(float factor, std::optional<Vector2> around) {
    if (EditorCamera == nullptr || !(factor > 0.0f)) {
        return;
    }
    const float before = EditorCamera->orthographicSize;
    const float after = std::clamp(before * factor, 1.5f, 60.0f);
    EditorCamera->orthographicSize = after;
    if (around) {
        // The point under the pointer stays under it.
        Vector3 p = EditorCamera->GetTransform().GetPosition();
        // With the size going from 10 to 5, k is 0.5. A point 8 units from the camera pulls it 4
        // units closer, so the point stays at 0.8 of the half height: 8 / 10 before, 4 / 5 after.
        // At a limit of the clamp the size does not change, k is 0 and the camera stays put.
        const float k = 1.0f - after / before;
        Pan({(around->x - p.x) * k, (around->y - p.y) * k});
    }
}

// Fits the view to the map size object, or to 15 x 9 tiles when there is none. Scales are taken
// without their sign, so a mirrored extent still gives a positive size.
void LevelEditor::FrameMap() {
    if (EditorCamera == nullptr) {
        return;
    }
    Vector2 center;
    Vector2 size{15, 9};
    for (GameObject* object : Objects()) {
        if (object->GetComponent<MapSizeObject>() != nullptr) {
            center = Flat(object->GetTransform().GetPosition());
            Vector3 s = object->GetTransform().GetLocalScale();
            size = {std::abs(s.x), std::abs(s.y)};
        }
    }
    // The palette covers the left of the screen: the map is framed in the part beside it.
    const Rect view = EditorCamera->PixelRect();
    // The share of the view's width hidden by the palette. The limit of 0.5 keeps at least half
    // the width for the map and the divisor below above zero.
    float covered = 0.0f;
    if (Palette != nullptr && view.width > 0) {
        if (auto* panel = Palette->GetComponent<RectTransform>()) {
            covered = std::clamp((panel->GetScreenRect().XMax() - view.x) / view.width, 0.0f, 0.5f);
        }
    }
    const float aspect = std::max(EditorCamera->Aspect(), 0.1f);
    // The larger need wins: the height with 3 tiles to spare, or the width with 2. For a 15 x 9
    // map at aspect 1.6 with a quarter covered, these are 12 and 17 / 1.2 = 14.17, so the view is
    // 14.17 high.
    const float height = std::max(size.y + 3.0f, (size.x + 2.0f) / (aspect * (1.0f - covered)));
    EditorCamera->orthographicSize = height / 2.0f;
    // Half the covered width in world units. In the same example it is 14.17 * 1.6 * 0.25 / 2 =
    // 2.83; moving the camera that far left puts the map in the middle of the uncovered part.
    const float shift = height * aspect * covered / 2.0f;
    Transform& t = EditorCamera->GetTransform();
    t.SetPosition({center.x - shift, center.y, t.GetPosition().z});
}

}  // namespace tarn
