/*
 * Runs a plain latch and the master–slave flip-flop side by side, one gate delay at a time, and
 * shows the result as a drawing, a chart and sentences. latchPicture turns latch levels into boxes
 * that latchFrame paints; the chart functions turn recent samples into SVG, either whole or as
 * fixed parts with flags for the visible ones. In RaceSimulation, press and pulse flip an input
 * through change, and step then moves both circuits. The sentences are read from that state, so
 * levels and counters have to be updated before them.
 */
#include "race.h"

#include "buttons.h"
#include "gates.h"
#include "svg.h"
#include "translate.h"
#include "wording.h"

#include <gatedelay.h>
#include <operations.h>

#include <algorithm>

namespace {

using P = LatchPicture;

// Red wires are thicker than green ones, as in the flip-flop's drawing.
int thickness(bool level) { return level ? 3 : 2; }

struct Net {
    std::vector<P::Placed>& placed;
    bool level;

    // Both ends are meant as wire corners, so the length includes one thickness: from 204 to 280
    // at level 1 the box is 79 wide and covers the 3-pixel wire that starts at 280.
    void across(int x0, int x1, int y)
    {
        placed.push_back({level ? Picture::WireHighH : Picture::WireLowH,
                          {x0, y, x1 - x0 + thickness(level), thickness(level)}});
    }
    // Needs y0 <= y1, even for a wire that carries its signal upwards, because the height is their
    // distance plus one thickness.
    void down(int x, int y0, int y1)
    {
        placed.push_back({level ? Picture::WireHighV : Picture::WireLowV,
                          {x, y0, thickness(level), y1 - y0 + thickness(level)}});
    }
    // Where a wire branches, a dot centred on the wires' corner.
    void dot(int x, int y)
    {
        const Size size = pictureSize(level ? Picture::DotHigh : Picture::DotLow);
        placed.push_back({level ? Picture::DotHigh : Picture::DotLow, {x - 1, y - 1, size.width, size.height}});
    }
};

// A gate with its output bubble; its inputs enter 11, 19 and 27 pixels
// below its top, its output leaves 19 below it, as in the flip-flop.
void gate(std::vector<P::Placed>& placed, int left, int top)
{
    const Size body = pictureSize(Picture::Gate);
    const Size bubble = pictureSize(Picture::Bubble);
    placed.push_back({Picture::Gate, {left, top, body.width, body.height}});
    // The bubble starts on the gate's last column, 32, and ends at column 36, hence the wires from
    // an output start at left + 37. Its middle row is 19.
    placed.push_back({Picture::Bubble, {left + 32, top + 17, bubble.width, bubble.height}});
}

constexpr int kTopGate = 30;     // the input gate of J=K, T and Q̄
constexpr int kBottomGate = 130; // of J=K, T and Q
// The latch gates stand 8 pixels nearer the middle, so the input gates' outputs meet them in a
// straight line: 30 + 19 = 38 + 11 = 49, and 130 + 19 = 122 + 27 = 149. Moving one gate means
// moving its partner.
constexpr int kQGate = 38;
constexpr int kQBarGate = 122;
constexpr int kInputLeft = 120;
constexpr int kLatchLeft = 220;
constexpr int kOutputEnd = 340;

} // namespace

