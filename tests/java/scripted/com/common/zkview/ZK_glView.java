package com.common.zkview;

import com.common.desktop.Script;

public final class ZK_glView {
    public static void setMultTouch(boolean enabled) {
        Script.called("setMultTouch", enabled);
    }
}
