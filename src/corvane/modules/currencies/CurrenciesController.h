#pragma once

#include <span>

#include "corvane/SimpleCallback.h"
#include "corvane/modules/currencies/Currency.h"
#include "engine/core/Component.h"

namespace Corvane {

/// The player's amounts of the database's currencies. They have no bounds. A type that the database lacks
/// is an error: it has nothing, and cannot be changed.
class CurrenciesController : public Engine::Component {
public:
    Engine::Ref<CurrenciesDatabase> currenciesDatabase;

    /// Once a run, after the save is loaded; otherwise the amounts stay 0 and every change is an error.
    void Initialise();
    /// Calls back now if that has happened, and otherwise when it does.
    static void InvokeOrSubcrtibe(SimpleCallback callback);

    static std::span<Currency> Currencies();
    static Currency* GetCurrency(CurrencyType type);
    static int Get(CurrencyType type);
    static bool HasAmount(CurrencyType type, int amount);

    /// Reports a difference of 0.
    static void Set(CurrencyType type, int amount);
    static void Add(CurrencyType type, int amount);
    static void Substract(CurrencyType type, int amount) { Add(type, -amount); }

    // For every currency.
    static void SubscribeGlobalCallback(const CurrencyChangeDelegate& callback);
    static void UnsubscribeGlobalCallback(const CurrencyChangeDelegate& callback);
};

}  // namespace Corvane
