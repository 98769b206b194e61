#pragma once
#include "engine/core/Component.h"

namespace Tutorials {

// A hint inside an ordinary level; the hint manager or the hint's own trigger runs it.
class Tut : public engine::Component {
public:
    virtual void DoTutorial() {}
};

}  // namespace Tutorials
