// A file written whole or not at all, and a message a teacher can act on
// when it cannot be.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to a temporary file beside `path`, checks every write, the
// sync and the close, and only then puts it in the place of `path`. Through a
// link, the file it points to is replaced and the link stays. An empty string
// when done, else one sentence naming the file and the cause; on failure the
// old file is untouched and no temporary file is left.
QString saveFile(const QString& path, const QByteArray& bytes);

// A file name as a message shows it: a long one keeps its start and its end,
// so that the message box stays narrow and the suffix stays readable.
QString shortFileName(const QString& name);
