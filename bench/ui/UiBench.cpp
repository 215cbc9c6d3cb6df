// Layout of a dialog-like tree of 200 elements with texts: a full rebuild with the texts as
// they are, and with every text changed; the idle canvas update; a pointer raycast; the draw
// list the renderer would take.

#include "platform/context/Context.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/StyledText.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRaycaster.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Fernix::Platform;

namespace {

// Each row makes four elements (row, icon, label, value), so 47 rows give 188. The other 12 are
// the dialog, title, list, button bar, three buttons with a label each, divider and footer.
constexpr int kRows = 47; // 4 elements a row; with the frame, title, lists, buttons and footer: 200

// Builds the tree in its constructor and keeps raw pointers to the parts the benchmarks need.
// Every benchmark makes its own, outside its timed loop, so the cost of building is not measured.
class Dialog {
public:
    Dialog() {
        Log::SetConsoleEnabled(false);
        GameObject* root = GameObject::Create("Canvas", TypeOf<RectTransform>());
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        canvasRect = static_cast<RectTransform*>(&root->GetTransform());
        Canvas::ForceUpdateCanvases();

        dialog = &Element("dialog", *canvasRect);
        // The width is fixed at 600. The height of 0 is only a start, because the vertical
        // PreferredSize fit below takes it from the content of the column.
        dialog->SetSizeDelta({600, 0});
        auto* column = dialog->GetGameObject()->AddComponent<VerticalLayoutGroup>();
        column->SetPadding({20, 20, 20, 20});
        column->SetSpacing(10);
        column->SetChildForceExpandHeight(false);
        dialog->GetGameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
            ContentSizeFitter::FitMode::PreferredSize);
        dialog->GetGameObject()->AddComponent<Image>();

        Text(Element("title", *dialog), "<b>Daily reward</b>", 40);
        RectTransform& list = Element("list", *dialog);
        auto* listGroup = list.GetGameObject()->AddComponent<VerticalLayoutGroup>();
        listGroup->SetSpacing(4);
        listGroup->SetChildForceExpandHeight(false);
        for (int i = 0; i < kRows; ++i)
            Row(list, i);
        RectTransform& buttons = Element("buttons", *dialog);
        buttons.GetGameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(12);
        // Each string is both the name of the button element and the text of the label inside it.
        for (const char* label : {"Claim", "Double it", "No thanks"}) {
            RectTransform& button = Element(label, buttons);
            button.GetGameObject()->AddComponent<Image>();
            button.GetGameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(80);
            Text(Element("label", button), label, 30);
        }
        RectTransform& divider = Element("divider", *dialog);
        divider.GetGameObject()->AddComponent<Image>();
        divider.GetGameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(2);
        Text(Element("footer", *dialog), "Come back tomorrow for <b>more</b>", 20);
        // Settles the finished tree before any timing starts, so the loops do not pay for the
        // first layout.
        Canvas::ForceUpdateCanvases();
    }

    // The cast holds because the object is created with RectTransform as its transform type. Only
    // elements made here are counted; the canvas root is created directly and stays out of the
    // 200.
    RectTransform& Element(const std::string& name, RectTransform& parent) {
        GameObject* object = GameObject::Create(name, TypeOf<RectTransform>());
        object->GetTransform().SetParent(&parent, false);
        ++count;
        return static_cast<RectTransform&>(object->GetTransform());
    }

    // Every label goes through here so that ChangeTexts can reach it. The list ends up with 99
    // entries: two for each of the 47 rows, the title, three button labels and the footer.
    StyledText& Text(RectTransform& rect, const std::string& text, float size) {
        auto* label = rect.GetGameObject()->AddComponent<StyledText>();
        label->SetFontSize(size);
        label->SetText(text);
        texts.push_back(label);
        return *label;
    }

    // With forced width expansion off, the icon keeps its preferred 48 and the label, the one
    // child given a flexible width, takes up the spare room. Index 0 reads "Day 1" with the value
    // 50, index 46 "Day 47" with 2350.
    void Row(RectTransform& list, int index) {
        RectTransform& row = Element("row", list);
        auto* group = row.GetGameObject()->AddComponent<HorizontalLayoutGroup>();
        group->SetSpacing(8);
        group->SetChildForceExpandWidth(false);
        RectTransform& icon = Element("icon", row);
        icon.GetGameObject()->AddComponent<Image>();
        auto* iconSize = icon.GetGameObject()->AddComponent<LayoutElement>();
        iconSize->SetPreferredWidth(48), iconSize->SetPreferredHeight(48);
        StyledText& label =
            Text(Element("label", row),
                 "Day " + std::to_string(index + 1) + ": <color=#FFD700>coins</color> and a prize", 24);
        label.GetGameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
        Text(Element("value", row), "<sprite=0> " + std::to_string(50 * (index + 1)), 24);
    }

    // The item number makes the texts differ from each other and the round makes them differ from
    // the previous call, so pass a new round each time. The first call also replaces the markup of
    // the constructor with plain text.
    void ChangeTexts(int round) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i]->SetText("Round " + std::to_string(round) + " item " + std::to_string(i));
    }

    // Declared first so that it exists before the constructor body creates any object, and is
    // destroyed after the other members.
    Context context;
    RectTransform* canvasRect = nullptr;
    RectTransform* dialog = nullptr;
    std::vector<StyledText*> texts;
    int count = 0;
};

// The texts stay as built, so this times a layout forced from the dialog down with no change
// behind it. The counter should report 200; another number means the tree and kRows no longer
// agree.
void FullLayoutRebuild(benchmark::State& state) {
    Dialog dialog;
    for (auto _ : state)
        LayoutRebuilder::ForceRebuildLayoutImmediate(*dialog.dialog);
    state.counters["elements"] = dialog.count;
}
BENCHMARK(FullLayoutRebuild)->Unit(benchmark::kMicrosecond);

// The timed part includes building and setting the 99 strings as well as the canvas update that
// follows.
void RebuildAfterEveryTextChanged(benchmark::State& state) {
    Dialog dialog;
    int round = 0;
    for (auto _ : state) {
        // Counts up from 1 and never repeats, so no label is given the text it already has.
        dialog.ChangeTexts(++round);
        Canvas::ForceUpdateCanvases();
    }
    state.counters["texts"] = static_cast<double>(dialog.texts.size());
}
BENCHMARK(RebuildAfterEveryTextChanged)->Unit(benchmark::kMicrosecond);

// The constructor ended with an update and nothing changes between passes, so this is the cost of
// a pass over a settled tree.
void IdleCanvasUpdate(benchmark::State& state) {
    Dialog dialog;
    for (auto _ : state)
        Canvas::ForceUpdateCanvases();
}
BENCHMARK(IdleCanvasUpdate)->Unit(benchmark::kMicrosecond);

void RaycastIntoTheDialog(benchmark::State& state) {
    Dialog dialog;
    // DoNotOptimize keeps the compiler from dropping a result that nothing else reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(UiRaycaster::RaycastAll({360, 640}));
}
BENCHMARK(RaycastIntoTheDialog)->Unit(benchmark::kMicrosecond);

void BuildDrawList(benchmark::State& state) {
    Dialog dialog;
    // Runs outside the loop, so the one-time glyph work stays out of the measurement.
    UiDrawList::Build(); // bakes the glyphs once
    for (auto _ : state)
        benchmark::DoNotOptimize(UiDrawList::Build());
}
BENCHMARK(BuildDrawList)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
