/*
 * Paints frames of a figure as SVG text by walking its elements, filling in expressions and
 * templates, and moving parts as the frame's pose says. A Painter writes the view inside the
 * groups of the root and the figure, then the definitions that were referred to. A figure shown or
 * posed within another gets a Painter of its own, which appends to the same Canvas but keeps its
 * own ids, pivots and parts. drawFrames runs this for each frame and then checks the figure's
 * tracks against the parts that were met.
 */
#include "tools/bake/art/Drawing.h"

#include "tools/bake/art/Scenery.h"
#include "tools/bake/sheets/Renderer.h"

#include <algorithm>

namespace vortland::bake {
namespace {

using Names = std::initializer_list<std::string_view>;

// Guests nested deeper than this are taken for a picture that shows itself, which would otherwise
// recurse without end.
constexpr int kDeepestGuest = 16;

/// The attributes that steer the baker. The others are SVG's, and go on a group around what the element draws.
const Names kCommonWords = {"if", "part", "pivot", "hidden"};
const Names kRootWords = {"sheet", "density", "xmlns", "xmlns:xlink", "width", "height", "viewBox", "version"};
const Names kFigureWords = {"name", "frames", "size", "origin", "bleed", "sheet", "density", "loop", "poses"};
const Names kClipWords = {"name", "frames", "view", "motion", "amount", "cycles", "span", "poses", "loop"};
const Names kPoseWords = {"figure", "view", "motion", "amount", "cycles", "span", "loop", "at", "clip", "frame"};
const Names kSceneryWords = {"at",   "d",      "every",   "aside", "over", "tries",
                             "seed", "inside", "outside", "where", "room", "height"};

/// SVG's initial values, so that a picture looks the same wherever it is shown.
constexpr std::string_view kFreshStyle =
    R"(<g fill="#000" fill-opacity="1" fill-rule="nonzero" stroke="none" stroke-width="1" stroke-opacity="1" )"
    R"(stroke-linecap="butt" stroke-linejoin="miter" stroke-dasharray="none" paint-order="normal" )"
    R"(font-size="12" font-weight="normal" font-style="normal" text-anchor="start">)";

bool isAmong(Names names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// SVG applies the list from the right: the pivot goes to the origin, the part is scaled, skewed
// and turned, and then moves back with its offset. With pivot 10 0 and a turn of 90, the point 12
// 0 becomes 2 0, then 0 2, and lands on 10 2. A pose at rest gives an empty string, so that no
// transform is written.
std::string transformOf(const PartPose& pose, const std::vector<double>& pivot) {
    const bool turns = pose.rotate != 0 || pose.skew != 0 || pose.scaleX != 1 || pose.scaleY != 1;
    if (!turns) return pose.x == 0 && pose.y == 0 ? "" : fmt::format("translate({:.3f} {:.3f})", pose.x, pose.y);
    return fmt::format("translate({:.3f} {:.3f})rotate({:.3f})skewX({:.3f})scale({:.4f} {:.4f})translate({} {})",
                       pivot[0] + pose.x, pivot[1] + pose.y, pose.rotate, pose.skew, pose.scaleX, pose.scaleY,
                       -pivot[0], -pivot[1]);
}

/// What a picture shares with the guests that it shows or poses.
struct Canvas {
    const Catalogue& catalogue;
    std::string svg;
    bool marksParts = false;
    int painters = 0;
};

/// Writes one frame of one figure. Its ids get a prefix of their own, so they never meet those of a guest.
class Painter final {
public:
    Painter(Canvas& canvas, const Figure& figure, const Frame& frame, int depth = 0)
        : canvas_(canvas), out_(canvas.svg), figure_(figure), file_(*figure.file), frame_(frame), depth_(depth),
          prefix_(fmt::format("p{}-", canvas.painters++)) {}

    // The root's attributes are expanded in the view's scope, so they can use t, frame and clip.
    // Call it once, since it moves the parts out.
    std::set<std::string> paint() {
        const Element view = timed(figure_.views[frame_.view]);
        Element root = file_.document->root();
        root.scope = view.scope;
        group(root, kRootWords, [&] {
            group(timed(figure_.element), kFigureWords, [&] { paintView(view); });
            // Definitions come last, because only then is it known which ids were referred to.
            // They sit inside the root's group and so inherit its style.
            writeDefinitions();
        });
        return std::move(parts_);
    }

private:
    using Body = std::function<void()>;

    Element timed(const Element& element) const {
        // On a pose element the clip's name is in its clip attribute; a clip element has it in
        // name.
        const char* nameAttribute = frame_.clip && frame_.clip->is("pose") ? "clip" : "name";
        return element.with("t", frame_.time)
            .with("frame", frame_.number)
            .with("clip", frame_.clip ? frame_.clip->text(nameAttribute, "") : "");
    }

    void paintView(const Element& view) {
        if (!view.is("view")) return children(view);
        const Body posed = [&] {
            const PartPose all = poseOf("all");
            // The part named all moves the whole view about 0 0. The scale(1) keeps the transform
            // from being empty when it is at rest.
            out_ += fmt::format(R"(<g transform="{}" opacity="{:.3f}" display="{}">)",
                                "scale(1)" + transformOf(all, {0, 0}), all.opacity,
                                all.show.value_or(true) ? "inline" : "none");
            group(view, {"name"}, [&] { children(view); });
            out_ += "</g>";
        };
        // The clip's SVG attributes go around the posed view. Those of a pose element were already
        // put on a group by the host's write.
        if (frame_.clip && frame_.clip->is("clip")) return group(timed(*frame_.clip), kClipWords, posed);
        posed();
    }

    void children(const Element& parent) {
        forEachChild(parent, [this](const Element& child) { write(child); });
    }

    void write(const Element& element) {
        if (element.isText()) {
            // Escaping comes after expansion, so that characters brought in by an expression are
            // escaped too.
            appendEscaped(out_, element.expand(element.node.value()));
        } else if (element.is("place")) {
            // Attributes that are parameters of the template are used up by the instance, and the
            // others go on the group.
            const Element instance = instantiate(element, file_.templates);
            group(
                element, {"template"}, [&] { children(instance); }, &instance);
        } else if (element.is("show")) {
            group(element, {"picture"}, [&] { show(element); });
        } else if (element.is("pose")) {
            group(element, kPoseWords, [&] { pose(element); });
        } else if (isScenery(element)) {
            group(element, kSceneryWords, [&] { stand(element); });
        } else if (isAmong({"picture", "figure", "view", "clip", "include", "roads"}, element.tag())) {
            throw Mistake(element.where(), "<{}> cannot stand inside a drawing", element.tag());
        } else {
            const std::string_view tag = element.is("road") ? "path" : element.tag();
            wrap(tag, attributesOf(element, {}, nullptr), [&] { children(element); });
        }
    }

    /// Leaves the group out if it would say nothing, since a clip path or a gradient may not hold one.
    void group(const Element& element, Names ownWords, const Body& body, const Element* instance = nullptr) {
        const std::string attributes = attributesOf(element, ownWords, instance);
        attributes.empty() ? body() : wrap("g", attributes, body);
    }

    void wrap(std::string_view tag, std::string_view attributes, const Body& body) {
        out_.append("<").append(tag).append(attributes).append(">");
        body();
        out_.append("</").append(tag).append(">");
    }

    std::string attributesOf(const Element& element, Names ownWords, const Element* instance) {
        const auto isSvg = [&](const char* name) {
            return !isAmong(ownWords, name) && !(instance && isParameter(*instance, name));
        };
        std::map<std::string_view, std::string> attributes;
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            const std::string_view name = attribute.name();
            if (isAmong(kCommonWords, name) || !isSvg(attribute.name())) continue;
            // The root's xmlns:xlink is not copied, so an xlink: prefix would be undeclared here;
            // plain href takes its place.
            attributes[name == "xlink:href" ? "href" : name] =
                withOwnIds(element, name, element.expand(attribute.value()));
        }
        // Runs after the other attributes are expanded, since it puts the pose in front of the
        // element's own transform.
        if (element.has("part") && isSvg("part")) move(element, attributes);
        std::string text;
        for (const auto& [name, value] : attributes) {
            appendEscaped(text.append(" ").append(name).append("=\""), value);
            text += '"';
        }
        return text;
    }

    PartPose poseOf(const std::string& part) {
        // Noted even if the frame does not pose the part, so drawFrames can tell a part at rest
        // from one that does not exist.
        parts_.insert(part);
        const auto found = frame_.pose.find(part);
        return found == frame_.pose.end() ? PartPose{} : found->second;
    }

    /// An element without a pivot takes the last one given for its part.
    void move(const Element& element, std::map<std::string_view, std::string>& attributes) {
        const std::string part = element.text("part");
        const PartPose pose = poseOf(part);
        // A part met for the first time has its pivot at 0 0 until an element gives one.
        std::vector<double>& pivot = pivots_.try_emplace(part, 2, 0.0).first->second;
        if (element.has("pivot")) pivot = element.numbers("pivot", 2);
        // Marked parts of the outermost figure are labelled and left where they were drawn. Guests
        // are still posed as usual.
        if (canvas_.marksParts && depth_ == 0) {
            attributes.insert({{"part", part},
                               {"pivotX", formatNumber(pivot[0])},
                               {"pivotY", formatNumber(pivot[1])},
                               {"hidden", element.flag("hidden") ? "yes" : "no"}});
            return;
        }
        if (const std::string transform = transformOf(pose, pivot); !transform.empty()) {
            // Standing first, the pose applies after the element's own transform, so the pivot is
            // measured in the parent's coordinates.
            attributes["transform"].insert(0, transform);
        }
        // The pose scales the drawn opacity: 0.5 on an element drawn at 0.8 gives 0.4.
        if (pose.opacity != 1) attributes["opacity"] = formatNumber(pose.opacity * element.number("opacity", 1));
        // A pose that sets show overrules hidden either way; otherwise hidden decides.
        if (!pose.show.value_or(!element.flag("hidden"))) attributes["display"] = "none";
    }

    // Prefixes an id where it is defined and where it is referred to, and notes both under the
    // plain name. In painter 0, url(#glow) becomes url(#p0-glow) and glow is wanted. An id used
    // several times keeps the first element that asked, which is where a mistake is reported.
    std::string withOwnIds(const Element& element, std::string_view name, std::string value) {
        if (name == "id") {
            defined_.insert(value);
            return prefix_ + value;
        }
        if (name.ends_with("href") && value.starts_with('#')) {
            wanted_.try_emplace(value.substr(1), element);
            return value.insert(1, prefix_);
        }
        constexpr std::string_view kOpening = "url(#";
        for (size_t at = value.find(kOpening); at != value.npos; at = value.find(kOpening, at)) {
            at += kOpening.size();
            wanted_.try_emplace(value.substr(at, value.find(')', at) - at), element);
            value.insert(at, prefix_);
        }
        return value;
    }

    void writeDefinitions() {
        out_ += "<defs>";
        // Writing a definition may ask for further ids, so this runs until none are left. Each id
        // is marked as defined before it is written, which ends circles of references. An outer
        // definition marks the ids inside it as it is written, so it is not repeated for them.
        while (!wanted_.empty()) {
            const auto reference = wanted_.extract(wanted_.begin());
            const std::string& id = reference.key();
            if (!defined_.insert(id).second) continue;
            const auto definition = file_.definitions.find(id);
            if (definition == file_.definitions.end()) {
                throw Mistake(reference.mapped().where(), "nothing has the id '{}' here", id);
            }
            // Stored definitions were read without a frame, so the time is added here and they can
            // change from frame to frame.
            write(timed(definition->second));
        }
        out_ += "</defs>";
    }

    void stand(const Element& scenery) {
        for (const Spot& spot : layOut(scenery, file_.templates)) {
            wrap("g", fmt::format(" transform=\"translate({:.1f} {:.1f})\"", spot.point.x, spot.point.y),
                 [&] { children(spot.element); });
        }
    }

    void show(const Element& element) {
        const auto [figure, frame] = canvas_.catalogue.frameFor(element, "picture", file_);
        // The box and the viewBox are equal, so nothing is scaled and the guest's origin falls on
        // 0 0 of the host. With origin 20, bleed 2 and a full width of 44, it spans -22 to 22.
        out_ += fmt::format(R"(<svg x="{0}" y="{1}" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}">)",
                            -figure->originX - figure->bleed, -figure->originY - figure->bleed,
                            figure->widthWithBleed(), figure->heightWithBleed());
        paintGuest(element, *figure, *frame);
        out_ += "</svg>";
    }

