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
#include <repaint.h>
#include <scaling.h>
#include <seeded.h>
#include <session.h>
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
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The labels' font on the page, and what stands in for it.
constexpr const char* kPageFonts = "JK Label, DejaVu Sans, Arial, sans-serif";

// The lesson is the session's; the page's own are the frame it draws, the
// labels as last handed out, their measured widths and the language.
struct Page {
    Session session;
    ShownFlags shown = InitialShown();               // as the frame draws them
    Frame frame{1};
    // Filled by addDirty() as changes are drawn and emptied by stateView(), so the boxes of
    // several actions add up until the page next reads the state.
    std::vector<Rect> dirty;                         // drawn again since the page last drew
    std::vector<Rect> joining;                       // joinBoxes()'s, kept
    // stateView() compares each label's new text with the one kept here and leaves out a label
    // that has not changed.
    std::array<std::string, kLabels.size()> texts{}; // of the labels as the page last drew them
    bool labelsStale = true;                         // every label to be drawn again
    // hand() puts each string here and gives out a pointer into it, so a pointer holds only until
    // the next string is handed out.
    std::string text;                                // the last string handed out
    std::array<int, kLabels.size()> labelWidths{};   // of the texts, as the page's font draws them
    const Catalogue* catalogue = nullptr;            // none for Czech
    // sync() adds bits here and jk_act() sets it to zero before each action, which is how the
    // action learns what it changed.
    unsigned changes = 0;                            // the session's, since the page last acted
    Frame savedFrame{1};                             // the circuit as a saved picture has it
    Frame raceFrame{LatchPicture::kSize, 1, PixelOrder::Rgba};
    // Starts as 1024 zero bytes, so a call read before the page has written anything is an empty
    // string, with no name.
    std::vector<char> input = std::vector<char>(1024); // where the page writes a string for us
};

std::vector<std::string_view> actionNames();
std::vector<std::string_view> viewNames();

// Built on the first call and kept for the life of the module. All the functions below work on
// this one instance, so they share its buffers, and a pointer into one lasts only until the next
// call that refills it.
Page& page()
{
    static Page instance;
    return instance;
}

Session& session() { return page().session; }
CircuitLevels levels() { return session().levels(); }
// The palette is clamped to the table, so whatever number the session holds, the index is that of
// an existing look.
const LevelLook& look() { return kScreenLooks[std::size_t(std::clamp(session().view().palette, 0, int(kScreenLooks.size()) - 1))]; }
bool listening() { return session().listening(); }

// A series' number as the page hands it, a double that holds any of them.
std::uint32_t seedOf(double seed) { return std::uint32_t(std::clamp(seed, 0.0, 4294967295.0)); }

const Concealment* concealment() { return session().concealment(); }

void addDirty(const Rect& r) { page().dirty.push_back(r); }

// Brings the frame up to new flags, drawing again only what changed.
void show(const ShownFlags& shown)
{
    Page& p = page();
    // Compared while p.shown still holds what the frame last drew. Were the line below to run
    // first, the two sets of flags would be equal and nothing would be drawn again.
    const ShownFlags changed = elementsToRedraw(p.shown, shown, listening());
    p.shown = shown;
    // Set before the loop, so that the elements drawn again there already take the new subdued
    // flags.
    p.frame.setSubdued(subduedElements(p.shown, listening()));
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (changed[i]) {
            // Each element drawn again leaves its box in the dirty list. An element drawn without
            // it would change in the frame, but the page would not be told to copy that part.
            redrawElement(p.frame, p.shown, i);
            addDirty(drawnBoxOf(kElements[i]));
        }
}

// Moves the text into the page's one string and returns a pointer to it. Each call replaces the
// string before it, so a caller that needs two results must copy the first, as jk_act() does.
const char* hand(std::string text)
{
    page().text = std::move(text);
    return page().text.c_str();
}

// Everything drawn again, with or without what a task hides.
void concealFrame()
{
    Page& p = page();
    // With no task hiding anything the pointer is null, and empty flags uncover every element a
    // former task concealed.
    const Concealment* c = concealment();
    p.frame.setConcealed(c ? c->elements : ShownFlags{});
    p.shown = session().shown();
    drawScene(p.frame, p.shown);
    addDirty({0, 0, kDiagramSize.width, kDiagramSize.height});
    // The whole drawing is new, so each label has to be handed out again even where its text is
    // the same.
    p.labelsStale = true;
}

// Brings the frame up to the session: the changes since, as Changed bits.
unsigned sync()
{
    // The bits are added to those already in page().changes rather than put in their place, so an
    // action that came through here more than once would still report everything it touched.
    const unsigned what = session().takeChanges();
    page().changes |= what;
    // Concealing is tested first because concealFrame() takes over the session's flags and draws
    // the whole scene, which leaves show() nothing to add. With the two the other way round, a
    // change carrying both bits would redraw single elements and leave the old concealment in the
    // frame.
    if (what & Changed::Concealing)
        concealFrame();
    else if (what & Changed::Drawing)
        show(session().shown());
    return what;
}

// The core's texts, and the page's, from the chosen catalogue.
std::string fromCatalogue(const char* context, const char* source, int n)
{
    // With no catalogue, or no entry for the text, the source text itself is the answer, so a
    // missing translation shows as the Czech original.
    const Catalogue* catalogue = page().catalogue;
    if (!catalogue)
        return source;
    // Orders a message against a pair of context and source, the context first, with the byte
    // order of strcmp(). The catalogue must be sorted in just this order, or the binary search
    // below passes over entries that are there.
    const auto before = [](const Message& m, std::pair<const char*, const char*> key) {
        const int c = std::strcmp(m.context, key.first);
        return c < 0 || (c == 0 && std::strcmp(m.source, key.second) < 0);
    };
    const Message* end = catalogue->messages + catalogue->count;
    const Message* found = std::lower_bound(catalogue->messages, end, std::pair(context, source), before);
    // The search gives the first entry not less than the key, which is another text when the key
    // is absent, and the end when all are less. Both strings are therefore compared again before
    // the entry is used.
    if (found == end || std::strcmp(found->context, context) != 0 || std::strcmp(found->source, source) != 0)
        return source;
    // Each turn cuts one form off the front. With forms a, b and c and form 2, the first turn
    // leaves b and c, the second c alone. When fewer forms stand there than were asked for, the
    // loop stops at the last one. A negative n means no count, and the first form is taken.
    std::string_view text = found->translation;
    for (std::size_t form = n < 0 ? 0 : countForm(catalogue->language, n);
         form > 0 && text.find(kFormSeparator) != text.npos; --form)
        text.remove_prefix(text.find(kFormSeparator) + 1);
    return std::string(text.substr(0, text.find(kFormSeparator)));
}

