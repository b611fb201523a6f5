/*
 * Reads the command line and then either draws a preview or bakes the package. The settings must
 * be complete before the Bakery is built, since its constructor reads the sources with them. For a
 * bake, planning fills the job list that writePackage then runs. Mistakes collected on the way are
 * printed together at the end and make the exit code a failure.
 */
#include "tools/bake/Kinds.h"
#include "tools/bake/art/Preview.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <thread>

using namespace vortland::bake;

int main(int argc, char** argv) {
    // The number of hardware threads can be reported as 0, hence the minimum of 1. Progress is
    // shown on a terminal alone, as it relies on control codes that would clutter a log.
    Settings settings{.cache = "build/bake-cache",
                      .threads = std::max(1u, std::thread::hardware_concurrency()),
                      .showProgress = isatty(STDERR_FILENO) == 1};
    PreviewSettings preview;
    std::filesystem::path out;

    CLI::App app("Turns the sources in content/ into the package that the program reads.", "vortland-bake");
    app.add_option("content", settings.content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("out", out, "The package's folder, or with --preview a PNG file")->required();
    app.add_option("--only", settings.only, "Bake only the sources whose path holds this text");
    app.add_option("--cache", settings.cache, "Where earlier results are kept")->envname("VORTLAND_BAKE_CACHE");
    app.add_option("--jobs", settings.threads, "How many threads to use")
        ->envname("VORTLAND_BAKE_JOBS")
        ->check(CLI::PositiveNumber);
    auto* previewing = app.add_option("--preview", preview.patterns, "Draw the pictures whose names match");
    app.add_option("--every", preview.every, "Show every Nth picture")->needs(previewing)->check(CLI::PositiveNumber);
    app.add_option("--zoom", preview.zoom, "Pixels per point")->needs(previewing)->check(CLI::PositiveNumber);
    app.add_option("--background", preview.background, "The colour behind the pictures")->needs(previewing);
    // Returns from main by itself after `--help` or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    try {
        Bakery bakery(settings);
        if (*previewing) {
            writePreview(bakery, preview, out);
        } else {
            planEverything(bakery);
            bakery.writePackage(out);
        }
        for (const std::string& mistake : bakery.mistakes()) fmt::print(stderr, "{}\n", mistake);
        return bakery.mistakes().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Reached by errors that stop the whole run, such as a source that cannot be read.
        fmt::print(stderr, "vortland-bake: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
