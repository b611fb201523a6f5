/*
 * Keeps the current page and shows it as a number between two arrows. A click on an arrow changes
 * the page, refreshes the number and arrows, and then tells the owner through its callback.
 */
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
    : pageCount_(layout.pageCount), turned_(std::move(turned)) {
    previous_ = addArrow(layout, layout.previousX, [this] { lastPage(); });
    previous_->setFlippedX(true);
    next_ = addArrow(layout, layout.nextX, [this] { nextPage(); });
    number_ = addAt(Label::create("", {.font = layout.font, .size = 24, .colour = kBlack}), {layout.numberX, layout.y});
    // Needs both arrows and the number to exist. The callback is not run for the opening page, so
    // the owner shows that one itself.
    showPage();
}

MenuItem* Pager::addArrow(const Layout& layout, float x, std::function<void()> turn) {
    return addButton(*this, {kArrow, layout.pressedArrow}, {x, layout.y}, 0, withClick(std::move(turn)));
}

// There is no range check here: the disabled arrows keep the page from 0 to pageCount_ - 1.
void Pager::turnTo(int page) {
    page_ = page;
    showPage();
    turned_(page);
}

void Pager::showPage() {
    number_->setText(std::to_string(page_ + 1));
    enableArrow(*previous_, page_ > 0);
    enableArrow(*next_, page_ < pageCount_ - 1);
}

} // namespace vortland
