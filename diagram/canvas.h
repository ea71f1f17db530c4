// The client area of the main window: shows the drawing core's picture of
// its own shown flags, draws the label texts over their boxes, and turns
// left clicks into element clicks. Child widgets (the push buttons) lie
// above everything.
#pragma once

#include "qtscene.h"
#include "repaintplanner.h"

#include <arrows.h>
#include <concealment.h>
#include <gates.h>

#include <QFont>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class Canvas : public QWidget {
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

    const ShownFlags& shown() const { return m_shown; }
    bool isShown(std::size_t element) const { return m_shown[element]; }
    // Repaints just the boxes of the elements whose flag changes.
    void setShown(const ShownFlags& shown);
    void setShown(std::size_t element, bool shown);

    QString labelText(std::size_t element) const { return label(element).text; }
    void setLabelText(std::size_t element, const QString& text);
    // Where a label's text is drawn, in layout pixels: its element's box,
    // grown to the right for a text wider than it.
    QRect labelBox(std::size_t element) const { return label(element).box; }

    // Each pixel of the layout as a zoom × zoom block, text laid out afresh
    // at that size: for a projector. From 1 to kMaxZoom.
    static constexpr int kMaxZoom = ::kMaxZoom;
    int zoom() const { return m_zoom; }
    void setZoom(int zoom);

    // How the levels are drawn: classic red and green by default.
    const LevelLook& levelLook() const { return m_look; }
    void setLevelLook(const LevelLook& look);

    // Writes each gate's output level beside it, with its level in `levels`.
    bool showsDigits() const { return m_showsDigits; }
    void setShowsDigits(bool shows, const CircuitLevels& levels);
    // "Kdo poslouchá": the latch that is closed at the clock's level drawn
    // pale. Off by default; saved and printed pictures leave it out.
    bool showsListening() const { return m_showsListening; }
    void setShowsListening(bool shows);
    // Call after every operation: the digits and the gates' names for a
    // screen reader follow it.
    void setGateLevels(const CircuitLevels& levels);
    QString digitText(std::size_t gate) const { return m_digits[gate]; }
    // While a question waits: the levels it hides are drawn grey, and the
    // digits and the screen reader's names say "?" for them. Call
    // setGateLevels after it.
    void setConcealment(const Concealment& concealment);
    const Concealment* concealment() const { return m_concealing ? &m_concealment : nullptr; }

    // The drawing as the window shows it, its push buttons too, at the zoom,
    // drawn in `look`: for saving as an image. Without "Kdo poslouchá" and
    // without a child whose property kScreenOnly is true.
    QImage drawingImage(const LevelLook& look);
    static constexpr const char* kScreenOnly = "screenOnly";

    // The arrow keys move the focus among the push buttons (the children
    // named after their rows of kPushButtons) and the gates, where Enter or
    // Space clicks. The button or gate the focus came to by the keyboard
    // wears a focus mark; one the mouse or the program gave it does not.
    std::optional<std::size_t> markedStop() const { return m_markedStop; }
    // The button a demonstration asks for, ringed in the highlight colour;
    // none by default. Saved and printed pictures leave it out.
    std::optional<std::size_t> cuedButton() const { return m_cuedButton; }
    void setCuedButton(std::optional<std::size_t> row);
    // The row of kGates the focus is on.
    std::optional<std::size_t> focusedGate() const
    {
        return hasFocus() && m_focusedStop ? std::optional(gateIndexOfStop(*m_focusedStop)) : std::nullopt;
    }

signals:
    // A click that pressed and released the left button inside the box of
    // the same topmost element.
    void elementClicked(std::size_t element);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The canvas's tooltip shows over the drawing, but not over a gate,
    // which a click opens.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Label {
        QString text;
        QRect box;
        QStaticText layout; // laid out once per text: a repaint only draws glyphs
        struct LaidOut {
            QStaticText layout;
            QRect box;
        };
        std::vector<LaidOut> laidOut; // every text it has shown, measured once
        const QFont* font;
        bool black;
    };

    Label& label(std::size_t element) { return m_labels[m_labelOf[element]]; }
    const Label& label(std::size_t element) const { return m_labels[m_labelOf[element]]; }

    // The painter's own pixels as a core frame, where they are an image of
    // 32-bit opaque words at `scale`.
    std::optional<Frame> deviceFrame(QPainter& painter, int scale) const;
    void markChanged(std::size_t element);
    // Asks for a repaint of a region of the layout, in layout pixels.
    void request(const QRegion& region);
    void prepareLabels();
    QRect fittedBox(std::size_t element, const QString& text) const;
    // Tells a screen reader that an element's accessible name changed.
    void announceRenamed(std::size_t element);
    QPoint layoutPoint(const QMouseEvent* event) const;
    std::optional<std::size_t> stopOfButton(const QObject* button) const;
    // Moves the focus as an arrow key asks, from `from`; false for any other key.
    bool moveByArrow(std::size_t from, const QKeyEvent& key);
    void setMarkedStop(std::optional<std::size_t> stop);
    // Moves a mark drawn over the drawing (the focus mark, the cue) to `to`,
    // the drawing afresh where it was and where it goes; `rectOf` says
    // where a mark at a stop or row lies.
    void moveMark(std::optional<std::size_t>& mark, std::optional<std::size_t> to, QRect (*rectOf)(std::size_t));

    ShownFlags m_shown;
    // The elements and labels changed since the last paint, and the region
    // asked to be painted for them.
    std::vector<std::size_t> m_changed;
    std::array<bool, kElementCount> m_isChanged{};
    QRegion m_requested;
    std::array<Label, kLabels.size()> m_labels;
    std::array<std::size_t, kElementCount> m_labelOf{}; // for label elements only
    QFont m_bigFont;
    QFont m_smallFont;
    std::optional<std::size_t> m_pressed;
    int m_zoom = 1;
    LevelLook m_look = kClassicLevels;
    bool m_showsDigits = false;
    bool m_showsListening = false;
    std::array<QString, kGates.size()> m_digits;
    RepaintPlanner m_planner;
    std::optional<std::size_t> m_markedStop;
    std::optional<std::size_t> m_cuedButton; // a row of kPushButtons
    std::optional<std::size_t> m_focusedStop; // the gate the canvas's own focus is on
    QRegion m_markToRepaint; // where a focus mark was or is, to draw afresh
    Concealment m_concealment;
    bool m_concealing = false;
};
