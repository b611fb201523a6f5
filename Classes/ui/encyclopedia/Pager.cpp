#include "Classes/ui/encyclopedia/Pager.h"

#include "Classes/ui/MenuParts.h"

namespace vortland {
namespace {

constexpr const char* kArrow = "encyclopedia_tow_creep_arrow_0003.png";
constexpr const char* kDisabledArrow = "encyclopedia_tow_creep_arrow_0001.png";

void enableArrow(MenuItem& arrow, bool enabled) {
    arrow.setEnabled(enabled);
    arrow.setFrame(enabled ? kArrow : kDisabledArrow);
}

} // namespace

Pager::Pager(const Layout& layout, std::function<void(int)> turned)
    : pageCount_(layout.pageCount), turned_(std::move(turned)), previous_(addArrow(layout, layout.previousX, -1)),
      next_(addArrow(layout, layout.nextX, 1)),
      number_(
          addAt(Label::create("", {.font = layout.font, .size = 24, .colour = kBlack}), {layout.numberX, layout.y})) {
    showPage();
}

MenuItem* Pager::addArrow(const Layout& layout, float x, int step) {
    const auto turn = [this, step] {
        page_ += step;
        showPage();
        turned_(page_);
    };
    MenuItem* arrow = addButton(*this, {kArrow, layout.pressedArrow}, {x, layout.y}, 0, withClick(turn));
    arrow->setFlippedX(step < 0);
    return arrow;
}

void Pager::showPage() {
    number_->setText(std::to_string(page_ + 1));
    enableArrow(*previous_, page_ > 0);
    enableArrow(*next_, page_ < pageCount_ - 1);
}

} // namespace vortland
