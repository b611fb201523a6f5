/*
 * Holds the one Java object that system calls go to, and the table of methods they may name. Java
 * hands the object over through `nativeInit` and withdraws it through `nativeDestroy`.
 */
#include "Classes/common/systemfunction/android/SystemFunctionManager.h"

namespace vortland {
namespace {

constexpr const char* kTakesString = "(Ljava/lang/String;)V";
constexpr const char* kTakesThreeStrings = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// Each name has its JNI signature, with the parameters in brackets and then the result:
// `(Ljava/lang/String;)I` takes a string and returns an int. It must match the Java declaration
// exactly, or the lookup fails.
constexpr JavaMethod kMethods[] = {
    {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"popAlertDialog", kTakesString},
    {"makeToast", kTakesString},
    {"cacheMoreGame", "()V"},
    {"showMoreGame", "()V"},
    {"go2MarketDetail", kTakesString},
    {"rating", "()V"},
    {"contactUs", "()V"},
    {"sendEmailAndAssetPic", kTakesThreeStrings},
    {"sendEmailAndFilePic", kTakesThreeStrings},
    {"getSdCardPath", "()Ljava/lang/String;"},
    {"checkNetworkAvailable", "()Z"},
    {"isTabletAvailable", "()Z"},
    {"densityScale", "()F"},
    {"newsBlast", "()V"},
    {"refreshDCIM", kTakesString},
    {"listAssetFiles", "(Ljava/lang/String;)I"},
};

} // namespace

SystemFunctionManager::SystemFunctionManager() : java_("SystemFunctionManager", kMethods) {}

SystemFunctionManager* SystemFunctionManager::getInstance() {
    // Built on the first call, which may be the one from `nativeInit`.
    static SystemFunctionManager instance;
    return &instance;
}

extern "C" {

// JNI finds this function by its name, which spells out the Java package, class and method, so
// renaming either side breaks the link.
JNIEXPORT void JNICALL Java_com_common_android_jni_QZSystemFunction_nativeInit(JNIEnv* env, jobject functions) {
    SystemFunctionManager::getInstance()->nativeInit(*env, functions);
}

JNIEXPORT void JNICALL Java_com_common_android_jni_QZSystemFunction_nativeDestroy(JNIEnv*, jobject) {
    SystemFunctionManager::getInstance()->nativeDestroy();
}

} // extern "C"

} // namespace vortland