Json& box(Json& json, const Rect& r)
{
    return json.array().value(r.left).value(r.top).value(r.width).value(r.height).end();
}

// Writes one 0 or 1 for each signal in the order of their numbers, so the place in the array is
// the signal's number, as it is in the layout's "signals".
Json& levelsOf(Json& json, const CircuitLevels& levels)
{
    json.array();
    for (std::size_t s = 0; s < kSignalCount; ++s)
        json.value(int(level(levels, Signal(s))));
    return json.end();
}

// Chooses a language from the tags, points the core at its catalogue, and hands the script the
// same catalogue, so that the texts of both sides come from one source.
const char* setLanguages(std::string_view tags)
{
    Page& p = page();
    std::vector<std::string> languages;
    for (std::string_view rest = tags; !rest.empty();) {
        // With "sk,en" the comma is at 2: "sk" is taken and three characters go. For "en" no comma
        // is found, the position becomes the length 2, and all the rest goes, which ends the loop.
        // Without the two limits the cut would reach past the end.
        const std::size_t comma = std::min(rest.find(','), rest.size());
        languages.emplace_back(rest.substr(0, comma));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    const std::string chosen = chooseLanguage(languages);
    // Stays null when the chosen language has no catalogue here; then the translator is taken away
    // below and the core writes its source texts.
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
        // Context and source are joined by the byte 4, as gettext joins them, so that the same
        // source in two contexts keeps two entries. The translation goes out with all its forms
        // and their separators, and the script has to pick the form for a count itself.
        json.member(std::string(m.context) + '\x04' + m.source, m.translation);
    }
    return hand(json.end().end().take());
}

// Reads one width for each label slot, in slot order, with one character between them. Slots
// beyond the end of a short list keep the widths they had.
void fitLabels(std::string_view rest)
{
    Page& p = page();
    for (std::size_t slot = 0; slot < kLabels.size() && !rest.empty(); ++slot) {
        int width = 0;
        while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
            // Limited at each digit, not after the last, so that a long run of digits cannot
            // overflow the int.
            width = std::min(width * 10 + (rest.front() - '0'), kDiagramSize.width);
            rest.remove_prefix(1);
        }
        p.labelWidths[slot] = width;
        // Whatever character ends a number counts as the separator. "12,,30" gives 12, 0 and 30,
        // while "12.5" fills two slots with 12 and 5, so the page has to send whole pixels.
        if (!rest.empty())
            rest.remove_prefix(1);
    }
    p.labelsStale = true;
}

// Draws the whole frame anew and returns its bytes. The page's frame gets the look's colours
// nowhere else, so after a new palette it keeps the old ones until the page asks for these pixels.
// The dirty list is replaced by one box of the whole drawing, which covers whatever was in it.
const std::uint8_t* frameBytes()
{
    Page& p = page();
    p.frame.setLevels(look());
    p.frame.setSubdued(subduedElements(p.shown, listening()));
    drawScene(p.frame, p.shown);
    p.dirty = {{0, 0, kDiagramSize.width, kDiagramSize.height}};
    p.labelsStale = true;
    return p.frame.bytes();
}

void setListening(int on)
{
    session().setListening(on != 0);
    sync();
}

void setLook(int look)
{
    session().setPalette(std::clamp(look, 0, int(kScreenLooks.size()) - 1));
    sync();
}

// Describes the circuit after a change, and also marks that change as read: the dirty boxes and
// the stale mark are cleared on the way. A second call with nothing in between therefore finds no
// boxes and no labels to draw, and a caller that drops the result loses them.
const char* stateView()
{
    Page& p = page();
    const CircuitLevels now = levels();
    const Concealment* c = concealment();
    Json json;
    json.object();
    json.key("levels").array();
    for (std::size_t s = 0; s < kSignalCount; ++s) {
        // A signal the task hides goes out as null in its usual place, so the later signals keep
        // their numbers and the script does not receive the answer.
        if (c && c->hides(Signal(s)))
            json.raw("null");
        else
            json.value(int(level(now, Signal(s))));
    }
    json.end();
    // The boxes drawn again, joined as the desktop's repaints are: a few
    // boxes cost the page less to scale than the one that holds them all.
    joinBoxes(p.dirty, p.joining);
    if (p.dirty.empty()) {
        json.key("dirty").raw("null");
    } else {
        json.key("dirty").array();
        for (const Rect& r : p.dirty)
            box(json, r);
        json.end();
    }
    // Tells whether a label's box meets a box drawn again. Such a label is handed out even with an
    // unchanged text, since the drawing under it is new. It reads p.dirty, so the list may be
    // cleared only after the labels are done.
    const auto redrawn = [&](const Rect& r) {
        return std::any_of(p.dirty.begin(), p.dirty.end(), [&](const Rect& d) { return d.intersects(r); });
    };
    json.key("labels").array();
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot) {
        std::string text = labelText(slot, now, c);
        // The leading :: is needed: the variable's own name already hides the function of the same
        // name within its initializer.
        const Rect labelBox = ::labelBox(slot, p.labelWidths[slot]);
        if (!p.labelsStale && text == p.texts[slot] && !redrawn(labelBox))
            continue;
        json.object().member("slot", slot).member("text", text);
        box(json.key("box"), labelBox);
        json.key("cover").array();
        for (const Rect& r : coverOfLabel(p.shown, kLabelElements[slot]))
            box(json, r);
        json.end().end();
        // Moved only after the text has been written to the JSON above; from here on it is what
        // the next call compares with.
        p.texts[slot] = std::move(text);
    }
    json.end();
    p.dirty.clear();
    p.labelsStale = false;
    json.key("buttons").array();
    // A button that inverts a signal is named together with that signal's present level; the
    // others have a fixed name.
    for (const PushButton& button : kPushButtons)
        json.object()
            .member("caption", buttonCaption(button, now))
            .member("name", button.inverts ? inputName(button, level(now, *button.inverts)) : buttonName(button))
            .end();
    json.end();
    json.key("gates").array();
    // The concealment goes into the name, the inputs and the digit alike. Were it left out of one
    // of them, a screen reader would speak a level the drawing hides.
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
    json.member("said", session().said());
    json.member("concealed", c != nullptr);
    json.member("listener", listening() ? listenerCaption(now.T) : std::string());
    json.key("closed").array();
    // Read from the flags the frame was drawn with, so the levers reported are those to be seen in
    // the pixels.
    for (const Switch& which : kSwitches)
        json.value(bool(p.shown[which.closedLever]));
    json.end();
    return hand(json.end().take());
}