// Builds the list in painting order: wires, then dots, then gates. A wire runs 2 or 3 pixels into
// the gate it enters, and the gate, coming later, covers that end.
LatchPicture latchPicture(const PlainLatchLevels& l)
{
    LatchPicture picture;
    std::vector<P::Placed>& p = picture.placed;
    const int topOut = kTopGate + 19, bottomOut = kBottomGate + 19;
    const int qY = kQGate + 19, qBarY = kQBarGate + 19;

    Net jk{p, l.JK};
    jk.across(40, kInputLeft, kTopGate + 19);
    jk.down(70, kTopGate + 19, kBottomGate + 19);
    jk.across(70, kInputLeft, kBottomGate + 19);
    Net t{p, l.T};
    t.across(40, kInputLeft, kBottomGate + 11);
    t.down(88, kTopGate + 27, kBottomGate + 11);
    t.across(88, kInputLeft, kTopGate + 27);
    Net inTop{p, l.InTop};
    inTop.across(kInputLeft + 37, kLatchLeft, topOut);
    Net inBottom{p, l.InBottom};
    inBottom.across(kInputLeft + 37, kLatchLeft, bottomOut);

    // Q to the other latch gate and, round the bottom, to the lower input
    // gate; Q̄ likewise to the upper one round the top.
    Net q{p, l.Q};
    q.across(kLatchLeft + 37, kOutputEnd, qY);
    q.down(280, qY, 93);
    q.across(204, 280, 93);
    q.down(204, 93, kQBarGate + 11);
    q.across(204, kLatchLeft, kQBarGate + 11);
    q.down(322, qY, 184);
    q.across(104, 322, 184);
    q.down(104, kBottomGate + 27, 184);
    q.across(104, kInputLeft, kBottomGate + 27);
    Net qBar{p, l.QBar};
    qBar.across(kLatchLeft + 37, kOutputEnd, qBarY);
    qBar.down(292, 101, qBarY);
    qBar.across(212, 292, 101);
    qBar.down(212, kQGate + 27, 101);
    qBar.across(212, kLatchLeft, kQGate + 27);
    qBar.down(310, 16, qBarY);
    qBar.across(104, 310, 16);
    qBar.down(104, 16, kTopGate + 11);
    qBar.across(104, kInputLeft, kTopGate + 11);

    // A dot marks a join; without one, wires only cross, as Q̄'s wire at x 310 does over Q's
    // output at y 57.
    jk.dot(70, kTopGate + 19);
    t.dot(88, kBottomGate + 11);
    q.dot(280, qY);
    q.dot(322, qY);
    qBar.dot(292, qBarY);
    qBar.dot(310, qBarY);

    gate(p, kInputLeft, kTopGate);
    gate(p, kInputLeft, kBottomGate);
    gate(p, kLatchLeft, kQGate);
    gate(p, kLatchLeft, kQBarGate);
    // The bar over the lower output's Q.
    p.push_back({Picture::OverBar, {324, kQBarGate - 4, 13, 2}});

    picture.texts = {
        {"J=K", {36, kTopGate - 4, 40, 20}, 16, false},
        {"T", {36, kBottomGate - 12, 12, 20}, 16, false},
        {"Q", {324, kQGate - 4, 15, 20}, 16, false},
        {"Q", {324, kQBarGate - 4, 15, 20}, 16, false},
        {ReadoutText(l.Q), {346, qY - 10, 11, 20}, 16, true},
        {ReadoutText(l.QBar), {346, qBarY - 10, 11, 20}, 16, true},
    };
    picture.inputs = {{{{16, kTopGate + 11, kButtonSide, kButtonSide}, Signal::JK, l.JK},
                       {{16, kBottomGate + 3, kButtonSide, kButtonSide}, Signal::T, l.T}}};
    return picture;
}

Frame latchFrame(const LatchPicture& picture, int scale, const LevelLook& look, PixelOrder order)
{
    Frame frame(LatchPicture::kSize, scale, order);
    frame.setLevels(look);
    const Rect all{0, 0, LatchPicture::kSize.width, LatchPicture::kSize.height};
    frame.fill(all, kBackground);
    for (const P::Placed& placed : picture.placed)
        frame.drawPicture(placed.picture, placed.box.left, placed.box.top, placed.box);
    return frame;
}

namespace {

using G = RaceChartGeometry;

std::string chartOpen()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + decimal(G::kWidth) + "\" height=\"" +
           decimal(G::kHeight) + "\" viewBox=\"0 0 " + decimal(G::kWidth) + " " + decimal(G::kHeight) +
           "\" font-family=\"JK Label, DejaVu Sans, Arial, sans-serif\" font-weight=\"bold\" font-size=\"14\">";
}

