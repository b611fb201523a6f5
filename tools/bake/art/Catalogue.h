#pragma once

// Art sources are SVG with expressions, templates and figures. This folder reads them into a catalogue and writes
// each frame out as plain SVG; sheets/ turns that into pixels.

#include "tools/bake/art/Figure.h"
#include "tools/bake/core/Bakery.h"

#include <deque>

namespace vortland::bake {

/// An art file together with what it includes.
struct ArtFile {
    const Document* document = nullptr;
    Templates templates;
    std::map<std::string, Element, std::less<>> definitions; ///< By id; a definition also answers for the ids in it.
    std::vector<Figure> figures;
    std::vector<Element> sheets;    ///< Its `<sheet>`s, which are made even if no frame goes in them.
    std::vector<Element> roadLists; ///< Its `<roads>`.

    const Source& source() const { return document->source; }
};

struct FrameOfFigure {
    const Figure* figure;
    const Frame* frame;
};

/// Every art file and motion, wanted or not. A mistake spoils only the file or the figure that it is in.
class Catalogue final {
public:
    explicit Catalogue(const Bakery& bakery);
    Catalogue(const Catalogue&) = delete;

    struct Flaw {
        const Source* source;
        Mistake mistake;
    };

    const std::deque<ArtFile>& files() const { return files_; }
    const Motions& motions() const { return motions_; }
    const std::vector<Flaw>& flaws() const { return flaws_; }

    /// What an attribute of `user` names. Of several with that name, the one nearest to `from` is taken.
    FrameOfFigure frameFor(const Element& user, const char* attribute, const ArtFile& from) const;
    const Figure& figureFor(const Element& user, const char* attribute, const ArtFile& from) const;

private:
    using Index = std::multimap<std::string, FrameOfFigure>;

    void guarded(const Source& source, const std::function<void()>& work);
    void readTopLevel(const Document& document, ArtFile& file, Scope& scope, std::set<const Document*>& included);
    void readItem(const Element& item, ArtFile& file, bool isOwn);
    const Document& documentFor(const Element& include) const;
    FrameOfFigure nearest(const Index& index, const Element& user, const char* attribute, const ArtFile& from) const;

    std::map<std::string, Document> documents_;
    Motions motions_;
    std::deque<ArtFile> files_;
    Index frames_;
    Index figures_;
    std::vector<Flaw> flaws_;
};

} // namespace vortland::bake
