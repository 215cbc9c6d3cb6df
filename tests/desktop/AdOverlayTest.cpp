/*
 * Runs the emulated ad network inside a real desktop host and judges it by the pixels of the last
 * frame, the results its listener recorded and what Input reports. SetUp starts the host, fills
 * the picture with one flat colour and registers the listener; the tests then show an ad or
 * banner, push SDL events and call Render. Pushed events and elapsed ad time show only after
 * Render has run frames, so the order of pushes and renders matters. Points are in game
 * coordinates, y up, and are flipped for SDL.
 */
#include "DesktopFixture.h"
#include "desktop/ads/AdLayout.h"
#include "desktop/ads/AdOverlayRenderer.h"
#include "platform/input/Input.h"
#include "platform/loop/PlayerLoop.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Fernix::Desktop;
using namespace Fernix::Platform;

namespace {

// A pixel within 6 steps of this on each channel counts as the game showing, so it must stay clear
// of the colours the overlay draws.
const Color kGameColour{0.3f, 0.7f, 0.35f, 1.0f};
const std::string kRewarded = "Android_rewardedVideo";
const std::string kInterstitial = "Android_video";
// One second of ad, of which an interstitial waits half before it may be closed; 80 frames a second.
constexpr AdTimings kTimings{0.0, 1.0, 0.5};
// Turns ad seconds into frame counts for Render. It has to agree with the fixed clock's step, or
// the halfway and end checks land at the wrong moment.
constexpr int kFramesPerSecond = 80;

// Keeps the finishes in order. Comparing them with a one-element vector checks both the result and
// that it was reported once.
class Results final : public IAdNetworkListener {
public:
    void OnAdReady(const std::string&) override {}
    void OnAdError(const std::string&) override {}
    void OnAdStart(const std::string&) override {}
    void OnAdFinish(const std::string&, AdShowResult result) override { finishes.push_back(result); }
    std::vector<AdShowResult> finishes;
};

// The desktop with its emulated ads over a game that is one flat colour.
class AdOverlayTest : public DesktopFixture {
protected:
    // Builds on the fixture's options, so the fixed clock and the kept pictures that Render
    // depends on stay in force.
    DesktopOptions Options() const override {
        DesktopOptions options = DesktopFixture::Options();
        options.emulatedAds = kTimings;
        return options;
    }

    void SetUp() override {
        DesktopFixture::SetUp();
        // The base's skip returns only from its own SetUp and leaves host null; without this check
        // the lines below would go on with no host running.
        if (!host) return;
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kGameColour);
        // The second argument is test mode, which the badge test switches off with a second call.
        Ads().Initialize("skatepark-android", true);
        Ads().AddListener(results);
    }

    // The cast to a reference throws std::bad_cast if the current network is not the emulated one,
    // which fails the test at once.
    static EmulatedAdNetwork& Ads() { return dynamic_cast<EmulatedAdNetwork&>(AdNetwork::Current()); }

    static bool IsGame(const Picture& picture, Vector2 point) {
        return Near(PixelAt(picture, point), Color32(kGameColour));
    }
    // Near-white pixels in a game rectangle: text and the ✕'s disc.
    static int WhitePixels(const Picture& picture, const Rect& area) {
        // A tolerance of 35 takes channels from 220 up, so lightly blended glyph edges count too.
        return PixelsNear(picture, area, Color32(255, 255, 255, 255), 35);
    }
    // Points across the whole picture that still show the game.
    static int GamePointsShowing(const Picture& picture) {
        // Samples every eighth pixel each way: 45 columns by 80 rows, so 3600 when nothing covers
        // the game.
        int count = 0;
        for (int y = 0; y < kGame.height; y += 8)
            for (int x = 0; x < kGame.width; x += 8)
                count += IsGame(picture, {static_cast<float>(x), static_cast<float>(y)});
        return count;
    }

    // SDL's events at a game point, as the window reports them.
    static void Click(Vector2 point, Uint32 type) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(point.x);
        // SDL counts rows from the top: game y 0 becomes row 639 of 640. PixelAt flips the same
        // way, so a click hits the pixel a check reads.
        event.button.y = kGame.height - 1 - static_cast<int>(point.y);
        SDL_PushEvent(&event);
    }
    static void Touch(Vector2 point, Uint32 type) {
        SDL_Event event{};
        event.type = type;
        // The ids are the same for down and up, so both events belong to one finger.
        event.tfinger.touchId = 7;
        event.tfinger.fingerId = 1;
        // SDL gives finger positions as shares of the window, from the top: the game point (180,
        // 160) becomes (0.5, 0.75).
        event.tfinger.x = point.x / kGame.width;
        event.tfinger.y = 1.0f - point.y / kGame.height;
        SDL_PushEvent(&event);
    }
    // Sends the press only, with no release after it, and sets the key code but not the scancode.
    static void Key(SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }

    const AdLayout layout{kGame};
    std::shared_ptr<Results> results = std::make_shared<Results>();
};