// Where a row's line lies at 0.
int lowOf(int row) { return 4 + row * G::kRowHeight + (G::kRowHeight + G::kSwing) / 2; }

// A row's name at the left, after the background before the first.
std::string chartRowHead(int row, const LevelLook& look)
{
    std::string svg;
    if (row == 0)
        svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + cssColour(look.background) + "\"/>";
    const char* names[] = {"T", "Q", "Q"};
    const int middle = lowOf(row) - G::kSwing / 2;
    svg += "<text x=\"6\" y=\"" + decimal(middle) + "\" dominant-baseline=\"middle\">" + names[row] + "</text>";
    if (row == 2) // the bar over Q
        svg += "<rect x=\"6\" y=\"" + decimal(middle - 10) + "\" width=\"11\" height=\"1.5\"/>";
    return svg;
}

int columnX(std::size_t column) { return G::kNamesWidth + int(column) * G::kColumnWidth; }

// The change of level where `column` begins.
std::string chartEdge(int row, std::size_t column)
{
    const std::string x = decimal(columnX(column));
    return "<line x1=\"" + x + "\" y1=\"" + decimal(lowOf(row) - G::kSwing) + "\" x2=\"" + x + "\" y2=\"" +
           decimal(lowOf(row)) + "\" stroke=\"#404040\" stroke-width=\"1\"/>";
}

// One column's line, at the top of the swing for 1. A dashed 0 is 1 wide and other lines are 3;
// the class names the level whatever the look.
std::string chartLevel(int row, std::size_t column, bool level, const LevelLook& look)
{
    const int x = columnX(column);
    const int y = level ? lowOf(row) - G::kSwing : lowOf(row);
    const bool dashed = look.dashedZero && !level;
    return "<line x1=\"" + decimal(x) + "\" y1=\"" + decimal(y) + "\" x2=\"" + decimal(x + G::kColumnWidth) +
           "\" y2=\"" + decimal(y) + "\" stroke=\"" + cssColour(look.colour(level)) + "\" stroke-width=\"" +
           (dashed ? "1\" stroke-dasharray=\"3 2\"" : "3\"") + (level ? " class=\"high\"/>" : " class=\"low\"/>");
}

bool rowLevel(const LatchSample& s, int row) { return row == 0 ? s.T : row == 1 ? s.Q : s.QBar; }

// A row's parts: its head, then each column's edge (but the first's), its
// level at 1 and at 0.
constexpr std::size_t kRowParts = 3 * G::kColumns;

} // namespace

// Draws the last kColumns samples, with the one at `first` in column 0. An edge needs a sample
// before it on the chart, so the first column gets none even if the level changed just before it.
std::string raceChartSvg(const std::deque<LatchSample>& samples, const LevelLook& look)
{
    const std::size_t first = samples.size() > G::kColumns ? samples.size() - G::kColumns : 0;
    std::string svg = chartOpen();
    for (int row = 0; row < 3; ++row) {
        svg += chartRowHead(row, look);
        std::optional<bool> before;
        for (std::size_t i = first; i < samples.size(); ++i) {
            const bool level = rowLevel(samples[i], row);
            if (before && *before != level)
                svg += chartEdge(row, i - first);
            svg += chartLevel(row, i - first, level, look);
            before = level;
        }
    }
    return svg + "</svg>";
}

// Emits a chart in which each column has its lines for both levels, to be shown or hidden part by
// part. With n columns a row has 1 head, 2n lines and an edge for each column but the first: 1 +
// 2n + (n - 1) = 3n. raceChartPartsShown relies on exactly this order.
SvgParts raceChartParts(const LevelLook& look)
{
    SvgParts parts{chartOpen(), {}, "</svg>"};
    parts.parts.reserve(3 * kRowParts);
    for (int row = 0; row < 3; ++row) {
        parts.parts.push_back(chartRowHead(row, look));
        for (std::size_t column = 0; column < G::kColumns; ++column) {
            if (column > 0)
                parts.parts.push_back(chartEdge(row, column));
            parts.parts.push_back(chartLevel(row, column, true, look));
            parts.parts.push_back(chartLevel(row, column, false, look));
        }
    }
    return parts;
}

