/*
 * Opens screens straight from the list in MainScene, without the play that leads up to them, and
 * checks that each one arrives and can be left again without a photo.
 */
#include "Classes/common/screens/MainScene.h"
#include "tests/icecream/Parlour.h"

namespace vortland {
namespace {

class SceneList : public Parlour {
protected:
    void choose(std::string_view screen) {
        MainScene::goToMainScene();
        waitForScene<MainScene>();
        // An entry this low is first brought up by pulling the list. tap() looks up its place
        // afresh, so it finds the entry where it has moved to.
        if (centreOf(screen).y < 100) stage.drag({40, 100}, {40, 900});
        tap(screen);
    }
};

TEST_F(SceneList, EveryScreenOpensOnItsOwn) {
    for (const char* screen :
         {"AdjustLayer", "CamerLayer", "CrossLayer", "EatLayer", "GetNeedLayer", "HomeLayer", "IceDecLayer",
          "IceOneDecLayer", "LoadingLayer", "MakeIcecreamLayer", "MakeStep1Layer", "MakeStep2Layer", "MakeStep3Layer",
          "MakeStep4Layer", "MakeStep5Layer", "TakePhotoLayer"}) {
        SCOPED_TRACE(screen);
        choose(screen);
        stage.advance(6);
        stage.draw();
        const Node& layer = *director().scene()->children().front();
        // typeid names may be mangled, so the class name is only looked for inside them.
        EXPECT_THAT(typeid(layer).name(), testing::HasSubstr(screen));
    }
}

TEST_F(SceneList, AcceptingNoPhotoLeadsBackToTheList) {
    choose("AdjustLayer");
    stage.advance(1);
    tap("btn_ok");
    waitForScene<MainScene>();
    EXPECT_FALSE(director().isQuitting());
}

} // namespace
} // namespace vortland