// Where the ✕'s disc shows, off the cross.
Vector2 OnCloseDisc(const AdLayout& layout) {
    const Rect button = layout.CloseButton();
    // Three tenths of the width left of the centre: on a button 40 wide that is 12 pixels, still 8
    // inside the edge.
    return {button.Center().x - button.width * 0.3f, button.Center().y};
}

TEST_F(AdOverlayTest, ARewardedAdCoversTheGameWithItsVideoCountdownAndCloseButton) {
    Ads().Show(kRewarded);
    const Picture picture = Render();
    EXPECT_EQ(GamePointsShowing(picture), 0);
    EXPECT_TRUE(Near(PixelAt(picture, {4, 4}), Color32(AdColours::kBackdrop)));
    const Rect video = layout.Video();
    EXPECT_TRUE(Near(PixelAt(picture, {video.x + 20, video.Center().y}), Color32(AdColours::kAccent)));
    // 2000 pixels is roughly the area of a disc of 25 pixels radius.
    EXPECT_GT(WhitePixels(picture, video), 2000) << "the play sign's disc";
    EXPECT_TRUE(Near(PixelAt(picture, OnCloseDisc(layout)), Color32(AdColours::kText))) << "closable at once";
    for (const Rect& text : {layout.Title(), layout.Status()})
        EXPECT_GT(WhitePixels(picture, text), 150) << "no text at " << text.Center().ToString();
    const Rect badge = layout.Badge();
    EXPECT_TRUE(Near(PixelAt(picture, {badge.x + 6, badge.Center().y}), Color32(AdColours::kAccent)));

    // Halfway through, the progress bar is filled to half.
    const Picture half = Render(kFramesPerSecond / 2);
    // With the first frame, 41 of the ad's 80 frames have run, a little over half. Sampling at 40
    // % and 60 % leaves room on both sides of the bar's end.
    const Rect track = layout.Progress();
    EXPECT_TRUE(
        Near(PixelAt(half, {track.x + track.width * 0.4f, track.Center().y}), Color32(AdColours::kAccent)));
    EXPECT_FALSE(
        Near(PixelAt(half, {track.x + track.width * 0.6f, track.Center().y}), Color32(AdColours::kAccent)));
}

TEST_F(AdOverlayTest, TheBadgeSaysTestAdOnlyInTestMode) {
    Ads().Show(kRewarded);
    const int testInk = WhitePixels(Render(), layout.Badge());
    // Called while the ad is still up: the next frame has to draw the badge for the new mode.
    Ads().Initialize("skatepark-android", false);
    const int plainInk = WhitePixels(Render(), layout.Badge());
    // Guards the next check, which a badge with no text at all would otherwise let pass with
    // hardly any ink.
    EXPECT_GT(plainInk, 20);
    EXPECT_GT(testInk, plainInk * 2) << "\"TEST AD\" has more letters than \"AD\"";
}

TEST_F(AdOverlayTest, AnInterstitialOffersItsCloseButtonOnlyAfterItsWait) {
    Ads().Show(kInterstitial);
    const Vector2 cross = layout.CloseButton().Center();
    Render();
    Click(cross, SDL_MOUSEBUTTONDOWN);
    Click(cross, SDL_MOUSEBUTTONUP);
    // Only two frames, 0.025 s, into the half-second wait.
    const Picture waiting = Render();
    EXPECT_FALSE(Near(PixelAt(waiting, OnCloseDisc(layout)), Color32(AdColours::kText)));
    EXPECT_EQ(GamePointsShowing(waiting), 0) << "the early click closed it";

    // Brings the ad to 42 frames, 0.525 s, just past the wait.
    const Picture closable = Render(kFramesPerSecond / 2);
    EXPECT_TRUE(Near(PixelAt(closable, OnCloseDisc(layout)), Color32(AdColours::kText)));
    Click(cross, SDL_MOUSEBUTTONDOWN);
    Click(cross, SDL_MOUSEBUTTONUP);
    EXPECT_GT(GamePointsShowing(Render(2)), 0);
    // A single entry also shows that the early click reported nothing.
    EXPECT_EQ(results->finishes, std::vector{AdShowResult::Skipped});
}

