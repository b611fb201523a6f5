// The desktop's Java side, with stand-ins for the desktop's own programs on the search path.
#include "Classes/common/ads/ZK_adLoadingLayer.h"
#include "Classes/common/screens/AblumLayer.h"
#include "Classes/common/screens/MyDialog.h"
#include "Classes/common/systemfunction/FilePathUtil.h"
#include "Classes/icecream/bridges/CameraHelper.h"
#include "engine/assets/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Photo.h"
#include "tests/support/JavaStage.h"

#include <gmock/gmock.h>

#include <fstream>

#include <sys/stat.h>

namespace vortland {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// An xdg-open and an xdg-email that write their arguments into a pipe. The Java side reads the search path once, so
/// there is one pair for the whole process.
class Handlers final {
public:
    // A fifo ties the two sides together: a script blocks on opening it until a test reads, and a
    // read blocks until a script runs.
    Handlers() {
        mkfifo(pipe_.c_str(), 0600);
        for (const char* name : {"xdg-open", "xdg-email"}) {
            // Streaming a path puts it in quotes, which the shell needs if it holds a space. The
            // temporary stream closes at the semicolon, before the script can be run.
            std::ofstream(folder_.path() / name) << "#!/bin/sh\nprintf '%s\\n' " << name << " \"$@\" > " << pipe_;
            fs::permissions(folder_.path() / name, fs::perms::owner_all);
        }
        // The folder goes in front, so that these two are found before installed programs of the
        // same name.
        setenv("PATH", (folder_.path().string() + ":" + std::getenv("PATH")).c_str(), 1);
    }

    /// Waits for the next of the two to be run.
    std::vector<std::string> nextCommand() const {
        // Does not return if neither program is started. Name and arguments come one to a line,
        // and the loop ends when the script closes its end.
        std::ifstream pipe(pipe_);
        std::vector<std::string> words;
        for (std::string word; std::getline(pipe, word);) words.push_back(word);
        return words;
    }

private:
    ScratchFolder folder_;
    fs::path pipe_ = folder_.path() / "pipe";
};

const Handlers& standIns() {
    static const Handlers handlers;
    return handlers;
}

struct DesktopJava : testing::Test {
    /// The photo panel over a red snapshot, ready for touches.
    AblumLayer* openPanel() {
        // Holds characters that a shell would act on and one outside ASCII; the tests expect it
        // unchanged as a folder name and as a mail subject.
        AblumLayer::mailTitle = "Cones; $(date) 🍦";
        AblumLayer* panel = stage.show(AblumLayer::create());
        panel->setRender(RenderTexture::of({ColourLayer::create({255, 0, 0})}, {64, 96}));
        stage.advance(1);
        return panel;
    }

