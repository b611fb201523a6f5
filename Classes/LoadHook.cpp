#include "Classes/Program.h"
#include "Classes/common/jni/JNIHelper.h"

/// Runs when the Java side loads the library. A host that wants another app calls the start hook again afterwards.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    vortland::JNIHelper::setJavaVM(vm);
    vortland::startApplication(vortland::App::game);
    return JNI_VERSION_1_6;
}