std::vector<bool> raceChartPartsShown(const std::deque<LatchSample>& samples)
{
    std::vector<bool> shown(3 * kRowParts, false);
    const std::size_t first = samples.size() > G::kColumns ? samples.size() - G::kColumns : 0;
    for (int row = 0; row < 3; ++row) {
        const std::size_t head = std::size_t(row) * kRowParts;
        shown[head] = true;
        for (std::size_t column = 0; first + column < samples.size(); ++column) {
            const bool level = rowLevel(samples[first + column], row);
            // The column's line at 1; its line at 0 follows and its edge precedes it. In column 2
            // the edge is head + 6, the line at 1 is head + 7 and the line at 0 is head + 8. In
            // column 0 the part before is the head.
            const std::size_t high = head + 3 * column + 1;
            if (column > 0 && level != rowLevel(samples[first + column - 1], row))
                shown[high - 1] = true;
            shown[level ? high : high + 1] = true;
        }
    }
    return shown;
}

// Moves the flip-flop by one gate delay and breaks ties. When both outputs of a pair were 1 and
// both would fall, MasterBottom or QBar is put back to 1, so only MasterTop or Q falls. Left at 0
// and 0, two cross-coupled gates would both rise again and could swing like that without end.
RaceCircuitStep StepRaceCircuit(const CircuitLevels& l)
{
    RaceCircuitStep step{StepGates(l), false, false};
    CircuitLevels& next = step.levels;
    if (l.MasterTop && l.MasterBottom && !next.MasterTop && !next.MasterBottom) {
        next.MasterBottom = true;
        step.masterTied = true;
    }
    if (l.Q && l.QBar && !next.Q && !next.QBar) {
        next.QBar = true;
        step.slaveTied = true;
    }
    return step;
}

namespace {

// "negace hodin T na 0, horní vstupní hradlo master na 0": the gates one
// delay changed, in the gate table's order.
std::string changedGates(const CircuitLevels& before, const CircuitLevels& after)
{
    std::string said;
    for (const Gate& gate : kGates) {
        const Signal output = gate.wiring->output;
        if (level(before, output) != level(after, output))
            said += (said.empty() ? "" : ", ") + withValues(translated("race", "%1 na %2"),
                                                            {nameOf(gate), ReadoutText(level(after, output))});
    }
    return said;
}

const char* edge(bool t) { return t ? "T↑" : "T↓"; }

} // namespace

RaceSimulation::RaceSimulation()
    : m_shown(InitialShown())
{
    m_circuit = m_rest = m_program = m_stepFrom = TakeLevels(m_shown);
    m_samples.push_back({m_latch.T, m_latch.Q, m_latch.QBar});
}

// Rest means that one more delay would change nothing. It is worked out afresh on each call, so it
// follows a change of m_circuit at once.
bool RaceSimulation::circuitAtRest() const { return StepRaceCircuit(m_circuit).levels == m_circuit; }

