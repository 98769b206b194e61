/*
 * Animates a panel and its backdrop from an offset, smaller, clear state to the look recorded at
 * creation. Each activation first restores that look, then either comes in at once or switches the
 * panel off and lets a routine bring it in later. Deactivation restores it too, so both paths
 * start from known values.
 */
#include "game/ui/common/PanelAppear.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"

namespace UI {

engine::UIRect* PanelAppear::PanelRect() const {
    engine::SceneObject* panel = Panel ? Panel.Get() : &GetObject();
    return panel->GetComponent<engine::UIRect>();
}

void PanelAppear::OnCreate() {
    // Recorded once, before an animation has moved or faded anything; every later run starts and
    // ends with these values.
    if (engine::UIRect* rect = PanelRect()) _restPosition = rect->AnchoredPosition();
    if (engine::UIImage* backdrop = Backdrop.Get()) _backdropColor = backdrop->Color;
}

float PanelAppear::RestScale() const {
    engine::UIRect* rect = PanelRect();
    engine::Transform* parent = rect ? rect->GetTransform().Parent() : nullptr;
    engine::UIRect* room = parent ? parent->GetObject().GetComponent<engine::UIRect>() : nullptr;
    if (!FitsInParent || !room) return 1.0f;
    const glm::vec2 size = rect->Size();
    const glm::vec2 space = room->Size() - glm::vec2(2.0f * FitMargin);
    if (size.x <= 0.0f || size.y <= 0.0f || space.x <= 0.0f || space.y <= 0.0f) return 1.0f;
    // The tighter axis decides and 1 is the ceiling: a 600 by 1000 panel in a 1920 by 900 parent
    // with margin 20 has 1880 by 860 to fill, so it rests at 0.86.
    return std::min({1.0f, space.x / size.x, space.y / size.y});
}

void PanelAppear::OnActivate() {
    PutAtRest();
    engine::SceneObject* panel = Panel.Get();
    const float wait = Delay ? Delay() : 0.0f;
    // The panel is switched off during the wait, while this component has to stay on to bring it
    // back, so the two must be different objects.
    if (wait > 0.0f && panel && panel != &GetObject()) {
        panel->SetActive(false);
        if (engine::UIImage* backdrop = Backdrop.Get()) backdrop->Color = _backdropColor.WithAlpha(0.0f);
        _waiting = StartRoutine(ComeInAfter(wait));
        return;
    }
    // It may have been closed while it waited.
    if (panel) panel->SetActive(true);
    ComeIn();
}

engine::Routine PanelAppear::ComeInAfter(float seconds) {
    co_await engine::Seconds{seconds};
    if (engine::SceneObject* panel = Panel.Get()) panel->SetActive(true);
    ComeIn();
}

void PanelAppear::ComeIn() {
    engine::UIRect* rect = PanelRect();
    if (!rect) return;
    // Both the start and the end of the growth are multiplied by this: at 0.8 with a StartScale of
    // 0.85 the panel grows from 0.68 to 0.8.
    const float restScale = RestScale();
    rect->SetAnchoredPosition(_restPosition + SlideFrom);
    rect->GetTransform().SetLocalScale(glm::vec3(StartScale * restScale));
    engine::Tweens::To<glm::vec2>(
        rect->GetObject(), [rect] { return rect->AnchoredPosition(); }, [rect](const glm::vec2& p) { rect->SetAnchoredPosition(p); },
        _restPosition, Duration);
    engine::Tweens::Scale(rect->GetTransform(), glm::vec3(restScale), Duration).SetEase(engine::Ease::OutBack);
    if (engine::UIImage* backdrop = Backdrop.Get()) {
        backdrop->Color = _backdropColor.WithAlpha(0.0f);
        engine::Tweens::To<float>(
            *backdrop, [backdrop] { return backdrop->Color.A; }, [backdrop](const float& a) { backdrop->Color.A = a; },
            _backdropColor.A, Duration);
    }
}

void PanelAppear::OnDeactivate() { PutAtRest(); }

void PanelAppear::PutAtRest() {
    // A panel hidden during its wait must not come in afterwards.
    _waiting.Stop();
    if (engine::UIRect* rect = PanelRect()) {
        // Running tweens are ended first, or they would go on writing over the values restored
        // below.
        engine::Tweens::KillTweensOf(rect->GetObject());
        rect->SetAnchoredPosition(_restPosition);
        rect->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    if (engine::UIImage* backdrop = Backdrop.Get()) {
        engine::Tweens::KillTweensOf(*backdrop);
        backdrop->Color = _backdropColor;
    }
}

}  // namespace UI
