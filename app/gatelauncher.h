// Starts the companion program "nand" when a gate is clicked: detached, with
// no shell and no output of ours, its result ignored, told to end when this
// program ends. A few run at once, each window placed a step down from the
// last, clear of the main window's buttons.
#pragma once

#include <processwatch.h>

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <memory>

// Looks for an executable file called `name` in `besideDir`, then in the
// absolute folders of `path` (a PATH value). The current folder is never
// searched, not even through an empty or relative PATH entry, so a file
// dropped into a working folder cannot run in the companion's place.
// Empty when nothing is found.
QString findCompanion(const QString& name, const QString& besideDir, const QString& path);

// Where the companion in cascade place `place` opens, its frame's top-left:
// beside `window` (the main window's frame) where `screen` has room for the
// whole cascade, else over the window right of `clearOfX`, where no button
// lies, and never off the screen.
QPoint companionPosition(const QRect& window, int clearOfX, const QRect& screen, int place);

class GateLauncher {
public:
    // More would bury the circuit, and a class clicking on could fill the
    // display's client table.
    static constexpr int kMaxRunning = 4;

    enum class Outcome { Started, NotFound, TooMany };

    // The folder searched first; by default the running executable's own.
    QString besideDir;

    GateLauncher();
    ~GateLauncher();
    // Its watches call back into it.
    GateLauncher(const GateLauncher&) = delete;
    GateLauncher& operator=(const GateLauncher&) = delete;

    QString program() const;
    // Starts one more companion, placed as companionPosition says.
    Outcome launch(const QRect& window, int clearOfX, const QRect& screen);
    // Companions started here and still running.
    int running() const;

private:
    std::array<std::unique_ptr<ProcessWatch>, kMaxRunning> m_places;
    void ended(int place);
};
