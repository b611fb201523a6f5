#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace vortland {

/// The soft ice of each of the machine's flavours, by its number.
constexpr const char* kSoftIcePictures = "layoutdata/PNG/icecream2/icecream/%d.png";

/// The record of the current order. Nothing resets it: it outlasts every scene, and going home.
class FoodData final {
public:
    using Names = std::vector<std::string>;

    FoodData() = delete;

    /// The creature being served.
    static std::string getSelectName();
    static void setSelectName(std::string name);
    static std::string getNewSelectName();
    static void setNewSelectName(std::string name);
    /// The full path of the picture of the finished ice cream.
    static std::string getCupName();
    static void setCupName(std::string path);
    /// The creatures chosen so far, one for each order.
    static Names getFileImages();
    static void pushFileImage(std::string name);
    static void clearFileImage();

    static bool getIsShowHand();
    static void setIsShowHand(bool shows);
    /// 1 once the cone has its third scoop, else 0.
    static int getHamIndex();
    static void setHamIndex(int index);
    static int getStep();
    static void setStep(int step);
    /// Kept in the store, so it also outlasts the process.
    static int getGameState();
    static void setGameState(int state);
    /// The names are "color" (the flavour chosen at the machine), "fruit", "drink" and "plate"; any other reads -1.
    static int getNameIndex(std::string_view name);
    static void setNameIndex(std::string_view name, int index);

    static void addDecoration(const std::string& name, Node* node);
    static std::vector<Ref<Node>> getDecoration(const std::string& name);
    static void eraseDecoration(const std::string& name);
    static void clearDecoration();

    static Names getSprinklePath(int number);
    static Names getNutPath(int number);
    static Names getDecorationPath(const std::string& kind, int number);
    static Names getIconPath(const std::string& kind);

    static std::string getFlavor();
    static void setFlavor(std::string name);
    static Names getAllFlavor();
    // What follows depends on the current flavour.
    static Names getInCupPath();
    static Names getCutPath();
    static Names getMixPath();
    static Names getFallPath();
    static Names getFallThings();
    /// The class name of the scene that prepares it.
    static std::string getChooseNext();
    static Names getColorNames();
};

} // namespace vortland
