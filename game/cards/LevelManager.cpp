/*
 * Runs a level from its file to its one end. Starting loads the file, hands over the deck size,
 * builds the cards and then raises the start event, so its listeners find the table laid out. From
 * then on events drive it: an emptied table, or the finished deal of an empty level, leads to a
 * win, and clicks or FailLevel lead to a loss. Both paths meet in `_end`, where the first to
 * arrive decides; a win has a second step, paid after its animations.
 */
#include "game/cards/LevelManager.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "game/cards/Card.h"
#include "game/cards/CardEditorType.h"
#include "game/cards/CardManager.h"
#include "game/cards/LevelData.h"
#include "game/cards/components/interfaces/ICardCreator.h"
#include "game/cards/components/interfaces/ICardLoader.h"
#include "game/core/SoundManager.h"
#include "game/core/events/CardManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/InGameUIEvents.h"
#include "game/core/events/LevelEndingAnimManagerEvents.h"
#include "game/progress/PlayerManager.h"

namespace Cards {

using Core::Events::CoreEvents;
using LevelEditors::SavingSystem::CardData;
using LevelEditors::SavingSystem::LevelData;

// An override above 0 wins over the player's level: 12 gives SavedLevels/Level12 whatever the
// progress. With the override at 0 and no player manager the number stays 0 and the path ends in
// Level0.
std::string LevelManager::GetSavedLevelPath() {
    int level = LevelOverride;
    if (level <= 0 && Core::PlayerManager::Instance) level = Core::PlayerManager::Instance->GetCurrentLevel();
    return std::string(LevelSavePath) + LevelName + std::to_string(level);
}

void LevelManager::StartLevel() { CoreEvents::OnLevelStarted.Invoke(); }

void LevelManager::OnActivate() {
    Events::CardManagerEvents::OnNoCardLeftInTable.AddListener(this, &LevelManager::OnNoCardLeftInTable);
    Events::CardManagerEvents::OnCardDeliveringFinished.AddListener(this, &LevelManager::OnCardDeliveringFinished);
    UI::InGame::Events::InGameUIEvents::OnClickRestartYes.AddListener(this, &LevelManager::OnClickRestartYes);
    UI::InGame::Events::InGameUIEvents::OnClickNoMovesRestart.AddListener(this, &LevelManager::OnClickNoMovesRestart);
    UI::InGame::Events::InGameUIEvents::OnClickHowToPlayYes.AddListener(this, &LevelManager::OnLeaveLevel);
    UI::InGame::Events::InGameUIEvents::OnClickLeaveLevelYes.AddListener(this, &LevelManager::OnLeaveLevel);
    Core::Events::LevelEndingAnimManagerEvents::OnAllEndingAnimsFinished.AddListener(this, &LevelManager::OnAllEndingAnimsFinished);
}

// Mirrors OnActivate entry by entry; a listener added there needs its removal here, or an inactive
// driver would still hear the event.
void LevelManager::OnDeactivate() {
    Events::CardManagerEvents::OnNoCardLeftInTable.RemoveListener(this, &LevelManager::OnNoCardLeftInTable);
    Events::CardManagerEvents::OnCardDeliveringFinished.RemoveListener(this, &LevelManager::OnCardDeliveringFinished);
    UI::InGame::Events::InGameUIEvents::OnClickRestartYes.RemoveListener(this, &LevelManager::OnClickRestartYes);
    UI::InGame::Events::InGameUIEvents::OnClickNoMovesRestart.RemoveListener(this, &LevelManager::OnClickNoMovesRestart);
    UI::InGame::Events::InGameUIEvents::OnClickHowToPlayYes.RemoveListener(this, &LevelManager::OnLeaveLevel);
    UI::InGame::Events::InGameUIEvents::OnClickLeaveLevelYes.RemoveListener(this, &LevelManager::OnLeaveLevel);
    Core::Events::LevelEndingAnimManagerEvents::OnAllEndingAnimsFinished.RemoveListener(this,
                                                                                      &LevelManager::OnAllEndingAnimsFinished);
}

void LevelManager::OnStart() {
    if (!LoadLevel()) return;
    if (Core::SoundManager* sounds = Core::SoundManager::Instance) sounds->PlayMusic(Core::Musics::InGameMusic);
}

bool LevelManager::LoadLevel() {
    const std::string path = GetSavedLevelPath();
    std::optional<std::string> text = engine::Resources::LoadText(path, LevelData::MaxFileSize);
    if (!text) {
        engine::Log::Error("The level " + path + " is not played: there is no such level file");
        return false;
    }
    std::string why;
    // No list of changes is passed, so a level with some records left out is still played with the
    // rest; LevelFile refuses the same text.
    std::optional<LevelData> level = LevelData::Parse(*text, path, why);
    if (!level) {
        engine::Log::Error("The level " + path + " is not played: " + why);
        return false;
    }
    if (CardManager* cards = CardManager::Instance) cards->SetDeckSize(level->DeckSize);
    else engine::Log::Warning("The level " + path + " has no card manager to hand its deck to");
    for (const CardData& record : level->Cards) CreateCard(record);
    _isEmptyLevel = level->Cards.empty();
    if (_isEmptyLevel) engine::Log::Warning("The level " + path + " has no cards; it is won once its deal is over");
    StartLevel();
    return true;
}

const std::string* LevelManager::SpecialPrefabFor(const CardData& record) const {
    // The wild flag is checked before the type, so a record with both set is made from the wild
    // template. Types outside the four cases give null, and CreateCard falls back to CardPrefab.
    if (record.IsWildCard) return &WildCardPrefab;
    switch (static_cast<CardEditorType>(record.TypeID)) {
        case CardEditorType::Hammer: return &HammerCardPrefab;
        case CardEditorType::BombCard: return &BombCardPrefab;
        case CardEditorType::AscendingCard: return &AscendingCardPrefab;
        case CardEditorType::DescendingCard: return &DescendingCardPrefab;
        default: return nullptr;
    }
}

void LevelManager::CreateCard(const CardData& record) {
    const std::string* special = SpecialPrefabFor(record);
    const std::string& prefab = special ? *special : CardPrefab;
    engine::SceneObject* object = GetWorld().Instantiate(prefab);
    Card* card = object ? object->GetComponent<Card>() : nullptr;
    // Without a loader the card could not take its record, so the half-made object is destroyed;
    // the remaining records still get their cards.
    if (!card || !card->MyCardLoader) {
        engine::Log::Error("The card template \"" + prefab + "\" makes no loadable card; a card of the level is missing");
        if (object) GetWorld().Destroy(*object);
        return;
    }
    // Has to run before the type check below, which reads the card's TypeID and not the record's.
    card->MyCardLoader->LoadCard(record);
    if (special || !card->CardCreator) return;
    // Plain cards rest face down until the deal uncovers them; type 0 asks for a random value.
    if (card->TypeID != 0) card->CardCreator->CreateLoadedCard();
    else card->CardCreator->CreateRandomCard();
}

void LevelManager::OnNoCardLeftInTable() {
    if (_end != End::None) return;
    // Claimed before the event goes out, so a bomb that reaches 0 during the success animations
    // finds `_end` taken and EndWithFail returns.
    _end = End::Winning;
    CoreEvents::StartLevelSuccessAnims.Invoke();
}

void LevelManager::OnCardDeliveringFinished() {
    // No card will ever leave this table, so nothing else would end the level.
    if (_isEmptyLevel) OnNoCardLeftInTable();
}

void LevelManager::OnClickRestartYes() { EndWithFail(LevelFailReason::Restarted); }

void LevelManager::OnClickNoMovesRestart() { EndWithFail(LevelFailReason::NoMovesLeft); }

// Leaving mid-level loses it like a confirmed restart; the scene is changed by the game flow.
void LevelManager::OnLeaveLevel() { EndWithFail(LevelFailReason::Left); }

void LevelManager::EndWithFail(LevelFailReason reason) {
    if (_end != End::None) return;
    _end = End::Failed;
    // Stored before the event, so a listener can already ask GetFailReason. A second fail returns
    // above, so the first reason stands.
    _failReason = reason;
    CoreEvents::OnLevelFail.Invoke();
}

// Static, so a caller needs no reference to the driver. With a driver the check in EndWithFail
// applies; without one the event is raised directly and no reason is kept.
void LevelManager::FailLevel(LevelFailReason reason) {
    if (LevelManager* driver = engine::World::Current().FindObjectOfType<LevelManager>()) driver->EndWithFail(reason);
    else CoreEvents::OnLevelFail.Invoke();
}

void LevelManager::OnAllEndingAnimsFinished() {
    // Only the ending this level started pays, and only once.
    if (_end != End::Winning) return;
    // Set before the payment and the event, so a signal repeated from within a listener is already
    // turned away. The 400 gold is added before OnLevelSuccess goes out.
    _end = End::Won;
    if (Core::PlayerManager* player = Core::PlayerManager::Instance) player->AddGold(GoldPerLevel);
    CoreEvents::OnLevelSuccess.Invoke();
}

}  // namespace Cards
