#include "paper.h"

#include <QCoreApplication>
#include <QPluginLoader>

Paper& paper()
{
    static Paper* const loaded = [] {
        // Beside the programs as installed, and as built: the tests' folder
        // sits beside theirs.
        QPluginLoader loader(QCoreApplication::applicationDirPath() + QStringLiteral("/" JK_PAPER_PLUGIN));
        auto* plugin = qobject_cast<Paper*>(loader.instance());
        if (!plugin)
            qFatal("%s", qPrintable(loader.errorString()));
        return plugin;
    }();
    return *loaded;
}
