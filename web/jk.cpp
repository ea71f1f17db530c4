// The page's side of the C++ core: the circuit as the window holds it (the
// shown flags, the frame, the history and the last trace), behind the
// functions of jk.h. Each hands the page a whole description: the layout
// once, the state after every change, the trace, the timing diagram, the
// table of the flip-flop and the NAND explorer. The script writes none of
// these facts itself.
#include "jk.h"

#include "catalogue.h"

#include <arrows.h>
#include <buttons.h>
#include <demos.h>
#include <exercise.h>
#include <gates.h>
#include <hittest.h>
#include <json.h>
#include <labels.h>
#include <listening.h>
#include <nand.h>
#include <options.h>
#include <press.h>
#include <race.h>
#include <render.h>
#include <seeded.h>
#include <svg.h>
#include <timing.h>
#include <transition.h>
#include <translate.h>
#include <wording.h>
#include <worksheet.h>

#include <history.h>
#include <trace.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#else
// Built natively for the tests that read the page's views: nothing to keep.
#define EMSCRIPTEN_KEEPALIVE
#endif

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The labels' font on the page, and what stands in for it.
constexpr const char* kPageFonts = "JK Label, DejaVu Sans, Arial, sans-serif";

struct Page {
    ShownFlags shown = InitialShown();
    Frame frame{1};
    LevelLook look = kClassicLevels;
    TimingHistory history{kInitialLevels};
    TraceRecorder recorder;
    std::optional<Cause> lastCause;
    Rect dirty;                                      // drawn again since the page last drew
    std::array<std::string, kLabels.size()> texts{}; // of the labels as the page last drew them
    bool labelsStale = true;                         // every label to be drawn again
    std::string text;                                // the last string handed out
    std::array<int, kLabels.size()> labelWidths{};   // of the texts, as the page's font draws them
    const Catalogue* catalogue = nullptr;            // none for Czech
    DemoPlayer demo;
    bool edgeRow = false;                            // the timing diagram's edge-triggered comparison
    bool listening = false;                          // the closed latch drawn pale
    bool demoFollows = false;                        // the demonstrations' panel is open
    RaceSimulation race;                             // "Proč master–slave?"
    std::optional<Exercise> exercise;                // "Procvičování"
    std::optional<Withheld> concealed;               // while a task waits for its answer
    Frame raceFrame{LatchPicture::kSize, 1, PixelOrder::Rgba};
    std::vector<char> input = std::vector<char>(1024); // where the page writes a string for us
};

std::vector<std::string_view> actionNames();
std::vector<std::string_view> viewNames();

Page& page()
{
    static Page instance;
    return instance;
}

CircuitLevels levels() { return TakeLevels(page().shown); }

// The levels the panels may show: before a waiting task's presses.
CircuitLevels panelLevels() { return page().concealed ? page().concealed->levels : levels(); }

// A series' number as the page hands it, a double that holds any of them.
std::uint32_t seedOf(double seed) { return std::uint32_t(std::clamp(seed, 0.0, 4294967295.0)); }

const Concealment* hidden() { return page().concealed ? &page().concealed->concealment : nullptr; }

void addDirty(const Rect& r)
{
    Rect& d = page().dirty;
    if (d.empty()) {
        d = r;
        return;
    }
    const int left = std::min(d.left, r.left), top = std::min(d.top, r.top);
    d = {left, top, std::max(d.right(), r.right()) - left, std::max(d.bottom(), r.bottom()) - top};
}

// Brings the frame up to new flags, drawing again only what changed.
void show(const ShownFlags& shown)
{
    Page& p = page();
    const ShownFlags changed = elementsToRedraw(p.shown, shown, p.listening);
    p.shown = shown;
    p.frame.setSubdued(subduedElements(p.shown, p.listening));
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (changed[i]) {
            redrawElement(p.frame, p.shown, i);
            addDirty(drawnBoxOf(kElements[i]));
        }
}

const char* hand(std::string text)
{
    page().text = std::move(text);
    return page().text.c_str();
}

// The core's texts, and the page's, from the chosen catalogue.
std::string fromCatalogue(const char* context, const char* source)
{
    const Catalogue* catalogue = page().catalogue;
    if (!catalogue)
        return source;
    const auto before = [](const Message& m, std::pair<const char*, const char*> key) {
        const int c = std::strcmp(m.context, key.first);
        return c < 0 || (c == 0 && std::strcmp(m.source, key.second) < 0);
    };
    const Message* end = catalogue->messages + catalogue->count;
    const Message* found = std::lower_bound(catalogue->messages, end, std::pair(context, source), before);
    return found != end && !std::strcmp(found->context, context) && !std::strcmp(found->source, source)
               ? found->translation
               : source;
}

Json& box(Json& json, const Rect& r)
{
    return json.array().value(r.left).value(r.top).value(r.width).value(r.height).end();
}

Json& levelsOf(Json& json, const CircuitLevels& levels)
{
    json.array();
    for (std::size_t s = 0; s < kSignalCount; ++s)
        json.value(int(level(levels, Signal(s))));
    return json.end();
}

} // namespace

