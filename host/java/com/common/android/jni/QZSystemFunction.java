package com.common.android.jni;

import com.common.desktop.Handlers;
import com.common.desktop.Notice;
import com.common.desktop.Pictures;
import com.common.desktop.Windows;
import java.io.File;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.nio.file.Path;
import java.util.Collections;
import javax.swing.JOptionPane;

/** The system functions: mail, web pages, notices, and the folders of the package and of saved pictures. */
public final class QZSystemFunction {
    private static final String NO_STORE = "There is no app store on this computer.";

    private final Path assets;
    private final Pictures pictures;
    private final String moreGames;

    private QZSystemFunction(Path assets, Pictures pictures, String moreGames) {
        this.assets = assets;
        this.pictures = pictures;
        this.moreGames = moreGames;
    }

    public static QZSystemFunction handOver(Path assets, Pictures pictures, String moreGames) {
        var functions = new QZSystemFunction(assets, pictures, moreGames);
        functions.nativeInit();
        return functions;
    }

    public void takeBack() {
        nativeDestroy();
    }

    public void sendMailByIntent(String title, String text) {
        Handlers.composeMail(title, text, null);
    }

    public void sendEmailAndAssetPic(String title, String text, String asset) {
        Handlers.composeMail(title, text, assets.resolve(asset));
    }

    public void sendEmailAndFilePic(String title, String text, String file) {
        Handlers.composeMail(title, text, Path.of(file));
    }

    public void contactUs() {
        Notice.show("There is no address to write to.");
    }

    public void popAlertDialog(String text) {
        Windows.later(() -> JOptionPane.showMessageDialog(null, text));
    }

    public void makeToast(String text) {
        Notice.show(text);
    }

    /** The browser fetches the page when it is asked for, and keeps its own cache. */
    public void cacheMoreGame() {}

    public void showMoreGame() {
        Handlers.openPage(moreGames);
    }

    public void go2MarketDetail(String app) {
        Notice.show(NO_STORE);
    }

    public void rating() {
        Notice.show(NO_STORE);
    }

    public void newsBlast() {
        Notice.show("There is no news.");
    }

    public String getSdCardPath() {
        return pictures.folder().toString();
    }

    /** A desktop has no gallery to refresh, so the user is told where the picture went. */
    public void refreshDCIM(String file) {
        Notice.show("Saved in " + Path.of(file).getParent());
    }

    public int listAssetFiles(String folder) {
        File[] files = assets.resolve(folder).toFile().listFiles(File::isFile);
        return files == null ? 0 : files.length;
    }

    public boolean checkNetworkAvailable() {
        try {
            for (NetworkInterface link : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (link.isUp() && !link.isLoopback()) return true;
            }
            return false;
        } catch (SocketException noInterfaces) {
            return false;
        }
    }

    public boolean isTabletAvailable() {
        return false;
    }

    public float densityScale() {
        return 1;
    }

    private native void nativeInit();

    private native void nativeDestroy();
}
