/*
 * Ties each currency in the database to a save object and handles reads and changes of the amounts
 * by type. `Initialise` builds the link from type to database index, fetches the save objects and
 * then runs the callbacks that were waiting for it. `Set` and `Add` both go through `Change`,
 * which writes the new amount into the save object, marks the save as required and raises the
 * currency's event.
 */
#include "corvane/modules/currencies/CurrenciesController.h"

#include "corvane/modules/save/SaveController.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

using namespace Engine;

namespace Corvane {
namespace {

struct Statics {
    Ref<CurrenciesController> currenciesController;
    Ref<CurrenciesDatabase> database;
    OrderedMap<CurrencyType, std::size_t> currenciesLink;  ///< Indices into the database.
    bool isInitialised = false;
    SimpleEvent onModuleInitialised;
};

// `amount` is the new total; `difference` is only passed on to the listeners.
void Change(Currency& currency, int amount, int difference) {
    if (!currency.save) {
        Log::Error("[Currency System]: Currency with type {} has no save to keep its amount!",
                   EnumName(currency.currencyType));
        return;
    }
    // Stored before the event, so that listeners read the new amount.
    currency.save->amount = amount;
    SaveController::MarkAsSaveIsRequired();
    currency.InvokeChangeEvent(difference);
}

}  // namespace

void CurrenciesController::Initialise() {
    auto& statics = PerRun<Statics>();
    if (statics.isInitialised) return;
    statics.currenciesController = this;
    currenciesDatabase->Initialise();
    // `Currencies` reads this reference, so the loop below would find nothing without it.
    statics.database = currenciesDatabase;

    for (std::size_t index = 0; index < Currencies().size(); ++index) {
        Currency& currency = Currencies()[index];
        const CurrencyType type = currency.currencyType;
        // Of a type listed twice, the first entry keeps the link, and lookups by type reach only
        // that one.
        if (!statics.currenciesLink.TryAdd(type, index)) {
            Log::Error("[Currency Syste]: Currency with type {0} added to database twice!", EnumName(type));
        }
        // The key holds the type's number, `currency:0` for `Coins`, so renumbering the types
        // would part players from their saved amounts.
        currency.save = SaveController::GetSaveObject<Currency::Save>(Fmt("currency:{}", static_cast<int>(type)));
    }

    // Set before the callbacks run, so that one which calls `InvokeOrSubcrtibe` again is served at
    // once. The exchange empties the signal, as its callbacks are needed only once.
    statics.isInitialised = true;
    std::exchange(statics.onModuleInitialised, {})();
}

void CurrenciesController::InvokeOrSubcrtibe(SimpleCallback callback) {
    if (PerRun<Statics>().isInitialised) {
        callback();
    } else {
        PerRun<Statics>().onModuleInitialised.Add(std::move(callback));
    }
}

std::span<Currency> CurrenciesController::Currencies() {
    const Ref<CurrenciesDatabase> database = PerRun<Statics>().database;
    // Empty until `Initialise` has set the database.
    return database ? std::span(database->currencies) : std::span<Currency>();
}

Currency* CurrenciesController::GetCurrency(CurrencyType type) {
    const auto& statics = PerRun<Statics>();
    // The pointer leads into the database's vector, so it does not outlast a change to that
    // vector's size.
    if (const std::size_t* index = statics.currenciesLink.Find(type)) return &statics.database->currencies.at(*index);
    Log::Error("[Currency System]: Currency with type {} isn't registered!", static_cast<int>(type));
    return nullptr;
}

int CurrenciesController::Get(CurrencyType type) {
    const Currency* currency = GetCurrency(type);
    return currency ? currency->Amount() : 0;
}

bool CurrenciesController::HasAmount(CurrencyType type, int amount) {
    const Currency* currency = GetCurrency(type);
    // An unregistered type gives false even for an amount of 0.
    return currency && currency->Amount() >= amount;
}

void CurrenciesController::Set(CurrencyType type, int amount) {
    if (Currency* currency = GetCurrency(type)) Change(*currency, amount, 0);
}

void CurrenciesController::Add(CurrencyType type, int amount) {
    // From 30, adding 20 stores 50 and reports 20; `Substract` with 5 then stores 45 and reports
    // -5.
    if (Currency* currency = GetCurrency(type)) Change(*currency, currency->Amount() + amount, amount);
}

void CurrenciesController::SubscribeGlobalCallback(const CurrencyChangeDelegate& callback) {
    // Reaches just the currencies present now, so subscribe after `Initialise`, for instance
    // through `InvokeOrSubcrtibe`.
    for (Currency& currency : Currencies()) currency.OnCurrencyChanged.Add(callback);
}

void CurrenciesController::UnsubscribeGlobalCallback(const CurrencyChangeDelegate& callback) {
    for (Currency& currency : Currencies()) currency.OnCurrencyChanged.Remove(callback);
}

}  // namespace Corvane
