#pragma once

#include "corvane/modules/init/Initialiser.h"

namespace Corvane {

/// The modules' own settings, which are kept in the engine's save store.
struct PrefsSettings {
    enum class Key { Vibration, Volume };

    // What a player starts with.
    bool vibration = true;
    float volume = 1;

    /// Stores the starting values of the settings that have none yet.
    void Initialise() const;

    // Before `Initialise`, a setting that was never stored is on, or at 1.
    static bool GetBool(Key key);
    static float GetFloat(Key key);
    static void SetBool(Key key, bool value);
    static void SetFloat(Key key, float value);
};

class PrefsInitModule : public InitModule {
public:
    PrefsSettings prefsSettings;

    PrefsInitModule() : InitModule("Prefs Settings") {}

    void CreateComponent(Initialiser& /*initialiser*/) override { prefsSettings.Initialise(); }
};

}  // namespace Corvane