// A negative number presses nothing, since as a std::size_t it would turn into a huge index.
// sync() runs all the same and does no harm when nothing has changed.
void pressButton(int button)
{
    if (button >= 0)
        session().press(std::size_t(button));
    sync();
}

void setLever(int lever, int closed)
{
    if (lever >= 0)
        session().drawLever(std::size_t(lever), closed != 0);
    sync();
}

// A click counts when the press landed on a gate and the release is still within that same gate's
// box. The element is looked up at the press alone, so dragging from one gate to another gives 0.
int clicksGate(int downX, int downY, int upX, int upY)
{
    const std::optional<std::size_t> hit = elementAt(page().shown, downX, downY);
    return hit && gateAt(*hit) && boxOf(kElements[*hit]).contains(upX, upY);
}

// Paints one of the small pictures enlarged by a whole factor. The buffer is static and filled
// again by each call, so the page must copy the pixels before asking for the next picture. An
// unknown picture or a scale below 1 gives null.
const std::uint32_t* pictureWords(int picture, int scale)
{
    static std::vector<std::uint32_t> pixels;
    if (picture < 0 || picture >= int(kPictureCount) || scale < 1)
        return nullptr;
    const Size size = pictureSize(Picture(picture));
    pixels.assign(std::size_t(size.width * scale) * std::size_t(size.height * scale), 0);
    // Dividing by the scale repeats each pixel in a square: at scale 3 the columns 0 to 2 read the
    // picture's column 0, and column 5 reads its column 1.
    for (int y = 0; y < size.height * scale; ++y)
        for (int x = 0; x < size.width * scale; ++x)
            pixels[std::size_t(y) * std::size_t(size.width * scale) + std::size_t(x)] =
                rgbaWord(picturePixel(Picture(picture), x / scale, y / scale));
    return pixels.data();
}

