/*
 * Checks the save controller and the currencies and upgrades that keep their numbers in it. Reopen
 * plays the end of one run and the beginning of the next on the same folder, so what is read
 * afterwards has come from the file. Save objects have to be asked for again after it. The save
 * must be open before currencies or upgrades initialise, or their changes are not kept, as the
 * last test shows.
 */
#include "corvane/modules/ModulesTest.h"
#include "corvane/modules/currencies/CurrenciesController.h"
#include "corvane/modules/save/SaveController.h"
#include "corvane/modules/upgrades/Upgrade.h"
#include "corvane/modules/upgrades/UpgradesController.h"
#include "engine/ui/Image.h"
#include "support/TempFolder.h"

using namespace Corvane;
using namespace Corvane::Upgrades;
using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class SaveModuleTest : public ModulesTest {
protected:
    ~SaveModuleTest() override { Restart(); }  // The last save needs the folder.

    void Reopen(bool useAutoSave = false) {
        Restart();
        SaveController::Initialise(folder.Path(), useAutoSave);
    }

    static Ref<SimpleIntSave> Score() { return SaveController::GetSaveObject<SimpleIntSave>("score"); }

    TempFolder folder;
};

TEST_F(SaveModuleTest, ObjectsComeBackAlsoFromARunThatNeverAskedForThem) {
    EXPECT_FALSE(Score());
    EXPECT_THAT(TakeErrors(), ElementsAre("Save controller has not been initialized"));

    Reopen();
    Score()->SetValue(7);
    SaveController::Save();
    Reopen();
    // This run saves without asking for the score, which must be carried over into the new file
    // all the same.
    SaveController::GetSaveObject<SimpleFloatSave>("speed")->SetValue(1.5F);
    SaveController::Save();
    Reopen();
    // A name and its hash lead to the same object.
    EXPECT_EQ(Score(), SaveController::GetSaveObject<SimpleIntSave>(NameHash("score")));
    EXPECT_EQ(Score()->Value(), 7);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleFloatSave>("speed")->Value(), 1.5F);

    // The name belongs to an int object, so asking for a bool gives an empty reference and an
    // error.
    EXPECT_FALSE(SaveController::GetSaveObject<SimpleBoolSave>("score"));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(SaveModuleTest, TheAutomaticSaveWritesChangesEveryThirtySecondsAndAtTheEnd) {
    Reopen(true);
    Score()->SetValue(1);
    LoadScene("Next");
    // Nothing may be written before 30 s; the two seconds after this take the time past that mark.
    Run(29);
    EXPECT_FALSE(Files::Exists(folder / "save"));
    Run(2);
    const std::string written = folder.Read("save");
    Run(30);
    EXPECT_EQ(folder.Read("save"), written);

    Score()->SetValue(2);
    // There is no call to Save here: the end of the run has to write the 2.
    Reopen();
    EXPECT_EQ(Score()->Value(), 2);
}

TEST_F(SaveModuleTest, ADamagedFileOrObjectIsKept) {
    Reopen();
    Score()->SetValue(7);
    SaveController::GetSaveObject<SimpleBoolSave>("seen")->SetValue(true);
    SaveController::Save();
    const std::string sound = folder.Read("save");
    std::string wrongType = sound;
    // Puts a list where the score's number was: the text is still well formed, but this one object
    // has the wrong type.
    wrongType.replace(wrongType.find(":7}"), 3, ":[]}");

    int number = 0;
    for (const std::string& damaged :
         {std::string(), sound.substr(0, sound.size() / 2), std::string("[1]"), wrongType}) {
        folder.Write("save", damaged);
        Reopen();
        EXPECT_EQ(Score()->Value(), 0);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged")));
        SaveController::Save();
        // Each damaged text is set aside under the next number, so four rounds leave
        // save.damaged-1 to save.damaged-4.
        EXPECT_EQ(folder.Read(Fmt("save.damaged-{}", ++number)), damaged);
    }
    Reopen();
    // The last damage hit the score alone, so seen was still read in that round and saved along.
    EXPECT_TRUE(SaveController::GetSaveObject<SimpleBoolSave>("seen")->Value());
}

TEST_F(SaveModuleTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    Reopen();
    Score()->SetValue(1);
    SaveController::Save();
    const std::string before = folder.Read("save");

    // A folder with the name of the file that is written first makes the save fail before the old
    // one is touched.
    std::filesystem::create_directory(folder / "save.new");
    Score()->SetValue(2);
    SaveController::Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot write")));
    EXPECT_EQ(folder.Read("save"), before);

    std::filesystem::remove(folder / "save.new");
    // The value has not changed since, so the failed save must have left it marked as still to be
    // written.
    SaveController::Save();
    Reopen();
    EXPECT_EQ(Score()->Value(), 2);
}

