// Where a classroom window opens, as a rule over rectangles alone: beside
// the main window where the screen has room, shrunk to a size that still
// works rather than over the drawing, over the drawing as little as may be
// where the screen has no room, and over another classroom window only where
// nothing else is left. Every rectangle is a frame, in screen pixels.
#pragma once

#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

enum class BesideSide { Right, Below, Left, Above };

struct WindowSizes {
    QSize wanted; // as the window is designed at this zoom
    QSize least;  // the smallest that still works, its content scrolling;
                  // where text wraps, as tall as that width needs
    // The height a narrower window needs at a width, where its text wraps;
    // empty where it keeps its wanted height.
    std::function<int(int)> heightAt;
};

// The window's frame on `screen`, never outside it; `sides` orders the
// sides of `main` among places that are otherwise as good.
QRect placeWindow(const QRect& screen, const QRect& main, const std::vector<QRect>& open,
                  const WindowSizes& sizes, const std::vector<BesideSide>& sides);
