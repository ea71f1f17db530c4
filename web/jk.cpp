// The page's side of the C++ core: the circuit as the window holds it (the
// shown flags, the frame, the history and the last trace), behind a few
// plain C functions that the page's script calls. Text goes out as UTF-8.
#include "catalogue.h"

#include <gates.h>
#include <hittest.h>
#include <labels.h>
#include <press.h>
#include <render.h>
#include <svg.h>
#include <transition.h>
#include <translate.h>
#include <wording.h>

#include <history.h>
#include <trace.h>

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct Page {
    ShownFlags shown = InitialShown();
    Frame frame{1};
    TimingHistory history{kInitialLevels};
    TraceRecorder recorder;
    std::optional<Cause> lastCause;
    Rect dirty;      // the part of the frame drawn again since it was last shown
    std::string text; // the last string handed out
    std::array<int, kLabels.size()> labelWidths{}; // of the texts, as the page's font draws them
    const Catalogue* catalogue = nullptr;          // none for Czech
    char input[256] = {};                          // where the page writes a string for us
};

Page& page()
{
    static Page instance;
    return instance;
}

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
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (p.shown[i] != shown[i]) {
            p.shown[i] = shown[i];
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

void appendJson(std::string& out, const char* text)
{
    out += '"';
    for (const char* c = text; *c; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (*c == '"' || *c == '\\') {
            out += '\\';
            out += *c;
        } else if (byte < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += *c;
        }
    }
    out += '"';
}

bool validSignal(int signal) { return signal >= 0 && signal < int(kSignalCount); }

} // namespace