// Described in jk.h; declared there with C linkage, which the definitions keep.

EMSCRIPTEN_KEEPALIVE char* jk_input(int size)
{
    // As large as the string, which is never cut: an address may be long.
    constexpr int kMostInput = 4 << 20;
    if (size <= 0 || size > kMostInput)
        return nullptr;
    std::vector<char>& input = page().input;
    if (input.size() < std::size_t(size))
        input.resize(std::size_t(size));
    return input.data();
}

namespace {

const char* setLanguages(std::string_view tags)
{
    Page& p = page();
    std::vector<std::string> languages;
    for (std::string_view rest = tags; !rest.empty();) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        languages.emplace_back(rest.substr(0, comma));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    const std::string chosen = chooseLanguage(languages);
    p.catalogue = nullptr;
    for (const Catalogue& catalogue : kCatalogues)
        if (chosen == catalogue.language)
            p.catalogue = &catalogue;
    setTranslator(p.catalogue ? fromCatalogue : nullptr);
    p.labelsStale = true;

    Json json;
    json.object().member("language", chosen).key("catalogue").object();
    for (std::size_t i = 0; p.catalogue && i < p.catalogue->count; ++i) {
        const Message& m = p.catalogue->messages[i];
        json.member(std::string(m.context) + '\x04' + m.source, m.translation);
    }
    return hand(json.end().end().take());
}

} // namespace

EMSCRIPTEN_KEEPALIVE const char* jk_set_languages() { return setLanguages(page().input.data()); }

EMSCRIPTEN_KEEPALIVE const char* jk_layout()
{
    Json json;
    json.object();
    json.key("size").array().value(kDiagramSize.width).value(kDiagramSize.height).end();
    json.member("maxZoom", kMaxZoom).member("leverMilliseconds", kLeverMilliseconds).member("digitPixels", kDigitPixels);
    json.member("newSeries", int(kNewSeries));
    json.key("listener").array().value(kListenerLeft).value(kListenerMiddle).end();
    json.key("look")
        .object()
        .member("one", cssColour(kClassicLevels.one))
        .member("zero", cssColour(kClassicLevels.zero))
        .member("background", cssColour(kClassicLevels.background))
        .member("text", cssColour(kBlack))
        .member("textOne", cssColour(levelTextColour(true)))
        .member("textZero", cssColour(levelTextColour(false)))
        .member("button", cssColour(kButtonFace))
        .member("highlight", cssColour(kHighlight))
        .end();
    json.key("labels").array();
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot)
        json.object()
            .member("text", labelText(slot, kInitialLevels))
            .member("size", kLabels[slot].pixelSize)
            .member("baseline", labelBaseline(slot))
            .end();
    json.end();
    json.key("buttons").array();
    for (const PushButton& button : kPushButtons) {
        json.object()
            .member("id", button.element)
            .member("left", button.left)
            .member("top", button.top)
            .member("side", kButtonSide)
            .member("key", std::string_view(&button.key, 1))
            .member("input", button.inverts.has_value())
            .member("help", buttonHelp(button));
        if (button.pulses)
            json.member("lever", *button.pulses);
        json.end();
    }
    json.end();
    json.key("gates").array();
    for (const Gate& gate : kGates) {
        json.object().member("id", gate.element);
        box(json.key("box"), boxOf(kElements[elementIndex(gate.element)]));
        box(json.key("digit"), outputDigitBox(gate)).end();
    }
    json.end();
    // For each button and gate, where the arrow keys go from it: left, right, up, down.
    json.key("arrows").object();
    for (std::size_t stop = 0; stop < kStopCount; ++stop) {
        json.key(stopElement(stop)).array();
        for (Arrow arrow : kArrows)
            json.value(stopElement(arrowStop(stop, arrow)));
        json.end();
    }
    json.end();
    // Each signal by the model's name, for the page's code, and by a
    // student's: in words, and as a narrow column writes it.
    json.key("signals").array();
    for (std::size_t s = 0; s < kSignalCount; ++s) {
        const Symbol symbol = symbolOf(Signal(s));
        json.object()
            .member("name", std::string_view(SignalName(Signal(s))))
            .member("label", labelOf(Signal(s)))
            .member("symbol", symbol.text)
            .member("subscript", symbol.subscript)
            .end();
    }
    json.end();
    json.key("actions").array();
    for (std::string_view name : actionNames())
        json.value(name);
    json.end();
    json.key("views").array();
    for (std::string_view name : viewNames())
        json.value(name);
    json.end();
    json.key("pixels").object().member("frame", 0).member("latch", 1).member("picture", 2).end();
    json.key("traceBands").array().value(0).value(kTraceBandBreak).value(kSignalCount).end();
    json.key("timing")
        .object()
        .member("namesWidth", TimingGeometry::kPageNamesWidth)
        .member("columnWidth", TimingGeometry::kColumnWidth)
        .member("columns", int(page().history.capacity()))
        .member("height", TimingGeometry::height())
        .end();
    json.key("nand").object();
    json.key("size").array().value(NandPicture::kSize.width).value(NandPicture::kSize.height).end();
    json.member("scale", NandPicture::kScale).member("font", NandPicture::kFontPixels);
    json.key("inputs").array();
    for (const char* name : kNandInputNames)
        json.value(name);
    json.end().end();
    return hand(json.end().take());
}

