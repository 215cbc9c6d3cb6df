// The shipped game's dialogs as drawn: the game-over dialog through its title and score, its revive
// countdown and its coins, the settings dialog, whose slider follows the mouse, and the unlockables
// dialog with the showcase of a board bought in it. Each part is
// found where the UI puts it and checked in its colours.

#include "support/GameWindowFixture.h"

#include "core/serialization/UserSettings.h"
#include "economy/CurrencyManager.h"
#include "desktop/ads/AdLayout.h"
#include "desktop/ads/EmulatedAdNetwork.h"
#include "platform/ads/AdNetwork.h"
#include "platform/content/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "progression/unlocking/ProgressiveUnlockingComponent.h"
#include "ui/gameover/UIModalGameOverModalWidget.h"
#include "ui/modal/ModalOption.h"
#include "ui/settings/UISettingsContent.h"
#include "ui/text/UIText.h"
#include "ui/widgets/ApplicationUIData.h"
#include "ui/widgets/UIManager.h"
#include "unlockables/ApplicationUnlockablesData.h"
#include "unlockables/Unlockable.h"
#include "unlockables/UnlockablesManagerUI.h"
#include "unlockables/ui/UIModalUnlockableRendererContent.h"
#include "unlockables/ui/UnlockablesModalWidget.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

using namespace Fernix::Desktop;
using namespace Fernix::Platform;
using Fernix::UI::ApplicationUIData;

namespace {

const Color32 kWhite(255, 255, 255, 255);
const Color32 kRingTrack(Color(0.88f, 0.9f, 0.93f));    // the countdown's ring where it has run out
const Color32 kSliderTrack(Color(0.82f, 0.84f, 0.88f)); // a slider above its value
const Color32 kSliderHandle(Color(0.1f, 0.36f, 0.62f));
const Color32 kGold(Color(0.96f, 0.71f, 0.04f));
const Color32 kDarkGold(Color(0.8f, 0.52f, 0.02f)); // the ring stamped on the coin
// Glyph edges blend into what is behind them; the inside of a glyph is its colour.
constexpr int kInkTolerance = 24;

Color32 Palette(Color ApplicationUIData::*colour) {
    return Color32(Fernix::UI::UIManager::Defaults()->*colour);
}
// What the dialog's backdrop, black at 60 %, leaves of a colour.
Color32 Dimmed(Color32 colour) {
    const auto dim = [](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::lround(channel * 0.4));
    };
    return {dim(colour.r), dim(colour.g), dim(colour.b), 255};
}

Rect RectOf(const Transform& transform) {
    return RectTransformUtility::ScreenRect(dynamic_cast<const RectTransform&>(transform));
}
Rect PartRect(const GameObject& root, std::string_view path) {
    const Transform* part = root.GetTransform().Find(path);
    EXPECT_NE(part, nullptr) << root.Name() << " has no " << path;
    return part ? RectOf(*part) : Rect();
}
template <class T> T* PartOf(const GameObject& root, std::string_view path) {
    const Transform* part = root.GetTransform().Find(path);
    return part ? part->GetGameObject()->GetComponent<T>() : nullptr;
}

// The smallest rectangle around the pixels of an area near a colour; empty when there are none.
Rect InkBounds(const Picture& picture, const Rect& area, Color32 colour) {
    float left = area.XMax(), right = area.XMin(), bottom = area.YMax(), top = area.YMin();
    for (int y = static_cast<int>(area.YMin()); y < static_cast<int>(area.YMax()); ++y)
        for (int x = static_cast<int>(area.XMin()); x < static_cast<int>(area.XMax()); ++x) {
            const Vector2 point(static_cast<float>(x), static_cast<float>(y));
            if (!Near(PixelAt(picture, point), colour, kInkTolerance)) continue;
            left = std::min(left, point.x), right = std::max(right, point.x + 1);
            bottom = std::min(bottom, point.y), top = std::max(top, point.y + 1);
        }
    return right > left ? Rect(left, bottom, right - left, top - bottom) : Rect();
}

enum class Aligned { Centre, Left };

