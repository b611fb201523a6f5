#include "host/JavaSide.h"

#include "Classes/common/jni/JavaCall.h"
#include "engine/core/Log.h"

#include <array>
#include <clocale>
#include <cstdio>

#include <dlfcn.h>
#include <langinfo.h>

#ifdef __SANITIZE_ADDRESS__
// The virtual machine raises and handles segmentation faults as part of its normal work, and never frees itself.
// The leak check also misreads its thread-local storage, and would crash on it.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:intercept_tls_get_addr=0:print_suppressions=0";
}
// A program has only one such list, so it also serves the tests: Fontconfig keeps its settings for good, and the
// software renderer the textures of its last frame.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libjimage.so\nleak:libfontconfig.so\n"
           "leak:swrast_dri.so\n";
}
#endif

namespace vortland {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLauncher = "com/common/desktop/Launcher";

constexpr std::array kOptions{
    // Signals stay the host's.
    "-Xrs",
    // The Java side does little, so it is kept small and quick to start.
    "-XX:+UseSerialGC",
    "-XX:TieredStopAtLevel=1",
    "-XX:-UsePerfData",
    "-Xms4m",
    "-Xmx128m",
    // The machine would otherwise fence the game thread's stack in at a megabyte.
    "-Xss8m",
};

/// Under JAVA_HOME if there is one there, or else in the kit that the program was built with.
void* openMachineLibrary() {
    for (const char* home : {static_cast<const char*>(std::getenv("JAVA_HOME")), VORTLAND_JDK}) {
        if (!home) continue;
        if (void* library = dlopen((fs::path(home) / "lib/server/libjvm.so").c_str(), RTLD_NOW)) return library;
    }
    return nullptr;
}

/// The machine prints its lines in pieces. A warning is a problem, and the stack trace after it is only detail.
[[gnu::format(printf, 2, 0)]] jint JNICALL logForMachine(std::FILE*, const char* format, va_list arguments) {
    thread_local std::string line;
    std::array<char, 1024> piece{};
    const int length = std::vsnprintf(piece.data(), piece.size(), format, arguments);
    for (const char letter : std::string_view(piece.data())) {
        if (letter != '\n') {
            line += letter;
        } else if (!line.empty()) {
            const bool warns = line.starts_with("WARNING") || line.starts_with("Warning");
            logLine(warns ? Severity::problem : Severity::notice, "java: " + std::exchange(line, {}));
        }
    }
    return length;
}

/// The machine takes the encoding of file names from the locale, and no option overrides that.
void ensureUtf8Locale() {
    const bool isUtf8 = std::setlocale(LC_ALL, "") && nl_langinfo(CODESET) == std::string_view("UTF-8");
    if (!isUtf8) setenv("LC_ALL", "C.UTF-8", 1);
}

Outcome createMachine(const JavaSetup& setup) {
    std::string classPath = "-Djava.class.path=";
    for (const fs::path& jar : setup.classPath) {
        if (std::error_code unreadable; !fs::exists(jar, unreadable)) return Fault{jar.string() + " is missing"};
        classPath += (classPath.ends_with('=') ? "" : ":") + jar.string();
    }
    void* library = openMachineLibrary();
    auto* create =
        reinterpret_cast<decltype(&JNI_CreateJavaVM)>(library ? dlsym(library, "JNI_CreateJavaVM") : nullptr);
    if (!create) return Fault{"no virtual machine was found; JAVA_HOME can name one"};

    std::vector<std::string> texts{"vfprintf", classPath};
    texts.insert(texts.end(), kOptions.begin(), kOptions.end());
    texts.insert(texts.end(), setup.options.begin(), setup.options.end());
    std::vector<JavaVMOption> options;
    options.reserve(texts.size());
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    options.front().extraInfo = reinterpret_cast<void*>(logForMachine);

    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    ensureUtf8Locale();
    const jint status = create(&machine, &env, &arguments);
    // The machine adopts the user's locale for the whole process, which would change how numbers are read.
    std::setlocale(LC_NUMERIC, "C");
    if (status != JNI_OK) return Fault{fmt::format("the virtual machine did not start (error {})", status)};
    JNIHelper::setJavaVM(machine);
    return Done{};
}

/// The file that this very process has loaded, so that Java gets the same library and not a second copy.
std::string programLibrary() {
    Dl_info library{};
    dladdr(dlsym(RTLD_DEFAULT, "Java_com_common_ads_AdsManager_init"), &library);
    std::error_code unreadable;
    return fs::canonical(library.dli_fname ? library.dli_fname : "", unreadable);
}

} // namespace

Result<std::unique_ptr<JavaSide>> JavaSide::start(const JavaSetup& setup) {
    if (!JNIHelper::getJNIEnv()) {
        if (const Outcome created = createMachine(setup); !created) return created.fault();
    }
    const JavaMethod start{"start", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z"};
    const JavaReply started =
        callStaticJava(kLauncher, start,
                       {programLibrary(), setup.package.string(), setup.picturesFolder.string(), setup.moreGamesUrl});
    if (!started.as<bool>()) return Fault{"its launcher failed"};
    return std::make_unique<JavaSide>();
}

JavaSide::~JavaSide() {
    // The machine itself is left to end with the process: destroying it would wait for an open file chooser.
    callStaticJava(kLauncher, {"stop", "()V"});
}

void JavaSide::openPage(const std::string& address) {
    if (!callStaticJava(kLauncher, {"openPage", "(Ljava/lang/String;)V"}, {address}).called) {
        logNotice("web pages cannot be opened without the Java side");
    }
}

} // namespace vortland
