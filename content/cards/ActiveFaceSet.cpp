/*
 * Tells which face set is in use by comparing the texture of one sample card type in the live
 * catalogue with set B's.
 */
#include "content/cards/ActiveFaceSet.h"

#include "content/cards/CardListTemplate.h"
#include "content/faces/CardFaceSet.h"
#include "game/cards/CardList.h"

namespace content {

const CardFaceSet& ActiveFaceSet() {
    const Cards::CardList* list = Cards::CardList::Instance;
    constexpr int SampleType = 1;
    if (list && list->HasType(SampleType) && list->CardTypes[SampleType].CardTexture == FaceSetB().Face(SampleType).Texture)
        return FaceSetB();
    return FaceSetA();
}

}  // namespace content
