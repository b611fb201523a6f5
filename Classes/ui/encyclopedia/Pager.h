#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"

namespace vortland {

/// Two arrows with the page number between them. The arrow that leads out of the book is disabled.
class Pager final : public Node {
public:
    struct Layout {
        int pageCount;
        /// Along one height, in the parent's space.
        float y;
        float previousX;
        float numberX;
        float nextX;
        const char* font;
        const char* pressedArrow;
    };

    /// `turned` gets the new page, counted from 0. The book opens on the first.
    static Pager* create(const Layout& layout, std::function<void(int)> turned) {
        return make<Pager>(layout, std::move(turned));
    }
    Pager(const Layout& layout, std::function<void(int)> turned);

private:
    MenuItem* addArrow(const Layout& layout, float x, std::function<void()> turn);
    void lastPage() { turnTo(page_ - 1); }
    void nextPage() { turnTo(page_ + 1); }
    void turnTo(int page);
    void showPage();

    int pageCount_;
    int page_ = 0;
    std::function<void(int)> turned_;
    MenuItem* previous_ = nullptr;
    MenuItem* next_ = nullptr;
    Label* number_ = nullptr;
};

} // namespace vortland
