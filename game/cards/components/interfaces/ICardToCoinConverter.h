#pragma once

namespace Cards::CardComponents::Interfaces {

// Turns a leftover deck card into coins at the end of a won level.
class ICardToCoinConverter {
public:
    virtual ~ICardToCoinConverter() = default;
    // Starts the conversion; returns the seconds to wait before converting the next card.
    virtual float ConvertToCoin() = 0;
};

}  // namespace Cards::CardComponents::Interfaces
