/*
 * Holds the level record and keeps a list of real cards in step with it, place for place. An edit
 * stores the old level with BeginEdit, changes the record, brings the table up to date where cards
 * are concerned and ends in Changed, which marks the level unsaved and tells the listeners.
 * Changes to a card already on the table go through EditCard, except its removal. Opening, undo
 * and redo go through Reload, which swaps in a whole level without recording a step.
 */
#include "game/editor/LevelEditor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/QuadRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"
#include "game/cards/components/CardEditorCardFinder.h"
#include "game/cards/components/interfaces/ICardLoader.h"
#include "game/common/CorvaneExtensionMethods.h"
#include "game/core/events/LevelEditorEvents.h"

namespace LevelEditors {

using Cards::Card;
using Cards::CardList;
using Events::LevelEditorEvents;
using SavingSystem::CardData;
using SavingSystem::LevelData;

namespace {

// Far enough towards the viewer and away to take in every layer a level can have.
constexpr float LayerReach = 100.0f;

// Rounds in double, so the scaling by 100 adds no float error of its own before the result is
// narrowed.
float TwoDecimals(float v) { return static_cast<float>(std::round(static_cast<double>(v) * 100.0) / 100.0); }

// Brings an angle into the half-open range above -180 up to 180: 190 becomes -170, and -180
// becomes 180. Adding 0.0f turns a negative zero into plain zero.
float SignedAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a + 0.0f;
}

LevelEditorEvents* Notices() { return LevelEditorEvents::Instance; }

}  // namespace

// The z position always follows from LayerZ, so a z set by a caller is lost; to raise a card,
// change its layer. EditCard compares normalised records, which makes a move of less than the
// rounding step count as no change.
CardData LevelEditor::Normalised(CardData record) {
    record.InitPos = {TwoDecimals(record.InitPos.x) + 0.0f, TwoDecimals(record.InitPos.y) + 0.0f,
                      static_cast<float>(record.LayerZ) * Card::LayerZPadding + 0.0f};
    record.InitRot = {0.0f, 0.0f, TwoDecimals(SignedAngle(record.InitRot.z))};
    return record;
}

// A newer editor may already have taken over Instance, and must keep it.
void LevelEditor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Reload overwrites the whole record, so the level index is set after it. Listeners are told last,
// when history, cards and the unsaved flag all agree.
void LevelEditor::Open(int levelIndex, const LevelData& level, std::vector<std::string> reasons) {
    _levelIndex = levelIndex;
    _reasons = std::move(reasons);
    _history.Clear();
    Reload(level);
    _level.LevelIndex = levelIndex;
    _unsaved = false;
    OnLevelChanged.Invoke();
}

Card* LevelEditor::CardAt(std::size_t index) const { return index < _cards.size() ? _cards[index].Get() : nullptr; }

// Null is turned away first, so that it is not looked for among places whose card could not be
// made.
std::optional<std::size_t> LevelEditor::IndexOf(const Card* card) const {
    if (!card) return std::nullopt;
    for (std::size_t i = 0; i < _cards.size(); ++i)
        if (_cards[i] == card) return i;
    return std::nullopt;
}

// The card is made before anything is recorded, because its layer depends on its collider and
// because a failed template must leave no undo step. Type and counters are settled here: a frozen
// count of 5 becomes 2, and only a bomb gets moves to count.
std::optional<std::size_t> LevelEditor::AddCard(int typeID, int frozenCount, glm::vec2 at) {
    if (typeID < 0 || typeID >= CardList::CatalogueSize) {
        engine::Log::Warning("The editor has no card of type " + std::to_string(typeID));
        return std::nullopt;
    }
    CardData wanted;
    wanted.TypeID = typeID;
    wanted.IsWildCard = typeID == CardList::WildCardID;
    wanted.FrozenCount = std::clamp(frozenCount, 0, MaxFrozenCount);
    wanted.RemainingMoves = typeID == static_cast<int>(Cards::CardEditorType::BombCard) ? DefaultBombMoves : 0;
    wanted.InitPos = {at, 0.0f};
    wanted.IsEditorInstantiated = true;
    Card* card = MakeCard(wanted);
    if (!card) return std::nullopt;
    card->SetLayerZ(LayerOnTopAt(*card));
    card->SetCurrentAsInitTrans();
    BeginEdit();
    // The record is read back from the finished card, then both lists grow together. ShowCovers
    // needs this, as it reads the record at the same index as each card.
    _level.Cards.push_back(Normalised(CardData(*card)));
    _cards.emplace_back(card);
    ShowCovers();
    if (LevelEditorEvents* notices = Notices()) notices->OnCardCreated.Invoke(card);
    Changed();
    return _level.Cards.size() - 1;
}

void LevelEditor::MoveCard(std::size_t index, glm::vec2 to) {
    EditCard(index, Place::Changes, [to](CardData& record) {
        record.InitPos.x = to.x;
        record.InitPos.y = to.y;
    });
}