// Text drawn in a colour inside its rectangle: a good deal of ink, lined up as the text is aligned.
::testing::AssertionResult TextDrawn(const Picture& picture, const Rect& rect, Color32 colour,
                                     Aligned aligned = Aligned::Centre) {
    constexpr int kLeastInk = 150;
    constexpr float kMostOffset = 8.0f;
    const int ink = PixelsNear(picture, rect, colour, kInkTolerance);
    if (ink < kLeastInk) return ::testing::AssertionFailure() << "only " << ink << " pixels of ink";
    const Rect bounds = InkBounds(picture, rect, colour);
    const float offset = aligned == Aligned::Centre ? bounds.Center().x - rect.Center().x : bounds.x - rect.x;
    if (std::abs(offset) > kMostOffset)
        return ::testing::AssertionFailure() << "the ink stands " << offset << " px off its place";
    return ::testing::AssertionSuccess();
}

// The longest run of pixels near a colour along a row, from `left` to `right`: where it starts and
// where it ends.
std::pair<float, float> LongestRun(const Picture& picture, float left, float right, float y, Color32 colour) {
    std::pair<float, float> longest{left, left};
    float start = left;
    for (float x = left; x < right; ++x) {
        if (!Near(PixelAt(picture, {x, y}), colour, 12)) {
            start = x + 1;
            continue;
        }
        if (x + 1 - start > longest.second - longest.first) longest = {start, x + 1};
    }
    return longest;
}

struct RingSweep {
    float filled = 0.0f; // the share drawn in the fill's colour, clockwise from the top
    float track = 0.0f;  // the share after it that shows the track
};

// Reads a radial timer's ring (its disc `outer` less its `hole`) around its middle line.
RingSweep SweepRing(const Picture& picture, const Rect& outer, const Rect& hole, Color32 fill) {
    constexpr int kSteps = 180;
    const float radius = (outer.width + hole.width) / 4.0f;
    const auto at = [&](int step) {
        const float angle = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(step) + 0.5f) / kSteps;
        return PixelAt(picture, outer.Center() + Vector2(std::sin(angle), std::cos(angle)) * radius);
    };
    int step = 0;
    while (step < kSteps && Near(at(step), fill, 12))
        ++step;
    int track = 0;
    for (int rest = step; rest < kSteps; ++rest)
        track += static_cast<bool>(Near(at(rest), kRingTrack, 12));
    return {static_cast<float>(step) / kSteps, static_cast<float>(track) / kSteps};
}

class DialogRenderTest : public GameWindowFixture {
protected:
    static constexpr double kSettleSeconds = 0.8; // a dialog's or a content's fade-in
    // What the dialogs show follows seconds, not frames: a coarser step draws the same pictures in
    // fewer frames.
    DesktopOptions Options() const override {
        DesktopOptions options = GameWindowFixture::Options();
        options.host.frameSeconds = 1.0f / 40.0f;
        return options;
    }

    static UIModalGameOverModalWidget* GameOverDialog() {
        for (const auto& dialog : Fernix::UI::UIModalWidget::GetActiveModals())
            if (auto* gameOver = dynamic_cast<UIModalGameOverModalWidget*>(dialog.Get())) return gameOver;
        return nullptr;
    }
    void WaitForGameOverDialog() {
        ASSERT_TRUE(RunUntil([] { return GameOverDialog() != nullptr; }, 5.0)) << "no game-over dialog";
        Seconds(kSettleSeconds);
    }
    // The clone of a content of the game-over dialog, by its template's name, while it shows.
    static GameObject* Shown(const std::string& content) {
        GameObject* clone = GameObject::Find(content + "(Clone)");
        return clone && clone->ActiveInHierarchy() ? clone : nullptr;
    }
    // Says no thanks, then waits until the `next` content has come in.
    void NoThanksUntil(const std::string& next) {
        ASSERT_NE(GameOverDialog(), nullptr);
        Tap(RectOf(*GameOverDialog()->noThanksButton));
        CloseAnyAd();
        ASSERT_TRUE(RunUntil([&] { return Shown(next) != nullptr; }, 8.0)) << "no " << next;
        Seconds(kSettleSeconds);
    }
    // A no-thanks press may play a rewarded ad, as the dialog's draw falls; the player closes it.
    static void CloseAnyAd() {
        if (!dynamic_cast<EmulatedAdNetwork&>(AdNetwork::Current()).Showing()) return;
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            PushMouse(type, AdLayout(kShipped).CloseButton().Center());
    }
    // The option the dialog offers now, which comes last.
    static const ModalOption& Offered() {
        const auto& options = GameOverDialog()->GetModalOptions();
        EXPECT_FALSE(options.empty());
        return *options.back();
    }
    // The countdown's fill while the countdown shows.
    static Image* TimerFill() {
        const GameObject* timer = Shown("GameOverTimer");
        return timer ? PartOf<Image>(*timer, "timer/fill") : nullptr;
    }