const char* traceView()
{
    // Stands in for the trace before the first press. It is a named variable so that the reference
    // below stays valid to the end of the function.
    const Trace empty;
    const std::optional<Cause> cause = session().lastCause();
    const Trace& trace = !cause ? empty : session().lastTrace();
    Json json;
    json.object()
        .member("heading", traceHeading(cause, trace))
        .member("start", traceStart(cause, trace))
        .member("verdict", traceVerdict(session().history().columns().back()));
    // The script reads -1 as no held signal, because 0 is itself a signal's number.
    json.member("held", trace.held ? int(*trace.held) : -1)
        .member("heldSentence", trace.held ? heldSentence(*trace.held) : std::string());
    json.key("rows").array();
    for (const TraceStep& step : trace.steps) {
        // Where no gate drives the output the pointer is null, and the row goes out with an empty
        // gate and gate name.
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
    // A trace of n steps has n + 1 states, the one before the first step included, so five steps
    // give six rows. With no press yet the loop still runs once and writes the initial levels.
    for (std::size_t step = 0; step <= trace.steps.size(); ++step)
        levelsOf(json, cause ? trace.levelsAfter(step) : kInitialLevels);
    json.end();
    return hand(json.end().take());
}

// The columns a run of the chart's paths holds when it is drawn whole: a
// thousand columns are a few runs, and a run is short enough that adding
// another's columns to it parses little again.
constexpr std::size_t kTimingRun = 256;

// Into `json`'s open object: the columns after the one with index `after`
// (all of them if `all`, in runs of kTimingRun), each placed as if the one
// with index `base` stood at the chart's left edge, as the data of a run's
// paths (timingRunSvg()), and what is said of the whole; or only reset: true
// when they do not follow on from `after`.
void timingColumns(Json& json, std::size_t after, std::size_t base, bool all)
{
    const TimingHistory& history = session().history();
    const auto& columns = history.columns();
    const std::size_t first = columns.front().index;
    const std::size_t last = columns.back().index;
    // With columns 10 to 19 kept, an `after` of 9 to 19 can be continued. At 8 the column 9 is
    // already gone, and at 20 the page knows of a column this history does not have, as after a
    // clearing. A base beyond the first kept column is refused too, as that column would stand
    // left of the chart's edge.
    if (!all && (after + 1 < first || after > last || base > first)) {
        json.member("reset", true);
        return;
    }
    json.member("first", int(first)).member("last", int(last));
    json.key("runs").array();
    // An index is turned into a place in the list by taking off the first one kept: with the first
    // at 10 and `after` 14, the loop starts at place 5, column 15. Drawn whole, 600 columns make
    // runs of 256, 256 and 88. When `after` is already the last column, no run is written.
    for (std::size_t c = all ? 0 : after + 1 - first, end = c; c < columns.size(); c = end) {
        end = all ? std::min(c + kTimingRun, columns.size()) : columns.size();
        TimingLayers layers;
        addTimingLayers(layers, history, c, end, int(columns[c].index - base) * TimingGeometry::kColumnWidth, look(),
                        session().edgeRow());
        json.array();
        for (const std::string& layer : layers)
            json.value(layer);
        json.end();
    }
    // The width covers all the columns kept, not only those sent now, so the script can set the
    // chart's size from any answer.
    json.end()
        .member("width", int(columns.size()) * TimingGeometry::kColumnWidth)
        .member("count", columnCount(history))
        .member("description", timingChartDescription(history, session().edgeRow()));
}

// The whole chart, with its first kept column as the base, so that this column stands at the left
// edge. The script has to remember that base and pass it to timing-since and timing-heads, or
// later columns would not line up with these.
const char* timingView()
{
    Json json;
    json.object();
    timingColumns(json, 0, session().history().columns().front().index, true);
    json.member("names", timingNamesSvg(session().edgeRow())).member("height", TimingGeometry::height(session().edgeRow()));
    json.member("run", timingRunSvg(look())).member("kept", timingKeptSvg());
    return hand(json.end().take());
}

// The heads of the columns with index `from` to `to` (past the end), placed
// as timingColumns() places them.
const char* timingHeads(int from, int to, int base)
{
    const TimingHistory& history = session().history();
    const auto& columns = history.columns();
    const int first = int(columns.front().index);
    std::string heads;
    // A `from` before the first kept column starts at the first one, and a `to` beyond the last
    // simply ends with the list. With the first column at 10, from 12 and to 15, the places 2 to 4
    // are written, the columns 12, 13 and 14.
    for (std::size_t c = std::size_t(std::max(from - first, 0)); c < columns.size() && int(columns[c].index) < to; ++c)
        heads += timingHeadSvg(history, c, (int(columns[c].index) - base) * TimingGeometry::kColumnWidth,
                               session().edgeRow());
    Json json;
    json.object().member("heads", heads);
    return hand(json.end().take());
}

// Negative numbers become 0 before the cast, which would otherwise make them huge. The answer is
// either the new columns as one run or the reset mark, on which the page has to read the whole
// chart again.
const char* timingSince(int after, int base)
{
    Json json;
    json.object();
    timingColumns(json, std::size_t(std::max(after, 0)), std::size_t(std::max(base, 0)), false);
    return hand(json.end().take());
}

void clearTiming()
{
    session().clearHistory();
    sync();
}

const char* timingSvgText()
{
    return hand(timingDiagramSvg(session().history(), look(), TimingGeometry::kPageNamesWidth, session().edgeRow()));
}
const char* timingCsvText()
{
    return hand(timingCsv(session().history(), kTimingRows, session().edgeRow()));
}

void setEdgeRow(int on)
{
    session().setEdgeRow(on != 0);
    sync();
}

const char* circuitSvgText()
{
    return hand(circuitSvg(session().shown(), look(), circuitTexts(levels(), page().labelWidths, kPageFonts)));
}

// The row is -1 when the levels match no row of the table. The master's sentence is made from the
// history's last column rather than from the levels alone, since the column also carries what went
// before.
const char* transitionView()
{
    const CircuitLevels now = session().panelLevels();
    const std::optional<std::size_t> row = nextTransitionRow(now);
    Json json;
    json.object()
        .member("row", row ? int(*row) : -1)
        .member("next", nextCycleSentence(now))
        .member("master", masterSentence(session().history().columns().back()));
    return hand(json.end().take());
}

const char* demoView()
{
    const DemoPlayer& player = session().demo();
    const CircuitLevels now = levels();
    const DemoView view = session().demoView();
    Json json;
    json.object().key("titles").array();
    for (const Demo& demo : demos())
        json.value(translated("demos", demo.title));
    json.end();
    json.member("running", player.running())
        .member("follows", session().demoFollows())
        .member("index", int(player.demoIndex()))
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

// This and the demonstration's other steps have one shape: the session moves, sync() draws the
// result and notes the changes, and the new view goes back as the action's value, which spares the
// page a second call.
const char* demoStart(int index)
{
    session().startDemo(std::size_t(std::max(index, 0)));
    sync();
    return demoView();
}

const char* demoBack()
{
    session().demoBack();
    sync();
    return demoView();
}

const char* demoNext()
{
    session().demoNext();
    sync();
    return demoView();
}

const char* demoFollow(int open)
{
    session().followDemo(open != 0);
    sync();
    return demoView();
}

// Describes the NAND explorer from its arguments alone. Nothing of it is kept in the session, so
// the page holds the inputs and sends them with each call. The count is limited to 2 or 3.
const char* nandView(int count, int inputs)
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
    // One row for each combination of the inputs, 4 for two of them and 8 for three, each with the
    // inputs first and the output last, in the order of the head.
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

// What the race's pictures are built for: the language, the look and the
// labels' widths. A step carries it, so that the page reads the pictures
// again where it has changed.
std::string racePictures()
{
    // Builds a key such as "sk 1 40 38". The spaces keep widths like 1 and 23 apart from 12 and 3.
    // Anything else the pictures come to depend on must be added here, or the page would go on
    // showing old ones.
    const Page& p = page();
    std::string key = p.catalogue ? p.catalogue->language : "cs";
    key += " " + decimal(session().view().palette);
    for (const int width : p.labelWidths)
        key += " " + decimal(width);
    return key;
}

// The race as the panel shows it; with `pictures` its two pictures too,
// each part a group of its own, which a step shows or hides by the flags
// it carries instead.
const char* raceView(bool pictures)
{
    const RaceSimulation& race = session().race();
    const LatchPicture picture = latchPicture(race.latch());
    const std::vector<bool> circuitShown = circuitPartsShown(race.circuitShown());
    const std::vector<bool> chartShown = raceChartPartsShown(race.samples());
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
        // Each input of the race borrows its name and key from the circuit's push button that
        // inverts the same signal, so the two places speak of it alike.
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
        .member("pictures", racePictures())
        .member("circuitShown", flagsText(circuitShown))
        .member("chartShown", flagsText(chartShown))
        .member("canPulse", race.canPulse());
    // The pictures go out only when asked for. The flags above go out each time and say which
    // parts are to be seen, which is all a step needs.
    if (pictures)
        json.member("circuit", circuitParts(look(), page().labelWidths, kPageFonts).grouped(circuitShown))
            .member("chart", raceChartParts(look()).grouped(chartShown));
    json.key("pulse").array().value(kRacePulseLeast).value(kRacePulseMost).value(kRacePulseUsual).end();
    return hand(json.end().take());
}

// 1 presses J=K, 2 presses T, 3 goes one step, and any other number only reads. Just 0, which the
// "race" view passes, brings the pictures along; an action's answer carries their key, by which
// the page sees whether it must read the view again.
const char* raceAction(int action)
{
    if (action == 1)
        session().racePress(Signal::JK);
    else if (action == 2)
        session().racePress(Signal::T);
    else if (action == 3)
        session().raceStep();
    sync();
    return raceView(action == 0);
}

const char* racePulse(int delays)
{
    session().racePulse(delays);
    sync();
    return raceView(false);
}

const std::uint8_t* raceFrameBytes(int scale)
{
    Page& p = page();
    // Kept in the page so that the bytes outlive the call; the next call puts a new frame in its
    // place. The scale is held between 1 and 8, which bounds the memory a call can take.
    p.raceFrame = latchFrame(latchPicture(session().race().latch()), std::clamp(scale, 1, 8), look(), PixelOrder::Rgba);
    return p.raceFrame.bytes();
}

const char* optionsOf(const std::string& fragment)
{
    // The fragment as the address has it: the core splits and decodes it.
    const ReadOptions read = readFragment(fragment);
    // The options are only read here and the session is left as it is; applyFragment() is the one
    // that carries them out.
    const StartOptions& options = read.options;
    Json json;
    json.object()
        .member("presses", options.presses)
        .member("lang", options.language)
        .member("zoom", options.zoom)
        .member("palette", options.palette)
        .member("digits", options.digits)
        .member("demo", options.demo);
    // Written as raw digits, with -1 where the fragment asks for no exercise; the worksheet below
    // follows the same rule.
    json.key("exercise").raw(options.exercise ? std::to_string(*options.exercise) : std::string("-1"));
    json.key("worksheet").raw(options.worksheet ? std::to_string(*options.worksheet) : std::string("-1"));
    json.key("notes").array();
    for (const OptionNote& note : read.notes)
        json.value(note.text);
    json.end();
    return hand(json.end().take());
}

// The state and lesson a fragment asks for, in the session's one order:
// {lesson}, "demos", "exercise", "worksheet" or "".
const char* applyFragment(const std::string& fragment)
{
    const Lesson lesson = session().apply(readFragment(fragment).options);
    sync();
    // Indexed by the lesson's number, so the names must stand in the order of the enumeration. A
    // new lesson without a name here would read past the end of the array.
    constexpr const char* kNames[] = {"", "demos", "exercise", "worksheet"};
    Json json;
    return hand(json.object().member("lesson", kNames[std::size_t(lesson)]).end().take());
}

void startPresses(const std::string& presses)
{
    StartOptions options;
    // An empty answer from setOption() means the presses were taken. Otherwise the session stays
    // where it was, and no part of the text is played.
    if (setOption(options, "presses", presses).empty())
        session().startFrom(startAfter(options.presses));
    sync();
}

// Unlike the other views, this one writes to the session: the page's zoom, palette, digits and
// language are stored first, because the link is made from what the session holds. Zoom and
// palette are limited to their ranges on the way in.
std::string linkOf(int zoom, int palette, int digits, const std::string& language)
{
    Session& s = session();
    s.setZoom(std::clamp(zoom, 1, kMaxZoom));
    s.setPalette(std::clamp(palette, 0, int(kScreenLooks.size()) - 1));
    s.setDigits(digits != 0);
    s.setLanguage(language);
    sync();
    return fragmentOf(s.link());
}

const char* exerciseView()
{
    // Null when no exercise runs; the view is then {"running": false} and nothing more, so the
    // script has to test that member before it reads the rest.
    const Exercise* running = session().exercise();
    Json json;
    json.object().member("running", running != nullptr);
    if (running) {
        const Exercise& e = *running;
        // Raw digits, because a series' number may go up to 4294967295, more than the int the
        // other numbers are cast to can hold.
        json.key("seed").raw(std::to_string(e.seed()));
        json.member("number", e.number()).member("right", e.right()).member("done", e.done());
        // Worked out from the last column of the history, so the point to resume from follows the
        // circuit as it stands now, not as it was when the task was set.
        const ResumePoint at = e.resumePoint(session().history().columns().back());
        json.key("resume").object();
        json.key("seed").raw(std::to_string(at.seed));
        json.member("number", at.number).member("right", at.right).member("done", at.done);
        json.member("presses", at.presses).end();
        json.member("heading", e.heading())
            .member("question", e.question())
            .member("verdict", e.verdict())
            .member("tally", e.tally())
            .member("waiting", e.waiting())
            .member("said", spokenText(e.waiting() ? e.question() : e.verdict()));
    }
    return hand(json.end().take());
}

const char* exerciseStart(double seed)
{
    session().startExercise(seedOf(seed));
    sync();
    return exerciseView();
}

const char* exerciseNext()
{
    session().nextTask();
    sync();
    return exerciseView();
}

// Any number but 0 answers level 1. The view that comes back already holds the verdict in place of
// the question if the exercise no longer waits.
const char* exerciseAnswer(int level)
{
    session().answer(level != 0);
    sync();
    return exerciseView();
}

void exerciseEnd()
{
    session().endExercise();
    sync();
}

// One call of jk_act or jk_view as the input holds it: a name, numbers
// separated by spaces, and after a line break a text, taken whole.
struct Call {
    std::string name;
    // One entry for each of the numbers below, so a word such as T, whose number is 0, can still
    // be read as it was written.
    std::vector<std::string> words; // after the name
    std::vector<double> numbers;    // the words read as numbers, 0 where not one
    std::string text;

    // A number that was not sent reads as 0, so "lever 2" means lever 2 with closed 0. The value
    // is limited before the cast, because turning a double outside an int's range into one is
    // undefined in C++.
    int number(std::size_t i) const
    {
        return i < numbers.size() ? int(std::clamp(numbers[i], -2147483648.0, 2147483647.0)) : 0;
    }
    // For a series' number: 4294967295 comes through whole, where number() would cut it to
    // 2147483647.
    double wide(std::size_t i) const { return i < numbers.size() ? numbers[i] : 0; }
};

// Splits "timing-since 12 3" into the name, the words "12" and "3" and the numbers 12 and 3.
// Everything is copied into the call, so the input buffer may be written again while the call is
// still in use.
Call readCall(std::string_view input)
{
    Call call;
    // Only the first line break divides head from text; later ones belong to the text. Without one
    // the whole input is head and the text stays empty.
    const std::size_t line = std::min(input.find('\n'), input.size());
    if (line < input.size())
        call.text = input.substr(line + 1);
    std::string_view head = input.substr(0, line);
    for (bool first = true; !head.empty(); first = false) {
        // Exactly one space must stand between words. Two in a row make an empty word with the
        // number 0, which moves the later numbers one place on: "press  3" would press button 0.
        const std::size_t space = std::min(head.find(' '), head.size());
        const std::string_view word = head.substr(0, space);
        head.remove_prefix(std::min(space + 1, head.size()));
        if (first) {
            call.name = word;
            continue;
        }
        call.words.emplace_back(word);
        double n = 0;
        bool negative = false, any = false;
        // Takes an optional minus and the digits after it, and stops at the first other character:
        // "-12" is -12, "12.7" is 12, and "T" or a lone "-" is 0. A double holds more digits than
        // an int, so the range is seen to later, by number() or seedOf().
        std::size_t i = 0;
        if (i < word.size() && word[i] == '-')
            negative = true, ++i;
        for (; i < word.size() && word[i] >= '0' && word[i] <= '9'; ++i, any = true)
            n = n * 10 + (word[i] - '0');
        call.numbers.push_back(any ? (negative ? -n : n) : 0);
    }
    return call;
}

// The answer to an unknown name, such as {"error": "no such view: foo"}. It stands alone, without
// the "changed" and "value" an action's answer has, so the script must look for "error" first.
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

// The views that show what the session's changes `what` touched, the
// drawing's state first.
std::vector<std::string_view> viewsOf(unsigned what)
{
    std::vector<std::string_view> views;
    // A name already in the list is not added again: with both Demo and Exercise set the result is
    // demo, link, exercise, and the link is read once.
    const auto add = [&views](bool touched, std::initializer_list<std::string_view> names) {
        for (std::string_view name : names)
            if (touched && std::find(views.begin(), views.end(), name) == views.end())
                views.push_back(name);
    };
    namespace c = Changed;
    // Recorded alone gives state, trace, timing, transition and link. A new kind of change has to
    // be added to these lines, or the page would not learn which views to read again.
    add(what & (c::Drawing | c::Recorded | c::Restarted | c::Concealing | c::View), {"state"});
    add(what & (c::Recorded | c::Concealing), {"trace"});
    add(what & (c::Recorded | c::Restarted | c::Concealing | c::View), {"timing", "transition", "link"});
    add(what & c::Demo, {"demo", "link"});
    add(what & c::Exercise, {"exercise", "link"});
    add(what & (c::Race | c::View), {"race"});
    return views;
}

struct Action {
    std::string_view name;
    // Needed where an action changes something the session knows nothing of, as the language and
    // the labels' widths do. The names must be spelled as in kViews, since nothing here checks
    // them.
    std::string_view changed; // the views it changes besides the session's, by name, separated by spaces
    const char* (*run)(const Call&); // the action's own result, or null
};

// jk_act() runs the first entry whose name matches, so names must differ. The lambdas capture
// nothing and so turn into plain function pointers; where the function called returns nothing, the
// comma gives the null pointer that becomes "value": null.
const Action kActions[] = {
    {"languages", "state trace timing transition demo exercise race nand link",
     [](const Call& c) { return setLanguages(c.text); }},
    {"fit", "state", [](const Call& c) { return fitLabels(c.text), (const char*)nullptr; }},
    {"press", "",
     [](const Call& c) { return pressButton(c.number(0)), (const char*)nullptr; }},
    {"lever", "", [](const Call& c) { return setLever(c.number(0), c.number(1)), (const char*)nullptr; }},
    {"look", "", [](const Call& c) { return setLook(c.number(0)), (const char*)nullptr; }},
    {"listening", "",
     [](const Call& c) { return setListening(c.number(0)), (const char*)nullptr; }},
    {"edge", "", [](const Call& c) { return setEdgeRow(c.number(0)), (const char*)nullptr; }},
    {"timing-clear", "", [](const Call&) { return clearTiming(), (const char*)nullptr; }},
    {"start-presses", "",
     [](const Call& c) { return startPresses(c.text), (const char*)nullptr; }},
    {"demo-start", "",
     [](const Call& c) { return demoStart(c.number(0)); }},
    {"demo-back", "", [](const Call&) { return demoBack(); }},
    {"demo-next", "", [](const Call&) { return demoNext(); }},
    {"demo-follow", "",
     [](const Call& c) { return demoFollow(c.number(0)); }},
    {"exercise-start", "",
     [](const Call& c) { return exerciseStart(c.wide(0)); }},
    {"exercise-resume", "",
     [](const Call& c) {
         // The seed is read with wide() so that large ones survive. The other three numbers are
         // raised to at least 0 before the cast, as a negative one would become a huge
         // std::size_t.
         session().resumeExercise({seedOf(c.wide(0)), std::size_t(std::max(c.number(1), 0)),
                                   std::size_t(std::max(c.number(2), 0)), std::size_t(std::max(c.number(3), 0)),
                                   c.text});
         sync();
         return exerciseView();
     }},
    {"exercise-next", "",
     [](const Call&) { return exerciseNext(); }},
    {"exercise-answer", "",
     [](const Call& c) { return exerciseAnswer(c.number(0)); }},
    {"exercise-end", "",
     [](const Call&) { return exerciseEnd(), exerciseView(); }},
    {"race-press", "", [](const Call& c) { return raceAction(!c.words.empty() && c.words[0] == "T" ? 2 : 1); }},
    {"race-step", "", [](const Call&) { return raceAction(3); }},
    {"race-pulse", "", [](const Call& c) { return racePulse(c.number(0)); }},
    {"apply", "", [](const Call& c) { return applyFragment(c.text); }},
    // The lesson afresh, as a page just loaded has it; the language and the
    // labels' widths stay.
    {"reset", "state trace timing transition demo exercise race link", [](const Call&) {
         // The session is replaced first, because concealFrame() reads the flags and the
         // concealment from it. sync() is not called, so no bits are gathered, and the entry lists
         // its views itself. The NAND explorer is not among them: it depends on nothing but its
         // own call.
         session() = Session();
         concealFrame();
         return (const char*)nullptr;
     }},
};

struct View {
    std::string_view name;
    const char* (*run)(const Call&);
};

const View kViews[] = {
    {"state", [](const Call&) { return stateView(); }},
    {"trace", [](const Call&) { return traceView(); }},
    {"timing", [](const Call&) { return timingView(); }},
    {"timing-since", [](const Call& c) { return timingSince(c.number(0), c.number(1)); }},
    {"timing-heads", [](const Call& c) { return timingHeads(c.number(0), c.number(1), c.number(2)); }},
    {"timing-svg", [](const Call&) { return textView(timingSvgText()); }},
    {"timing-csv", [](const Call&) { return textView(timingCsvText()); }},
    {"circuit-svg", [](const Call&) { return textView(circuitSvgText()); }},
    {"transition", [](const Call&) { return transitionView(); }},
    {"demo", [](const Call&) { return demoView(); }},
    {"exercise", [](const Call&) { return exerciseView(); }},
    {"race", [](const Call&) { return raceAction(0); }},
    {"nand", [](const Call& c) { return nandView(c.number(0), c.number(1)); }},
    {"options", [](const Call& c) { return optionsOf(c.text); }},
    {"link", [](const Call& c) { return textView(linkOf(c.number(0), c.number(1), c.number(2), c.text).c_str()); }},
    {"worksheet", [](const Call& c) {
         // The same seed has to be sent for both pages of one sheet. The second number picks the
         // page, 0 for the tasks and any other for the key, and the call's text is the check that
         // the key prints.
         const Worksheet sheet = makeWorksheet(seedOf(c.wide(0)));
         // The labels' font holds only the drawing's letters: a sheet's words are the system's.
         const std::string svg = worksheetSvg(sheet, c.number(1) != 0, c.text, "Liberation Sans, DejaVu Sans, Arial, sans-serif");
         return textView(svg.c_str());
     }},
    {"click", [](const Call& c) {
         Json json;
         return hand(json.object().member("gate", clicksGate(c.number(0), c.number(1), c.number(2), c.number(3)) != 0).end().take());
     }},
};

// The circuit as a saved or printed picture shows it, at 1:1.
const std::uint8_t* savedFrame()
{
    // Uses a frame of its own, made new each time, so the page's drawing and its dirty boxes stay
    // as they are. Subduing follows the setting for pictures, not whether the listener is on at
    // the moment.
    Page& p = page();
    p.savedFrame = Frame{1};
    p.savedFrame.setLevels(look());
    p.savedFrame.setSubdued(subduedElements(session().shown(), kListeningInPictures));
    drawScene(p.savedFrame, session().shown());
    return p.savedFrame.bytes();
}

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

// Described in jk.h; declared there with C linkage, which the definitions keep.

EMSCRIPTEN_KEEPALIVE char* jk_input(int size)
{
    // As large as the string, which is never cut: an address may be long.
    constexpr int kMostInput = 4 << 20;
    // The size has to count the closing zero, which the caller writes, as the string is read up to
    // it. Zero, a negative size or more than 4194304 bytes gives null, and then nothing may be
    // written.
    if (size <= 0 || size > kMostInput)
        return nullptr;
    std::vector<char>& input = page().input;
    // The buffer grows but never shrinks. Growing may move it, so the page must use the pointer
    // from this call and not one it kept from earlier.
    if (input.size() < std::size_t(size))
        input.resize(std::size_t(size));
    return input.data();
}

// Hands out what the page needs to build itself: places, sizes, colours, names and the words of
// its tables. The words are in the language set at the time of the call, so after a change of
// language they have to be read again.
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
        .member("black", cssColour(kBlack))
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
        // "lever" and "inverts" are written only for a button that has them. The script must test
        // whether the member is there, since 0 is a valid number for either.
        if (button.pulses)
            json.member("lever", *button.pulses);
        if (button.inverts)
            json.member("inverts", int(*button.inverts));
        json.end();
    }
    json.end();
    json.key("caption").object().member("size", kCaptionPixels).member("baseline", kCaptionBaseline).end();
    json.key("gates").array();
    for (const Gate& gate : kGates) {
        json.object().member("id", gate.element);
        box(json.key("box"), boxOf(kElements[elementIndex(gate.element)]));
        box(json.key("digit"), outputDigitBox(gate)).end();
    }
    json.end();
    // For each button and gate, where the arrow keys go from it: left, right, up, down.
    json.key("arrows").object();
    // Keyed by the element's name, each with four names in the order of kArrows, so the script
    // moves the focus by a lookup and needs no geometry.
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
    // The place in this array is the signal's number, the same one used by "levels" in the state,
    // "output" in a trace row and "inverts" of a button.
    for (std::size_t s = 0; s < kSignalCount; ++s) {
        const Symbol symbol = symbolOf(Signal(s));
        json.object()
            .member("name", std::string_view(SignalName(Signal(s))))
            .member("label", labelOf(Signal(s)))
            .member("symbol", symbol.text)
            .member("subscript", symbol.subscript);
        json.key("equals").array().value(equals(Signal(s), false)).value(equals(Signal(s), true)).end();
        // The note is written only for a signal that one of the switches drives; the others go
        // without the member.
        for (const Switch& pulsed : kSwitches)
            if (pulsed.node == Signal(s))
                json.member("heldNote", heldNote(Signal(s)));
        json.end();
    }
    json.end();
    // The trace's table: its columns in order, and the words of its cells.
    json.key("trace").object().key("columns").array();
    for (const TraceColumn& column : kTraceColumns)
        json.object().member("key", column.key).member("heading", translated("TraceWindow", column.heading)).end();
    json.end()
        .member("closed", traceSwitch(true, true))
        .member("open", traceSwitch(true, false))
        .member("changed", traceChange(true))
        .member("unchanged", traceChange(false))
        .member("heldLevel", kHeldLevel)
        .end();
    json.key("transition").object().key("head").array();
    for (const char* heading : kTransitionHeadings)
        json.value(translated("TransitionWindow", heading));
    json.end().key("rows").array();
    for (const TransitionRow& row : kTransitionRows)
        json.array()
            .value(int(row.jk))
            .value(int(row.q))
            .value(int(row.qNext))
            .value(translated("transition", row.meaning.data()))
            .end();
    json.end().end();
    // Taken from the very tables jk_act() and jk_view() search, so the lists cannot fall behind
    // what can be called.
    json.key("actions").array();
    for (std::string_view name : actionNames())
        json.value(name);
    json.end();
    json.key("views").array();
    for (std::string_view name : viewNames())
        json.value(name);
    json.end();
    // The numbers jk_pixels() takes as its source, which must agree with the tests there.
    // "picture" is where the small pictures begin: picture 3 is asked for as 4 + 3 = 7.
    json.key("pixels").object().member("frame", 0).member("latch", 1).member("saved", 2).member("scaled", 3).member("picture", 4).end();
    json.key("traceBands").array().value(0).value(kTraceBandBreak).value(kSignalCount).end();
    json.key("timing")
        .object()
        .member("namesWidth", TimingGeometry::kPageNamesWidth)
        .member("columnWidth", TimingGeometry::kColumnWidth)
        .member("runColumns", int(kTimingRun))
        .member("columns", int(session().history().capacity()))
        .member("height", TimingGeometry::height());
    // Its legend in each of the screen's looks, without and with the edge's row.
    json.key("legends").array();
    // The first index is the look's number, the second is 0 without the edge's row and 1 with it.
    for (const LevelLook& look : kScreenLooks)
        json.array().value(timingLegend(look, false)).value(timingLegend(look, true)).end();
    json.end().end();
    json.key("nand").object();
    json.key("size").array().value(NandPicture::kSize.width).value(NandPicture::kSize.height).end();
    json.member("scale", NandPicture::kScale).member("font", NandPicture::kFontPixels);
    json.member("fewest", NandGate{}.inputCount);
    json.key("inputs").array();
    for (const char* name : kNandInputNames)
        json.value(name);
    json.end().end();
    return hand(json.end().take());
}

