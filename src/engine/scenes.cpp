/*
 * Runs one scene change at a time. gotoScene either starts a change or queues it; start exits the
 * current scene, loads and creates the next in a new view, and animates the two views while input
 * is blocked. When the arriving view's tween completes, or at once if the change takes no time,
 * finish destroys the old scene, unblocks input, enters the new one and starts what was queued.
 */
#include "engine/scenes.h"

#include <array>
#include <utility>

namespace peakhaven {

std::optional<TransitionKind> transitionNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, TransitionKind>, 6> names{{
        {"crossFade", TransitionKind::crossFade},
        {"slideUp", TransitionKind::slideUp},
        {"slideDown", TransitionKind::slideDown},
        {"fromTop", TransitionKind::fromTop},
        {"fromBottom", TransitionKind::fromBottom},
        {"zoomInOutFade", TransitionKind::zoomInOutFade},
    }};
    // The spelling must match exactly; "none" is not in the table and so gives nullopt.
    for (const auto& [n, kind] : names) {
        if (n == name) return kind;
    }
    return std::nullopt;
}

SceneManager::~SceneManager() { drop(); }

void SceneManager::gotoScene(std::string_view name, Transition transition) {
    Request request{std::string{name}, transition};
    if (changing_) {
        // There is one slot, so a later request replaces one still waiting.
        queued_ = std::move(request);
        return;
    }
    start(request);
}

void SceneManager::drop() {
    queued_.reset();
    // Each scene is destroyed while its view still stands; the views are removed after the loop.
    for (auto* scene : {&leaving_, &current_}) {
        if (*scene) (*scene)->destroy();
        scene->reset();
    }
    leavingView_.remove();
    currentView_.remove();
    currentName_.clear();
    changing_ = false;
    input_.unblock();
}

void SceneManager::start(const Request& request) {
    // This check comes before anything is touched, so a refused name leaves the running scene as
    // it was.
    if (known_ && !known_(request.name)) {
        if (unknown_) unknown_(request.name);
        return;
    }
    std::unique_ptr<Scene> arriving;
    // Set before any scene code runs, so a gotoScene called from exit or create is queued instead
    // of nesting a second change.
    changing_ = true;
    input_.block();
    if (current_) current_->exit();
    clock_.cancelStash();
    animator_.cancelStash();

    if (loader_) arriving = loader_(request.name);
    if (!arriving) {
        changing_ = false;
        input_.unblock();
        if (unknown_) unknown_(request.name);
        return;
    }

    leaving_ = std::move(current_);
    leavingView_ = currentView_;
    current_ = std::move(arriving);
    currentName_ = request.name;
    currentView_ = layer_.group();
    current_->create(currentView_);

    // The kind none forces the time to 0, which leads to the immediate finish below.
    const Millis time = request.transition.kind == TransitionKind::none ? 0 : request.transition.time;
    const std::uint64_t change = ++changeNumber_;
    auto done = [this, change] {
        // A completion left over from an earlier change carries an older number and is dropped, so
        // it can't finish the newer change.
        if (change == changeNumber_) finish();
    };
    if (time <= 0 || !leavingView_.alive()) {
        // Nothing to blend from (the first screen) still waits out the fade-in of the new one.
        if (time > 0) {
            currentView_.setAlpha(0);
            animator_.animate(currentView_, {.time = time, .alpha = 1.0, .onComplete = done}, Lifetime::run);
        } else {
            finish();
        }
        return;
    }

    Node in = currentView_, out = leavingView_;
    // Only the arriving view's tween carries done, so finish is called once for the pair.
    const auto animateIn = [&](Tween tween) {
        tween.time = time;
        tween.onComplete = done;
        animator_.animate(in, std::move(tween), Lifetime::run);
    };
    const auto animateOut = [&](Tween tween) {
        tween.time = time;
        animator_.animate(out, std::move(tween), Lifetime::run);
    };
    switch (request.transition.kind) {
        case TransitionKind::none:
        case TransitionKind::crossFade:
            in.setAlpha(0);
            animateOut({.alpha = 0.0});
            animateIn({.alpha = 1.0});
            break;
        case TransitionKind::slideUp:
            // The new view starts one screen height below, at 320, and rises to 0 while the old
            // one goes from 0 to -320.
            in.moveTo(0, designHeight);
            animateOut({.y = -designHeight});
            animateIn({.y = 0.0});
            break;
        case TransitionKind::slideDown:
            in.moveTo(0, -designHeight);
            animateOut({.y = designHeight});
            animateIn({.y = 0.0});
            break;
        case TransitionKind::fromTop:
            // Only the arriving view moves here; the old one stays in place until finish removes
            // it.
            in.moveTo(0, -designHeight);
            animateIn({.y = 0.0});
            break;
        case TransitionKind::fromBottom:
            in.moveTo(0, designHeight);
            animateIn({.y = 0.0});
            break;
        case TransitionKind::zoomInOutFade: {
            // The old view grows into the centre and fades; the new one comes out of it. Groups scale about
            // their origin, so the position keeps the centre of the screen still.
            const auto about = [](double scale) {
                // At scale 0.5 this gives (120, 80), and the centre lands on 240 * 0.5 + 120 =
                // 240; at 1.5 it gives (-120, -80), and 360 - 120 is 240 again.
                return Point{(1 - scale) * designWidth / 2, (1 - scale) * designHeight / 2};
            };
            in.setScale(0.5, 0.5).moveTo(about(0.5)).setAlpha(0);
            const Point outEnd = about(1.5);
            animateOut(
                {.easing = Easing::inQuad, .x = outEnd.x, .y = outEnd.y, .alpha = 0.0, .xScale = 1.5, .yScale = 1.5});
            animateIn({.easing = Easing::outQuad, .x = 0.0, .y = 0.0, .alpha = 1.0, .xScale = 1.0, .yScale = 1.0});
            break;
        }
    }
}

void SceneManager::finish() {
    // The enter duties remove the scene left behind before the arriving one's own enter runs.
    if (leaving_) leaving_->destroy();
    leaving_.reset();
    leavingView_.remove();
    leavingView_ = {};
    // Puts the view in its resting state whichever transition ran, or none.
    currentView_.setAlpha(1).moveTo(0, 0).setScale(1, 1);
    // Cleared before enter, so a gotoScene made there starts at once. If that change is still
    // running, the queued request waits for its finish.
    changing_ = false;
    input_.unblock();
    if (current_) current_->enter();
    if (queued_ && !changing_) {
        Request next = std::move(*queued_);
        // The slot is emptied before start, because a change without time calls finish again from
        // inside start and would otherwise find the same request.
        queued_.reset();
        start(next);
    }
}

}  // namespace peakhaven
