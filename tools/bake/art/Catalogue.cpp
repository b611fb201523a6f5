/*
 * Loads the motions, parses each SVG source into a document, then walks each document with its
 * includes to build one ArtFile and the name indexes of figures and frames. The order matters:
 * reading a figure needs the motions, and an include may point at a document parsed after its own.
 * A mistake is kept as a flaw, and loading goes on with the next source or figure. The indexes
 * hold pointers into files_, a deque because its elements stay put as it grows.
 */
#include "tools/bake/art/Catalogue.h"

#include <algorithm>

namespace vortland::bake {
namespace {

void define(ArtFile& file, const Element& definition) {
    if (definition.isText()) return;
    file.definitions.insert_or_assign(definition.text("id"), definition);
    // Returning false makes find_node walk the whole subtree. An id already known keeps its
    // definition; a new one leads to the outer element, so asking for the inner id brings in all
    // of it.
    definition.node.find_node([&](pugi::xml_node inner) {
        if (const pugi::xml_attribute id = inner.attribute("id")) file.definitions.try_emplace(id.value(), definition);
        return false;
    });
}

std::string pathDataOf(const Element& roads, const ArtFile& file) {
    std::string data;
    forEachItem(roads, file.templates, [&](const Element& road) { data += road.text("d"); });
    return data;
}

} // namespace

Catalogue::Catalogue(const Bakery& bakery) {
    for (const Source* source : bakery.sources(".motion")) guarded(*source, [&] { readMotions(*source, motions_); });
    for (const Source* source : bakery.sources(".svg")) {
        guarded(*source, [&] { documents_.try_emplace(source->name, *source); });
    }
    for (const auto& [name, document] : documents_) {
        ArtFile& file = files_.emplace_back(ArtFile{&document});
        Scope scope;
        // Fresh for each file, so many files can include the same document, but each takes it in
        // once.
        std::set<const Document*> included;
        guarded(file.source(), [&] { readTopLevel(*file.document, file, scope, included); });
        for (const Figure& figure : file.figures) {
            if (figure.element.is("figure")) figures_.insert({figure.element.text("name", ""), {&figure, nullptr}});
            for (const Frame& frame : figure.frames) frames_.insert({frame.name, {&figure, &frame}});
        }
    }
}

FrameOfFigure Catalogue::frameFor(const Element& user, const char* attribute, const ArtFile& from) const {
    return nearest(frames_, user, attribute, from);
}

const Figure& Catalogue::figureFor(const Element& user, const char* attribute, const ArtFile& from) const {
    return *nearest(figures_, user, attribute, from).figure;
}

// What the work did before the mistake stays, so a file that stops halfway keeps the figures
// already read.
void Catalogue::guarded(const Source& source, const std::function<void()>& work) {
    try {
        work();
    } catch (const Mistake& mistake) {
        flaws_.push_back({&source, mistake});
    }
}

/// `scope` comes back with the document's top-level `<let>`s added, which is how an include passes them on.
void Catalogue::readTopLevel(const Document& document, ArtFile& file, Scope& scope,
                             std::set<const Document*>& included) {
    // A repeated include, or a cycle of them, ends here and leaves the scope as it was.
    if (!included.insert(&document).second) return;
    file.templates.insert(document.templates.begin(), document.templates.end());
    for (const pugi::xml_node node : document.root().node.children()) {
        const Element element{&document, node, scope};
        if (element.is("include")) {
            readTopLevel(documentFor(element), file, scope, included);
        } else {
            scope = visitItem(element, file.templates,
                              [&](const Element& item) { readItem(item, file, &document == file.document); });
        }
        if (element.is("roads")) scope = scope.with("roads", pathDataOf(element, file));
    }
}

void Catalogue::readItem(const Element& item, ArtFile& file, bool isOwn) {
    const auto defineHere = [&](const Element& definition) { define(file, definition); };
    if (item.is("picture") || item.is("figure")) {
        // The inner guard confines a mistake to this figure, and the rest of the file is still
        // read. Included documents lend definitions only, as their figures belong to their own
        // ArtFile.
        if (isOwn) guarded(file.source(), [&] { file.figures.push_back(readFigure(item, file, motions_)); });
    } else if (item.is("defs")) {
        forEachItem(item, file.templates, defineHere);
    } else if (item.is("roads")) {
        forEachItem(item, file.templates, defineHere);
        if (isOwn) file.roadLists.push_back(item);
    } else if (item.is("sheet")) {
        if (isOwn) file.sheets.push_back(item);
    } else if (item.has("id")) {
        define(file, item);
    } else if (!item.isText() && !item.is("title") && !item.is("desc")) {
        throw Mistake(item.where(), "<{}> belongs inside a picture or a figure", item.tag());
    }
}

const Document& Catalogue::documentFor(const Element& include) const {
    const std::string name = include.text("href");
    if (const auto found = documents_.find(name); found != documents_.end()) return found->second;
    // A file that failed to parse has no document but left a flaw, and throwing that again tells
    // the real cause.
    for (const Flaw& flaw : flaws_) {
        if (flaw.source->name == name) throw flaw.mistake;
    }
    throw Mistake(include.where(), "there is no file '{}'; the path starts at content/", name);
}

// Nearness is the length of the shared start of the two source names: from a/town/x.svg,
// a/town/y.svg scores 7 and a/sea/z.svg 2. On a tie the entry indexed first wins, since equal keys
// keep their order of insertion.
FrameOfFigure Catalogue::nearest(const Index& index, const Element& user, const char* attribute,
                                 const ArtFile& from) const {
    const std::string name = user.text(attribute);
    const auto nearness = [&](const Index::value_type& entry) {
        const std::string& here = from.source().name;
        return std::ranges::mismatch(here, entry.second.figure->file->source().name).in1 - here.begin();
    };
    const auto [first, last] = index.equal_range(name);
    if (first == last) throw Mistake(user.where(), "there is no {} '{}', or it has a mistake", attribute, name);
    return std::ranges::max_element(first, last, {}, nearness)->second;
}

} // namespace vortland::bake