// Runs the action the input names and answers with the views to read again and the action's own
// result. An unknown name changes nothing and gives only the error.
EMSCRIPTEN_KEEPALIVE const char* jk_act()
{
    const Call call = readCall(page().input.data());
    for (const Action& action : kActions) {
        if (action.name != call.name)
            continue;
        // Cleared just before the action, so that bits left by an earlier call, a view's included,
        // are not taken for this action's doing.
        page().changes = 0;
        const char* value = action.run(call);
        // Copied at once, because the pointer may lead into the page's one string, which hand()
        // replaces at the end of this function.
        std::string result = value ? std::string(value) : std::string("null");
        std::vector<std::string_view> changed = viewsOf(page().changes);
        // Adds the entry's own views after the session's, without repeating any. For "fit" the
        // session reports nothing, and the list is just "state".
        for (std::string_view rest = action.changed; !rest.empty();) {
            const std::size_t space = std::min(rest.find(' '), rest.size());
            if (std::find(changed.begin(), changed.end(), rest.substr(0, space)) == changed.end())
                changed.push_back(rest.substr(0, space));
            rest.remove_prefix(std::min(space + 1, rest.size()));
        }
        Json json;
        json.object().key("changed").array();
        for (std::string_view view : changed)
            json.value(view);
        // The result is JSON already, so it goes in unquoted; written as a string, it would reach
        // the script as text to be parsed a second time.
        json.end().key("value").raw(result);
        return hand(json.end().take());
    }
    return refusal("no such action", call.name);
}