// Flips one input in both circuits without moving a gate; press, pulse and the end of a pulse in
// step go through here, and later steps let the gates follow.
void RaceSimulation::change(Signal input)
{
    bool& latchInput = input == Signal::JK ? m_latch.JK : m_latch.T;
    latchInput = !latchInput;
    // J=K counts as held only if it was 1 when T rose and was not touched since, so a press of it
    // ends that; the next rise of T decides anew.
    if (input == Signal::JK)
        m_jkHeld = false;
    else if (m_latch.T) {
        // The counts start at a rise of T and outlive its fall, because latchSentence tells of the
        // finished pulse from them.
        m_highFor = m_qChanges = 0;
        m_jkHeld = m_latch.JK;
        m_latchTied = false;
    }

    // What the flip-flop does from here is told against where it rested.
    if (circuitAtRest()) {
        // A press during a move keeps the earlier rest as the reference and lets m_program carry
        // on from its own result. The test has to come before the input is flipped, which may
        // unsettle the circuit.
        m_rest = m_program = m_circuit;
        m_masterTied = m_slaveTied = false;
    }
    level(m_circuit, input) = !level(m_circuit, input);
    // The program's answer is complete at once, while m_circuit still has its gates to move;
    // circuitSentence compares the two at rest.
    m_program = input == Signal::JK ? ToggleJK(m_program) : ToggleT(m_program);
    // Refresh leaves Image49 alone, so the source of T must be flipped here.
    InvertInput(m_shown, input);
    Refresh(m_shown, m_circuit);
    m_stepFrom = m_circuit;
    m_lastInput = input;
    m_delays = 0;
}

void RaceSimulation::press(Signal input)
{
    // A press of T takes over from a running pulse; a count left over would flip T a second time
    // later.
    if (input == Signal::T)
        m_pulseLeft = 0;
    change(input);
    m_news = equals(input, input == Signal::JK ? m_latch.JK : m_latch.T) + ". " + latchSentence() + " " +
             circuitSentence();
}

void RaceSimulation::pulse(int delays)
{
    if (!canPulse())
        return;
    change(Signal::T);
    // Set after the change and before the text, which tells the pulse's whole length from it.
    // change only flips T, so T rises here only from 0.
    m_pulseLeft = std::clamp(delays, kRacePulseLeast, kRacePulseMost);
    m_news = translated("race", "Impuls hodin na %n zpoždění hradla: T = 1.", nullptr, m_pulseLeft) + " " +
             latchSentence() + " " + circuitSentence();
}

// One gate delay for both circuits. Whether each was moving is noted before its move and asked
// again at the end, so a circuit's sentence is added only in the step in which it comes to rest.
void RaceSimulation::step()
{
    const bool latchMoving = !PlainLatchSettled(m_latch);
    if (latchMoving) {
        // The tie is judged on the levels before the move, so this must come before m_latch is
        // replaced.
        m_latchTied = m_latchTied || PlainLatchTies(m_latch);
        const PlainLatchLevels next = StepPlainLatch(m_latch);
        m_qChanges += next.Q != m_latch.Q ? 1 : 0;
        m_latch = next;
    }
    const bool circuitMoving = !circuitAtRest();
    if (circuitMoving) {
        const RaceCircuitStep next = StepRaceCircuit(m_circuit);
        m_masterTied = m_masterTied || next.masterTied;
        m_slaveTied = m_slaveTied || next.slaveTied;
        m_stepFrom = m_circuit;
        m_circuit = next.levels;
        ++m_delays;
        Refresh(m_shown, m_circuit);
    }
    // Counted before a pulse may end below, so a pulse of 3 gives 1, 2, 3 and T falls with
    // m_highFor at 3. The sample is stored before that too, so three samples show T at 1.
    m_highFor += m_latch.T ? 1 : 0;
    ++m_steps;
    m_samples.push_back({m_latch.T, m_latch.Q, m_latch.QBar});
    if (m_samples.size() > RaceChartGeometry::kColumns)
        m_samples.pop_front();

    m_news.clear();
    // The first test stops the count at 0; only the step from 1 to 0 drops T.
    if (m_pulseLeft > 0 && --m_pulseLeft == 0) {
        change(Signal::T);
        m_news = equals(Signal::T, false) + ".";
    }
    const auto add = [this](const std::string& said) { m_news += (m_news.empty() ? "" : " ") + said; };
    if (latchMoving && PlainLatchSettled(m_latch))
        add(latchSentence());
    if (circuitMoving && circuitAtRest())
        add(circuitSentence());
}

// A pulse still to end counts as movement even when both circuits rest, since T has yet to fall. A
// latch that oscillates keeps this true until an input changes.
bool RaceSimulation::running() const { return !PlainLatchSettled(m_latch) || !circuitAtRest() || m_pulseLeft > 0; }

