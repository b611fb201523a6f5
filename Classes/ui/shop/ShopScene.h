// The gem merchant's stall, where the backpack's items are bought.
#pragma once

#include "Classes/battle/GameManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <array>

namespace vortland {

class ShopIcon;

/// Purchases reach the store only through the close button; the back key leaves without them.
class ShopScene final : public Layer {
public:
    static Scene* createScene() { return Scene::holding(create()); }
    static ShopScene* create() { return make<ShopScene>(); }

private:
    struct Stock {
        int owned = 0;
        Sprite* picture = nullptr;
        Label* count = nullptr;
        ShopIcon* icon = nullptr;
    };

    void init() override;
    Label* addLabel(float size, Point position, int z);
    void initBackpackIcon();
    void initPicture();
    void addIcon(int item);

    void setBorad(int type);
    void setBackpackIcon(int item);
    void buySelected();
    void buySth(int item);
    void showBubble(std::string_view frame);
    void onShopClose();

    int gems_ = 0;
    std::array<Stock, kBackpackItemCount> stock_;
    Label* nameLabel_ = nullptr;
    Label* priceLabel_ = nullptr;
    Label* descriptionLabel_ = nullptr;
    Label* gemLabel_ = nullptr;
    Sprite* board_ = nullptr;
};

} // namespace vortland
