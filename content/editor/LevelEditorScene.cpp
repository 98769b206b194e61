/*
 * Builds the level editor's scene: a camera, outlines of what a phone shows, a palette of card
 * tiles and a panel of buttons. LayoutFor first decides from the screen's shape where palette and
 * panel go and which part of the world must be in view; the camera, the palette and the panel all
 * follow that one Layout and so agree. The editor, its input and its screen component are joined
 * before the panel is built, because the panel hooks its buttons to the screen component and hands
 * it the labels to write in.
 */
#include "content/editor/LevelEditorScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/cards/CardTemplates.h"
#include "content/editor/LevelEditorScreen.h"
#include "content/scenes/InGameScenePictures.h"
#include "content/scenes/SceneBackdrop.h"
#include "content/scenes/TableLayout.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/cards/CardList.h"
#include "game/core/events/LevelEditorEvents.h"
#include "game/editor/CameraBorderGizmo.h"
#include "game/editor/CardGizmoDrawer.h"
#include "game/editor/LevelEditor.h"
#include "game/editor/LevelEditorInput.h"
#include "game/editor/PaletteTile.h"
#include "game/editor/WireRectangle.h"
#include "game/ui/ingame/InGameCameraManager.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::World;

// The phone the levels are made for.
constexpr glm::vec2 PhoneScreen{540.0f, 1170.0f};
// The editor's own camera takes only the z from this; the table camera of the outlines takes the
// whole position.
constexpr glm::vec3 TableCameraPosition{0.0f, 0.0f, UI::InGame::InGameCameraManager::CameraZ};
// Outlines lie just behind the cards of the bottom layer.
constexpr float OutlineZ = 0.2f;
constexpr float TileScale = 0.55f;
constexpr float TileGap = 0.6f;
// Used twice: as the space between the table and the tiles, and as the border round the whole
// frame.
constexpr float FrameMargin = 1.0f;
// The panel, in canvas units: a column on the right of a wide screen, a block under a tall one.
constexpr float PanelWidth = 620.0f;
// The eight rows of BuildPanel end at 10 + 8 * (80 + 10) = 730, which fits; a ninth would end at
// 820 and need a higher panel.
constexpr float PanelHeight = 760.0f;
constexpr float RowHeight = 80.0f;
constexpr float Gap = 10.0f;
// The rest of the width goes to the status text. On a 540 by 1170 screen the canvas is about 978
// units wide, which leaves about 418.
constexpr float ButtonsWidthTall = 560.0f;
constexpr float TextSize = 30.0f;

// The palette: every kind a level file knows, random first.
std::vector<int> PaletteKinds() {
    // A kind's number is also its index in CardList::CardTypes, which BuildPalette relies on.
    std::vector<int> kinds;
    for (int type = 0; type < Cards::CardList::CatalogueSize; ++type) kinds.push_back(type);
    return kinds;
}

// Worked out once per scene and passed on, so that the camera frames the very tiles the palette
// places.
struct Layout {
    bool Wide = false;
    glm::vec2 FrameMin{0.0f}, FrameMax{0.0f};  // world units the camera must show
    float CanvasScale = 1.0f;
};

// Pixels per canvas unit, from the screen's area: 1080 by 1920 gives 1, 540 by 960 gives 0.5, and
// turning the screen on its side changes nothing. The canvas has to use the same scale, or the
// room BuildCamera leaves would not match the panel.
float CanvasScaleFor(const engine::Screen& screen) {
    return std::sqrt(static_cast<float>(screen.Width) * static_cast<float>(screen.Height) / (1080.0f * 1920.0f));
}

// The height comes from the in-game camera and the width from the phone's shape, 540 / 1170 or
// about 0.46 of the height.
glm::vec2 TableHalfSize() {
    const float half = UI::InGame::InGameCameraManager::OrthographicSizeFor(PhoneScreen.x, PhoneScreen.y);
    return {half * PhoneScreen.x / PhoneScreen.y, half};
}

// A card of 3.0 by 4.2 gives a tile of 1.65 by 2.31 world units.
glm::vec2 TileSize() { return glm::vec2(CardTemplates::Width, CardTemplates::Height) * TileScale; }