// Returns the view's JSON as it is, without the wrapping an action's answer has. The pointer holds
// until the next string is handed out, so the script has to copy the text before its next call.
EMSCRIPTEN_KEEPALIVE const char* jk_view()
{
    const Call call = readCall(page().input.data());
    for (const View& view : kViews)
        if (view.name == call.name)
            return view.run(call);
    return refusal("no such view", call.name);
}

// The frame's screen pixels in the box the input names ("box left top width
// height"), shown at scale / kScaleUnit screen pixels a layout pixel: the
// page's drawing at a device's own pixels, a strip of at most
// kScaledPixels at a time, so that the module's memory stays that of the
// frame at any scale.
const std::uint8_t* scaledFrame(int scale)
{
    // 262144 pixels of four bytes each, one mebibyte: a strip 1024 pixels wide may be 256 high.
    // The page has to cut a larger drawing into such strips and ask for them in turn.
    constexpr std::size_t kScaledPixels = 1 << 18;
    static std::vector<std::uint32_t> pixels;
    // The box is parsed like any other call, so a first word must stand before the four numbers;
    // without it the left edge would be taken for the name.
    const Call call = readCall(page().input.data());
    const Rect screen{call.number(0), call.number(1), call.number(2), call.number(3)};
    // The sides are checked before they are multiplied: a negative one cast to std::size_t would
    // be huge and the product meaningless. A box that fails gives null, and the buffer keeps the
    // strip from before.
    if (screen.empty() || screen.left < 0 || screen.top < 0 || scale <= 0 ||
        std::size_t(screen.width) * std::size_t(screen.height) > kScaledPixels)
        return nullptr;
    pixels.resize(std::size_t(screen.width) * std::size_t(screen.height));
    scaledPixels(page().frame.bytes(), kDiagramSize, scale, screen, pixels.data());
    return reinterpret_cast<const std::uint8_t*>(pixels.data());
}

// Gives a pointer to pixels the module owns, which the page copies before asking for the same
// source again. The scale matters for the latch, the scaled strip and the small pictures. Source 0
// is more than a read, since it draws the frame anew and marks all of it dirty. A negative source
// falls through to pictureWords() and gives null.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* jk_pixels(int source, int scale)
{
    if (source == 0)
        return frameBytes();
    if (source == 1)
        return raceFrameBytes(scale);
    if (source == 2)
        return savedFrame();
    if (source == 3)
        return scaledFrame(scale);
    return reinterpret_cast<const std::uint8_t*>(pictureWords(source - 4, scale));
}