    void pose(const Element& element) {
        const Figure& figure = canvas_.catalogue.figureFor(element, "figure", file_);
        const double time = element.number("at", 0);
        // The element serves as the frame's clip, and Clip also reads its motions and tracks.
        // Unlike show, this opens no svg box, so the guest is not cut off at its own size.
        paintGuest(element, figure,
                   {.view = figure.viewFor(element),
                    .clip = element,
                    .time = time,
                    .number = static_cast<int>(element.number("frame", 0)),
                    .pose = Clip(element, canvas_.catalogue.motions(), file_.templates).poseAt(time)});
    }

    void paintGuest(const Element& element, const Figure& figure, const Frame& frame) {
        if (depth_ >= kDeepestGuest) throw Mistake(element.where(), "this picture shows itself");
        out_ += kFreshStyle;
        // The guest's parts are dropped, so a track of the host cannot be satisfied by a part of a
        // guest.
        Painter(canvas_, figure, frame, depth_ + 1).paint();
        out_ += "</g>";
    }

    Canvas& canvas_;
    std::string& out_;
    const Figure& figure_;
    const ArtFile& file_;
    // Held by reference, and some callers pass a temporary, so a Painter must finish within the
    // expression that makes it.
    const Frame& frame_;
    const int depth_;
    const std::string prefix_;
    std::set<std::string> parts_;
    std::map<std::string, std::vector<double>> pivots_;
    // Plain ids already written, whether in the drawing or as definitions, so none is written
    // again as a definition.
    std::set<std::string> defined_;
    std::map<std::string, Element> wanted_; ///< Ids that are referred to, each with an element that does so.
};

} // namespace