// Where each palette tile rests: in columns left of the table on a wide screen, in rows below it
// on a tall one.
std::vector<glm::vec2> TileSpots(bool wide, size_t count) {
    // Here tile is the distance from one tile to the next, gap included: 2.25 by 2.91.
    const glm::vec2 table = TableHalfSize(), tile = TileSize() + glm::vec2(TileGap);
    std::vector<glm::vec2> spots;
    // Nine columns are centred on x = 0: column 4 lies on it and column 0 at -4 * 2.25 = -9.
    const int across = wide ? 3 : 9;
    for (size_t i = 0; i < count; ++i) {
        const int column = static_cast<int>(i) % across, row = static_cast<int>(i) / across;
        // Column 0 is the farthest from the table: the column centres lie 6.625, 4.375 and 2.125
        // units left of its edge. Rows run down from the table's top edge.
        if (wide)
            spots.push_back({-table.x - FrameMargin - tile.x * (static_cast<float>(across - column) - 0.5f),
                             table.y - tile.y * (static_cast<float>(row) + 0.5f)});
        else
            spots.push_back({tile.x * (static_cast<float>(column) - (across - 1) / 2.0f),
                             -table.y - FrameMargin - tile.y * (static_cast<float>(row) + 0.5f)});
    }
    return spots;
}

Layout LayoutFor(const engine::Screen& screen) {
    Layout layout;
    // A tablet is nearly square: the panel goes beside the table there too.
    layout.Wide = screen.Width * 4 > screen.Height * 3;
    layout.CanvasScale = CanvasScaleFor(screen);
    const glm::vec2 table = TableHalfSize();
    layout.FrameMin = -table;
    layout.FrameMax = table;
    // The frame starts as the table and grows to take in each tile. The spots are centres, so half
    // a tile is added on either side.
    for (glm::vec2 spot : TileSpots(layout.Wide, PaletteKinds().size())) {
        layout.FrameMin = glm::min(layout.FrameMin, spot - TileSize() / 2.0f);
        layout.FrameMax = glm::max(layout.FrameMax, spot + TileSize() / 2.0f);
    }
    layout.FrameMin -= glm::vec2(FrameMargin);
    layout.FrameMax += glm::vec2(FrameMargin);
    return layout;
}

// The editor's camera shows the frame in the part of the screen the panel leaves free.
void BuildCamera(World& world, const Layout& layout) {
    const engine::Screen& screen = world.GetScreen();
    const glm::vec2 pixels{static_cast<float>(screen.Width), static_cast<float>(screen.Height)};
    // The panel is measured in canvas units, and the camera needs the pixels it covers.
    const float panel = (layout.Wide ? PanelWidth : PanelHeight) * layout.CanvasScale;
    const glm::vec2 free = layout.Wide ? glm::vec2(pixels.x - panel, pixels.y) : glm::vec2(pixels.x, pixels.y - panel);
    const glm::vec2 frame = layout.FrameMax - layout.FrameMin;
    // The axis that needs more world units per pixel decides, so the whole frame fits and the
    // other axis has room to spare. The lower limit of one pixel keeps the division valid when the
    // panel is as large as the screen or larger.
    const float unitsPerPixel = std::max(frame.x / std::max(free.x, 1.0f), frame.y / std::max(free.y, 1.0f));
    glm::vec2 centre = (layout.FrameMin + layout.FrameMax) / 2.0f;
    // The camera's centre is the middle of the whole screen, panel included, so it moves towards
    // the panel by half the panel's size. With a panel of 600 pixels at 0.02 units per pixel it
    // moves 6 units right, which puts the frame in the middle of the free part. On a tall screen
    // the panel is at the bottom, so the camera moves down.
    if (layout.Wide) centre.x += panel / 2.0f * unitsPerPixel;
    else centre.y -= panel / 2.0f * unitsPerPixel;

    SceneObject& object = world.CreateObject("Main Camera");
    object.Tag = engine::Camera::MainCameraTag;
    object.GetTransform().SetPosition({centre, TableCameraPosition.z});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.Orthographic = true;
    // The orthographic size is half the height in view, taken over the whole screen and not just
    // the free part.
    camera.OrthographicSize = unitsPerPixel * pixels.y / 2.0f;
    camera.ClearColor = InGameScenePictures::Backdrop().ToColor32();
}

