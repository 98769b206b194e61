#pragma once

namespace Cards::CardComponents::Interfaces {

// Works out which cards cover this one and turns it face up or down accordingly.
class ICardEditorCardFinder {
public:
    virtual ~ICardEditorCardFinder() = default;
    virtual void RefreshCardsAboveList() = 0;
};

}  // namespace Cards::CardComponents::Interfaces
