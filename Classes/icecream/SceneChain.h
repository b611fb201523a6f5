// How the app gets from scene to scene:
//
//   Loading → Home → Cross → GetNeed ─┬→ MakeStep1 … MakeStep5 → IceDec ─┬→ Eat → TakePhoto → GetNeed …
//                                     └→ MakeIcecream → IceOneDec ───────┘
#pragma once

#include "Classes/common/DynObject.h"
#include "Classes/common/ads/AdsKind.h"
#include "Classes/common/screens/MainScene.h"

namespace vortland {

enum class SceneChange { atOnce, fade, pageTurn };

/// Replaces the running scene with a new one that holds the layer, or a new layer of that registered class.
void goToScene(Layer* layer, SceneChange change);
void goToScene(std::string_view className, SceneChange change);
/// The same as a step of an action.
Action goingTo(std::string className, SceneChange change);
/// Leaves every scene for a new home screen, after the ad-loading overlay. A step that ends meanwhile leads there too.
void goHome(SceneChange change);

/// Covers the screen with the ad-loading overlay; `next` runs when that is done. Without one, whatever continuation
/// has been stored stays.
void showAdThen(ADS_TYPE kind, std::function<void()> next = {});

/// From now on "btn_more", "btn_home" and the back key mean the same on every step scene.
void installAppWideHandlers();

/// Registers a scene for goToScene and for the developer's list. In the class's source file:
/// `const SceneRegistration<EatLayer> kRegistration("EatLayer");`
template <class T>
struct SceneRegistration {
    explicit SceneRegistration(const std::string& className)
        : classInfo(DynClassInfo::of<T>(className)), listing(className, T::create) {}

    DynClassInfo classInfo;
    RegistHelp listing;
};

} // namespace vortland
