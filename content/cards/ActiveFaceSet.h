#pragma once

namespace content {

class CardFaceSet;

// The face set whose faces the active card type catalogue shows (set A when there is no
// catalogue yet, or it shows neither).
const CardFaceSet& ActiveFaceSet();

}  // namespace content
