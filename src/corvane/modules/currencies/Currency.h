#pragma once

#include <vector>

#include "corvane/modules/currencies/FloatingCloud.h"
#include "corvane/modules/save/SaveObjects.h"
#include "engine/core/Callback.h"

namespace Corvane {

enum class CurrencyType { Coins };

struct Currency;

/// Takes the currency and by how much its amount has changed.
using CurrencyChangeDelegate = Engine::Callback<Currency&, int>;

struct Currency {
    struct FloatingCloudCase {
        bool addToCloud = false;
        float radius = 0;
        Engine::Template specialPrefab;  ///< Optional: it stands in for the icon.
        Engine::AudioClip appearAudioClip;
        Engine::AudioClip collectAudioClip;
    };

    struct Save final : ISaveObject {
        int amount = 0;

        void Flush() override {}
        static void SaveFields(auto& self, auto&& field) { field("amount", self.amount); }
    };

    CurrencyType currencyType = CurrencyType::Coins;
    Engine::Sprite icon;
    bool displayAlways = false;
    FloatingCloudCase floatingCloud;

    Engine::Signal<Currency&, int> OnCurrencyChanged;
    Engine::Ref<Save> save;  ///< Given by `CurrenciesController`; none if the save was not loaded by then.

    /// Registers its cloud, if it has one.
    void Initialise() const;

    /// 0 without a save.
    int Amount() const { return save ? save->amount : 0; }
    void InvokeChangeEvent(int difference) { OnCurrencyChanged(*this, difference); }
};

struct CurrenciesDatabase : Engine::Handled {
    std::vector<Currency> currencies;

    void Initialise() const {
        for (const Currency& currency : currencies) currency.Initialise();
    }
};

}  // namespace Corvane
