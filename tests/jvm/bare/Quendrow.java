package com.vandrel.Quendrow;

/** An activity with none of the methods that the app calls. */
public final class Quendrow {
    public static native void sendScreenSize(float width, float height, int phoneType, float adPixel);
    public static native int nativeRun(String assetDir, String writableDir);
}
