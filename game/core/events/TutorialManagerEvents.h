#pragma once
#include "engine/core/Channel.h"
#include "engine/core/Component.h"

namespace Tutorials {
class Tutorial;
}

namespace Tutorials::Events {

class ThisTutorialFinished : public engine::Channel<Tutorial*> {};  // the lesson that has ended

// Sits on the tutorial manager's object; every lesson reports its end here.
class TutorialManagerEvents : public engine::Component {
public:
    ThisTutorialFinished OnThisTutorialFinished;
};

}  // namespace Tutorials::Events