namespace {

void fitLabels(std::string_view rest)
{
    Page& p = page();
    for (std::size_t slot = 0; slot < kLabels.size() && !rest.empty(); ++slot) {
        int width = 0;
        while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
            width = std::min(width * 10 + (rest.front() - '0'), kDiagramSize.width);
            rest.remove_prefix(1);
        }
        p.labelWidths[slot] = width;
        if (!rest.empty())
            rest.remove_prefix(1);
    }
    p.labelsStale = true;
}

} // namespace

EMSCRIPTEN_KEEPALIVE void jk_fit_labels() { fitLabels(page().input.data()); }

EMSCRIPTEN_KEEPALIVE const std::uint8_t* jk_frame()
{
    Page& p = page();
    p.frame.setLevels(p.look);
    p.frame.setSubdued(subduedElements(p.shown, p.listening));
    drawScene(p.frame, p.shown);
    p.dirty = {0, 0, kDiagramSize.width, kDiagramSize.height};
    p.labelsStale = true;
    return p.frame.bytes();
}

EMSCRIPTEN_KEEPALIVE void jk_listening(int on) { page().listening = on != 0; }

EMSCRIPTEN_KEEPALIVE void jk_look(int look)
{
    page().look = kScreenLooks[std::size_t(std::clamp(look, 0, int(kScreenLooks.size()) - 1))];
}

EMSCRIPTEN_KEEPALIVE const char* jk_state()
{
    Page& p = page();
    const CircuitLevels now = levels();
    const Concealment* c = hidden();
    Json json;
    json.object();
    json.key("levels").array();
    for (std::size_t s = 0; s < kSignalCount; ++s) {
        if (c && c->hides(Signal(s)))
            json.raw("null");
        else
            json.value(int(level(now, Signal(s))));
    }
    json.end();
    if (p.dirty.empty())
        json.key("dirty").raw("null");
    else
        box(json.key("dirty"), p.dirty);
    json.key("labels").array();
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot) {
        std::string text = labelText(slot, now, c);
        const Rect labelBox = ::labelBox(slot, p.labelWidths[slot]);
        if (!p.labelsStale && text == p.texts[slot] && !labelBox.intersects(p.dirty))
            continue;
        json.object().member("slot", slot).member("text", text);
        box(json.key("box"), labelBox);
        json.key("cover").array();
        for (const Rect& r : coverOfLabel(p.shown, kLabelElements[slot]))
            box(json, r);
        json.end().end();
        p.texts[slot] = std::move(text);
    }
    json.end();
    p.dirty = {};
    p.labelsStale = false;
    json.key("buttons").array();
    for (const PushButton& button : kPushButtons)
        json.object()
            .member("caption", buttonCaption(button, now))
            .member("name", button.inverts ? inputName(button, level(now, *button.inverts)) : buttonName(button))
            .end();
    json.end();
    json.key("gates").array();
    for (const Gate& gate : kGates)
        json.object()
            .member("name", spokenGateName(gate, shownLevel(now, gate.wiring->output, c)))
            .member("inputs", spokenText(gateInputs(gate.wiring->output, now, c)))
            .member("digit", shownLevel(now, gate.wiring->output, c))
            .end();
    json.end();
    json.key("readouts").array();
    for (const char* readout : {"Label5", "Label6"})
        json.value(readoutName(labelSlot(readout), now, c));
    json.end();
    json.member("said", p.lastCause && !c ? pressResult(*p.lastCause, now) : std::string());
    json.member("concealed", c != nullptr);
    json.member("listener", p.listening ? listenerCaption(now.T) : std::string());
    json.key("closed").array();
    for (const Switch& which : kSwitches)
        json.value(bool(p.shown[which.closedLever]));
    json.end();
    return hand(json.end().take());
}

EMSCRIPTEN_KEEPALIVE void jk_press(int button)
{
    Page& p = page();
    if (button < 0 || button >= int(kPushButtons.size()))
        return;
    ShownFlags shown = p.shown;
    const Pressed pressed = press(shown, kPushButtons[std::size_t(button)], &p.recorder);
    show(shown);
    p.lastCause = pressed.cause;
    if (p.concealed) {
        p.concealed->records.emplace_back(pressed.cause, pressed.levels);
        return;
    }
    const TimingColumn previous = p.history.columns().back();
    p.history.record(pressed.cause, pressed.levels);
    if (p.demoFollows)
        p.demo.pressed(std::size_t(button), previous, p.history.columns().back());
}

EMSCRIPTEN_KEEPALIVE void jk_lever(int lever, int closed)
{
    if (lever < 0 || lever >= int(kSwitches.size()))
        return;
    ShownFlags shown = page().shown;
    drawLever(shown, kSwitches[std::size_t(lever)], closed != 0);
    show(shown);
}