void BuildGizmos(World& world) {
    // The table camera as it stands in a level, at the phone's shape; it draws nothing here.
    SceneObject& tableCamera = world.CreateObject("TableCamera");
    tableCamera.GetTransform().SetPosition(TableCameraPosition);
    auto& camera = tableCamera.AddComponent<engine::Camera>();
    // The same call sizes the table in TableHalfSize, so the drawn border and the framed area
    // agree.
    camera.OrthographicSize = UI::InGame::InGameCameraManager::OrthographicSizeFor(PhoneScreen.x, PhoneScreen.y);
    // The camera only lends its size and position to the border; enabled, it would be a second
    // camera beside the main one.
    camera.SetEnabled(false);

    SceneObject& gizmos = world.CreateObject("Gizmos");
    gizmos.GetTransform().SetPosition({0.0f, 0.0f, OutlineZ});
    auto& border = gizmos.AddComponent<LevelEditors::CameraBorderGizmo>();
    border.MyCamera = &camera;
    border.ScreenShape = PhoneScreen;
    gizmos.AddComponent<LevelEditors::CardGizmoDrawer>();
    // Where the pieces lie on a phone, so no card is placed under them.
    const TableLayout phone = TableLayout::Upright();
    std::vector<glm::vec2> places = {phone.Deck, phone.DeckOpenCard, phone.WildCardSlot, phone.DiscardSlot};
    // The outlines are placed relative to the gizmo object, which is at x and y 0, so table
    // positions can be used unchanged.
    places.insert(places.end(), phone.HandSlots.begin(), phone.HandSlots.end());
    for (glm::vec2 place : places)
        LevelEditors::WireRectangle::Build(gizmos, place, {InGameScenePictures::SlotWidth, InGameScenePictures::SlotHeight},
                                           SceneBackdrop::Cream().WithAlpha(0.6f));
}

void BuildPalette(World& world, const Layout& layout) {
    SceneObject& palette = world.CreateObject("Palette");
    const std::vector<int> kinds = PaletteKinds();
    const std::vector<glm::vec2> spots = TileSpots(layout.Wide, kinds.size());
    // There may be no list, and a kind may be missing from it; such a tile is still built, only
    // without a picture.
    const Cards::CardList* list = Cards::CardList::Instance;
    for (size_t i = 0; i < kinds.size(); ++i) {
        SceneObject& object = world.CreateObject("Tile" + std::to_string(kinds[i]), &palette);
        object.GetTransform().SetPosition({spots[i], 0.0f});
        auto& quad = object.AddComponent<engine::QuadRenderer>();
        quad.Width = TileSize().x;
        quad.Height = TileSize().y;
        // Kind 0 has a picture of its own for the editor, while the others show the face from the
        // catalogue.
        if (list && list->HasType(kinds[i]))
            quad.GetMaterial().MainTexture = kinds[i] == 0 ? list->EditorRandomCardTexture : list->CardTypes[kinds[i]].CardTexture;
        // The collider covers exactly the tile's quad, so the gaps between tiles do not respond.
        object.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(TileSize(), CardTemplates::Thickness));
        auto& tile = object.AddComponent<LevelEditors::PaletteTile>();
        tile.TypeID = kinds[i];
        // Read back only after the position is set, so Home is the tile's resting place in the
        // world.
        tile.Home = object.GetTransform().Position();
    }
}

// Labels start empty; the caller keeps a pointer to each so that its text can be set later.
engine::UIText& Text(SceneObject& parent, const std::string& name, const Placement& placement, float size) {
    engine::UIText& text = UiFactory::Label(parent, name, placement, "", size, SceneBackdrop::Cream());
    text.Bold = false;
    return text;
}

// The panel's rows, top down, each split evenly between its cells.
class PanelRows {
public:
    // The panel is held by reference and must outlive this helper, which BuildPanel uses only
    // while building.
    PanelRows(SceneObject& panel, float width) : _panel(panel), _width(width) {}