std::string RaceSimulation::stepCount() const
{
    return withValues(translated("race", "Zpoždění hradla: %1"), {decimal(int(m_steps))});
}

std::string RaceSimulation::latchSentence() const
{
    const std::string loop = decimal(int(kPlainLatchLoopDelays));
    // Asked first because ForeseePlainLatch gets only the levels and cannot know that the pulse
    // will end.
    if (m_pulseLeft > 0 && m_jkHeld) {
        // Time already high plus time to come, so the length stays the same through the pulse: 3
        // delays are 0 + 3, then 1 + 2.
        const int length = int(m_highFor) + m_pulseLeft;
        return withValues(m_highFor + std::size_t(m_pulseLeft) > kPlainLatchLoopDelays
                              ? translated("race", "Impuls hodin trvá %n zpoždění hradla, déle než smyčka závory "
                                                   "(%1): změna výstupu stihne znovu otevřít vstupní hradlo a závora "
                                                   "se rozkmitá.", nullptr, length)
                              : translated("race", "Impuls hodin trvá %n zpoždění hradla, ne déle než smyčka závory "
                                                   "(%1): T klesne dřív, než se změna výstupu vrátí na vstupní "
                                                   "hradla.", nullptr, length),
                          {loop});
    }
    const LatchCourse course = ForeseePlainLatch(m_latch);
    const std::string q = ReadoutText(m_latch.Q);
    if (!course.settles) {
        std::string said = translated("race", "Výstupy kmitají s periodou %n zpoždění hradla, dokud je T = 1 a "
                                              "J=K = 1: každá změna výstupu znovu otevře druhé vstupní hradlo.",
                                      nullptr, int(course.period));
        said += " " + translated("race", "Tak závora kmitá vždy, když impuls hodin trvá déle než její smyčka, %n "
                                         "zpoždění hradla; impuls nejvýš %n zpoždění hradla ji překlopí nanejvýš "
                                         "jednou.",
                                 nullptr, int(kPlainLatchLoopDelays));
        if (m_qChanges > 0)
            said += " " + withValues(translated("race", "Q se od stisku T změnilo už %1×."),
                                     {decimal(int(m_qChanges))});
        return said;
    }
    if (course.stepsToRest > 0)
        return translated("race", "Změna prochází hradly: do klidu zbývá %n zpoždění hradla.", nullptr,
                          int(course.stepsToRest));
    if (m_latch.T)
        return withValues(translated("race", "J=K = 0: vstupní hradla jsou zavřená a závora drží Q = %1."), {q});
    std::string said =
        withValues(translated("race", "T = 0: vstupní hradla jsou zavřená a závora drží Q = %1."), {q});
    // How the last clock pulse left it, where J=K was 1 all through it.
    if (!m_jkHeld || m_highFor == 0 || (m_qChanges == 0 && !m_latchTied))
        return said;
    // The limit itself counts as short enough: only a pulse longer than the loop gets the first
    // text, the same test as for a running pulse.
    said += " " + withValues(m_highFor > kPlainLatchLoopDelays
                                 ? translated("race", "Impuls hodin trval %n zpoždění hradla, déle než smyčka závory "
                                                      "(%1).", nullptr, int(m_highFor))
                                 : translated("race", "Impuls hodin trval %n zpoždění hradla, ne déle než smyčka "
                                                      "závory (%1).", nullptr, int(m_highFor)),
                             {loop});
    // A tie is told in preference to the count, since it settled where Q ended. Without one, a
    // single change is a clean flip and more changes mean that the moment of T's fall decided.
    if (m_latchTied)
        said += " " + translated("race", "Oba výstupy byly 1 a oba by klesly zároveň; v tomto modelu je hradlo Q o "
                                         "kousek rychlejší, a tak kleslo jen Q. Skutečná hradla by rozhodla "
                                         "náhoda.");
    else if (m_qChanges == 1)
        said += " " + translated("race", "Q se změnilo jen jednou: čisté překlopení.");
    else
        said += " " + withValues(translated("race", "Q se změnilo %1× a kde skončilo, rozhodl okamžik, kdy T "
                                                    "kleslo."),
                                 {decimal(int(m_qChanges))});
    return said;
}