    // The countdown's ring drawn in `colour` clockwise from the top as far as its fill goes, the track
    // after it, and its digit in the white middle.
    static void ExpectCountdown(const Picture& picture, Color32 colour) {
        const GameObject* timer = Shown("GameOverTimer");
        ASSERT_TRUE(timer && TimerFill()) << "no countdown";
        const Rect ring = PartRect(*timer, "timer/fill"), hole = PartRect(*timer, "timer/hole");
        const RingSweep sweep = SweepRing(picture, ring, hole, colour);
        EXPECT_NEAR(sweep.filled, TimerFill()->FillAmount(), 0.02f);
        EXPECT_GT(sweep.filled + sweep.track, 0.98f) << "the rest of the ring is its track";
        EXPECT_TRUE(Near(PixelAt(picture, {hole.x + hole.width * 0.1f, hole.Center().y}), kWhite));
        EXPECT_TRUE(
            TextDrawn(picture, PartRect(*timer, "timer/count"), Palette(&ApplicationUIData::darkFontColor)))
            << "the digit";
    }
    // An option in the buttons' blue with the white ad icon and a white label, inside the panel.
    static void ExpectAdOption(const Picture& picture, const ModalOption& option) {
        ASSERT_TRUE(option.instance && option.iconImage);
        const Rect button = RectOf(option.instance->GetTransform());
        const Color32 blue = Palette(&ApplicationUIData::okColor);
        EXPECT_TRUE(Near(PixelAt(picture, {button.x + 12, button.Center().y}), blue));
        const Rect icon = RectOf(option.iconImage->GetTransform());
        const float iconArea = icon.width * icon.height;
        EXPECT_GT(PixelsNear(picture, icon, kWhite, kInkTolerance), iconArea / 6) << "the ad icon";
        EXPECT_GT(PixelsNear(picture, icon, blue), iconArea / 6) << "the icon is drawn open, over the button";
        EXPECT_TRUE(TextDrawn(picture, PartRect(*option.instance, "label"), kWhite)) << "the label";
        const Rect panel = OnlyRectOf("Panel");
        EXPECT_TRUE(panel.Contains(Vector2(button.XMin(), button.YMin())) &&
                    panel.Contains(Vector2(button.XMax(), button.YMax())));
    }
};

TEST_F(DialogRenderTest, AtGameOverTheTitleAndScoreShowInAWhitePanelOverTheDimmedParkWithoutHudOrButtons) {
    WaitForMenu();
    const Rect hudScore = OnlyRectOf("ScoreDisplay");
    const std::vector<Rect> buttons = ScreenRectsOf("ColumnButton");
    ASSERT_FALSE(buttons.empty());
    ASSERT_NO_FATAL_FAILURE(TapToPlay());
    ASSERT_NO_FATAL_FAILURE(Jump(false));
    Seconds(1.0); // past the miss's red flash
    const Picture park = Capture(); // as the dialog will find it, the board thrown off
    ASSERT_TRUE(RunUntil([this] { return gameOvers > 0; }, 5.0)) << "the game went on";
    ASSERT_NO_FATAL_FAILURE(WaitForGameOverDialog());
    Seconds(1.2); // the score is revealed after a pause, with a punch
    const Picture picture = Capture();

    const Rect panel = OnlyRectOf("Panel");
    EXPECT_NEAR(panel.Center().x, kShipped.width / 2.0f, 1.0f);
    EXPECT_NEAR(panel.Center().y, kShipped.height / 2.0f, kShipped.height * 0.1f);
    constexpr float kInset = 28.0f; // past the rounded corners
    for (const Vector2 corner : {Vector2(panel.XMin() + kInset, panel.YMin() + kInset),
                                 Vector2(panel.XMax() - kInset, panel.YMax() - kInset)})
        EXPECT_TRUE(Near(PixelAt(picture, corner), kWhite)) << "the panel";
    // Around it the park shows through the backdrop, darkened, with no HUD score on it.
    for (const Vector2 point : {Vector2(8, kShipped.height - 8.0f), Vector2(kShipped.width - 8.0f, kShipped.height - 8.0f),
                                Vector2(8, 8)})
        EXPECT_TRUE(Near(PixelAt(picture, point), Dimmed(PixelAt(park, point)), 3));
    for (const Color32 ink : {kWhite, Dimmed(kWhite)})
        EXPECT_EQ(PixelsNear(picture, hudScore, ink, 12), 0) << "the score's digits";
    const Color32 blue = Palette(&ApplicationUIData::okColor);
    for (const Rect& button : buttons) {
        const Rect uncovered(button.x, button.y, button.width,
                             std::min(button.height, panel.YMin() - button.y));
        for (const Color32 colour : {blue, Dimmed(blue), kWhite, Dimmed(kWhite)})
            EXPECT_EQ(PixelsNear(picture, uncovered, colour, 12), 0) << "the button column is hidden";
    }

    const Color32 ink = Palette(&ApplicationUIData::darkFontColor);
    const Rect title = OnlyRectOf("GameOverTitle");
    const GameObject* scoreContent = Shown("GameOverScore");
    ASSERT_NE(scoreContent, nullptr);
    const Rect score = PartRect(*scoreContent, "score");
    const Rect noThanks = RectOf(*GameOverDialog()->noThanksButton);
    EXPECT_TRUE(TextDrawn(picture, title, ink)) << "the title";
    EXPECT_TRUE(TextDrawn(picture, score, ink)) << "the score";
    EXPECT_GT(InkBounds(picture, score, ink).width, score.height) << "three digits";
    EXPECT_TRUE(TextDrawn(picture, noThanks, ink)) << "no thanks";
    EXPECT_LE(score.YMax(), title.YMin());
    EXPECT_LE(noThanks.YMax(), score.YMin());
    EXPECT_GT(noThanks.YMin(), panel.YMin());
    EXPECT_LT(title.YMax(), panel.YMax());
}

