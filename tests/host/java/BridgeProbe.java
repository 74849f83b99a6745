/** Native entry points of the test library: they drive the game side of the bridge. */
final class BridgeProbe {
  private BridgeProbe() {}

  /** Makes the game call every bridge operation; returns what the network check gave. */
  static native boolean callEveryOperation();

  /** Makes the game call setAd(code) from a native thread the VM has not seen. */
  static native void callFromNativeThread(int code);

  /** Builds a screen that registers itself as the bridge's delegate. */
  static native void registerScreen();

  /** The screen clears the registration and is destroyed. */
  static native void leaveScreen();

  /** Runs the game thread's queue on the calling thread; returns how many tasks ran. */
  static native int drainGameThread();

  /** What the registered screen received, one "kind args thread" line each. */
  static native String received();

  static native String logLines();
}
