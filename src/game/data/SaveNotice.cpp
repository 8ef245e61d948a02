/*
 * Makes the backup as its scene opens, then keeps the banner in step with the store's notice,
 * setting the text only when the words differ.
 */
#include "game/data/SaveNotice.h"

#include "engine/core/Time.h"
#include "engine/services/SaveStore.h"
#include "engine/ui/Text.h"

void SaveNotice::OnCreate() { Engine::SaveStore::Current().KeepBackup(); }

void SaveNotice::OnLateUpdate() {
    Engine::SaveStore& store = Engine::SaveStore::Current();
    if (Engine::Time::RealNow() > recoverySeconds) store.DismissRecoveryNotice();

    const std::string_view notice = store.Notice();
    banner->SetActive(!notice.empty());
    if (text->GetText() != notice) text->SetText(std::string(notice));
}
