#pragma once

#include "Classes/ui/TextFile.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace vortland {

/// A thumbnail in a book, with all that the facing page shows for it.
class BookEntry : public Sprite {
public:
    std::string bigPicture;
    /// The name, the values, and last the note.
    TextFile::Texts texts;

protected:
    /// The patterns take the entry's number, from 1.
    void myinit(const char* thumbnailPattern, const char* bigPicturePattern, int index);
};

/// An open book: a grid of thumbnails on the left, and the chosen one described on the right.
class Book : public Layer {
protected:
    struct Contents {
        const char* title;
        const char* dataFile;
        /// Of the name, each row of values, and the note.
        TextFile::Keys keys;
        /// Where the note's box lies; without a size the note is one line, centred there.
        Size noteBox;
    };

    explicit Book(const Contents& contents);

    /// Puts the entry at that place of a page's grid, which is four wide. The first one added is selected.
    void addEntry(BookEntry* entry, Node& page, int place);
    void hideSelectionFrame() { selectionFrame_->setVisible(false); }

private:
    void addPages();
    void addLabels(const Contents& contents);
    Label* addLabel(std::string text, float size, Point place);
    void show(const BookEntry& entry);

    TextFile file_;
    TextFile::Keys keys_;
    int entryCount_ = 0;
    Sprite* selectionFrame_ = nullptr;
    Sprite* bigPicture_ = nullptr;
    /// One for each key.
    std::vector<Label*> labels_;
};

} // namespace vortland
