// One level of the trace's levels: its text in its level's colour, on white
// for the output of the chosen step. It paints itself and never asks for a
// new layout, as a label would on every change of text.
#pragma once

#include <QColor>
#include <QHash>
#include <QLabel>
#include <QStaticText>
#include <QString>

class LevelBox : public QLabel {
    Q_OBJECT

public:
    explicit LevelBox(QWidget* parent = nullptr);
    void setLevel(const QString& text, QColor colour, QColor background);
    QString shownText() const { return m_text; }
    QColor colour() const { return m_colour; }
    QColor background() const { return m_background; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString m_text;
    QColor m_colour;
    QColor m_background;
    QHash<QString, QStaticText> m_layouts; // a box shows only a few texts
    mutable QSize m_sizeHint; // measured when first asked for
};
