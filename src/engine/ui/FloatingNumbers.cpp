#include "engine/ui/FloatingNumbers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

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
/// Sideways places that a new number tries, so that it settles clear of those already showing.
constexpr int Places = 5;
/// Of the size, for each character.
constexpr float CharacterWidth = 0.6F;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct Number {
    std::string text;
    Vec3 origin{};
    FloatingNumberStyle style{.seconds = 0};
    float drift = 0;
    double birth = 0;
    bool placed = false;
    /// What it passes over on the screen, in the units of the style, when the camera saw its origin.
    std::optional<Rect> swept;
    TextLayout layout;

    bool IsShowing() const { return Time::Now() - birth < style.seconds; }
    /// From 0 to 1.
    float Age() const { return static_cast<float>(Time::Now() - birth) / style.seconds; }
    /// How long it shows before it begins to fade.
    double WholeSeconds() const { return static_cast<double>((1 - FadeShare) * style.seconds); }
    /// Whether it was showing, and not yet fading, at that time.
    bool IsWholeAt(double time) const { return birth <= time && time < birth + WholeSeconds(); }
    /// Makes it fade from that time on, unless it does already. It leaps up to where a number fades.
    void FadeFrom(double time) { birth = std::min(birth, time - WholeSeconds()); }
    void Sweep(Vec2 start) {
        const Vec2 half{style.size * CharacterWidth * static_cast<float>(text.size()) / 2, style.size / 2};
        const Vec2 low = glm::min(start, start + Vec2{drift, style.rise}) - half;
        const Vec2 high = glm::max(start, start + Vec2{drift, style.rise}) + half;
        swept = Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }
    bool Covers(const Number& other) const { return swept && other.swept && Overlap(*swept, *other.swept); }
};

/// A ring of numbers. Where each is follows from its age, so they cost nothing between drawings.
class NumberRing final : public Drawable {
public:
    Number& TakeOldest() {
        m_anyNew = true;
        Number& number = m_numbers[m_taken++ % m_numbers.size()];
        number.placed = false;
        number.swept.reset();
        return number;
    }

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
        if (std::exchange(m_anyNew, false)) {
            // Oldest first. Those that the ring has already taken back are never placed.
            VisitShowing([&](Number& number) {
                if (!number.placed) Place(number, view);
            });
        }
        VisitShowing([&](Number& number) { Draw(number, view, screen); });
    }

private:
    /// Turns a new number to the side, within its scatter, where it crosses the fewest of those placed before
    /// it, and fades those that it still crosses from its birth on: the hits on a crowd stay readable, the
    /// latest first. This waits for the first drawing, so that a battle that nobody watches pays nothing for
    /// it, and it judges all by the new number's birth, so that it comes out the same however seldom that is.
    void Place(Number& added, const CameraView& view) {
        added.placed = true;
        const Vec3 origin = view.WorldToScreen(added.origin);
        if (origin.z <= 0) return;
        const Vec2 start = Vec2(origin) / (Screen::Current().Size().y / ReferenceHeight);

        const float scatter = added.style.scatter;
        const float first = added.drift;
        float best = first;
        int fewest = std::numeric_limits<int>::max();
        for (int place = 0; place < Places && fewest > 0; ++place) {
            // From the random drift onwards, wrapping round within the scatter.
            added.drift = first + 2 * scatter * static_cast<float>(place) / Places;
            if (added.drift > scatter) added.drift -= 2 * scatter;
            added.Sweep(start);
            if (const int crossed = CountCrossed(added); crossed < fewest) {
                fewest = crossed;
                best = added.drift;
            }
        }
        added.drift = best;
        added.Sweep(start);
        for (Number& number : m_numbers) {
            if (&number != &added && number.birth <= added.birth && number.Covers(added)) number.FadeFrom(added.birth);
        }
    }

    int CountCrossed(const Number& added) const {
        return static_cast<int>(std::ranges::count_if(m_numbers, [&](const Number& number) {
            return &number != &added && number.IsWholeAt(added.birth) && number.Covers(added);
        }));
    }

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
    bool m_anyNew = false;  ///< Whether some number waits to be placed.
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
