// Starts the companion program "nand" when a gate is clicked: detached, with
// no arguments and no shell, its result ignored.
#pragma once

#include <QString>

// Looks for an executable file called `name` in `besideDir`, then in the
// absolute folders of `path` (a PATH value). The current folder is never
// searched, not even through an empty or relative PATH entry, so a file
// dropped into a working folder cannot run in the companion's place.
// Empty when nothing is found.
QString findCompanion(const QString& name, const QString& besideDir, const QString& path);

class GateLauncher {
public:
    // The folder searched first; by default the running executable's own.
    QString besideDir;

    GateLauncher();
    QString program() const;
    void launch() const;
};
