#pragma once

namespace content {

// The object templates of the six kinds of card, and their authored sizes.
struct CardTemplates {
    static constexpr const char* Card = "Cards/Card";
    static constexpr const char* WildCard = "Cards/WildCard";
    static constexpr const char* HammerCard = "Cards/HammerCard";
    static constexpr const char* BombCard = "Cards/BombCard";
    static constexpr const char* AscendingCard = "Cards/AscendingCard";
    static constexpr const char* DescendingCard = "Cards/DescendingCard";

    static constexpr float Width = 3.0f;
    static constexpr float Height = 4.2f;
    static constexpr float Thickness = 0.1f;
    static constexpr int CoinValue = 10;
    // How far the overlays lie in front of the face, first ice, then second ice, then the bomb's
    // number; the glow lies as far behind it.
    static constexpr float OverlayStep = 0.01f;
    // Where the bomb face leaves room for the moves left: under the centre, about a disc's height.
    static constexpr float BombCounterY = -0.3f;
    static constexpr float BombCounterHeight = 0.6f;
    static constexpr const char* BombCounterColor = "#2b1010";
    static constexpr const char* GlowName = "Glow";
    static constexpr const char* BombCounterName = "Counter";
};

// Registers every card template; safe to call more than once.
void RegisterCardTemplates();
// Names the card templates on what makes cards from level records (the level driver, the editor).
template <class CardMaker>
void SetCardPrefabs(CardMaker& maker) {
    maker.CardPrefab = CardTemplates::Card;
    maker.WildCardPrefab = CardTemplates::WildCard;
    maker.HammerCardPrefab = CardTemplates::HammerCard;
    maker.BombCardPrefab = CardTemplates::BombCard;
    maker.AscendingCardPrefab = CardTemplates::AscendingCard;
    maker.DescendingCardPrefab = CardTemplates::DescendingCard;
}

}  // namespace content