std::string RaceSimulation::circuitSentence() const
{
    const CircuitLevels& now = m_circuit;
    if (!m_lastInput)
        return withValues(translated("race", "Master–slave je v klidu: Q = %1."), {ReadoutText(now.Q)});
    const bool jk = m_lastInput == Signal::JK;
    const std::string delays = decimal(int(m_delays));
    if (!circuitAtRest()) {
        // Before the first delay m_stepFrom equals the circuit, so there would be no gate to list.
        if (m_delays == 0)
            return withValues(translated("race", "%1: všechna hradla master–slave se přepínají zároveň, každé "
                                                 "jedno zpoždění hradla po změně svých vstupů."),
                              {jk ? equals(Signal::JK, now.JK) : edge(now.T)});
        const std::string changed = changedGates(m_stepFrom, now);
        return jk ? withValues(translated("race", "%1. zpoždění hradla po změně J=K: mění se %2."), {delays, changed})
                  : withValues(translated("race", "%1. zpoždění hradla po %2: mění se %3."),
                               {delays, edge(now.T), changed});
    }
    std::string said;
    if (m_delays == 0)
        said = jk ? translated("race", "Master–slave je v klidu: po změně J=K se žádné hradlo nepřeklopilo.")
                  : withValues(translated("race", "Master–slave je v klidu: po %1 se žádné hradlo nepřeklopilo."),
                               {edge(now.T)});
    else
        said = jk ? translated("race", "Master–slave je v klidu %n zpoždění hradla po změně J=K.", nullptr,
                               int(m_delays))
                  : withValues(translated("race", "Master–slave je v klidu %n zpoždění hradla po %1.", nullptr,
                                          int(m_delays)),
                               {edge(now.T)});
    // Compared with the last rest, not with the last delay, so a level that moved and came back
    // counts as unchanged.
    const bool masterChanged = m_rest.MasterTop != now.MasterTop || m_rest.MasterBottom != now.MasterBottom;
    said += " " + withValues(masterChanged ? translated("race", "Master se změnil na %1 a %2.")
                                           : translated("race", "Master zůstal %1 a %2."),
                             {ReadoutText(now.MasterTop), ReadoutText(now.MasterBottom)});
    said += " " + withValues(m_rest.Q != now.Q ? translated("race", "Q se změnilo na %1.")
                                               : translated("race", "Q zůstalo %1."),
                             {ReadoutText(now.Q)});
    if (m_masterTied)
        said += " " + translated("race", "Oba výstupy masteru byly 1 a oba by klesly zároveň; v tomto modelu je "
                                         "horní hradlo masteru o kousek rychlejší. Skutečná hradla by rozhodla "
                                         "náhoda.");
    if (m_slaveTied)
        said += " " + translated("race", "Q i Q̄ byly 1 a oba by klesly zároveň; v tomto modelu je hradlo Q o "
                                         "kousek rychlejší. Skutečná hradla by rozhodla náhoda.");
    // m_program started from the same rest and got the same presses, so a difference comes from
    // how the gates are evaluated.
    if (!SameMemory(m_program, now))
        said += " " + withValues(translated("race", "V tomto modelu program vyhodnocuje hradla v pevném pořadí a po "
                                                    "stejných stiscích by měl master %1 a %2 a Q = %3; hradla, "
                                                    "která se přepínají všechna zároveň, skončila jinde."),
                                 {ReadoutText(m_program.MasterTop), ReadoutText(m_program.MasterBottom),
                                  ReadoutText(m_program.Q)});
    return said;
}

std::string RaceSimulation::stepSaid() const
{
    return stepCount() + ". " + latchSentence() + " " + circuitSentence();
}
