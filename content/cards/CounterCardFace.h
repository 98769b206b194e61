#pragma once
#include "content/faces/FaceStyle.h"
#include "engine/core/Component.h"
#include "game/cards/components/interfaces/ICardFace.h"

namespace content {

// The face of an ascending or descending card: whatever value it holds, it carries the marks
// of its direction, in the style of the catalogue that supplies the plain face.
class CounterCardFace : public engine::Component, public Cards::CardComponents::Interfaces::ICardFace {
public:
    CounterDirection Direction = CounterDirection::Ascending;

    engine::TexturePtr FaceFor(int typeID, const engine::TexturePtr& catalogueFace) const override;
};

}  // namespace content
