#include "engine/ui/FloatingNumbers.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTree.h"

namespace Engine::FloatingNumbers {
namespace {

constexpr float ReferenceHeight = 1920;
constexpr float OutlineShare = 0.11F;  ///< Of the size.
// Shares of a number's life.
constexpr float PopShare = 0.2F;
constexpr float FadeShare = 0.25F;

struct Number {
    std::string text;
    Vec3 origin{};
    FloatingNumberStyle style{.seconds = 0};
    float drift = 0;
    double birth = 0;
    TextLayout layout;

    bool IsShowing() const { return Time::Now() - birth < style.seconds; }
    /// From 0 to 1.
    float Age() const { return static_cast<float>(Time::Now() - birth) / style.seconds; }
};

/// A ring of numbers. Where each is follows from its age, so they cost nothing between drawings.
class NumberRing final : public Drawable {
public:
    Number& TakeOldest() { return m_numbers[m_taken++ % m_numbers.size()]; }

    template <class Visitor>
    void VisitShowing(Visitor visit) {
        for (std::size_t i = 0; i < m_numbers.size(); ++i) {
            Number& number = m_numbers[(m_taken + i) % m_numbers.size()];
            if (number.IsShowing()) visit(number);
        }
    }

    std::optional<int> ScreenOrder() const override { return UiTree::UnderAllCanvases; }

    void DrawOnScreen(QuadList& screen) override {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const CameraView view = camera->View();
        VisitShowing([&](Number& number) { Draw(number, view, screen); });
    }

private:
    static void Draw(Number& number, const CameraView& view, QuadList& screen) {
        const Vec3 origin = view.WorldToScreen(number.origin);
        if (origin.z <= 0) return;

        const FloatingNumberStyle& style = number.style;
        const float scale = Screen::Current().Size().y / ReferenceHeight;
        const float left = 1 - number.Age();
        const float travelled = 1 - left * left * left;
        const float pop = Lerp(style.pop, 1.0F, Clamp01(number.Age() / PopShare));

        Painter painter = Painter::OnScreen(screen, scale);
        painter.pose.position = {Vec2(origin) + Vec2{number.drift, style.rise} * (travelled * scale), 0};
        painter.pose.scale = Vec3{scale};
        painter.ScaleAbout(painter.pose.position, pop);
        painter.tint.a = Clamp01(left / FadeShare);
        number.layout.Set(
            number.text,
            {.size = style.size, .outline = style.size * OutlineShare, .outlineColour = style.outlineColour}, {});
        number.layout.Paint(painter, {}, style.colour);
    }

    std::array<Number, Capacity> m_numbers;
    std::size_t m_taken = 0;
};

struct SceneNumbers {
    Ref<NumberRing> ring;
};

}  // namespace

void Show(std::string text, Vec3 worldPosition, const FloatingNumberStyle& style) {
    Ref<NumberRing>& ring = PerRun<SceneNumbers>().ring;
    if (!ring) ring = SceneObject::Create("FloatingNumbers").Add<NumberRing>();

    Number& number = ring->TakeOldest();
    number.text = std::move(text);
    number.origin = worldPosition;
    number.style = style;
    number.drift = Random::Cosmetic().Range(-style.scatter, style.scatter);
    number.birth = Time::Now();
}

std::vector<std::string> Showing() {
    std::vector<std::string> texts;
    if (const Ref<NumberRing> ring = PerRun<SceneNumbers>().ring) {
        ring->VisitShowing([&](const Number& number) { texts.push_back(number.text); });
    }
    return texts;
}

}  // namespace Engine::FloatingNumbers