TEST_F(DialogRenderTest, TheReviveCountdownRingEmptiesAndTurnsRedAroundItsDigitBesideTheAdRevive) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilGameOver());
    ASSERT_NO_FATAL_FAILURE(WaitForGameOverDialog());
    ASSERT_NO_FATAL_FAILURE(NoThanksUntil("GameOverTimer"));
    const Picture early = Capture();
    ASSERT_NE(TimerFill(), nullptr);
    const float full = TimerFill()->FillAmount();
    ExpectCountdown(early, Palette(&ApplicationUIData::greenColor));
    ExpectAdOption(early, Offered());

    const auto halfGone = [] { return !TimerFill() || TimerFill()->FillAmount() < 0.5f; };
    ASSERT_TRUE(RunUntil(halfGone, 8.0)) << "the countdown stood still";
    const Picture later = Capture();
    ASSERT_NE(TimerFill(), nullptr) << "the countdown ended early";
    EXPECT_LT(TimerFill()->FillAmount(), full - 0.3f);
    ExpectCountdown(later, Palette(&ApplicationUIData::noColor));
    const Rect ring = RectOf(TimerFill()->GetTransform());
    EXPECT_EQ(PixelsNear(later, ring, Palette(&ApplicationUIData::greenColor), 12), 0) << "no green left";
}

TEST_F(DialogRenderTest, TheCoinsCountUpBesideTheCoinAboveTheBonusOption) {
    ASSERT_NO_FATAL_FAILURE(PlayUntilGameOver(1));
    const int gained = Fernix::Core::GameManager::GetGameplayObject()->CalculateGainedCoins();
    ASSERT_GT(gained, 0) << "the landed trick scored";
    ASSERT_NO_FATAL_FAILURE(WaitForGameOverDialog());
    ASSERT_NO_FATAL_FAILURE(NoThanksUntil("GameOverTimer"));
    ASSERT_NO_FATAL_FAILURE(NoThanksUntil("GameOverProgress"));
    ASSERT_NO_FATAL_FAILURE(NoThanksUntil("GameOverCoins"));
    const GameObject& coins = *Shown("GameOverCoins");
    const auto* counterText = PartOf<Fernix::UI::UIText>(coins, "row/amount");
    ASSERT_NE(counterText, nullptr);
    const Fernix::UI::UIText& counter = *counterText;
    const Color32 ink = Palette(&ApplicationUIData::darkFontColor);
    const Rect amount = PartRect(coins, "row/amount");
    const Picture before = Capture(); // the counter waits a moment before it runs
    const Rect counted = InkBounds(before, amount, ink);
    ASSERT_TRUE(counter.Text().starts_with("+0 ")) << counter.Text();

    const std::string done = "+" + std::to_string(gained) + " ";
    ASSERT_TRUE(RunUntil([&] { return counter.Text().starts_with(done); }, 5.0)) << counter.Text();
    Seconds(0.5); // the counter's punch
    const Picture picture = Capture();

    const Rect coin = PartRect(coins, "row/coin");
    EXPECT_GT(PixelsNear(picture, coin, kGold, 12), coin.width * coin.height / 3) << "the coin";
    EXPECT_GT(PixelsNear(picture, coin, kDarkGold, 12), coin.width * coin.height / 30) << "its stamped ring";
    EXPECT_TRUE(TextDrawn(picture, amount, ink, Aligned::Left)) << "the counter";
    EXPECT_GT(InkBounds(picture, amount, ink).width, counted.width + 20) << "the counter gained digits";
    EXPECT_LT(amount.XMin() - coin.XMax(), 20.0f) << "beside the coin";
    EXPECT_TRUE(TextDrawn(picture, PartRect(coins, "label"), ink)) << "the label";
    ExpectAdOption(picture, Offered());
}

