/*
 * Reads and writes two settings in the save store, under names built from their enum keys.
 */
#include "corvane/modules/init/PrefsSettings.h"

#include "engine/core/Names.h"
#include "engine/services/SaveStore.h"

using namespace Engine;

namespace Corvane {
namespace {

// The enumerator's name is part of the stored name, so renaming one would leave its old value
// behind.
std::string StoredName(PrefsSettings::Key key) { return Fmt("Prefs.{}", EnumName(key)); }
bool IsStored(PrefsSettings::Key key) { return SaveStore::Current().KeyExists(StoredName(key)); }

}  // namespace

void PrefsSettings::Initialise() const {
    // A value that is already stored wins, so a player's choice outlasts a change of the defaults.
    if (!IsStored(Key::Vibration)) SetBool(Key::Vibration, vibration);
    if (!IsStored(Key::Volume)) SetFloat(Key::Volume, volume);
}

bool PrefsSettings::GetBool(Key key) { return SaveStore::Current().Load(StoredName(key), true); }
float PrefsSettings::GetFloat(Key key) { return SaveStore::Current().Load(StoredName(key), 1.0F); }
void PrefsSettings::SetBool(Key key, bool value) { SaveStore::Current().Save(StoredName(key), value); }
void PrefsSettings::SetFloat(Key key, float value) { SaveStore::Current().Save(StoredName(key), value); }

}  // namespace Corvane
