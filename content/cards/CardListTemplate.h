#pragma once

namespace content {

class CardFaceSet;

// Registers "Core/CardList" with the catalogues of both face styles.
void RegisterCardListTemplate();
// The face sets the game's cards use (made once; their pictures are drawn on first use).
const CardFaceSet& FaceSetA();
const CardFaceSet& FaceSetB();

}  // namespace content
