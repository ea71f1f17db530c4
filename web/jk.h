// The page's whole boundary with the C++ core: a handful of plain C functions.
// Each that describes hands out JSON in UTF-8, valid until the next call; the
// page writes strings for the core into the buffer jk_input gives.
#pragma once

#include <cstdint>

extern "C" {

// A buffer of at least `size` bytes (with its terminating zero, up to 4 MiB;
// null past that) for the page to write a string into, whole, before it
// calls a function that reads one.
char* jk_input(int size);

// The page's whole traffic with the core, in three calls and a buffer. The
// input holds a call: the name the layout lists, numbers separated by
// spaces, and after a line break a text, taken whole. An action returns
// {changed, value}: the views it may have changed, by name, and its own
// result or null; a view returns its JSON, a text as {text}. An unknown
// name gives {error}.
const char* jk_act();
const char* jk_view();
// Pixels, RGBA: the layout's pixels name the sources, a picture being
// `picture` plus its number; the frame is at 1:1 whatever `scale`.
const std::uint8_t* jk_pixels(int source, int scale);

// Chooses the language from the browser's, given in the input as tags
// separated by commas ("sk-SK,en"), and speaks it from then on:
// {language, catalogue}, the catalogue of the page's own texts with each
// translation under its context and source joined by U+0004, as Qt joins them.
const char* jk_set_languages();

// What stays put, each gate with the box of its digit: {size, maxZoom, leverMilliseconds, digitPixels, newSeries, listener, look, labels,
// buttons, gates, signals, traceBands, timing, nand}.
const char* jk_layout();

// The page measured the labels' texts in its font: their widths in the
// input, separated by commas, in the labels' order.
void jk_fit_labels();

// Draws the whole frame at 1:1; returns its RGBA bytes, the layout's size.
// At a larger scale the frame is the same with each pixel a block, which
// the page makes itself.
const std::uint8_t* jk_frame();

// Draws the levels, from the next frame on, in kScreenLooks[look]: the
// drawing, the timing diagram and the saved pictures.
void jk_look(int look);
// "Kdo poslouchá", from the next frame on: the latch closed at the clock's
// level drawn pale, and jk_state's listener the line that names the other.
void jk_listening(int on);

// What the page shows now and what to draw again since the last call:
// {levels, dirty, labels, buttons, gates, readouts, said, concealed, listener, closed};
// while a task waits, what it hides is null or '?' and nothing is said.
const char* jk_state();

// A press of the layout's button `button`; a switch's lever is drawn by
// jk_lever, apart from its pulse.
void jk_press(int button);
void jk_lever(int lever, int closed);

// Whether a press at (downX, downY) released at (upX, upY) clicks a gate.
int jk_click(int downX, int downY, int upX, int upY);

// A picture's pixels at `scale`, RGBA, kept until the next call.
const std::uint32_t* jk_picture(int picture, int scale);

// The last operation's trace: {heading, start, verdict, held, heldSentence,
// rows, levels}.
const char* jk_trace();

// The timing diagram: {names, height, columns, first, last, width, count,
// description}, the columns placed from the oldest at the left edge; the
// columns after index `after` placed as if index `base` stood at the left
// edge, with the rest but the names, or {reset: true} when they do not
// follow on; begun again from the levels as they are; as a file, SVG or
// comma-separated values.
const char* jk_timing();
const char* jk_timing_since(int after, int base);
void jk_timing_clear();
const char* jk_timing_svg();
const char* jk_timing_csv();
// With `on`, every one of these adds the row of what an edge-triggered
// flip-flop would show, its columns marked where it differs from Q; jk_timing
// then gives the chart's height too.
void jk_timing_edge(int on);

// The circuit as SVG, its labels and the inputs' captions in the page's font.
const char* jk_circuit_svg();

// The table of the flip-flop: {row, next, master}.
const char* jk_transition();

// The demonstrations: start the one at `index` (setting the circuit to its
// start and the timing diagram begun again), go back a step or on to the
// next, show where it stands, and follow the presses while the panel is
// open (going on where it stood when opened again). Each returns what the
// panel shows: {titles, running, index, title, intro, progress, instruction, outcome, levels, listener, cue,
// cueName, canBack, canNext, finished, offersRace, said}, cue being the button to press
// or -1.
const char* jk_demo_start(int index);
const char* jk_demo_back();
const char* jk_demo_next();
const char* jk_demo_view();
const char* jk_demo_follow(int open);

// The NAND explorer with `count` inputs set as the low bits of `inputs`:
// {wires, pictures, texts, inputs, head, rows, current}.
const char* jk_nand(int count, int inputs);

// "Proč master–slave?": the plain latch and the flip-flop beside it. With
// `action` 1 J=K is pressed, 2 T, 3 one gate delay passes, 0 nothing; then
// {size, texts, inputs, latchSentence, circuitSentence, count, news,
// stepSaid, running, milliseconds, chart, circuit, canPulse, pulse}, chart
// and circuit SVG, pulse the least, most and usual delays of a clock pulse.
const char* jk_race(int action);
// A clock pulse of `delays` gate delays, then the same description.
const char* jk_race_pulse(int delays);
// The latch's pixels at `scale`, RGBA, kept until the next call.
const std::uint8_t* jk_race_frame(int scale);

// The options of a link, from the fragment in the input as the address has
// it (without its '#', not decoded): {presses, lang, zoom, palette, digits,
// demo, exercise, worksheet, notes}, exercise and worksheet -1 for none,
// notes the parts left out or overridden and why, one line each.
const char* jk_options();
// Sets the circuit to the levels the presses in the input (J, T, N, S) give
// from the start-up ones, the timing diagram begun again there.
void jk_start_presses();
// The fragment of a link to the present state and this view: the page's
// zoom, look and digits, the open demonstration and a running exercise; the
// language in the input (empty for the reader's own).
const char* jk_link(int zoom, int palette, int digits);

// "Procvičování". Each returns {running, seed, heading, question, verdict,
// tally, waiting, said}. The core makes each task on the page's circuit: its
// setup pressed in view, then what it hides concealed and its presses made;
// a switch's lever is left drawn closed for the page's timer to open. Start
// a series from `seed` with its first task; the next task; the answer,
// which shows everything again; the end, back to the normal view.
const char* jk_exercise_start(double seed);
const char* jk_exercise_next();
const char* jk_exercise_answer(int level);
void jk_exercise_end();
const char* jk_exercise_view();

// The worksheet of `seed`: page 1, the task, or with `key` page 2, the key,
// as SVG, the key with the input as the link that checks it; and its presses.
const char* jk_worksheet(double seed, int key);
const char* jk_worksheet_presses(double seed);

} // extern "C"