namespace {

// Where the burst's particles are now, on the screen.
std::vector<Vector2> ScreenPointsOf(const ParticleSystem& burst) {
    std::vector<Vector2> points;
    for (const Particle& particle : burst.Particles()) {
        const Vector3 at = burst.GetTransform().TransformPoint(particle.position);
        points.emplace_back(at.x, at.y);
    }
    return points;
}

// The share of the points inside the panel that show the colour.
float ShareShowing(const Picture& picture, const Rect& panel, const std::vector<Vector2>& points, Color32 colour) {
    int inside = 0, showing = 0;
    for (const Vector2 point : points) {
        if (!panel.Contains(point)) continue;
        ++inside;
        showing += static_cast<bool>(Near(PixelAt(picture, point), colour, 30));
    }
    return inside > 0 ? static_cast<float>(showing) / static_cast<float>(inside) : 0.0f;
}

} // namespace

// A full bar bursts gold over the bar once it has filled and again round the item once its cover has
// drained; each burst is gone within its particles' lifetime.
TEST_F(DialogRenderTest, AFullBarBurstsGoldOverTheBarAndThenRoundTheUncoveredItem) {
    Fernix::ProgressiveUnlocking::ProgressiveUnlockingComponent::Instance()->Data()->progressPercentage = 0.99f;
    ASSERT_NO_FATAL_FAILURE(PlayUntilGameOver(1));
    ASSERT_NO_FATAL_FAILURE(WaitForGameOverDialog());
    ASSERT_NO_FATAL_FAILURE(NoThanksUntil("GameOverTimer"));
    ASSERT_NO_FATAL_FAILURE(NoThanksUntil("GameOverProgress"));
    const GameObject& progress = *Shown("GameOverProgress");
    const Color32 gold(PartOf<ParticleSystem>(progress, "barBurst")->main.startColor);
    const Slider& bar = *PartOf<Slider>(progress, "progress");
    const Image& cover = *PartOf<Image>(progress, "cover");
    const std::pair<const char*, std::function<bool()>> bursts[] = {
        {"barBurst", [&] { return bar.Value() == 1.0f; }},
        {"revealBurst", [&] { return cover.FillAmount() == 0.0f; }},
    };
    for (const auto& [name, due] : bursts) {
        SCOPED_TRACE(name);
        const ParticleSystem& burst = *PartOf<ParticleSystem>(progress, name);
        const Picture before = Capture();
        ASSERT_TRUE(RunUntil([&] { return burst.ParticleCount() > 0; }, 5.0)) << "no burst";
        EXPECT_TRUE(due()) << "bursts once the bar is full, and once the cover has drained";
        EXPECT_EQ(burst.ParticleCount(), 60);
        const Rect reach = RectOf(burst.GetTransform());
        const Rect around(reach.Center().x - 120, reach.Center().y - 120, 240, 240);
        EXPECT_LT(PixelsNear(before, around, gold, 30), 20) << "no gold there before";
        Seconds(0.3);
        const Picture picture = Capture();
        EXPECT_GT(ShareShowing(picture, OnlyRectOf("Panel"), ScreenPointsOf(burst), gold), 0.8f)
            << "a gold dot at every particle";
        // The full-strength middle of a 14-pixel soft dot, less where dots overlap.
        const int goldPixels = PixelsNear(picture, around, gold, 30);
        EXPECT_GT(goldPixels, 60 * 30) << "dots of their size";
        EXPECT_LT(goldPixels, 60 * 100) << "no larger";
        if (const char* out = std::getenv("FERNIX_LOOK"))
            picture.WritePng(std::string(out) + "-" + name + ".png");
        Seconds(0.6);
        EXPECT_EQ(burst.ParticleCount(), 0) << "0.8 s of life";
        EXPECT_LT(PixelsNear(Capture(), around, gold, 30), 20) << "and gone from the picture";
    }
}

