package com.vandrel.Quendrow;

import java.lang.ref.WeakReference;
import java.util.List;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.LinkedBlockingQueue;

/** An activity that notes every call made to it, and misbehaves when told to. */
public final class Quendrow {
    public enum Manner { POLITE, METHODS_THROW, GIVES_NULL, STATICS_THROW, GIVES_A_STRANGER }

    public static volatile Manner manner = Manner.POLITE;
    public static volatile String exportFolder;
    public static final BlockingQueue<String> calls = new LinkedBlockingQueue<>();
    /** Every object that has crossed the bridge. Only a reference that was not released keeps one alive. */
    public static final List<WeakReference<Object>> crossed = new CopyOnWriteArrayList<>();

    public static native void sendScreenSize(float width, float height, int phoneType, float adPixel);
    public static native int nativeRun(String assetDir, String writableDir);

    public static Object Native_returnActivityObj() {
        Object activity = manner == Manner.GIVES_A_STRANGER ? new Object() : new Quendrow();
        return answer("Native_returnActivityObj", activity);
    }

    public static String getPath() { return answer("getPath", new String(exportFolder)); }

    public void Native_InitAdlib() { act("Native_InitAdlib"); }
    public void Native_ShowAdlib() { act("Native_ShowAdlib"); }
    public void Native_HideAdlib() { act("Native_HideAdlib"); }
    public void Native_loadIS() { act("Native_loadIS"); }
    public void Native_adstatus(int value) { act("Native_adstatus " + value); }
    public void Native_getFilePath(String path) { act("Native_getFilePath " + cross(path)); }

    // Both read the manner before they note the call, because the test may change it as soon as they have.
    private static <T> T answer(String call, T result) {
        Manner now = manner;
        calls.add(call);
        if (now == Manner.STATICS_THROW)
            throw cross(new IllegalStateException(call));
        return now == Manner.GIVES_NULL ? null : cross(result);
    }

    private static void act(String call) {
        Manner now = manner;
        calls.add(call);
        if (now == Manner.METHODS_THROW)
            throw cross(new IllegalStateException(call));
    }

    private static <T> T cross(T object) {
        crossed.add(new WeakReference<>(object));
        return object;
    }
}