Drawing draw(const Catalogue& catalogue, const Figure& figure, const Frame& frame) {
    // Shifts the origin so that the top left corner, bleed included, lies at 0 0: origin 20 and
    // bleed 2 give 22.
    Canvas canvas{catalogue, fmt::format("<g transform=\"translate({} {})\">", figure.originX + figure.bleed,
                                         figure.originY + figure.bleed)};
    std::set<std::string> parts = Painter(canvas, figure, frame).paint();
    return {std::move(canvas.svg += "</g>"), std::move(parts)};
}

Drawing drawMarked(const Catalogue& catalogue, const Figure& figure, size_t view) {
    // No shift is added here, so coordinates stay relative to the figure's origin. The frame sets
    // only the view and carries no pose.
    Canvas canvas{.catalogue = catalogue, .marksParts = true};
    std::set<std::string> parts = Painter(canvas, figure, {.view = view}).paint();
    return {std::move(canvas.svg), std::move(parts)};
}

std::vector<std::string> drawFrames(const Catalogue& catalogue, const Figure& figure) {
    std::vector<std::string> drawings;
    std::set<std::string> parts;
    for (const Frame& frame : figure.frames) {
        Drawing drawing = draw(catalogue, figure, frame);
        drawings.push_back(std::move(drawing.svg));
        parts.merge(drawing.parts);
    }
    // Checked after the last frame, because a part may appear in some frames and not in others. It
    // is enough that one frame has it, and a figure without frames is not checked.
    for (const Track& track : figure.ownTracks) {
        if (!drawings.empty() && !parts.contains(track.part)) {
            throw Mistake(track.where, "the figure has no part '{}'", track.part);
        }
    }
    return drawings;
}

} // namespace vortland::bake
