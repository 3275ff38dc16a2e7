// The host app's receiving end, as the bridge sees it: the class and static method the module
// sends every message to. This stand-in records what arrives, for the tests to read, and can be
// told to throw on the next call.
package com.azesmwayreactnativeunity;

import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

public final class ReactNativeUnityViewManager {
    private static final List<String> received = new ArrayList<>();
    private static String nextFailure = null;

    private ReactNativeUnityViewManager() {}

    public static synchronized void sendMessageToMobileApp(String message) {
        if (nextFailure != null) {
            final String text = nextFailure;
            nextFailure = null;
            throw new IllegalStateException(text.isEmpty() ? null : text);
        }
        received.add(message);
    }

    public static synchronized int receivedCount() {
        return received.size();
    }

    /** Message `index` in UTF-8, so the test compares bytes without a converter of its own. */
    public static synchronized byte[] receivedUtf8(int index) {
        return received.get(index).getBytes(StandardCharsets.UTF_8);
    }

    /** Message `index` in UTF-16 code units, as Java holds it. */
    public static synchronized int receivedLength(int index) {
        return received.get(index).length();
    }

    public static synchronized void clear() {
        received.clear();
        nextFailure = null;
    }

    /** The next call throws an IllegalStateException with this text (UTF-8; none when empty). */
    public static synchronized void failNextWith(byte[] utf8) {
        nextFailure = new String(utf8, StandardCharsets.UTF_8);
    }
}
