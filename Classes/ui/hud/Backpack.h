#pragma once

#include "engine/scene/Sprite.h"

namespace vortland {

class Label;
class Portrait;

/// The panel of the six items bought in the gem shop. It keeps their counts in the save slot.
class Backpack final : public Sprite {
public:
    using UseItem = std::function<void(int item)>;

    /// The portrait shows whether it is open.
    static Backpack* create(Portrait* portrait, UseItem useItem) {
        return make<Backpack>(portrait, std::move(useItem));
    }
    Backpack(Portrait* portrait, UseItem useItem);

    bool isOpen() const { return isVisible(); }
    void setOpen(bool open);

private:
    void addItem(int item);
    bool onBackpackItemTouchBegan(Sprite& icon, Label& label, const Touch& touch);

    Portrait* portrait_;
    UseItem useItem_;
};

} // namespace vortland
