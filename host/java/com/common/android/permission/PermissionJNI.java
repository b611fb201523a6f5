package com.common.android.permission;

/** A desktop program needs no leave to write its user's files, so every request is granted, on the asking thread. */
public final class PermissionJNI {
    private PermissionJNI() {}

    public static void handOver() {
        new PermissionJNI().nativeInit();
    }

    public void requestRuntimePermissions(int requestCode, long extra) {
        nativeNotifyGranted(requestCode, true);
    }

    private native void nativeInit();

    private native void nativeNotifyGranted(int requestCode, boolean granted);
}
