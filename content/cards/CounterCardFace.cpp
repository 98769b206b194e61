/*
 * Swaps a numbered card's plain face for one with direction marks, taken from whichever face set
 * supplied the plain one.
 */
#include "content/cards/CounterCardFace.h"

#include "content/cards/CardListTemplate.h"
#include "content/faces/CardFaceSet.h"

namespace content {

engine::TexturePtr CounterCardFace::FaceFor(int typeID, const engine::TexturePtr& catalogueFace) const {
    if (typeID < 1 || typeID > CardFaceSet::HighestNumberedType) return catalogueFace;
    for (const CardFaceSet* set : {&FaceSetA(), &FaceSetB()})
        if (set->Face(typeID).Texture == catalogueFace) return set->CounterFace(typeID, Direction);
    // A picture that belongs to neither set is kept.
    return catalogueFace;
}

}  // namespace content