void LevelEditor::TurnCard(std::size_t index, float degrees) {
    EditCard(index, Place::Changes, [degrees](CardData& record) { record.InitRot.z += degrees; });
}

// Stepping down from layer 0 clamps back to 0, so EditCard sees no difference and records nothing.
void LevelEditor::ChangeLayer(std::size_t index, int by) {
    EditCard(index, Place::Changes,
             [by](CardData& record) { record.LayerZ = std::clamp(record.LayerZ + by, 0, LevelData::MaxLayerZ); });
}

// The notice goes out while the card and its record still exist. Erasing shifts every later card
// down by one, so indices held by callers above this one no longer name the same card.
void LevelEditor::RemoveCard(std::size_t index) {
    if (!Valid(index)) return;
    BeginEdit();
    if (LevelEditorEvents* notices = Notices(); notices && CardAt(index)) notices->OnCardDestroyed.Invoke(CardAt(index));
    _level.Cards.erase(_level.Cards.begin() + static_cast<std::ptrdiff_t>(index));
    LayOut();
    Changed();
}

void LevelEditor::SetFrozenCount(std::size_t index, int frozenCount) {
    EditCard(index, Place::Stays,
             [frozenCount](CardData& record) { record.FrozenCount = std::clamp(frozenCount, 0, MaxFrozenCount); });
}

// For a card that is no bomb the record stays as it was, and EditCard drops the call.
void LevelEditor::SetRemainingMoves(std::size_t index, int remainingMoves) {
    EditCard(index, Place::Stays, [remainingMoves](CardData& record) {
        if (record.TypeID == static_cast<int>(Cards::CardEditorType::BombCard))
            record.RemainingMoves = std::clamp(remainingMoves, 1, LevelData::MaxRemainingMoves);
    });
}

// Works on a copy, so the old record is still in _level when BeginEdit stores it. LayOut then
// makes every card anew: indices stay good, but a Card pointer taken before the edit must be
// fetched again.
void LevelEditor::EditCard(std::size_t index, Place place, const std::function<void(CardData&)>& change) {
    if (!Valid(index)) return;
    CardData edited = _level.Cards[index];
    change(edited);
    edited = Normalised(edited);
    // What changes nothing is no step of undo.
    if (edited == _level.Cards[index]) return;
    BeginEdit();
    _level.Cards[index] = edited;
    LayOut();
    if (LevelEditorEvents* notices = Notices(); notices && place == Place::Changes) notices->OnCardChangedPlace.Invoke();
    Changed();
}

// No card depends on the deck size, so the table is not laid out again.
void LevelEditor::SetDeckSize(int deckSize) {
    deckSize = std::clamp(deckSize, 0, LevelData::MaxDeckSize);
    if (deckSize == _level.DeckSize) return;
    BeginEdit();
    _level.DeckSize = deckSize;
    Changed();
}

// Any running tween is stopped first, or it would go on moving the card against the pointer. The
// record is untouched, so PutBack can restore the picture.
void LevelEditor::CarryCard(std::size_t index, glm::vec2 at) {
    Card* card = CardAt(index);
    if (!card) return;
    engine::Tweens::KillTweensOf(card->GetObject());
    card->GetTransform().SetPosition({at, Card::PickedZ});
}

void LevelEditor::PutBack(std::size_t index) {
    if (Card* card = CardAt(index)) card->GetTransform().SetPosition(card->InitPos);
}

// The history copies the current level before Reload overwrites it. BeginEdit must not be called
// here, because Record would empty the redo stack.
bool LevelEditor::Undo() {
    std::optional<LevelData> before = _history.Undo(_level);
    if (!before) return false;
    Reload(*before);
    _unsaved = true;
    OnLevelChanged.Invoke();
    return true;
}

bool LevelEditor::Redo() {
    std::optional<LevelData> after = _history.Redo(_level);
    if (!after) return false;
    Reload(*after);
    _unsaved = true;
    OnLevelChanged.Invoke();
    return true;
}

void LevelEditor::MarkSaved() {
    _unsaved = false;
    OnLevelChanged.Invoke();
}

// Must run before _level is touched; afterwards the old state is gone.
void LevelEditor::BeginEdit() { _history.Record(_level); }

void LevelEditor::Changed() {
    _unsaved = true;
    OnLevelChanged.Invoke();
}

// OnPreLevelLoad is raised while the old cards still stand, and OnCardLoaded only once the new
// ones are all made and their covers worked out.
void LevelEditor::Reload(const LevelData& level) {
    if (LevelEditorEvents* notices = Notices()) notices->OnPreLevelLoad.Invoke();
    _level = level;
    LayOut();
    if (LevelEditorEvents* notices = Notices())
        for (const engine::Ref<Card>& card : _cards)
            if (card) notices->OnCardLoaded.Invoke(card.Get());
}