EMSCRIPTEN_KEEPALIVE int jk_click(int downX, int downY, int upX, int upY)
{
    const std::optional<std::size_t> hit = elementAt(page().shown, downX, downY);
    return hit && gateAt(*hit) && boxOf(kElements[*hit]).contains(upX, upY);
}

EMSCRIPTEN_KEEPALIVE const std::uint32_t* jk_picture(int picture, int scale)
{
    static std::vector<std::uint32_t> pixels;
    if (picture < 0 || picture >= int(kPictureCount) || scale < 1)
        return nullptr;
    const Size size = pictureSize(Picture(picture));
    pixels.assign(std::size_t(size.width * scale) * std::size_t(size.height * scale), 0);
    for (int y = 0; y < size.height * scale; ++y)
        for (int x = 0; x < size.width * scale; ++x)
            pixels[std::size_t(y) * std::size_t(size.width * scale) + std::size_t(x)] =
                rgbaWord(picturePixel(Picture(picture), x / scale, y / scale));
    return pixels.data();
}

EMSCRIPTEN_KEEPALIVE const char* jk_trace()
{
    Page& p = page();
    const Trace empty;
    const std::optional<Cause> cause = p.concealed ? p.concealed->cause : p.lastCause;
    const Trace& trace = !cause ? empty : p.concealed ? p.concealed->trace : p.recorder.trace();
    Json json;
    json.object()
        .member("heading", traceHeading(cause, trace))
        .member("start", traceStart(cause, trace))
        .member("verdict", traceVerdict(p.history.columns().back()));
    json.member("held", trace.held ? int(*trace.held) : -1)
        .member("heldSentence", trace.held ? heldSentence(*trace.held) : std::string());
    json.key("rows").array();
    for (const TraceStep& step : trace.steps) {
        const Gate* gate = gateDriving(step.evaluation.output);
        json.object()
            .member("gate", gate ? gate->element : std::string_view())
            .member("gateName", gate ? nameOf(*gate) : std::string())
            .member("output", int(step.evaluation.output))
            .member("inputs", evaluationInputs(step.evaluation))
            .member("result", int(step.evaluation.result))
            .member("changed", step.changed)
            .member("holding", step.held)
            .end();
    }
    json.end();
    json.key("levels").array();
    for (std::size_t step = 0; step <= trace.steps.size(); ++step)
        levelsOf(json, cause ? trace.levelsAfter(step) : kInitialLevels);
    json.end();
    return hand(json.end().take());
}

namespace {

// Into `json`'s open object: the columns after the one with index `after`
// (all of them if `all`), each placed as if the one with index `base` stood
// at the chart's left edge, and what is said of the whole; or only
// reset: true when they do not follow on from `after`.
void timingColumns(Json& json, std::size_t after, std::size_t base, bool all)
{
    const TimingHistory& history = page().history;
    const auto& columns = history.columns();
    const std::size_t first = columns.front().index;
    const std::size_t last = columns.back().index;
    if (!all && (after + 1 < first || after > last || base > first)) {
        json.member("reset", true);
        return;
    }
    std::string added;
    for (std::size_t c = all ? 0 : after + 1 - first; c < columns.size(); ++c)
        added += timingColumnSvg(history, c, int(columns[c].index - base) * TimingGeometry::kColumnWidth,
                                 page().look, page().edgeRow);
    json.member("first", int(first))
        .member("last", int(last))
        .member("columns", added)
        .member("width", int(columns.size()) * TimingGeometry::kColumnWidth)
        .member("count", columnCount(history))
        .member("description", timingChartDescription(history, page().edgeRow));
}

} // namespace

EMSCRIPTEN_KEEPALIVE const char* jk_timing()
{
    Json json;
    json.object();
    timingColumns(json, 0, page().history.columns().front().index, true);
    json.member("names", timingNamesSvg(page().edgeRow)).member("height", TimingGeometry::height(page().edgeRow));
    return hand(json.end().take());
}

EMSCRIPTEN_KEEPALIVE const char* jk_timing_since(int after, int base)
{
    Json json;
    json.object();
    timingColumns(json, std::size_t(std::max(after, 0)), std::size_t(std::max(base, 0)), false);
    return hand(json.end().take());
}

EMSCRIPTEN_KEEPALIVE void jk_timing_clear() { page().history.clear(); }

EMSCRIPTEN_KEEPALIVE const char* jk_timing_svg()
{
    return hand(timingDiagramSvg(page().history, page().look, TimingGeometry::kPageNamesWidth, page().edgeRow));
}
EMSCRIPTEN_KEEPALIVE const char* jk_timing_csv()
{
    return hand(timingCsv(page().history, kTimingRows, page().edgeRow));
}

EMSCRIPTEN_KEEPALIVE void jk_timing_edge(int on) { page().edgeRow = on != 0; }

EMSCRIPTEN_KEEPALIVE const char* jk_circuit_svg()
{
    return hand(circuitSvg(page().shown, page().look, circuitTexts(levels(), page().labelWidths, kPageFonts)));
}