class SettingsRenderTest : public DialogRenderTest {
protected:
    // Taps the column's button that shows the gear, and waits for the dialog it opens; its content.
    UISettingsContent* OpenSettings() {
        const auto* gear = Resources::Load<Sprite>("ui/sprites/SettingsIcon");
        const std::vector<Image*> images = GameObject::FindObjectsOfType<Image>();
        const auto icon =
            std::ranges::find_if(images, [gear](const Image* image) { return image->GetSprite() == gear; });
        EXPECT_NE(icon, images.end()) << "no gear in the column";
        if (icon != images.end()) Tap(RectOf((*icon)->GetTransform()));
        EXPECT_TRUE(RunUntil([] { return Content() != nullptr; }, 2.0)) << "the gear opened no settings";
        Seconds(kSettleSeconds);
        return Content();
    }
    static UISettingsContent* Content() {
        const auto& dialogs = Fernix::UI::UIModalWidget::GetActiveModals();
        return dialogs.empty() ? nullptr
                               : dynamic_cast<UISettingsContent*>(dialogs.back()->modalContent.Get());
    }

    // A slider drawn at `value`: its dark blue handle on the track where the value puts it, the blue fill
    // up to it and the grey track after. Returns the handle's middle as drawn.
    static float ExpectSlider(const Picture& picture, const Slider& slider, float value) {
        const Rect track = PartRect(*slider.GetGameObject(), "track");
        const Rect travel = PartRect(*slider.GetGameObject(), "handleArea");
        const float y = track.Center().y;
        const auto [left, right] = LongestRun(picture, track.XMin(), track.XMax(), y, kSliderHandle);
        const float handle = (left + right) / 2.0f, halfHandle = (right - left) / 2.0f;
        EXPECT_GT(halfHandle, track.height / 2.0f) << "the handle stands out of the track";
        EXPECT_NEAR(handle, travel.x + value * travel.width, 2.0f) << "the handle shows the value";
        EXPECT_TRUE(Near(PixelAt(picture, {(track.XMin() + handle - halfHandle) / 2.0f, y}),
                         Palette(&ApplicationUIData::okColor)))
            << "the fill";
        EXPECT_TRUE(Near(PixelAt(picture, {(handle + halfHandle + track.XMax()) / 2.0f, y}), kSliderTrack, 8))
            << "the track";
        return handle;
    }
    // Presses the mouse at a point, drags it `distance` pixels to the right a frame at a time, lets go.
    void DragRight(Vector2 from, float distance) {
        constexpr float kStep = 10.0f;
        PushMouse(SDL_MOUSEMOTION, from);
        PushMouse(SDL_MOUSEBUTTONDOWN, from);
        host->RunFrame();
        for (float moved = kStep; moved <= distance; moved += kStep) {
            PushMouse(SDL_MOUSEMOTION, from + Vector2(moved, 0));
            host->RunFrame();
        }
        PushMouse(SDL_MOUSEBUTTONUP, from + Vector2(distance, 0));
        Seconds(0.2); // the handle's tint, pressed, fades back
    }
};