// A card that cannot be made still takes its place as an empty reference, so _cards[i] keeps
// matching _level.Cards[i].
void LevelEditor::LayOut() {
    for (engine::Ref<Card>& card : _cards)
        if (card) GetWorld().Destroy(card->GetObject());
    _cards.clear();
    for (const CardData& record : _level.Cards) _cards.emplace_back(MakeCard(record));
    ShowCovers();
}

// The wild card flag is checked before the type and wins over it. Types without a template of
// their own share CardPrefab.
const std::string& LevelEditor::PrefabFor(const CardData& record) const {
    if (record.IsWildCard) return WildCardPrefab;
    switch (static_cast<Cards::CardEditorType>(record.TypeID)) {
        case Cards::CardEditorType::Hammer: return HammerCardPrefab;
        case Cards::CardEditorType::BombCard: return BombCardPrefab;
        case Cards::CardEditorType::AscendingCard: return AscendingCardPrefab;
        case Cards::CardEditorType::DescendingCard: return DescendingCardPrefab;
        default: return CardPrefab;
    }
}

// Answers null when the template yields no card or no loader, after destroying whatever was
// instantiated, so nothing half-made stays on the table.
Card* LevelEditor::MakeCard(const CardData& record) {
    const std::string& prefab = PrefabFor(record);
    engine::SceneObject* object = GetWorld().Instantiate(prefab);
    Card* card = object ? object->GetComponent<Card>() : nullptr;
    if (!card || !card->MyCardLoader) {
        engine::Log::Error("The card template \"" + prefab + "\" makes no loadable card; the editor cannot show a card");
        if (object) GetWorld().Destroy(*object);
        return nullptr;
    }
    // A 2048 completes the moment it takes its type; the editor only shows its face.
    const bool complete = !record.IsWildCard && record.TypeID == CardList::Card2048ID;
    // Only this copy changes type; the caller's record keeps the 2048.
    CardData shown = record;
    if (complete) shown.TypeID = CardList::LargestRestingID;
    card->MyCardLoader->LoadCard(shown);
    if (complete) {
        card->SetCardTypeID(CardList::Card2048ID);
        if (CardList::Instance && card->MyMeshRenderer)
            card->MyMeshRenderer->GetMaterial().MainTexture = CardList::Instance->CardTypes[CardList::Card2048ID].CardTexture;
    } else if (!record.IsWildCard && record.TypeID == 0) {
        card->SetCardEditorType(Cards::CardEditorType::None);
    }
    // Ascending and descending cards draw a value of their own; the kind chosen is what stays.
    card->CardEditorType = static_cast<Cards::CardEditorType>(record.IsWildCard ? CardList::WildCardID : record.TypeID);
    return card;
}

// Reads what the last ShowCovers found; it computes nothing itself.
bool LevelEditor::IsCovered(std::size_t index) const {
    const Card* card = CardAt(index);
    return card && !card->CardsAbove.empty();
}

// Runs in two passes: every card first looks for the cards above it, then each is put at rest and
// tinted by the result. Tweens are killed before the pose is set, so that none carries the card
// away from it again.
void LevelEditor::ShowCovers() {
    for (const engine::Ref<Card>& card : _cards)
        if (auto* finder = card ? card->GetComponent<Cards::CardComponents::CardEditorCardFinder>() : nullptr)
            finder->FindCardsAbove();
    // A card the deal leaves face down is shown darkened, its face still readable for the
    // designer; nothing is played out.
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        Card* card = _cards[i].Get();
        if (!card) continue;
        engine::Tweens::KillTweensOf(card->GetObject());
        card->GetTransform().SetPosition(card->InitPos);
        card->GetTransform().SetEulerAngles(_level.Cards[i].InitRot);
        if (card->MyMeshRenderer) card->MyMeshRenderer->GetMaterial().Tint = card->CardsAbove.empty() ? engine::Color::White() : CoveredTint;
    }
}

// Answers one layer above the highest card the new one would overlap: over cards on layers 0 and 3
// it gives 4, over none 0, and never more than MaxLayerZ. The box is stretched in z so that cards
// count whatever their depth.
int LevelEditor::LayerOnTopAt(const Card& card) const {
    if (!card.MyBoxCollider) return 0;
    glm::vec3 half = CorvaneExtensionMethods::GetWorldSizeOfBounds(*card.MyBoxCollider, card.GetTransform());
    half.z = LayerReach;
    int layer = 0;
    for (const engine::Ref<engine::BoxCollider>& hit :
         engine::Physics::OverlapBox(card.MyBoxCollider->WorldCenter(), half, card.GetTransform().Rotation())) {
        const Card* other = hit ? hit->GetObject().GetComponent<Card>() : nullptr;
        // IndexOf leaves out cards that are not part of this level.
        if (other && other != &card && IndexOf(other)) layer = std::max(layer, other->LayerZ + 1);
    }
    return std::min(layer, LevelData::MaxLayerZ);
}

}  // namespace LevelEditors