    // Placements count from the panel's top left corner, so y is negative. With a width of 620 and
    // three columns a cell is (620 - 4 * 10) / 3, about 193.3 wide, and the centres are at about
    // 106.7, 310 and 513.3.
    Placement Cell(int column, int columns) const {
        const float cell = (_width - Gap * static_cast<float>(columns + 1)) / static_cast<float>(columns);
        return Placement::At({0.0f, 1.0f},
                             {Gap + (cell + Gap) * static_cast<float>(column) + cell / 2.0f, -(_top + RowHeight / 2.0f)},
                             {cell, RowHeight});
    }
    // Cell and Button leave the row as it is, so a row takes as many cells as wanted until this is
    // called.
    void Next() { _top += RowHeight + Gap; }
    float Top() const { return _top; }

    // The caption also serves as the object's name, so a caption used twice on the panel gives two
    // objects of one name.
    engine::UIButton& Button(int column, int columns, const std::string& caption, engine::Color face) const {
        return UiFactory::Button(_panel, caption, Cell(column, columns), caption, face);
    }

private:
    SceneObject& _panel;
    float _width;
    float _top = Gap;
};

// The parts go on from back to front: the dim sheet over the whole canvas, the card, then the
// words and the two buttons.
void BuildLeaveQuestion(SceneObject& canvas, LevelEditorScreen& screen) {
    SceneObject& question = UiFactory::Panel(canvas, "LeaveQuestion", Placement::Fill());
    UiFactory::Image(question, "Dim", Placement::Fill(), engine::Color::Black().WithAlpha(0.6f));
    UiFactory::Image(question, "Card", Placement::At({0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 360.0f}), SceneBackdrop::Plum(),
                     UiFactory::RoundedSprite());
    UiFactory::Label(question, "Ask", Placement::At({0.5f, 0.5f}, {0.0f, 80.0f}, {700.0f, 120.0f}),
                     "Leave without saving?", 48.0f, SceneBackdrop::Cream());
    UiFactory::Button(question, "Leave", Placement::At({0.5f, 0.5f}, {-170.0f, -80.0f}, {300.0f, 110.0f}), "Leave",
                      SceneBackdrop::Teal())
        .OnClick.AddListener(&screen, &LevelEditorScreen::LeaveYes);
    UiFactory::Button(question, "Stay", Placement::At({0.5f, 0.5f}, {170.0f, -80.0f}, {300.0f, 110.0f}), "Stay",
                      SceneBackdrop::Gold())
        .OnClick.AddListener(&screen, &LevelEditorScreen::LeaveNo);
    // The question is built hidden, and the screen component gets the pointer it needs to show it.
    question.SetActive(false);
    screen.LeaveQuestion = &question;
}