EMSCRIPTEN_KEEPALIVE const char* jk_transition()
{
    const CircuitLevels now = panelLevels();
    const std::optional<std::size_t> row = nextTransitionRow(now);
    Json json;
    json.object()
        .member("row", row ? int(*row) : -1)
        .member("next", nextCycleSentence(now))
        .member("master", masterSentence(page().history.columns().back()));
    return hand(json.end().take());
}

namespace {

// The demonstration's levels as its start: the levers as they are, the
// timing diagram begun again from them.
void startFrom(const Start& start)
{
    Page& p = page();
    show(withLeversOf(start.shown, p.shown));
    p.history = TimingHistory(start.column, p.history.capacity());
}

const char* demoView()
{
    Page& p = page();
    const CircuitLevels now = levels();
    const DemoView view = p.demo.view(now);
    Json json;
    json.object().key("titles").array();
    for (const Demo& demo : demos())
        json.value(translated("demos", demo.title));
    json.end();
    json.member("running", p.demo.running())
        .member("index", int(p.demo.demoIndex()))
        .member("title", view.title)
        .member("intro", view.intro)
        .member("progress", view.progress)
        .member("instruction", view.instruction)
        .member("outcome", view.outcome)
        .member("levels", view.levels)
        .member("listener", listenerSentence(now))
        .member("cue", view.cue ? int(*view.cue) : -1)
        .member("cueName", view.cue ? buttonName(kPushButtons[*view.cue]) : std::string())
        .member("canBack", view.canBack)
        .member("canNext", view.canNext)
        .member("finished", view.finished)
        .member("offersRace", view.offersRace)
        .member("said", view.said);
    return hand(json.end().take());
}

} // namespace

EMSCRIPTEN_KEEPALIVE const char* jk_demo_start(int index)
{
    if (index < 0 || std::size_t(index) >= demos().size())
        index = 0;
    startFrom(page().demo.start(std::size_t(index)));
    return demoView();
}

EMSCRIPTEN_KEEPALIVE const char* jk_demo_back()
{
    if (const std::optional<Start> start = page().demo.back())
        startFrom(*start);
    return demoView();
}

EMSCRIPTEN_KEEPALIVE const char* jk_demo_next()
{
    if (const std::optional<Start> start = page().demo.next())
        startFrom(*start);
    return demoView();
}

EMSCRIPTEN_KEEPALIVE const char* jk_demo_view() { return demoView(); }

EMSCRIPTEN_KEEPALIVE const char* jk_demo_follow(int open)
{
    Page& p = page();
    p.demoFollows = open != 0;
    // Presses made while the panel was closed were not the demonstration's.
    if (p.demoFollows)
        if (const std::optional<Start> where = p.demo.resume(levels()))
            startFrom(*where);
    return demoView();
}

EMSCRIPTEN_KEEPALIVE const char* jk_nand(int count, int inputs)
{
    NandGate gate;
    gate.inputCount = std::clamp(count, 2, 3);
    for (std::size_t i = 0; i < gate.inputs.size(); ++i)
        gate.inputs[i] = (inputs >> i) & 1;
    const NandPicture picture = nandPicture(gate);
    Json json;
    json.object();
    json.key("wires").array();
    for (const NandPicture::Wire& wire : picture.wires) {
        json.object().member("level", wire.level);
        box(json.key("box"), wire.box).end();
    }
    json.end();
    json.key("pictures").array();
    for (const NandPicture::Placed& placed : picture.pictures) {
        const Size size = pictureSize(placed.picture);
        json.object()
            .member("picture", int(placed.picture))
            .member("left", placed.left)
            .member("top", placed.top)
            .member("width", size.width)
            .member("height", size.height)
            .end();
    }
    json.end();
    json.key("texts").array();
    for (const NandPicture::Text& text : picture.texts) {
        json.object().member("text", text.text).member("middle", text.middle);
        box(json.key("box"), text.box).end();
    }
    json.end();
    json.key("inputs").array();
    for (std::size_t i = 0; i < picture.inputs.size(); ++i) {
        json.object()
            .member("shown", picture.inputs[i].shown)
            .member("caption", gate.inputs[i] ? "1" : "0");
        box(json.key("button"), picture.inputs[i].button).end();
    }
    json.end();
    json.key("head").array();
    for (int i = 0; i < gate.inputCount; ++i)
        json.value(kNandInputNames[std::size_t(i)]);
    json.value(kNandOutputName).end();
    json.key("rows").array();
    for (int row = 0; row < 1 << gate.inputCount; ++row) {
        const NandGate combination = nandTableRow(gate.inputCount, row);
        json.array();
        for (int i = 0; i < gate.inputCount; ++i)
            json.value(int(combination.inputs[std::size_t(i)]));
        json.value(int(combination.output())).end();
    }
    json.end();
    json.member("current", gate.row());
    return hand(json.end().take());
}

