// Says a short result to a screen reader without moving focus: an unseen
// notification that appears with its text after each press. A change of
// the focused button's name would be the natural way, but the accessibility
// bridge of this Qt sends such changes without their text, and the screen
// reader then says nothing.
#pragma once

#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
};