class CurrenciesTest : public SaveModuleTest {
protected:
    using Bank = CurrenciesController;
    static constexpr CurrencyType Coins = CurrencyType::Coins;

    CurrenciesTest() {
        Reopen();
        database.currencies.resize(1);
    }

    void Initialise() {
        auto& bank = SceneObject::Create("Bank").Add<Bank>();
        // The bank works on the very currencies of the test's database, which lets the tests
        // compare addresses and read amounts there.
        bank.currenciesDatabase = database;
        bank.Initialise();
    }

    CurrenciesDatabase database;
};

TEST_F(CurrenciesTest, ChangesAreReportedUnboundedAndSaved) {
    std::string calls;
    Bank::InvokeOrSubcrtibe([&] { calls += 'a'; });
    Bank::InvokeOrSubcrtibe([&] { calls += 'b'; });
    EXPECT_EQ(calls, "");
    Initialise();
    // A second start must not call a and b again; c comes after it and is called at once.
    Initialise();
    Bank::InvokeOrSubcrtibe([&] { calls += 'c'; });
    EXPECT_EQ(calls, "abc");

    std::vector<std::pair<int, int>> changes;
    const CurrencyChangeDelegate note = [&](Currency& coins, int by) { changes.emplace_back(coins.Amount(), by); };
    Bank::SubscribeGlobalCallback(note);
    // Set reports the new amount 10 with a change of 0, Add reports 15 with 5, and Substract may
    // go below zero: 15 - 20 = -5.
    Bank::Set(Coins, 10);
    Bank::Add(Coins, 5);
    EXPECT_TRUE(Bank::HasAmount(Coins, 15) && !Bank::HasAmount(Coins, 16));
    Bank::Substract(Coins, 20);
    Bank::UnsubscribeGlobalCallback(note);
    // This change is no longer reported, but it is saved: -5 + 1 = -4.
    Bank::Add(Coins, 1);
    EXPECT_THAT(changes, ElementsAre(std::pair(10, 0), std::pair(15, 5), std::pair(-5, -20)));

    SaveController::Save();
    Reopen();
    EXPECT_EQ(SaveController::GetSaveObject<Currency::Save>("currency:0")->amount, -4);
}

TEST_F(CurrenciesTest, ARepeatedOrUnknownTypeIsAnError) {
    database.currencies.resize(2);
    Initialise();
    EXPECT_THAT(TakeErrors(), ElementsAre("[Currency Syste]: Currency with type Coins added to database twice!"));
    Bank::Add(Coins, 3);
    // The first of the two is the one found, but both use one saved amount, so the 3 shows in the
    // second as well.
    EXPECT_EQ(Bank::GetCurrency(Coins), database.currencies.data());
    EXPECT_EQ(database.currencies[1].Amount(), 3);

    const CurrencyType unknown{5};
    Bank::Add(unknown, 1);
    EXPECT_EQ(Bank::Get(unknown), 0);
    // An unknown type does not even have an amount of 0. Add, Get and HasAmount report one error
    // each.
    EXPECT_FALSE(Bank::HasAmount(unknown, 0));
    EXPECT_EQ(TakeErrors().size(), 3);
}

TEST_F(CurrenciesTest, ACloudIsBuiltOnTheSpecialTemplateOrElseTheIcon) {
    Currency& coins = database.currencies[0];
    coins.icon = Sprite("coin");
    coins.Initialise();
    EXPECT_EQ(FloatingCloud::FindCase("Coins"), nullptr);

    coins.floatingCloud.addToCloud = true;
    Initialise();
    // No special template is set, so one is built with the icon on an image of 100 by 100.
    const auto piece = FloatingCloud::FindCase("Coins")->prefab.Prototype().Get<Image>();
    EXPECT_EQ(piece->sprite.Name(), "coin");
    EXPECT_EQ(piece->Rectangle().Size(), Vec2(100));

    Reopen();
    coins.floatingCloud.specialPrefab = {"Special", [](SceneObject&) {}};
    Initialise();
    EXPECT_EQ(FloatingCloud::FindCase("Coins")->prefab.Name(), "Special");
}

struct CountedUpgrade : ExampleUpgrade {
    void Initialise() override { ++initialised; }
    int initialised = 0;
};

class UpgradesTest : public SaveModuleTest {
protected:
    UpgradesTest() {
        Reopen();
        gun.upgradeType = UpgradeType::Minigun;
        // Levels count from 0: level 0 has the value 1 and level 2, the last, the value 3.
        gun.upgrades = {{{.price = 10}, 1}, {{.price = 20}, 2}, {{.price = 30}, 3}};
    }