namespace {

const char* raceView()
{
    const RaceSimulation& race = page().race;
    const LatchPicture picture = latchPicture(race.latch());
    const SvgTexts texts = circuitTexts(race.circuitLevels(), page().labelWidths, kPageFonts);
    Json json;
    json.object();
    json.key("size").array().value(LatchPicture::kSize.width).value(LatchPicture::kSize.height).end();
    json.key("texts").array();
    for (const LatchPicture::Text& text : picture.texts) {
        json.object()
            .member("text", text.text)
            .member("size", text.pixelSize)
            .member("baseline", baselineBelowTop(text.pixelSize))
            .member("black", text.black);
        box(json.key("box"), text.box).end();
    }
    json.end();
    json.key("inputs").array();
    for (const LatchPicture::Input& input : picture.inputs) {
        const PushButton& row = kPushButtons[buttonInverting(input.input)];
        json.object()
            .member("caption", ReadoutText(input.level))
            .member("name", inputName(row, input.level))
            .member("key", std::string(1, row.key));
        box(json.key("button"), input.button).end();
    }
    json.end();
    json.member("latchSentence", race.latchSentence())
        .member("circuitSentence", race.circuitSentence())
        .member("count", race.stepCount())
        .member("news", spokenText(race.news()))
        .member("stepSaid", spokenText(race.stepSaid()))
        .member("running", race.running())
        .member("milliseconds", kRaceStepMilliseconds)
        .member("chart", raceChartSvg(race.samples(), page().look))
        .member("circuit", circuitSvg(race.circuitShown(), page().look, texts))
        .member("canPulse", race.canPulse());
    json.key("pulse").array().value(kRacePulseLeast).value(kRacePulseMost).value(kRacePulseUsual).end();
    return hand(json.end().take());
}

} // namespace

EMSCRIPTEN_KEEPALIVE const char* jk_race(int action)
{
    RaceSimulation& race = page().race;
    if (action == 1)
        race.press(Signal::JK);
    else if (action == 2)
        race.press(Signal::T);
    else if (action == 3)
        race.step();
    return raceView();
}