TEST_F(AdOverlayTest, ClosingARewardedAdEarlySkipsItAndGivesTheGameBackWithoutTheClick) {
    const Vector2 cross = layout.CloseButton().Center();
    // Each way to close runs against the same host and listener, one after the other, so a round
    // also shows that the ad can be shown again after the last.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"click", [&] { Click(cross, SDL_MOUSEBUTTONDOWN), Click(cross, SDL_MOUSEBUTTONUP); }},
        {"touch", [&] { Touch(cross, SDL_FINGERDOWN), Touch(cross, SDL_FINGERUP); }},
        {"Escape", [] { Key(SDLK_ESCAPE); }},
    };
    for (const auto& [name, close] : ways) {
        // The listener is shared by the rounds; without this the previous round's finish would
        // still be in the list.
        results->finishes.clear();
        Ads().Show(kRewarded);
        // A quarter of the ad's second, so the close comes well before it could finish by itself.
        Render(kFramesPerSecond / 4);
        close();
        const Picture after = Render(2);
        EXPECT_EQ(results->finishes, std::vector{AdShowResult::Skipped}) << name;
        // 45 times 80, the full 3600 sample points: no part of the overlay may remain.
        EXPECT_EQ(GamePointsShowing(after), kGame.width / 8 * (kGame.height / 8)) << name;
        // The release is checked as well as the press, since a game that acts on button-up would
        // react to a stray one.
        EXPECT_FALSE(Input::GetMouseButton(0) || Input::GetMouseButtonUp(0) || Input::TouchCount() > 0)
            << name;
        EXPECT_FALSE(PlayerLoop::QuitRequested()) << name << ": Escape closes the ad, not the game";
    }
}

TEST_F(AdOverlayTest, WhileAnAdIsUpPressesAndKeysNeverReachTheGame) {
    Ads().Show(kRewarded);
    Render();
    // The press, the touch and the key all avoid the ways to close the ad, and none is released,
    // so a leak would still show as held after the frame.
    Click(layout.Video().Center(), SDL_MOUSEBUTTONDOWN);
    Touch(layout.Title().Center(), SDL_FINGERDOWN);
    Key(SDLK_LEFT);
    Render();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(results->finishes.empty());
}

TEST_F(AdOverlayTest, ARewardedAdWatchedToTheEndFinishesAndLeavesTheScreen) {
    Ads().Show(kRewarded);
    // 79 frames are 0.9875 s, one short of the end; the two frames below carry the ad past it.
    EXPECT_EQ(GamePointsShowing(Render(kFramesPerSecond - 1)), 0);
    EXPECT_TRUE(results->finishes.empty());
    EXPECT_GT(GamePointsShowing(Render(2)), 0);
    EXPECT_EQ(results->finishes, std::vector{AdShowResult::Finished});
}

TEST_F(AdOverlayTest, TheBannerStripShowsWhereItIsPutWhileShownAndTakesPressesOnIt) {
    const Rect bottom = layout.Banner(BannerPosition::BottomCenter);
    // Near the strip's right end, where the bare backdrop is expected rather than the title or
    // badge.
    const Vector2 inBottom{bottom.XMax() - 10, bottom.Center().y};
    Ads().ShowBanner("Android_banner");
    Picture picture = Render();
    EXPECT_TRUE(Near(PixelAt(picture, inBottom), Color32(AdColours::kBackdrop)));
    EXPECT_GT(WhitePixels(picture, layout.BannerText(BannerPosition::BottomCenter,
                                                     layout.BannerBadge(BannerPosition::BottomCenter))),
              100)
        << "its title";
    // Four pixels left of, right of and above the strip, to catch one drawn larger than its layout
    // rectangle.
    for (const Vector2 beside : {Vector2(bottom.x - 4, 4), Vector2(bottom.XMax() + 4, 4),
                                 Vector2(bottom.Center().x, bottom.YMax() + 4)})
        EXPECT_TRUE(IsGame(picture, beside)) << beside.ToString();

    Click(bottom.Center(), SDL_MOUSEBUTTONDOWN);
    Render();
    EXPECT_FALSE(Input::GetMouseButton(0)) << "a press on the banner is the banner's";
    // Taken in by the next Render, by which time the banner is hidden.
    Click(bottom.Center(), SDL_MOUSEBUTTONUP);

    Ads().HideBanner();
    EXPECT_TRUE(IsGame(Render(), inBottom));

    // Moved while hidden, so the next show has to use the new place and leave the old one to the
    // game.
    Ads().SetBannerPosition(BannerPosition::TopCenter);
    Ads().ShowBanner("Android_banner");
    picture = Render();
    const Rect top = layout.Banner(BannerPosition::TopCenter);
    EXPECT_TRUE(Near(PixelAt(picture, {top.XMax() - 10, top.Center().y}), Color32(AdColours::kBackdrop)));
    EXPECT_TRUE(IsGame(picture, inBottom));
}

} // namespace
