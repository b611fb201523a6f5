package com.common.ads;

import com.common.desktop.Script;

/** An ad network that does as the script says. The tests call the native events themselves. */
public final class AdsManager {
    public static void handOver() {
        init(new AdsManager());
    }

    public void preLoadAds(int kind) {
        Script.called("preLoadAds", kind);
    }

    public boolean showAds(int kind) {
        Script.called("showAds", kind);
        return isPreloaded(kind);
    }

    public boolean isPreloaded(int kind) {
        return Script.isOn("ready" + kind);
    }

    public boolean isFullScreenShowing() {
        return Script.isOn("fullScreen");
    }

    public void setAutoShow(int kind, boolean on) {
        Script.called("setAutoShow", kind, on);
    }

    public boolean isAutoShow(int kind) {
        return false;
    }

    public void setVisible(int kind, boolean visible) {
        Script.called("setVisible", kind, visible);
    }

    public void setLayout(int kind, int place) {}

    public void remove(int kind) {}

    public void destroy() {
        Script.called("destroy");
    }

    private static native void init(Object ads);

    static native void onLoadedSuccess(int kind);

    static native void onLoadedFail(int kind);

    static native void onAdsOpened(int kind);

    static native void onAdsClosed(int kind);

    static native void onAdsClicked(int kind);

    static native void onOtherEvent(int kind);
}