EMSCRIPTEN_KEEPALIVE const char* jk_race_pulse(int delays)
{
    page().race.pulse(delays);
    return raceView();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* jk_race_frame(int scale)
{
    Page& p = page();
    p.raceFrame = latchFrame(latchPicture(p.race.latch()), std::clamp(scale, 1, 8), p.look, PixelOrder::Rgba);
    return p.raceFrame.bytes();
}

namespace {

const char* optionsOf(const std::string& fragment)
{
    // The fragment as the address has it: the core splits and decodes it.
    const ReadOptions read = readFragment(fragment);
    const StartOptions& options = read.options;
    Json json;
    json.object()
        .member("presses", options.presses)
        .member("lang", options.language)
        .member("zoom", options.zoom)
        .member("palette", options.palette)
        .member("digits", options.digits)
        .member("demo", options.demo);
    json.key("exercise").raw(options.exercise ? std::to_string(*options.exercise) : std::string("-1"));
    json.key("worksheet").raw(options.worksheet ? std::to_string(*options.worksheet) : std::string("-1"));
    json.key("notes").array();
    for (const OptionNote& note : read.notes)
        json.value(note.text);
    json.end();
    return hand(json.end().take());
}

void startPresses(const std::string& presses)
{
    StartOptions options;
    if (setOption(options, "presses", presses).empty())
        startFrom(startAfter(options.presses));
}

std::string linkOf(int zoom, int palette, int digits, const std::string& language)
{
    const Page& p = page();
    StartOptions options;
    options.presses = pressesReaching(panelLevels()).value_or("");
    options.language = language;
    options.zoom = std::clamp(zoom, 1, kMaxZoom);
    options.palette = std::clamp(palette, 0, 2);
    options.digits = digits != 0;
    // The demonstration the open panel shows, and a running exercise.
    if (p.demoFollows && p.demo.running())
        options.demo = int(p.demo.demoIndex()) + 1;
    if (p.exercise)
        options.exercise = p.exercise->seed();
    return fragmentOf(options);
}

} // namespace

EMSCRIPTEN_KEEPALIVE const char* jk_options() { return optionsOf(page().input.data()); }
EMSCRIPTEN_KEEPALIVE void jk_start_presses() { startPresses(page().input.data()); }
EMSCRIPTEN_KEEPALIVE const char* jk_link(int zoom, int palette, int digits)
{
    return hand(linkOf(zoom, palette, digits, page().input.data()));
}

namespace {

// Everything drawn again, with or without what a task hides.
void concealFrame()
{
    Page& p = page();
    p.frame.setConcealed(p.concealed ? p.concealed->concealment.elements : ShownFlags{});
    drawScene(p.frame, p.shown);
    addDirty({0, 0, kDiagramSize.width, kDiagramSize.height});
    p.labelsStale = true;
}

void reveal()
{
    Page& p = page();
    if (!p.concealed)
        return;
    std::exchange(p.concealed, std::nullopt)->release(p.history);
    concealFrame();
}

// The page's circuit, as the exercise makes its tasks on it: a press as the
// page's own makes it, a switch's lever drawn closed until the page's timer
// opens it.
class PageHost final : public ExerciseHost {
public:
    TimingColumn column() const override { return page().history.columns().back(); }
    void press(std::size_t row) override
    {
        if (row >= kPushButtons.size())
            return;
        if (const std::optional<std::size_t> lever = kPushButtons[row].pulses)
            jk_lever(int(*lever), 1);
        jk_press(int(row));
    }
    void conceal(const Concealment& concealment) override
    {
        Page& p = page();
        if (p.concealed)
            return;
        p.concealed = Withheld{concealment, levels(), p.recorder.trace(), p.lastCause, {}};
        concealFrame();
    }
    void reveal() override { ::reveal(); }
};

const char* exerciseView()
{
    const Page& p = page();
    Json json;
    json.object().member("running", p.exercise.has_value());
    if (p.exercise) {
        const Exercise& e = *p.exercise;
        json.key("seed").raw(std::to_string(e.seed()));
        json.member("number", e.number()).member("right", e.right()).member("done", e.done());
        json.member("heading", e.heading())
            .member("question", e.question())
            .member("verdict", e.verdict())
            .member("tally", e.tally())
            .member("waiting", e.waiting())
            .member("said", spokenText(e.waiting() ? e.question() : e.verdict()));
    }
    return hand(json.end().take());
}

} // namespace

EMSCRIPTEN_KEEPALIVE const char* jk_exercise_start(double seed)
{
    Page& p = page();
    PageHost host;
    host.reveal();
    p.exercise.emplace(seedOf(seed));
    p.exercise->next(host);
    return exerciseView();
}

EMSCRIPTEN_KEEPALIVE const char* jk_exercise_next()
{
    Page& p = page();
    PageHost host;
    if (p.exercise)
        p.exercise->next(host);
    return exerciseView();
}

EMSCRIPTEN_KEEPALIVE const char* jk_exercise_answer(int level)
{
    Page& p = page();
    PageHost host;
    if (p.exercise)
        p.exercise->answer(host, level != 0);
    return exerciseView();
}

EMSCRIPTEN_KEEPALIVE void jk_exercise_end()
{
    reveal();
    page().exercise.reset();
}

EMSCRIPTEN_KEEPALIVE const char* jk_exercise_view() { return exerciseView(); }

EMSCRIPTEN_KEEPALIVE const char* jk_worksheet(double seed, int key)
{
    const Worksheet sheet = makeWorksheet(seedOf(seed));
    // The labels' font holds only the drawing's letters: a sheet's words are the system's.
    return hand(worksheetSvg(sheet, key != 0, page().input.data(), "Liberation Sans, DejaVu Sans, Arial, sans-serif"));
}

EMSCRIPTEN_KEEPALIVE const char* jk_worksheet_presses(double seed)
{
    return hand(makeWorksheet(seedOf(seed)).presses);
}

namespace {

// One call of jk_act or jk_view as the input holds it: a name, numbers
// separated by spaces, and after a line break a text, taken whole.
struct Call {
    std::string name;
    std::vector<double> numbers;
    std::string text;

    int number(std::size_t i) const
    {
        return i < numbers.size() ? int(std::clamp(numbers[i], -2147483648.0, 2147483647.0)) : 0;
    }
    double wide(std::size_t i) const { return i < numbers.size() ? numbers[i] : 0; }
};

Call readCall(std::string_view input)
{
    Call call;
    const std::size_t line = std::min(input.find('\n'), input.size());
    if (line < input.size())
        call.text = input.substr(line + 1);
    std::string_view head = input.substr(0, line);
    for (bool first = true; !head.empty(); first = false) {
        const std::size_t space = std::min(head.find(' '), head.size());
        const std::string_view word = head.substr(0, space);
        head.remove_prefix(std::min(space + 1, head.size()));
        if (first) {
            call.name = word;
            continue;
        }
        double n = 0;
        bool negative = false, any = false;
        std::size_t i = 0;
        if (i < word.size() && word[i] == '-')
            negative = true, ++i;
        for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i, any = true)
            n = n * 10 + (word[i] - '0');
        call.numbers.push_back(any ? (negative ? -n : n) : 0);
    }
    return call;
}

const char* refusal(std::string_view what, const std::string& name)
{
    Json json;
    return hand(json.object().member("error", std::string(what) + ": " + name).end().take());
}

// A text as a view: {"text": …}.
const char* textView(const char* text)
{
    Json json;
    return hand(json.object().member("text", std::string_view(text)).end().take());
}

struct Action {
    std::string_view name;
    std::string_view changed; // the views it may change, by name, separated by spaces
    const char* (*run)(const Call&); // the action's own result, or null
};

const Action kActions[] = {
    {"languages", "state trace timing transition demo exercise race nand link",
     [](const Call& c) { return setLanguages(c.text); }},
    {"fit", "state", [](const Call& c) { return fitLabels(c.text), (const char*)nullptr; }},
    {"press", "state trace timing transition demo link",
     [](const Call& c) { return jk_press(c.number(0)), (const char*)nullptr; }},
    {"lever", "state", [](const Call& c) { return jk_lever(c.number(0), c.number(1)), (const char*)nullptr; }},
    {"look", "state timing race", [](const Call& c) { return jk_look(c.number(0)), (const char*)nullptr; }},
    {"listening", "state demo",
     [](const Call& c) { return jk_listening(c.number(0)), (const char*)nullptr; }},
    {"edge", "timing", [](const Call& c) { return jk_timing_edge(c.number(0)), (const char*)nullptr; }},
    {"timing-clear", "timing transition", [](const Call&) { return jk_timing_clear(), (const char*)nullptr; }},
    {"start-presses", "state trace timing transition link",
     [](const Call& c) { return startPresses(c.text), (const char*)nullptr; }},
    {"demo-start", "state trace timing transition demo link",
     [](const Call& c) { return jk_demo_start(c.number(0)); }},
    {"demo-back", "state trace timing transition demo link", [](const Call&) { return jk_demo_back(); }},
    {"demo-next", "state trace timing transition demo link", [](const Call&) { return jk_demo_next(); }},
    {"demo-follow", "state trace timing transition demo link",
     [](const Call& c) { return jk_demo_follow(c.number(0)); }},
    {"exercise-start", "state trace timing transition exercise link",
     [](const Call& c) { return jk_exercise_start(c.wide(0)); }},
    {"exercise-next", "state trace timing transition exercise link",
     [](const Call&) { return jk_exercise_next(); }},
    {"exercise-answer", "state trace timing transition exercise link",
     [](const Call& c) { return jk_exercise_answer(c.number(0)); }},
    {"exercise-end", "state trace timing transition exercise link",
     [](const Call&) { return jk_exercise_end(), jk_exercise_view(); }},
    {"race-press", "race", [](const Call& c) { return jk_race(c.text == "T" ? 2 : 1); }},
    {"race-step", "race", [](const Call&) { return jk_race(3); }},
    {"race-pulse", "race", [](const Call& c) { return jk_race_pulse(c.number(0)); }},
};

struct View {
    std::string_view name;
    const char* (*run)(const Call&);
};

const View kViews[] = {
    {"state", [](const Call&) { return jk_state(); }},
    {"trace", [](const Call&) { return jk_trace(); }},
    {"timing", [](const Call&) { return jk_timing(); }},
    {"timing-since", [](const Call& c) { return jk_timing_since(c.number(0), c.number(1)); }},
    {"timing-svg", [](const Call&) { return textView(jk_timing_svg()); }},
    {"timing-csv", [](const Call&) { return textView(jk_timing_csv()); }},
    {"circuit-svg", [](const Call&) { return textView(jk_circuit_svg()); }},
    {"transition", [](const Call&) { return jk_transition(); }},
    {"demo", [](const Call&) { return jk_demo_view(); }},
    {"exercise", [](const Call&) { return jk_exercise_view(); }},
    {"race", [](const Call&) { return jk_race(0); }},
    {"nand", [](const Call& c) { return jk_nand(c.number(0), c.number(1)); }},
    {"options", [](const Call& c) { return optionsOf(c.text); }},
    {"link", [](const Call& c) { return textView(linkOf(c.number(0), c.number(1), c.number(2), c.text).c_str()); }},
    {"worksheet", [](const Call& c) {
         const Worksheet sheet = makeWorksheet(seedOf(c.wide(0)));
         // The labels' font holds only the drawing's letters: a sheet's words are the system's.
         const std::string svg = worksheetSvg(sheet, c.number(1) != 0, c.text, "Liberation Sans, DejaVu Sans, Arial, sans-serif");
         return textView(svg.c_str());
     }},
    {"worksheet-presses", [](const Call& c) { return textView(makeWorksheet(seedOf(c.wide(0))).presses.c_str()); }},
    {"click", [](const Call& c) {
         Json json;
         return hand(json.object().member("gate", jk_click(c.number(0), c.number(1), c.number(2), c.number(3)) != 0).end().take());
     }},
};

std::vector<std::string_view> actionNames()
{
    std::vector<std::string_view> names;
    for (const Action& action : kActions)
        names.push_back(action.name);
    return names;
}

std::vector<std::string_view> viewNames()
{
    std::vector<std::string_view> names;
    for (const View& view : kViews)
        names.push_back(view.name);
    return names;
}

} // namespace

EMSCRIPTEN_KEEPALIVE const char* jk_act()
{
    const Call call = readCall(page().input.data());
    for (const Action& action : kActions) {
        if (action.name != call.name)
            continue;
        const char* value = action.run(call);
        std::string result = value ? std::string(value) : std::string("null");
        Json json;
        json.object().key("changed").array();
        for (std::string_view rest = action.changed; !rest.empty();) {
            const std::size_t space = std::min(rest.find(' '), rest.size());
            json.value(rest.substr(0, space));
            rest.remove_prefix(std::min(space + 1, rest.size()));
        }
        json.end().key("value").raw(result);
        return hand(json.end().take());
    }
    return refusal("no such action", call.name);
}

EMSCRIPTEN_KEEPALIVE const char* jk_view()
{
    const Call call = readCall(page().input.data());
    for (const View& view : kViews)
        if (view.name == call.name)
            return view.run(call);
    return refusal("no such view", call.name);
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* jk_pixels(int source, int scale)
{
    if (source == 0)
        return jk_frame();
    if (source == 1)
        return jk_race_frame(scale);
    return reinterpret_cast<const std::uint8_t*>(jk_picture(source - 2, scale));
}
