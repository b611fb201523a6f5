package com.common.ads;

import java.util.HashSet;
import java.util.Set;

/**
 * The ads object. There is no ad network on a desktop, so every request fails to load. The library calls on the game
 * thread and must be answered there, so the answer is given before the call returns.
 */
public final class AdsManager {
    private final Set<Integer> autoShown = new HashSet<>();

    private AdsManager() {}

    public static void handOver() {
        init(new AdsManager());
    }

    public void preLoadAds(int kind) {
        onLoadedFail(kind);
    }

    public boolean showAds(int kind) {
        onLoadedFail(kind);
        return false;
    }

    public boolean isPreloaded(int kind) {
        return false;
    }

    public boolean isFullScreenShowing() {
        return false;
    }

    public void setAutoShow(int kind, boolean on) {
        if (on) autoShown.add(kind);
        else autoShown.remove(kind);
    }

    public boolean isAutoShow(int kind) {
        return autoShown.contains(kind);
    }

    // With no ad ever loaded, there is nothing to show, place or release.
    public void setVisible(int kind, boolean visible) {}

    public void setLayout(int kind, int place) {}

    public void remove(int kind) {}

    public void destroy() {}

    private static native void init(Object ads);

    private static native void onLoadedSuccess(int kind);

    private static native void onLoadedFail(int kind);

    private static native void onAdsOpened(int kind);

    private static native void onAdsClosed(int kind);

    private static native void onAdsClicked(int kind);

    private static native void onOtherEvent(int kind);
}