TEST_F(SettingsRenderTest, TheGearOpensBothLabelledSlidersAndTheCreditsAndAHandleFollowsTheMouse) {
    WaitForMenu();
    Fernix::UserSettings& stored = *Fernix::UserSettings::Serialized();
    stored.sfxVolume = 0.25f;
    stored.musicVolume = 0.6f;
    UISettingsContent* content = OpenSettings();
    ASSERT_TRUE(content && content->instance);
    const Slider* sfxSlider = content->sfxSlider.Reflect(*content->instance);
    const Slider* musicSlider = content->musicSlider.Reflect(*content->instance);
    ASSERT_TRUE(sfxSlider && musicSlider);
    const Slider &sfx = *sfxSlider, &music = *musicSlider;
    const Picture picture = Capture();

    const float sfxHandle = ExpectSlider(picture, sfx, 0.25f);
    const float musicHandle = ExpectSlider(picture, music, 0.6f);
    const Color32 ink = Palette(&ApplicationUIData::darkFontColor);
    EXPECT_TRUE(TextDrawn(picture, PartRect(*content->instance, "soundEffects/label"), ink, Aligned::Left));
    EXPECT_TRUE(TextDrawn(picture, PartRect(*content->instance, "music/label"), ink, Aligned::Left));
    const Rect credits = OnlyRectOf("Credits");
    EXPECT_TRUE(TextDrawn(picture, credits, ink)) << "the credits";
    EXPECT_LT(credits.YMax(), RectOf(music.GetTransform()).YMin()) << "below the sliders";

    constexpr float kDrag = 120.0f;
    DragRight({sfxHandle, RectOf(sfx.GetTransform()).Center().y}, kDrag);
    const Picture dragged = Capture();
    EXPECT_GT(stored.sfxVolume, 0.25f + 0.3f) << "the stored volume follows the slider";
    EXPECT_NEAR(ExpectSlider(dragged, sfx, stored.sfxVolume), sfxHandle + kDrag, 3.0f);
    EXPECT_FLOAT_EQ(stored.musicVolume, 0.6f);
    EXPECT_NEAR(ExpectSlider(dragged, music, 0.6f), musicHandle, 1.0f);
}

} // namespace

namespace {

// The unlockables dialog and the showcase as drawn.
class UnlockablesRenderTest : public DialogRenderTest {
protected:
    // The boards page on its second item, with the balance to buy it; whatever opened at start-up
    // (the daily reward) closed first.
    Fernix::Unlockables::UI::UIModalUnlockableRendererContent& OpenBoardsOnMaple() {
        WaitForMenu();
        Fernix::UI::UIModalWidget::CloseAllModals();
        Seconds(kSettleSeconds);
        Fernix::Currency::CurrencyManager::AddCurrency(Fernix::Currency::CurrencyType::Normal, 1000);
        const auto& boards = Fernix::Unlockables::ApplicationUnlockablesData::Data()->unlockableCategories.front();
        auto* dialog = Fernix::Unlockables::UnlockablesManagerUI::OpenUnlockables(&boards);
        Seconds(kSettleSeconds);
        auto& page = dynamic_cast<Fernix::Unlockables::UI::UIModalUnlockableRendererContent&>(*dialog->modalContent);
        page.ChangePage(1);
        Seconds(1.5);
        return page;
    }
    // Pixels of the area that are not the panel's white.
    static int Drawn(const Picture& picture, const Rect& area) {
        return static_cast<int>(area.width * area.height) - PixelsNear(picture, area, kWhite, 12);
    }
};

} // namespace

TEST_F(UnlockablesRenderTest, TheBoardsPageDrawsTheCentredPreviewItsNameItsDotsAndTheUnlockWithItsPrice) {
    auto& page = OpenBoardsOnMaple();
    const Picture picture = Capture();
    const Color32 ink = Palette(&ApplicationUIData::darkFontColor);
    EXPECT_TRUE(TextDrawn(picture, RectOf(page.unlockableTitle.Reflect(*page.instance)->GetTransform()), ink))
        << "the name";
    const GameObject& centred = *page.displaysForUnlockables[1].second;
    const Rect preview = RectOf(*centred.GetTransform().Find("frame/Preview"));
    EXPECT_GT(Drawn(picture, preview), static_cast<int>(preview.width * preview.height / 30)) << "the board is drawn";
    const Transform& dots = page.toggleParent.Reflect(*page.instance)->GetTransform();
    ASSERT_EQ(dots.ChildCount(), 7);
    const Color32 inUse = PixelAt(picture, RectOf(*dots.GetChild(0)).Center());
    EXPECT_GT(inUse.g, inUse.r + 40) << "the board in use has a green dot";
    for (int locked = 1; locked < 7; ++locked)
        EXPECT_TRUE(Near(PixelAt(picture, RectOf(*dots.GetChild(locked)).Center()), ink, 40)) << "a lock, dot " << locked;
    EXPECT_TRUE(TextDrawn(picture, RectOf(*page.activeButton->GetTransform()), kWhite)) << "\"Unlock\"";

    page.activeButton->GetButton()->Press();
    Seconds(kSettleSeconds);
    const Picture confirmation = Capture();
    const Fernix::UI::UIModalWidget& asked = *Fernix::UI::UIModalWidget::GetActiveModals().back();
    const Rect price = RectOf(*asked.modalContent->GetTransform());
    EXPECT_GT(PixelsNear(confirmation, price, Color32(Color(0.0f, 0.5f, 0.0f)), kInkTolerance), 30)
        << "the price in green: it can be paid";
    EXPECT_GT(PixelsNear(confirmation, price, kGold, 40), 20) << "with the coin";
}

