/*
 * Feeds the frame's pointer samples to one tracker per run, which keeps the state of the press,
 * the drag and the hover between them and sends the callbacks. `Dispatch` picks the samples,
 * `Take` routes each by kind, and `ObjectAt` finds what is hit. A press fixes its targets until
 * `EndPress`, while the hovered objects are worked out anew at each sample taken.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/GuiLayer.h"
#include "engine/ui/UiTree.h"

namespace Engine::Pointer {
namespace {

using Hooks = std::initializer_list<Hook>;
using Handler = void (Component::*)(const PointerEvent&);

constexpr float ThresholdShare = 1.0F / 80;  ///< Of the screen's height.

bool ListensToAny(const SceneObject& object, Hooks hooks) {
    return std::any_of(hooks.begin(), hooks.end(), [&](Hook hook) { return object.Listens(hook); });
}

// Begins with the object itself and climbs. Returns none for an empty start or when no ancestor
// listens.
ObjectRef NearestListener(ObjectRef object, Hooks hooks) {
    while (object && !ListensToAny(*object, hooks)) object = object->Parent();
    return object;
}

ObjectRef PressTargetOf(const ObjectRef& hit) {
    return NearestListener(hit, {Hook::PointerDown, Hook::PointerUp, Hook::PointerClick});
}

ObjectRef WorldObjectAt(Vec2 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const LayerMask layers = camera->cullingMask & Physics::DefaultRayLayers();
    // A collider whose object does not listen is passed over and does not block those behind it.
    // The first match wins, so this relies on the hits coming nearest first.
    for (const RaycastHit& hit : Physics::RaycastAll(camera->RayThrough(point), camera->farClip, layers)) {
        SceneObject& object = hit.collider->Object();
        if (ListensToAny(object, {Hook::PointerDown, Hook::PointerUp, Hook::PointerClick, Hook::PointerDrag,
                                  Hook::PointerEnter, Hook::PointerExit})) {
            return object;
        }
    }
    return {};
}

/// Follows the pointer from sample to sample. Any callback may hide or destroy any of the objects that it knows.
class Tracker {
public:
    bool IsDragging() const { return m_dragging; }
    bool MayBeginDrag() const { return m_held && !m_dragging; }

    void Take(const PointerSample& sample) {
        // A fresh event, so its delta is zero unless `Drag` fills it in.
        m_event = {sample.position};
        switch (sample.kind) {
            case PointerSample::Kind::Move: Move(); break;
            case PointerSample::Kind::Press: Press(); break;
            case PointerSample::Kind::Release: Release(); break;
            case PointerSample::Kind::Cancel: Cancel(); break;
        }
    }

private:
    void Send(ObjectRef object, Hook hook, Handler handler) const {
        if (object) object->Send(hook, [&](Component& component) { (component.*handler)(m_event); });
    }

    void Press() {
        const ObjectRef hit = ObjectAt(m_event.position);
        Hover(hit);
        // A press that a control takes leaves `m_held` false, so the moves that follow only hover
        // and the release cannot click.
        if (GuiLayer::Current().Press(m_event.position)) return;
        // Set even if nothing was hit, so a press on empty space can still become a drag for
        // `IsDragging`.
        m_held = true;
        m_dragFrom = m_event.position;
        m_pressed = PressTargetOf(hit);
        m_dragged = NearestListener(hit, {Hook::PointerDrag});
        Send(m_pressed, Hook::PointerDown, &Component::OnPointerDown);
    }

    /// Returns what lies under the pointer.
    ObjectRef Move() {
        // Dragging comes before the hit test, so that the hover sees the objects where the drag
        // handler has put them.
        if (m_held) Drag();
        const ObjectRef hit = ObjectAt(m_event.position);
        Hover(hit);
        return hit;
    }

    void Drag() {
        const float moved = Distance(m_event.position, m_dragFrom);
        // Before the drag begins, `m_dragFrom` stays at the press, so the first delta holds the
        // whole way. With a threshold of 13.5, a press at 100 and moves to 110, 120 and 123 give
        // nothing, then 20, then 3.
        if (moved <= (m_dragging ? 0 : DragThreshold())) return;
        if (!std::exchange(m_dragging, true) && m_dragged && m_dragged != m_pressed) {
            // The debt of `OnPointerUp` passes to the dragged object, and `EndPress` pays it. If
            // nothing listens for drags, the pressed object keeps it until the release.
            Send(std::exchange(m_pressed, m_dragged), Hook::PointerUp, &Component::OnPointerUp);
        }
        m_event.delta = m_event.position - std::exchange(m_dragFrom, m_event.position);
        Send(m_dragged, Hook::PointerDrag, &Component::OnPointerDrag);
        m_event.delta = {};
    }

    void Release() {
        GuiLayer::Current().Release(m_event.position, false);
        // The last stretch may itself turn the press into a drag, so the click is judged after it.
        const ObjectRef hit = Move();
        // Worked out before `EndPress`, which clears both members it reads.
        const bool clicks = !m_dragging && m_pressed && PressTargetOf(hit) == m_pressed;
        const ObjectRef pressed = EndPress();
        // The pressed object may listen only for down or up; the click then climbs on. A handle
        // inside a button can take the press while the button gets the click.
        if (clicks)
            Send(NearestListener(pressed, {Hook::PointerClick}), Hook::PointerClick, &Component::OnPointerClick);
    }

    void Cancel() {
        GuiLayer::Current().Release(m_event.position, true);
        Hover({});
        EndPress();
    }

    ObjectRef EndPress() {
        // Emptied before the callback, so that the same press is not released twice.
        const ObjectRef pressed = std::exchange(m_pressed, {});
        Send(pressed, Hook::PointerUp, &Component::OnPointerUp);
        // Cleared after the callback, so `IsDragging` still tells `OnPointerUp` whether the press
        // was a drag.
        m_held = m_dragging = false;
        m_dragged = {};
        return pressed;
    }

    void Hover(const ObjectRef& hit) {
        std::vector<ObjectRef> hovered;
        for (ObjectRef object = hit; object; object = object->Parent()) hovered.push_back(object);
        // The new list is stored before any callback runs, and the loops use local copies. Moving
        // between two buttons of one panel sends exit to the first and enter to the second; the
        // panel is in both lists and gets neither.
        const std::vector<ObjectRef> before = std::exchange(m_hovered, hovered);

        const auto lacks = [](const auto& list, const ObjectRef& object) {
            return std::find(list.begin(), list.end(), object) == list.end();
        };
        for (const ObjectRef& object : before) {
            if (lacks(hovered, object)) Send(object, Hook::PointerExit, &Component::OnPointerExit);
        }
        for (const ObjectRef& object : hovered) {
            if (lacks(before, object)) Send(object, Hook::PointerEnter, &Component::OnPointerEnter);
        }
    }

    PointerEvent m_event;
    bool m_held = false;
    bool m_dragging = false;
    Vec2 m_dragFrom{};    ///< The press, and then the last drag event.
    ObjectRef m_pressed;  ///< Is owed `OnPointerUp`.
    ObjectRef m_dragged;
    std::vector<ObjectRef> m_hovered;
};

}  // namespace

std::vector<ObjectRef> UiAt(Vec2 point) { return UiTree::Current().HitsAt(point); }

ObjectRef ObjectAt(Vec2 point) {
    if (GuiLayer::Current().ControlAt(point)) return {};
    const std::vector<ObjectRef> hits = UiAt(point);
    // The topmost UI object hides the world behind it, even if it does not listen for anything.
    return hits.empty() ? WorldObjectAt(point) : hits.front();
}

ObjectRef ClickTargetAt(Vec2 point) { return NearestListener(ObjectAt(point), {Hook::PointerClick}); }

bool IsDragging() { return PerRun<Tracker>().IsDragging(); }

float DragThreshold() { return Screen::Current().Size().y * ThresholdShare; }

void Detail::Dispatch() {
    GuiLayer::Current().clicked.reset();
    const auto samples = Input::PointerSamples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A mouse can report many moves in a frame. Unless one of them might begin a drag, the last serves for all.
        const auto isMove = [&](std::size_t at) {
            return at < samples.size() && samples[at].kind == PointerSample::Kind::Move;
        };
        // With nothing held, three moves and a release cost one move and the release. During a
        // drag, skipped moves lose no distance, since the next delta is measured from the last
        // drag event. Before one, each is needed, because the pointer might leave the threshold
        // and come back. The state is asked for anew because `Take` can change it.
        if (isMove(i) && isMove(i + 1) && !PerRun<Tracker>().MayBeginDrag()) continue;
        PerRun<Tracker>().Take(samples[i]);
    }
}

}  // namespace Engine::Pointer