extern "C" {

// A buffer of `size` bytes at most (with its terminating zero) for the page to
// write a string into before it calls a function that reads one.
EMSCRIPTEN_KEEPALIVE char* jk_input(int size)
{
    return size > 0 && std::size_t(size) <= sizeof(page().input) ? page().input : nullptr;
}

// Chooses the language from the browser's, given in the input as tags
// separated by commas ("sk-SK,en"), and speaks it from then on; returns it.
EMSCRIPTEN_KEEPALIVE const char* jk_set_languages()
{
    Page& p = page();
    std::vector<std::string> languages;
    for (std::string_view rest(p.input); !rest.empty();) {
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
    return hand(chosen);
}

// The chosen catalogue for the page's own texts, as JSON: each translation
// under its context and source joined by U+0004, as Qt joins them.
EMSCRIPTEN_KEEPALIVE const char* jk_catalogue()
{
    const Catalogue* catalogue = page().catalogue;
    std::string json = "{";
    for (std::size_t i = 0; catalogue && i < catalogue->count; ++i) {
        const Message& m = catalogue->messages[i];
        if (i)
            json += ',';
        appendJson(json, (std::string(m.context) + '\x04' + m.source).c_str());
        json += ':';
        appendJson(json, m.translation);
    }
    return hand(json + "}");
}

// Draws the whole frame at `scale` device pixels per layout pixel; returns
// its RGBA bytes.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* jk_frame(int scale)
{
    Page& p = page();
    p.frame = Frame(scale);
    drawScene(p.frame, p.shown);
    p.dirty = {0, 0, kDiagramSize.width, kDiagramSize.height};
    return p.frame.bytes();
}
EMSCRIPTEN_KEEPALIVE int jk_frame_width() { return page().frame.width(); }
EMSCRIPTEN_KEEPALIVE int jk_frame_height() { return page().frame.height(); }

// The layout rectangle drawn again since the last call, then forgotten;
// x, y, width, height by `part` 0 to 3.
EMSCRIPTEN_KEEPALIVE int jk_dirty(int part)
{
    const Rect& d = page().dirty;
    return part == 0 ? d.left : part == 1 ? d.top : part == 2 ? d.width : d.height;
}
EMSCRIPTEN_KEEPALIVE void jk_clean() { page().dirty = {}; }

// 0 J=K, 1 T, 2 "nulování", 3 "nastavení". A switch's lever is closed by
// jk_lever; the pulse itself changes only levels.
EMSCRIPTEN_KEEPALIVE void jk_press(int button)
{
    Page& p = page();
    if (button < 0 || button > 3)
        return;
    ShownFlags shown = p.shown;
    const Pressed pressed = button < 2 ? pressInput(shown, button == 0 ? Signal::JK : Signal::T, &p.recorder)
                                       : pulseSwitch(shown, kSwitches[std::size_t(button - 2)], &p.recorder);
    show(shown);
    p.history.record(pressed.cause, pressed.levels);
    p.lastCause = pressed.cause;
}

EMSCRIPTEN_KEEPALIVE void jk_lever(int which, int closed)
{
    if (which != 0 && which != 1)
        return;
    ShownFlags shown = page().shown;
    drawLever(shown, kSwitches[std::size_t(which)], closed != 0);
    show(shown);
}

EMSCRIPTEN_KEEPALIVE int jk_level(int signal)
{
    return validSignal(signal) ? level(TakeLevels(page().shown), Signal(signal)) : 0;
}
EMSCRIPTEN_KEEPALIVE int jk_shown(int element)
{
    return element >= 0 && element < int(kElementCount) && page().shown[std::size_t(element)];
}
EMSCRIPTEN_KEEPALIVE int jk_element_count() { return int(kElementCount); }
EMSCRIPTEN_KEEPALIVE const char* jk_element_name(int element)
{
    return element >= 0 && element < int(kElementCount) ? hand(std::string(kElements[std::size_t(element)].name)) : "";
}

// The click rule: the element a press at (x, y) belongs to, or -1.
EMSCRIPTEN_KEEPALIVE int jk_element_at(int x, int y)
{
    const std::optional<std::size_t> hit = elementAt(page().shown, x, y);
    return hit ? int(*hit) : -1;
}
EMSCRIPTEN_KEEPALIVE int jk_in_box(int element, int x, int y)
{
    return element >= 0 && element < int(kElementCount) && boxOf(kElements[std::size_t(element)]).contains(x, y);
}
EMSCRIPTEN_KEEPALIVE int jk_is_gate(int element)
{
    return element >= 0 && element < int(kElementCount) && gateAt(std::size_t(element)) != nullptr;
}

// The labels: kLabels order; `part` 0 to 3 is the box, 4 the pixel size,
// 5 whether it is black.
EMSCRIPTEN_KEEPALIVE int jk_label(int label, int part)
{
    if (label < 0 || label >= int(kLabels.size()))
        return 0;
    const Rect box = labelBox(std::size_t(label), page().labelWidths[std::size_t(label)]);
    const LabelText& text = kLabels[std::size_t(label)];
    const int parts[] = {box.left, box.top, box.width, box.height, text.pixelSize, text.black};
    return part >= 0 && part < 6 ? parts[part] : 0;
}
EMSCRIPTEN_KEEPALIVE const char* jk_label_text(int label)
{
    if (label < 0 || label >= int(kLabels.size()))
        return "";
    const std::size_t element = kLabelElements[std::size_t(label)];
    // The readouts show Q and Q̄ now; the rest their fixed texts.
    if (element == ::element("Label5"))
        return ReadoutText(TakeLevels(page().shown).Q);
    if (element == ::element("Label6"))
        return ReadoutText(TakeLevels(page().shown).QBar);
    return hand(labelText(std::size_t(label)));
}
// The push buttons in the order of their presses: a screen reader's name
// for each, an input's with its level, what a press does with its key, and
// the key.
EMSCRIPTEN_KEEPALIVE const char* jk_button_name(int button)
{
    return button >= 0 && button < int(kButtonWords.size()) ? hand(buttonName(std::size_t(button))) : "";
}
EMSCRIPTEN_KEEPALIVE const char* jk_input_name(int button, int level)
{
    return button >= 0 && button < 2 ? hand(inputName(std::size_t(button), level != 0)) : "";
}
EMSCRIPTEN_KEEPALIVE const char* jk_button_help(int button)
{
    return button >= 0 && button < int(kButtonWords.size()) ? hand(buttonHelp(std::size_t(button))) : "";
}
EMSCRIPTEN_KEEPALIVE int jk_button_key(int button)
{
    return button >= 0 && button < int(kButtonWords.size()) ? kButtonWords[std::size_t(button)].key : 0;
}
// The page measured label `label`'s text `width` pixels wide in its font:
// where that is wider than the label's box, the box grows to the right.
EMSCRIPTEN_KEEPALIVE void jk_label_fit(int label, int width)
{
    if (label >= 0 && label < int(kLabels.size()))
        page().labelWidths[std::size_t(label)] = std::max(width, 0);
}
// The later shown elements over label `label`, each as x, y, width, height.
EMSCRIPTEN_KEEPALIVE int jk_label_cover(int label, int index, int part)
{
    if (label < 0 || label >= int(kLabels.size()))
        return 0;
    const std::vector<Rect> cover = coverOfLabel(page().shown, kLabelElements[std::size_t(label)]);
    if (index < 0)
        return int(cover.size());
    if (index >= int(cover.size()))
        return 0;
    const Rect& r = cover[std::size_t(index)];
    return part == 0 ? r.left : part == 1 ? r.top : part == 2 ? r.width : r.height;
}

// A picture's pixels at `scale`, RGBA, in a buffer kept until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* jk_picture(int picture, int scale)
{
    static std::vector<std::uint32_t> pixels;
    if (picture < 0 || picture >= int(kPictureCount) || scale < 1)
        return nullptr;
    const Size size = pictureSize(Picture(picture));
    pixels.assign(std::size_t(size.width * scale) * std::size_t(size.height * scale), 0);
    for (int y = 0; y < size.height * scale; ++y)
        for (int x = 0; x < size.width * scale; ++x) {
            pixels[std::size_t(y * size.width * scale + x)] =
                rgbaWord(picturePixel(Picture(picture), x / scale, y / scale));
        }
    return pixels.data();
}
EMSCRIPTEN_KEEPALIVE int jk_picture_size(int picture, int part)
{
    if (picture < 0 || picture >= int(kPictureCount))
        return 0;
    const Size size = pictureSize(Picture(picture));
    return part == 0 ? size.width : size.height;
}

// The nine gates: the element of each, its box and what a screen reader hears.
EMSCRIPTEN_KEEPALIVE int jk_gate_count() { return int(kGates.size()); }
EMSCRIPTEN_KEEPALIVE int jk_gate_element(int gate)
{
    return gate >= 0 && gate < int(kGates.size()) ? int(elementIndex(kGates[std::size_t(gate)].element)) : -1;
}
// A gate for a screen reader: its name with its output level now, and its
// inputs' levels, in words.
EMSCRIPTEN_KEEPALIVE const char* jk_gate_spoken(int gate)
{
    if (gate < 0 || gate >= int(kGates.size()))
        return "";
    const Gate& g = kGates[std::size_t(gate)];
    return hand(spokenGateName(g, level(TakeLevels(page().shown), g.wiring->output)));
}
EMSCRIPTEN_KEEPALIVE const char* jk_gate_inputs(int gate)
{
    if (gate < 0 || gate >= int(kGates.size()))
        return "";
    return hand(spokenText(gateInputs(kGates[std::size_t(gate)].wiring->output, TakeLevels(page().shown))));
}
// What the last press did, as a screen reader says it.
EMSCRIPTEN_KEEPALIVE const char* jk_press_result()
{
    const Page& p = page();
    return p.lastCause ? hand(pressResult(*p.lastCause, TakeLevels(p.shown))) : "";
}
EMSCRIPTEN_KEEPALIVE int jk_gate_box(int gate, int part)
{
    const int element = jk_gate_element(gate);
    if (element < 0)
        return 0;
    const Rect box = boxOf(kElements[std::size_t(element)]);
    return part == 0 ? box.left : part == 1 ? box.top : part == 2 ? box.width : box.height;
}

// The timing history: one column per operation.
EMSCRIPTEN_KEEPALIVE int jk_history_count() { return int(page().history.columns().size()); }
EMSCRIPTEN_KEEPALIVE int jk_history_capacity() { return int(page().history.capacity()); }
EMSCRIPTEN_KEEPALIVE int jk_history_index(int column)
{
    const auto& columns = page().history.columns();
    return column >= 0 && column < int(columns.size()) ? int(columns[std::size_t(column)].index) : 0;
}
EMSCRIPTEN_KEEPALIVE const char* jk_history_cause(int column)
{
    const auto& columns = page().history.columns();
    return column >= 0 && column < int(columns.size()) ? hand(captionOf(columns[std::size_t(column)].cause)) : "";
}
EMSCRIPTEN_KEEPALIVE int jk_history_level(int column, int signal)
{
    const auto& columns = page().history.columns();
    if (column < 0 || column >= int(columns.size()) || !validSignal(signal))
        return 0;
    return level(columns[std::size_t(column)].levels, Signal(signal));
}
EMSCRIPTEN_KEEPALIVE void jk_history_clear() { page().history.clear(); }

EMSCRIPTEN_KEEPALIVE const char* jk_signal_label(int signal)
{
    return validSignal(signal) ? hand(labelOf(Signal(signal))) : "";
}

// The last operation's trace.
EMSCRIPTEN_KEEPALIVE int jk_trace_count() { return page().lastCause ? int(page().recorder.trace().steps.size()) : 0; }
EMSCRIPTEN_KEEPALIVE int jk_trace_held() // the held node, or -1
{
    const Trace& trace = page().recorder.trace();
    return page().lastCause && trace.held ? int(*trace.held) : -1;
}
EMSCRIPTEN_KEEPALIVE const char* jk_trace_heading()
{
    Page& p = page();
    return hand(traceHeading(p.lastCause, p.lastCause ? p.recorder.trace() : Trace{}));
}
EMSCRIPTEN_KEEPALIVE const char* jk_trace_start()
{
    Page& p = page();
    return hand(traceStart(p.lastCause, p.lastCause ? p.recorder.trace() : Trace{}));
}
// The timing diagram as comma-separated values, in the diagram's rows.
EMSCRIPTEN_KEEPALIVE const char* jk_history_csv()
{
    return hand(timingCsv(page().history, kTimingRows));
}
// The circuit as SVG, its labels in the page's font; the page adds its buttons.
EMSCRIPTEN_KEEPALIVE const char* jk_circuit_svg()
{
    SvgTexts texts{{}, "JK Label, DejaVu Sans, Arial, sans-serif", page().labelWidths};
    for (std::size_t label = 0; label < kLabels.size(); ++label)
        texts.labels[label] = jk_label_text(int(label));
    return hand(circuitSvg(page().shown, kClassicLevels, texts));
}

// The table of the flip-flop: the row the next full clock cycle uses (-1 for
// none), and the sentences on it (0) and on the master (1).
EMSCRIPTEN_KEEPALIVE int jk_transition_row()
{
    const std::optional<std::size_t> row = nextTransitionRow(TakeLevels(page().shown));
    return row ? int(*row) : -1;
}
EMSCRIPTEN_KEEPALIVE const char* jk_transition_sentence(int which)
{
    const CircuitLevels levels = TakeLevels(page().shown);
    return hand(which == 0 ? nextCycleSentence(levels) : masterSentence(levels));
}

EMSCRIPTEN_KEEPALIVE const char* jk_trace_verdict()
{
    Page& p = page();
    return hand(verdictOf(p.lastCause ? p.recorder.trace().result() : Trace{}.result()));
}
// Step `step` (1 is the first evaluation): `part` 0 output signal, 1 result,
// 2 changed, 3 held by the switch.
EMSCRIPTEN_KEEPALIVE int jk_trace_step(int step, int part)
{
    const Trace& trace = page().recorder.trace();
    if (step < 1 || step > jk_trace_count())
        return 0;
    const TraceStep& s = trace.steps[std::size_t(step - 1)];
    const int parts[] = {int(s.evaluation.output), s.evaluation.result, s.changed, s.held};
    return part >= 0 && part < 4 ? parts[part] : 0;
}
EMSCRIPTEN_KEEPALIVE const char* jk_trace_gate(int step)
{
    if (step < 1 || step > jk_trace_count())
        return "";
    const Signal output = page().recorder.trace().steps[std::size_t(step - 1)].evaluation.output;
    const Gate* gate = gateDriving(output);
    return hand(gate ? std::string(gate->element) : std::string());
}
// The gate of step `step` as a student names it: "výstup Q̄".
EMSCRIPTEN_KEEPALIVE const char* jk_trace_gate_name(int step)
{
    if (step < 1 || step > jk_trace_count())
        return "";
    const Gate* gate = gateDriving(page().recorder.trace().steps[std::size_t(step - 1)].evaluation.output);
    return hand(gate ? nameOf(*gate) : std::string());
}
EMSCRIPTEN_KEEPALIVE const char* jk_trace_inputs(int step)
{
    if (step < 1 || step > jk_trace_count())
        return "";
    return hand(evaluationInputs(page().recorder.trace().steps[std::size_t(step - 1)].evaluation));
}
// The level of `signal` after the first `step` evaluations.
EMSCRIPTEN_KEEPALIVE int jk_trace_level(int step, int signal)
{
    Page& p = page();
    if (!validSignal(signal))
        return 0;
    const CircuitLevels levels =
        p.lastCause ? p.recorder.trace().levelsAfter(std::size_t(std::max(step, 0))) : kInitialLevels;
    return level(levels, Signal(signal));
}
EMSCRIPTEN_KEEPALIVE const char* jk_held_sentence(int signal)
{
    return validSignal(signal) ? hand(heldSentence(Signal(signal))) : "";
}

} // extern "C"