TEST_F(UnlockablesRenderTest, TheShowcaseDrawsItsRaysTheBoardItsNameAndUseAndBack) {
    auto& page = OpenBoardsOnMaple();
    page.activeButton->GetButton()->Press();
    Seconds(kSettleSeconds);
    const Fernix::UI::UIModalWidget& asked = *Fernix::UI::UIModalWidget::GetActiveModals().back();
    asked.GetModalOptions().front()->GetButton()->Press();
    Seconds(2.0);
    const Fernix::UI::UIModalWidget& showcase = *Fernix::UI::UIModalWidget::GetActiveModals().back();
    ASSERT_NE(showcase.modalContent.Get(), nullptr);
    const Picture picture = Capture();
    EXPECT_TRUE(TextDrawn(picture, PartRect(*showcase.instance, "objectText"), kWhite)) << "the name";
    const GameObject& display = *showcase.modalContent.Get()->parent->instance->GetTransform().Find("contentParent/Unlockable Display")->GetGameObject();
    const Rect board = RectOf(display.GetTransform());
    EXPECT_GT(board.width, 400.0f) << "shown large";
    int lit = 0;
    for (int y = static_cast<int>(board.YMin()); y < static_cast<int>(board.YMax()); y += 4)
        for (int x = static_cast<int>(board.XMin()); x < static_cast<int>(board.XMax()); x += 4) {
            const Color32 pixel = PixelAt(picture, {static_cast<float>(x), static_cast<float>(y)});
            lit += pixel.r > pixel.b + 60; // the board's wood, not the dark backdrop
        }
    EXPECT_GT(lit, 20) << "the board is drawn";
    const Rect above(board.x, board.YMax() + 20, board.width, 60);
    EXPECT_GT(PixelsNear(picture, above, Color32(Color(0.42f, 0.37f, 0.22f)), 60), 0) << "the rays behind";
    for (const auto& option : showcase.GetModalOptions())
        EXPECT_TRUE(TextDrawn(picture, PartRect(*option->instance, "label"), kWhite)) << option->description;
}

TEST_F(UnlockablesRenderTest, TheCoinShowcaseRainsGoldAroundTheAmountBehindTheDialogsContent) {
    WaitForMenu();
    Fernix::UI::UIModalWidget::CloseAllModals();
    Seconds(kSettleSeconds);
    auto& coins = *Resources::Load<Fernix::Unlockables::Unlockable>("engagement/unlockables/DailyCoins");
    coins.showShowcaseOnUnlock = true;
    Fernix::UI::UIModalWidget* showcase =
        Fernix::Unlockables::UnlockablesManagerUI::CreateUnlockableModalShowcase(coins);
    coins.showShowcaseOnUnlock = false;
    ASSERT_NE(showcase, nullptr);
    Seconds(3.0);
    const Picture picture = Capture();
    EXPECT_TRUE(TextDrawn(picture, PartRect(*showcase->instance, "objectText"), kWhite)) << "\"100 Coins\"";
    const Rect display = PartRect(*showcase->instance, "contentParent/Unlockable Display");
    const Rect dialog = RectOf(showcase->instance->GetTransform());
    // Beside the coin picture, where only the rain can put gold.
    const Rect beside[] = {Rect(dialog.XMin(), dialog.YMin(), display.XMin() - dialog.XMin(), dialog.height),
                           Rect(display.XMax(), dialog.YMin(), dialog.XMax() - display.XMax(), dialog.height)};
    for (const Rect& side : beside) {
        int gold = 0;
        for (int y = static_cast<int>(side.YMin()); y < static_cast<int>(side.YMax()); y += 2)
            for (int x = static_cast<int>(side.XMin()); x < static_cast<int>(side.XMax()); x += 2) {
                const Color32 pixel = PixelAt(picture, {static_cast<float>(x), static_cast<float>(y)});
                gold += pixel.r > 150 && pixel.g > 110 && pixel.b + 80 < pixel.r;
            }
        EXPECT_GT(gold, 10) << "coins fall beside the picture";
    }
    if (const char* out = std::getenv("FERNIX_LOOK")) picture.WritePng(out);
}
