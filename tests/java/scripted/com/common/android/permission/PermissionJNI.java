package com.common.android.permission;

import com.common.desktop.Script;

/** Leaves every request open until a test answers it, as a phone's permission dialog would. */
public final class PermissionJNI {
    private static final PermissionJNI instance = new PermissionJNI();
    private static int pendingCode;

    public static void handOver() {
        instance.nativeInit();
    }

    public static void answer(boolean granted) {
        instance.nativeNotifyGranted(pendingCode, granted);
    }

    public void requestRuntimePermissions(int requestCode, long extra) {
        Script.called("requestRuntimePermissions", requestCode);
        pendingCode = requestCode;
    }

    private native void nativeInit();

    private native void nativeNotifyGranted(int requestCode, boolean granted);
}
