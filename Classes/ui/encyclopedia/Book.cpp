/*
 * Lays out an open book with a grid of entries on the left and the details of one entry on the
 * right. The labels are made in the order of the keys: the name, the rows, then the note. An
 * entry's texts come in that same order, so showing an entry is a plain copy from index to index.
 * Entries are matched to the file's records by the order in which they are added.
 */
#include "Classes/ui/encyclopedia/Book.h"

#include "Classes/ui/MenuParts.h"
#include "engine/core/Text.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"

namespace vortland {
namespace {

/// The record that holds the captions of the rows.
constexpr int kCaptionsId = 100;
constexpr int kColumns = 4;
// Places on the right-hand page, as fractions of the screen.
constexpr float kRowHeights[] = {0.5f, 0.45f, 0.4f, 0.3f, 0.25f, 0.2f};
constexpr Point kNotePlace{0.7f, 0.15f};

// Places count from the top left, row by row: place 5 is row 1, column 1, at 0.255 of the width
// and 0.6 of the height.
Point gridPosition(int place) {
    const int row = place / kColumns;
    const int column = place % kColumns;
    return screenSize().at(0.17f + 0.085f * static_cast<float>(column), 0.75f - 0.15f * static_cast<float>(row));
}

TextStyle writing(float size) {
    return {.font = kHandFont, .size = size, .colour = kBlack, .alignment = Alignment::centre};
}

} // namespace

void BookEntry::myinit(const char* thumbnailPattern, const char* bigPicturePattern, int index) {
    setFrame(filledIn(thumbnailPattern, index + 1));
    bigPicture = filledIn(bigPicturePattern, index + 1);
}

Book::Book(const Contents& contents) : file_(TextFile::load(contents.dataFile)), keys_(contents.keys) {
    addTiledBackdrop(*this);
    addPages();
    const std::string cross = "encyclopedia_tow_creep_close_0001.png";
    MenuItem* close = addCloseButton(*this, {cross, cross}, {});
    // The button's own size is needed here, so it is created first and placed afterwards.
    close->setPosition(screenSize().at(1, 1) - close->size().at(1.5f, 0.5f));
    selectionFrame_ = addPicture(*this, "encyclopedia_creep_thumbs_frame_0002.png", gridPosition(0), 3);
    bigPicture_ = addAt(Sprite::create(), screenSize().at(0.7f, 0.75f), 2);
    addLabels(contents);
}

void Book::addPages() {
    for (const float across : {0.75f, 0.25f}) {
        Sprite* page = addPicture(*this, "encyclopedia_book_pg.png", screenSize().at(across, 0.5f), 1);
        // Both pages use one picture, mirrored for the left side.
        page->setFlippedX(across < 0.5f);
        stretchWithScreen(*page);
    }
}

void Book::addLabels(const Contents& contents) {
    addLabel(contents.title, 24, {0.3f, 6.0f / 7});
    labels_.push_back(addLabel("", 24, {0.7f, 0.6f}));

    // Leaves out the first and last keys, the name and the note, which have no caption. There must
    // be at least two keys, and no more than eight, as kRowHeights has six places.
    const TextFile::Texts captions = file_.lastRecordWithId(kCaptionsId, keys_.subspan(1, keys_.size() - 2));
    for (std::size_t row = 0; row < captions.size(); ++row) {
        addLabel(captions[row], 16, {0.65f, kRowHeights[row]});
        labels_.push_back(addLabel("", 16, {0.75f, kRowHeights[row]}));
    }

    const Rect noteBox = Rect::around(screenSize().at(kNotePlace), contents.noteBox);
    // Without a box size the note is a centred label; with one, it wraps inside the box.
    labels_.push_back(noteBox.size == Size{} ? addLabel("", 16, kNotePlace)
                                             : addTextBox(*this, writing(16), noteBox, 2));
}

Label* Book::addLabel(std::string text, float size, Point place) {
    return addAt(Label::create(std::move(text), writing(size)), screenSize().at(place), 2);
}

void Book::addEntry(BookEntry* entry, Node& page, int place) {
    page.addAt(entry, gridPosition(place), 2);
    // The running count is the record's position in the file, while `place` only sets the spot in
    // the grid. Adding entries in another order would give them each other's texts.
    entry->texts = file_.recordAt(entryCount_, keys_);
    if (entryCount_++ == 0) show(*entry);

    const auto select = [this, entry](bool pressed) {
        // Selection happens as the finger comes down, so the call at the end of the touch is
        // ignored.
        if (!pressed) return;
        show(*entry);
        selectionFrame_->setVisible(true);
        // The frame belongs to the book and the entry to its page, so the two line up only while
        // the page's origin lies on the book's.
        selectionFrame_->run(moveTo(0.1f, entry->position()));
    };
    makePressable(*entry, {.showPressed = select});
}

void Book::show(const BookEntry& entry) {
    bigPicture_->setFrame(entry.bigPicture);
    for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(entry.texts[i]);
}

} // namespace vortland
