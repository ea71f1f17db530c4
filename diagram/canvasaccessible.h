// What a screen reader finds on the canvas besides the push buttons: the
// nine gates, each named by its place in the circuit and pressable like a
// click, and the two readouts as "Q = 0" and "Q̄ = 1".
#pragma once

#include <QAccessibleWidget>

#include <vector>

class Canvas;

class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(Canvas* canvas);
    ~CanvasAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // The accessible object of a gate or readout element, if it has one.
    QAccessibleInterface* itemFor(std::size_t element) const;

    // Installed once, before the first canvas is asked for.
    static void installFactory();

private:
    int widgetChildCount() const;

    std::vector<QAccessible::Id> m_items;
};

// The readout's accessible text for element `readout` showing `text`.
QString readoutDescription(std::size_t readout, const QString& text);
