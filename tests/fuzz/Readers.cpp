// libFuzzer targets for the readers of content files; tools/fuzz runs them. Whatever a reader accepts is also put on
// stage, played and drawn, since that is what accepting it promises.
#include "Classes/battle/LevelData.h"
#include "Classes/battle/LoadingScene.h"
#include "Classes/battle/monsters/Monsters.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"
#include "engine/assets/Sheet.h"
#include "engine/layout/Emitter.h"
#include "engine/layout/Layout.h"
#include "engine/skeleton/Armature.h"
#include "tests/support/Stage.h"

namespace vortland {
namespace {

void playBriefly(Stage& stage, Node* node) {
    stage.show(node);
    stage.step(3);
    stage.draw();
}

// One text goes through both readers: as level data over a fixed set of roads, and as paths. Only
// the paths reach the stage, with a wolf on each one.
void level(Stage& stage, std::string_view text) {
    static const Roads roads = *parsePaths(*files().read("level5_paths.plist"));
    [[maybe_unused]] const auto waves = parseLevelData(text, roads);
    const Result<Roads> parsed = parsePaths(text);
    if (!parsed) return;
    // Loads the pictures on the first accepted paths; later inputs find the animation already
    // there.
    if (!assets().findAnimation("Wolf_runright")) LoadingScene::loadSouce();
    Node* map = Node::create();
    for (const auto& road : *parsed) {
        for (const Path& path : road) map->add(Wolf::createMonster(path));
    }
    playBriefly(stage, map);
}

// Gives each frame a sprite on a blank 4 by 4 texture, whatever rectangle the text asks for, so
// accepted frames that do not fit their picture are drawn as well.
void sheet(Stage& stage, std::string_view text) {
    const auto pages = parseSheet(text);
    if (!pages) return;
    Node* root = Node::create();
    for (const SheetPage& page : *pages) {
        Texture* texture = Texture::fromImage(Image::blank(4, 4));
        for (const SheetFrame& frame : page.frames) root->add(Sprite::fromFrame(frame.on(*texture)));
    }
    playBriefly(stage, root);
}

void layout(Stage& stage, std::string_view bytes) {
    const Result<LayoutFile> file = LayoutFile::parse(bytes);
    if (!file) return;
    Layout* built = Layout::build(*file, screenSize());
    // A layout without animations is accepted too, and back() must not be called on an empty list.
    if (!file->animations.empty()) built->play(file->animations.back().name, Playback::loop);
    playBriefly(stage, built);
}

void particles(Stage& stage, std::string_view text) {
    if (const Result<ParticleFile> file = ParticleFile::parse(text)) playBriefly(stage, make<Emitter>(*file));
}

// The atlas is read for its own sake and dropped. Every region that a slot names gets the same
// blank picture instead, so a skeleton can be played without an atlas to match it.
void skeleton(Stage& stage, std::string_view text) {
    [[maybe_unused]] const auto atlas = readAtlas(text);
    const Result<SkeletonData> data = readSkeleton(text);
    if (!data) return;
    const auto character = std::make_shared<Character>(Character{"fuzzed", *data});
    SpriteFrame* picture = SpriteFrame::of(Texture::fromImage(Image::blank(4, 4)));
    for (const SkeletonData::Slot& slot : data->slots) {
        for (const SkeletonData::Display& display : slot.displays) character->frames[display.region] = picture;
    }
    for (const auto& [name, animation] : data->animations) {
        Armature* armature = Armature::create(character);
        armature->play(name, 2, 0.02f);
        playBriefly(stage, armature);
    }
}

} // namespace
} // namespace vortland

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vortland;
    static const std::map<std::string_view, void (*)(Stage&, std::string_view)> readers{
        {"level", level}, {"sheet", sheet}, {"layout", layout}, {"particles", particles}, {"skeleton", skeleton}};
    // VORTLAND_READER must hold one of the five names above, as at throws for another. It is
    // looked up once, on the first input.
    static const auto read = readers.at(std::getenv("VORTLAND_READER"));
    // Released and so never destroyed: one stage serves every input of the process.
    static Stage& stage = *std::make_unique<Stage>().release();
    setLogSink([](Severity, const std::string&) {});
    read(stage, {reinterpret_cast<const char*>(data), size});
    // With 0, libFuzzer may keep the input in its corpus whether or not the reader accepted it.
    return 0;
}
