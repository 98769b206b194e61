#pragma once

namespace Cards::CardComponents::Interfaces {

// The yellow glow around a card.
class ICardGlow {
public:
    virtual ~ICardGlow() = default;
    virtual void GlowYellow() = 0;
    virtual void StopGlow() = 0;
};

}  // namespace Cards::CardComponents::Interfaces
