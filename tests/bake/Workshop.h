#pragma once

#include "tests/support/ScratchFolder.h"
#include "tools/bake/Kinds.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace vortland::bake {

/// A content folder, a cache and a package of its own, and the real baker between them.
class Workshop : public testing::Test {
protected:
    void write(const std::string& name, std::string_view text) const { writeFile(content() / name, text); }

    /// An art file whose body begins on its first line.
    void writeArt(const std::string& name, const std::string& body) const {
        write(name, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>");
    }

    Settings settings(const std::string& only = "") const { return {content(), folder_.path() / "cache", only, 2}; }

    /// Returns the mistakes, one to a line.
    std::string bake(const std::string& only = "") const {
        Bakery bakery(settings(only));
        planEverything(bakery);
        bakery.writePackage(package());
        return fmt::to_string(fmt::join(bakery.mistakes(), "\n"));
    }

    std::filesystem::path content() const { return folder_.path() / "content"; }
    std::filesystem::path package() const { return folder_.path() / "package"; }
    Bytes baked(const std::string& path) const { return readFile(package() / path).value_or(""); }

    /// The text of each node that the query finds in a baked property list.
    std::vector<std::string> select(const std::string& path, const std::string& query) const {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(baked(path).c_str())) << path;
        std::vector<std::string> texts;
        for (const auto& found : document.select_nodes(query.c_str())) texts.push_back(found.node().child_value());
        return texts;
    }

    /// Every value that has this key, in the order of the file.
    std::vector<std::string> valuesOf(const std::string& path, const std::string& key) const {
        return select(path, "//key[.='" + key + "']/following-sibling::*[1]");
    }

private:
    ScratchFolder folder_;
};

} // namespace vortland::bake
