#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Gui.h"

enum class DebugLanguage { Chinese, English };

/// The cheat panel of test builds. In any other build it switches itself off.
class GameDebugger : public Engine::Component {
public:
    bool OpenGM = true;
    DebugLanguage debugLanguage = DebugLanguage::Chinese;  ///< The labels are Chinese either way.

    static std::string Localization(std::string CNStr) { return CNStr; }

    void DebugMain();
    void DebugGame();
    void DrawLeftGMCommand();

private:
    void OnStart() override;
    void OnGui() override;

    bool RowButton(int row, std::string_view label) const;
    bool LeftButton(int row, std::string_view label) const;
    /// A text field and its button. Gives the field's number when the button is clicked.
    std::optional<int> NumberRow(int row, std::string& field, std::string_view label) const;
    /// False if it failed in a way that ends this pass.
    bool GiveSkill(int id);

    // In pixels.
    float x = 0;  ///< The left edge of the right column.
    float y = 0;  ///< From one row to the next.
    float width = 0;
    float height = 0;
    bool m_isMain = false;
    std::optional<Engine::GuiStyle> style;
    std::string skillID;
    std::string cardPackNum = "2";
    int gameSpeed = 1;
};
