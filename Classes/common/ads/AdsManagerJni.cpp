/*
 * Keeps the link to the Java side's ads object and receives its events. Java hands the object over
 * through init, after which calls reach it by the names and signatures in the table. An event
 * comes back with a kind's number, which is matched to that kind's object, and the function that
 * AdsManager has put there is run.
 */
#include "Classes/common/ads/AdsManagerJni.h"

#include "Classes/common/ads/AdsKind.h"

namespace vortland {
namespace {

constexpr JavaMethod kMethods[] = {
    {"preLoadAds", "(I)V"},   {"showAds", "(I)Z"},    {"setVisible", "(IZ)V"}, {"isFullScreenShowing", "()Z"},
    {"setAutoShow", "(IZ)V"}, {"isAutoShow", "(I)Z"}, {"remove", "(I)V"},      {"isPreloaded", "(I)Z"},
    {"setLayout", "(II)V"},   {"destroy", "()V"},
};

/// The events of rectangle ads are not passed on.
AdsKind* hearerOf(jint kind) {
    return kind == kTypeRectAds ? nullptr : adsOfKind(kind);
}

} // namespace

AdsManagerJni::AdsManagerJni() : java_("AAdsManagerJni", kMethods) {}

AdsManagerJni* AdsManagerJni::getInstance() {
    static AdsManagerJni instance;
    return &instance;
}

// The Java side makes these calls on the game thread.
extern "C" {

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_init(JNIEnv* env, jclass, jobject ads) {
    AdsManagerJni::getInstance()->init(*env, ads);
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onLoadedSuccess(JNIEnv*, jclass, jint kind) {
    if (AdsKind* ads = hearerOf(kind)) ads->onLoaded();
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onLoadedFail(JNIEnv*, jclass, jint kind) {
    // The Java call brings only the kind, so the message is left empty.
    if (AdsKind* ads = hearerOf(kind)) ads->onLoadFailed("");
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onAdsOpened(JNIEnv*, jclass, jint kind) {
    if (AdsKind* ads = hearerOf(kind)) ads->onExpanded();
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onAdsClosed(JNIEnv*, jclass, jint kind) {
    if (AdsKind* ads = hearerOf(kind)) ads->onCollapsed();
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onAdsClicked(JNIEnv*, jclass, jint kind) {
    if (AdsKind* ads = hearerOf(kind)) ads->onClicked();
}

JNIEXPORT void JNICALL Java_com_common_ads_AdsManager_onOtherEvent(JNIEnv*, jclass, jint) {}

} // extern "C"

} // namespace vortland