    // Comes before the stage, so that PATH is changed before the Java side reads it.
    const Handlers& handlers = standIns();
    JavaStage stage{{.window = {640, 960}, .drawing = true}, JavaStage::Side::desktop, "https://example.org/?a=1&b=2"};
};

TEST_F(DesktopJava, EveryMethodIsFoundAndNoAdLoadsSoTheOverlayEndsWhenItAsks) {
    EXPECT_THAT(stage.log(), testing::IsEmpty());
    EXPECT_FALSE(CameraHelper::getInstance()->isCameraEnable());
    stage.show(Scene::create());
    AdsManager::getInstance()->preloadAllAds();
    AdLoadingLayerBase::showLoading<ZK_adLoadingLayer>(true, nullptr, 9999);
    stage.advance(1.45);
    EXPECT_TRUE(AdLoadingLayerBase::isShowing());
    // The 9999 does not hold the overlay open: it is still there after 1.45 seconds and gone after
    // 1.6.
    stage.advance(0.15);
    EXPECT_FALSE(AdLoadingLayerBase::isShowing());
}

TEST_F(DesktopJava, OnlyWebAddressesReachTheBrowser) {
    for (const char* refused : {"", "file:///etc/passwd", "--help", "javascript:alert(1)", "http:", "http://a b"}) {
        JavaSide::openPage(refused);
    }
    QZSystemFunction().showMoreGame();
    // Had a refused address started xdg-open, its words would have reached the pipe too, and the
    // command read here would differ.
    EXPECT_THAT(handlers.nextCommand(), ElementsAre("xdg-open", "https://example.org/?a=1&b=2"));
}

TEST_F(DesktopJava, ThePhotoPanelSavesAJpegInTheAlbumsFolder) {
    stage.tap(openPanel()->find("btn_ablum"));
    stage.advance(1);
    EXPECT_TRUE(stage.showsText("Image was saved to your Camera Roll!"));
    EXPECT_TRUE(input().isEnabled());

    const fs::path saved = *fs::directory_iterator(stage.picturesFolder() / AblumLayer::mailTitle);
    EXPECT_THAT(saved.filename().string(), testing::MatchesRegex("[0-9]+\\.jpg"));
    const Result<Image> photo = readPhoto(saved);
    ASSERT_TRUE(photo);
    // JPEG is lossy, so the red is checked with a margin and not for 255 exactly.
    EXPECT_GT(photo->at(5, 5).red, 240);
    EXPECT_LT(photo->at(5, 5).green, 15);
}

TEST_F(DesktopJava, ThePhotoPanelMailsAPngWithItsTextsAsTheyStand) {
    stage.tap(openPanel()->find("btn_share"));
    const std::vector<std::string> command = handlers.nextCommand();
    ASSERT_THAT(command, ElementsAre("xdg-email", "--utf8", "--subject", AblumLayer::mailTitle, "--body",
                                     AblumLayer::mailcontent, "--attach", testing::_));
    EXPECT_EQ(fs::path(command.back()).parent_path(), stage.picturesFolder() / "shareCache/share");
    EXPECT_TRUE(readPng(command.back()));
}

TEST_F(DesktopJava, APictureThatCannotBeWrittenIsNotMailedAndShowsTheFailureDialog) {
    // Opened before the loop, whose list reads the title that openPanel sets.
    AblumLayer* panel = openPanel();
    for (const auto& [button, folder] : {std::pair("btn_ablum", AblumLayer::mailTitle), {"btn_share", "shareCache"}}) {
        std::ofstream(stage.picturesFolder() / folder) << "a file where the folder should be";
        stage.tap(panel->find(button));
        stage.advance(1);
        EXPECT_TRUE(stage.showsText("Failed, Please enable photo access in Privacy Setting!")) << button;
        // Closes the dialog, so that the second round cannot pass on the text left by the first.
        stage.pressBack();
        stage.advance(1);
        ASSERT_EQ(stage.first<MyDialog>(), nullptr);
    }
    QZSystemFunction().showMoreGame();
    // A mail sent in spite of the failure would have written to the pipe as well, so this also
    // shows that xdg-email was not run.
    EXPECT_EQ(handlers.nextCommand().front(), "xdg-open");
}

TEST_F(DesktopJava, FilesAreCountedAlongTheSearchPathsAndOnlyOnce) {
    const fs::path folder = fs::relative(stage.picturesFolder(), files().packageFolder());
    files().setSearchPaths({"nowhere/", "assets/" + folder.string() + "/"});
    fs::create_directories(stage.picturesFolder() / "icons/inner");
    for (const char* name : {"icons/a.png", "icons/b.png"}) std::ofstream(stage.picturesFolder() / name).put('x');

    // The two pictures count, the inner folder does not.
    EXPECT_EQ(FilePathUtil::getFileNum("icons"), 2);
    std::ofstream(stage.picturesFolder() / "icons/c.png").put('x');
    // The count is remembered for the folder, so a third picture does not alter it.
    EXPECT_EQ(FilePathUtil::getFileNum("icons"), 2);
    EXPECT_EQ(FilePathUtil::getFileNum("absent"), 0);
}

} // namespace
} // namespace vortland
