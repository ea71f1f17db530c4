// The page's whole boundary with the C++ core: five plain C functions. Each
// that describes hands out JSON in UTF-8, valid until the next call; the
// page writes its call for the core into the buffer jk_input gives. A new
// feature is a new action or view by name, not a new function.
#pragma once

#include <cstdint>

extern "C" {

// A buffer of at least `size` bytes (with its terminating zero, up to 4 MiB;
// null past that) for the page to write a string into, whole, before it
// calls a function that reads one.
char* jk_input(int size);

// What stays put, in the reader's language: the drawing's size, zoom and
// timings, the look's colours, the labels, buttons, gates and arrow keys,
// the signals by name, the trace's, the table's and the timing diagram's
// headings and words, the NAND explorer's, and the names of the actions,
// the views and the pixels' sources that the other calls take.
const char* jk_layout();

// The page's whole traffic with the core, in three calls and a buffer. The
// input holds a call: the name the layout lists, numbers separated by
// spaces, and after a line break a text, taken whole. An action returns
// {changed, value}: the views it may have changed, by name, and its own
// result or null; a view returns its JSON, a text as {text}. An unknown
// name gives {error}.
const char* jk_act();
const char* jk_view();
// Pixels, RGBA: the layout's pixels name the sources: the frame as shown,
// the race's latch at `scale`, the frame as a saved picture has it, the
// frame's screen pixels in the box the input names ("box left top width
// height") at `scale` / 65536 screen
// pixels a layout pixel, and a picture, `picture` plus its number, at
// `scale`. Frames are at 1:1.
const std::uint8_t* jk_pixels(int source, int scale);

} // extern "C"
