package com.common.zkview;

/** The game's view. On a desktop the window belongs to the host, which passes on every finger that it is given. */
public final class ZK_glView {
    private ZK_glView() {}

    public static void setMultTouch(boolean enabled) {}
}