    static void Initialise(std::vector<Ref<BaseUpgrade>> upgrades) {
        auto& controller = SceneObject::Create("Upgrades").Add<UpgradesController>();
        controller.upgradesDatabase.upgrades = std::move(upgrades);
        controller.Initialise();
    }

    ExampleUpgrade gun;
};

TEST_F(UpgradesTest, TheLevelStopsAtTheLastStageAndIsSaved) {
    Initialise({gun});
    int upgraded = 0;
    gun.OnUpgraded.Add([&] { ++upgraded; });
    EXPECT_EQ(gun.GetNextStage()->value, 2);
    for (int tries = 0; tries < 5; ++tries) gun.UpgradeStage();
    EXPECT_EQ(upgraded, 2);
    EXPECT_TRUE(gun.IsMaxedOut() && !gun.NextStage());
    EXPECT_EQ(gun.GetUpgradeCost(2), 30);
    // There is no stage 3, and -1 stands for the missing price.
    EXPECT_EQ(gun.GetUpgradeCost(3), -1);

    SaveController::Save();
    Reopen();
    EXPECT_EQ(SaveController::GetSaveObject<UpgradeSavableObject>("upgrades:Minigun")->upgradeLevel, 2);
}

TEST_F(UpgradesTest, ALevelWithoutAStageIsPulledBackIfThereIsAnyStage) {
    Initialise({gun});
    gun.SetUpgradeLevel(9);
    // Level 9 has no stage, so the last one is used and the level becomes 2.
    EXPECT_EQ(gun.GetCurrentStage()->value, 3);
    EXPECT_EQ(gun.UpgradeLevel(), 2);
    EXPECT_TRUE(Logged("[Perks]: Perk level is out of range!"));

    gun.upgrades.clear();
    // Without any stage there is nothing to fall back on: the result is null and the level stays
    // as it is.
    EXPECT_EQ(gun.GetCurrentStage(), nullptr);
    EXPECT_EQ(gun.UpgradeLevel(), 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no stages")));
}

TEST_F(UpgradesTest, TheFirstUpgradeOfATypeIsTheOneThatIsFound) {
    CountedUpgrade twin;
    CountedUpgrade tesla;
    twin.upgradeType = UpgradeType::Minigun;
    tesla.upgradeType = UpgradeType::Tesla;
    Initialise({gun, twin, tesla});
    // The twin shares its type with gun and therefore its saved level: raising gun to 2 raises it
    // too, though it was not initialised itself.
    gun.TestMaxUpgrade();
    EXPECT_EQ(std::pair(twin.initialised, tesla.initialised), std::pair(0, 1));
    EXPECT_EQ(std::pair(twin.UpgradeLevel(), tesla.UpgradeLevel()), std::pair(2, 0));
    EXPECT_EQ(UpgradesController::GetUpgrade<ExampleUpgrade>(UpgradeType::Minigun).Get(), &gun);
    // The upgrade found is gun, which is no CountedUpgrade, so the typed result is empty.
    EXPECT_FALSE(UpgradesController::GetUpgrade<CountedUpgrade>(UpgradeType::Minigun));

    // A new start replaces the list, so Tesla is no longer found.
    Initialise({gun});
    EXPECT_FALSE(UpgradesController::GetUpgradeByType(UpgradeType::Tesla));
    EXPECT_THAT(TakeErrors(), ElementsAre("[Perks]: Upgrade with type Tesla isn't registered!"));
}

TEST_F(SaveModuleTest, ModulesStartedBeforeTheSaveKeepNothingAndDoNotFail) {
    CurrenciesDatabase database;
    database.currencies.resize(1);
    auto& bank = SceneObject::Create("Bank").Add<CurrenciesController>();
    bank.currenciesDatabase = database;
    bank.Initialise();
    CurrenciesController::Add(CurrencyType::Coins, 5);
    // Without a save object there is nowhere to keep the 5, so the amount still reads 0.
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);

    ExampleUpgrade gun;
    gun.upgrades = {{{.price = 10}, 1}, {{.price = 20}, 2}};
    auto& upgrades = SceneObject::Create("Upgrades").Add<UpgradesController>();
    upgrades.upgradesDatabase.upgrades = {gun};
    upgrades.Initialise();
    int upgraded = 0;
    gun.OnUpgraded.Add([&] { ++upgraded; });
    // The new level cannot be kept, so it stays 0, the callback is not made and the first stage
    // remains current.
    gun.UpgradeStage();
    EXPECT_EQ(std::pair(gun.UpgradeLevel(), upgraded), std::pair(0, 0));
    EXPECT_EQ(gun.GetCurrentStage()->value, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Save controller has not been initialized", HasSubstr("no save"),
                                          "Save controller has not been initialized", HasSubstr("no save")));
}

}  // namespace
