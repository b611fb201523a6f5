// Decorating the finished ice cream. A creature releases pages of tokens, each with a decoration inside; the child
// takes some and arranges them, and a picture of the result goes on to be eaten. Both kinds of order share this scene.
#pragma once

#include "Classes/icecream/StepScene.h"
#include "Classes/icecream/creatures/DriftingToken.h"
#include "Classes/icecream/creatures/FishNode.h"

#include <set>

namespace vortland {

class DecorationScene : public StepScene {
protected:
    /// How far to the right the creature swims off, by the number of pages that it has released.
    struct Exit {
        float whenOdd;
        float whenEven;
    };

    struct Growth {
        float seconds;
        float scale;
    };

    struct Variant {
        const char* layout;
        const char* creature;
        int creatureZ;
        /// From its waiting place.
        Point creatureStart;
        const char* waitingAnimation;
        Exit afterPage;
        Exit afterEmptyPage;
        /// From the creature.
        Point tokenStart;
        Growth inFlight;
        Growth afterLanding;
        Point fingerOffset;
        /// How far above the middle of the decorated area a decoration may land.
        int highestLanding;
        bool clicksOnNext;
        /// From the middle of the screen.
        Point finalPlace;
        const char* pictureName;
    };

    explicit DecorationScene(const Variant& variant);

    void init() override;
    void arrived() override;

    /// Sends the creature to its waiting place, where it releases the next page.
    void moveFish();
    /// Opens the token with its last touch: the picture runs `burst`, fades, and gives up its decoration.
    void open(DriftingToken* token, Action burst);
    /// Of the pages released so far.
    bool isPageCountOdd() const { return shownPages_ % 2 != 0; }

    Point coneHome_;
    FishNode* creature_ = nullptr;

private:
    /// The creature's way to its waiting place.
    virtual Action journey() = 0;
    virtual DriftingToken* makeToken() const = 0;
    /// From a token's start to the middle of its flight.
    virtual Point swerve() const = 0;
    virtual void onDecorationTouched(DriftingToken* token) = 0;
    virtual DecorationScene* makeAnother() const = 0;

    void showBubble();
    void release(int decoration, int slot);
    void onDecorationLanded(DriftingToken* token, int slot);
    void sendCreatureOff(Exit exit);
    void offerChange();
    void collectDecoration(DriftingToken* token);
    void addDec(const std::string& picture, Point world);
    void showNextBubble();
    void sendTokensAway();

    void touchEnd(Widget* widget) override;
    void changePage(Widget* button);
    void finish(Widget* button);
    void presentCone();
    void gotoNext();
    static void goToEatLayer();

    const Variant& variant_;
    bool buttonsArmed_ = true;
    int shownPages_ = 0;
    std::vector<DriftingToken*> pageTokens_;
    std::set<int> collected_;
    int collectedThisPage_ = 0;
};

} // namespace vortland
