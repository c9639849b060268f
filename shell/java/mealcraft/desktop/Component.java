package mealcraft.desktop;

/** A service that the game's library calls through a bridge. */
public interface Component {
    /** Registers this object with its bridge. */
    void nativeInit();
}