void BuildPanel(World& world, const Layout& layout, LevelEditorScreen& screen) {
    SceneObject& canvas = UiFactory::Canvas(world, "EditorCanvas");
    // The panel is stretched along one edge of the canvas: the right edge on a wide screen, the
    // bottom edge on a tall one. The size of 0 is in the stretched direction, where the anchors
    // give the length.
    const Placement place = layout.Wide ? Placement{{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {PanelWidth, 0.0f}}
                                        : Placement{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, PanelHeight}};
    SceneObject& panel = UiFactory::Panel(canvas, "Panel", place);
    UiFactory::Image(panel, "Back", Placement::Fill(), SceneBackdrop::Plum().WithAlpha(0.92f));
    // Pixels divided by the scale give the width in canvas units, in which the rest of the panel
    // is measured.
    const float canvasWidth = static_cast<float>(world.GetScreen().Width) / layout.CanvasScale;
    const float buttonsWidth = layout.Wide ? PanelWidth : ButtonsWidthTall;
    PanelRows rows(panel, buttonsWidth);
    const engine::Color plain = SceneBackdrop::Teal(), strong = SceneBackdrop::Gold();
    // Each button keeps a pointer to the screen component, which must therefore live as long as
    // the buttons can be pressed.
    auto on = [&screen](engine::UIButton& button, void (LevelEditorScreen::*action)()) { button.OnClick.AddListener(&screen, action); };

    screen.Title = &Text(panel, "Title", rows.Cell(0, 1), 40.0f);
    rows.Next();
    on(rows.Button(0, 3, "-", plain), &LevelEditorScreen::FewerDeckCards);
    screen.DeckLabel = &Text(panel, "Deck", rows.Cell(1, 3), 36.0f);
    on(rows.Button(2, 3, "+", plain), &LevelEditorScreen::MoreDeckCards);
    rows.Next();
    on(rows.Button(0, 3, "Ice 0", plain), &LevelEditorScreen::NoIce);
    on(rows.Button(1, 3, "Ice 1", plain), &LevelEditorScreen::OneIce);
    on(rows.Button(2, 3, "Ice 2", plain), &LevelEditorScreen::TwoIce);
    rows.Next();
    // These two are made directly instead of through rows.Button, because the deck row has already
    // used "-" and "+" as object names.
    on(UiFactory::Button(panel, "FewerMoves", rows.Cell(0, 3), "-", plain), &LevelEditorScreen::FewerMoves);
    screen.MovesLabel = &Text(panel, "Moves", rows.Cell(1, 3), 36.0f);
    on(UiFactory::Button(panel, "MoreMoves", rows.Cell(2, 3), "+", plain), &LevelEditorScreen::MoreMoves);
    rows.Next();
    on(rows.Button(0, 2, "Undo", plain), &LevelEditorScreen::Undo);
    on(rows.Button(1, 2, "Redo", plain), &LevelEditorScreen::Redo);
    rows.Next();
    on(rows.Button(0, 3, "Play", strong), &LevelEditorScreen::Play);
    on(rows.Button(1, 3, "Judge", strong), &LevelEditorScreen::Judge);
    on(rows.Button(2, 3, "Save", strong), &LevelEditorScreen::Save);
    rows.Next();
    on(rows.Button(0, 1, "Leave", SceneBackdrop::Plum()), &LevelEditorScreen::Leave);
    rows.Next();
    Placement track = rows.Cell(0, 1);
    // Only the height shrinks, to about 26.7, so the bar stays centred in its row.
    track.Size.y = RowHeight / 3.0f;
    SceneObject& bar = UiFactory::Panel(panel, "Progress", track);
    UiFactory::Image(bar, "Track", Placement::Fill(), engine::Color::Black().WithAlpha(0.4f));
    // The filled part is fixed to the left edge with a width of 0, so it starts empty and grows to
    // the right.
    screen.ProgressBar = &UiFactory::Image(bar, "Done", {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}}, strong);
    rows.Next();

    // What the editor has to say: under the buttons on a wide screen, beside them on a tall one.
    const Placement status =
        layout.Wide ? Placement{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0.0f, Gap}, {-2.0f * Gap, -rows.Top() - Gap}}
                    : Placement::At({0.0f, 1.0f},
                                    {buttonsWidth + (canvasWidth - buttonsWidth) / 2.0f, -PanelHeight / 2.0f},
                                    {canvasWidth - buttonsWidth - 2.0f * Gap, PanelHeight - 2.0f * Gap});
    // On a wide screen the box is lifted 10 from the bottom and is 740 shorter than the panel, so
    // its top edge comes out 730 below the panel's top, just where the rows end.
    engine::UIText& text = Text(panel, "Status", status, TextSize);
    text.Align = engine::UIText::Alignment::TopLeft;
    screen.Status = &text;
    BuildLeaveQuestion(canvas, screen);
}

void BuildLevelEditorScene(World& world) {
    const Layout layout = LayoutFor(world.GetScreen());
    BuildCamera(world, layout);
    BuildGizmos(world);
    BuildPalette(world, layout);

    SceneObject& tools = world.CreateObject("LevelEditor");
    tools.AddComponent<LevelEditors::Events::LevelEditorEvents>();
    auto& editor = tools.AddComponent<LevelEditors::LevelEditor>();
    // The editor makes its cards from the same templates as the game, so they must be registered
    // before it makes one.
    SetCardPrefabs(editor);
    auto& input = tools.AddComponent<LevelEditors::LevelEditorInput>();
    input.Editor = &editor;
    auto& screen = tools.AddComponent<LevelEditorScreen>();
    // LevelToEdit is read once, while the scene is built, so it has to be set before the scene is
    // loaded.
    screen.LevelIndex = LevelEditorScene::LevelToEdit;
    screen.AssetsDir = engine::Resources::Root();
    screen.Editor = &editor;
    screen.Input = &input;
    BuildPanel(world, layout, screen);
}

}  // namespace

// Only the builder is stored; the screen's size is read each time the scene is built.
void RegisterLevelEditorScene() { engine::SceneRegistry::Register(LevelEditorScene::Name, BuildLevelEditorScene); }

}  // namespace content
