/*
 * Paints the circuit drawing at a whole zoom factor and turns mouse and keyboard input into
 * elementClicked. Setters that change single elements record them in m_changed and their layout
 * boxes in m_requested, then ask Qt for a repaint. paintEvent compares the region it is given with
 * m_requested and, when they match and it can draw in place, redraws only what was recorded.
 * Setters that alter the whole look empty m_requested instead, which leads to a full paint.
 * Labels, digits, the focus mark and the cue go over the core's picture in that order.
 */
#include "canvas.h"

#include "canvasaccessible.h"
#include "look.h"

#include <labels.h>
#include <listening.h>

#include <QAccessible>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

std::optional<Arrow> arrowOf(const QKeyEvent& key)
{
    // Arrows on the number pad carry KeypadModifier, so that one is let through. Shift, Ctrl or
    // Alt with an arrow gives none, and the key goes on to its usual handling.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Left: return Arrow::Left;
    case Qt::Key_Right: return Arrow::Right;
    case Qt::Key_Up: return Arrow::Up;
    case Qt::Key_Down: return Arrow::Down;
    default: return std::nullopt;
    }
}

// A focus mark is 2 px wide, a pixel clear of the button or gate.
QRect markRect(std::size_t stop) { return toQRect(kStopBoxes[stop]).adjusted(-3, -3, 3, 3); }

// A demonstration's cue rings a button outside where its focus mark goes.
constexpr int kCueWidth = 3;
QRect cueRect(std::size_t row)
{
    // The focus mark reaches 3 px out from the button. Six more make 9, and the 3 px ring along
    // that edge covers 6 to 9, so 3 px stay free between the two and both can show at once.
    const int margin = 3 + kCueWidth;
    return markRect(stopNamed(kPushButtons[row].element)).adjusted(-margin, -margin, margin, margin);
}

// Focus that leaves for a menu or another window comes back to where it was.
bool staysAway(Qt::FocusReason reason) { return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason; }

} // namespace

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
    , m_shown(InitialShown())
    , m_bigFont(labelFont(16))
    , m_smallFont(labelFont(13))
{
    // Qt no longer clears the background before a paint, so paintEvent must fill its region
    // itself, or leave pixels alone that still hold the right picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CanvasAccessible::installFactory();
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot) {
        const LabelText& text = kLabels[slot];
        // This entry and the font must be set before fittedBox runs: it finds the label through
        // m_labelOf and measures with the label's font.
        m_labelOf[kLabelElements[slot]] = slot;
        Label& label = m_labels[slot];
        label.text = QString::fromStdString(::labelText(slot));
        label.font = text.pixelSize == 16 ? &m_bigFont : &m_smallFont;
        label.black = text.black;
        label.box = fittedBox(kLabelElements[slot], label.text);
    }
    prepareLabels();
}

QRect Canvas::fittedBox(std::size_t element, const QString& text) const
{
    const Label& shown = label(element);
    // Rounded up, so that a text 40.2 px wide gets 41 and its last glyph fits. The font is
    // measured without the zoom, which keeps the width in layout pixels.
    const auto width = int(std::ceil(QFontMetricsF(*shown.font).horizontalAdvance(text)));
    return toQRect(::labelBox(m_labelOf[element], width));
}

void Canvas::prepareLabels()
{
    const QTransform zoomed = QTransform::fromScale(m_zoom, m_zoom);
    for (Label& label : m_labels) {
        // Layouts prepared for another zoom are of no use, so the cache starts again with the
        // current text alone. The boxes stay, since layout pixels do not depend on the zoom.
        label.laidOut.clear();
        label.layout = QStaticText(label.text);
        // Without this Qt guesses the format and could read a text that looks like markup as rich
        // text.
        label.layout.setTextFormat(Qt::PlainText);
        label.layout.prepare(zoomed, *label.font);
        label.laidOut.push_back({label.layout, label.box});
    }
}

void Canvas::setShown(const ShownFlags& shown)
{
    std::vector<QRect>& dirty = m_planner.boxes();
    // Compares the old flags with the new, so it has to run before m_shown is overwritten.
    const ShownFlags redraw = elementsToRedraw(m_shown, shown, m_showsListening);
    for (std::size_t i = 0; i < kElementCount; ++i)
        if (redraw[i]) {
            dirty.push_back(toQRect(kDrawnBoxes[i]));
            markChanged(i);
        }
    if (dirty.empty())
        return;
    m_shown = shown;
    request(m_planner.plan());
}

void Canvas::setShown(std::size_t element, bool shown)
{
    if (m_shown[element] == shown)
        return;
    m_shown[element] = shown;
    markChanged(element);
    request(toQRect(kDrawnBoxes[element]));
}

void Canvas::markChanged(std::size_t element)
{
    // The old flag tells whether the element is already listed: one switched on and off again
    // between two paints is entered once.
    if (!std::exchange(m_isChanged[element], true))
        m_changed.push_back(element);
}

void Canvas::request(const QRegion& region)
{
    // m_requested is kept in layout pixels, Qt's region in widget pixels: at zoom 2 a box at (10,
    // 20) of 30 × 40 is asked for as (20, 40) of 60 × 80. Every partial request must go into both,
    // because paintEvent takes its short way only when the two agree.
    m_requested = m_requested.isEmpty() ? region : m_requested + region;
    update(m_zoom == 1 ? region : QTransform::fromScale(m_zoom, m_zoom).map(region));
}

void Canvas::setZoom(int zoom)
{
    zoom = std::clamp(zoom, 1, kMaxZoom);
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    setMinimumSize(QSize(kDiagramSize.width, kDiagramSize.height) * zoom);
    // Reads m_zoom, so it follows the assignment.
    prepareLabels();
    // With nothing recorded, the region of the coming paint differs from m_requested and all of it
    // is drawn. The other setters that change the whole picture do the same.
    m_requested = QRegion();
    update();
}

void Canvas::setLevelLook(const LevelLook& look)
{
    if (look == m_look)
        return;
    m_look = look;
    m_requested = QRegion();
    update();
}

void Canvas::setShowsDigits(bool shows, const CircuitLevels& levels)
{
    // Runs before the comparison, so that the texts and spoken names follow the levels even when
    // the switch stays as it was.
    setGateLevels(levels);
    if (shows == m_showsDigits)
        return;
    m_showsDigits = shows;
    for (const Gate& gate : kGates)
        request(toQRect(outputDigitBox(gate)));
}

void Canvas::setConcealment(const Concealment& concealment)
{
    m_concealment = concealment;
    // concealment() gives out a pointer only when at least one level is hidden, so a Concealment
    // with none set counts as no question at all.
    m_concealing = std::find(concealment.levels.begin(), concealment.levels.end(), true) != concealment.levels.end();
    m_requested = QRegion();
    update();
}

void Canvas::setGateLevels(const CircuitLevels& levels)
{
    for (std::size_t g = 0; g < kGates.size(); ++g) {
        const std::string_view shown = shownLevel(levels, kGates[g].wiring->output, concealment());
        const QLatin1String text(shown.data(), qsizetype(shown.size()));
        // Only a gate whose text differs costs a repaint or an announcement. The text is kept even
        // while the digits are not drawn, since digitText() reads it.
        if (m_digits[g] == text)
            continue;
        m_digits[g] = text;
        if (m_showsDigits)
            request(toQRect(outputDigitBox(kGates[g])));
        // The accessible name is worked out from m_shown and not from `levels`, so setShown has to
        // come before this call if the screen reader is to find the new level.
        announceRenamed(elementIndex(kGates[g].element));
    }
}

void Canvas::announceRenamed(std::size_t element)
{
    if (!QAccessible::isActive())
        return;
    // The interface can come from a factory other than this program's, hence the checked cast.
    // itemFor knows the gates and the two readouts; for other elements it gives null and nothing
    // is sent.
    auto* self = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface* item = self ? self->itemFor(element) : nullptr) {
        QAccessibleEvent renamed(item, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void Canvas::setLabelText(std::size_t element, const QString& text)
{
    // The element has to be a label: m_labelOf holds 0 for all others, which would lead to the
    // first label.
    Label& changed = label(element);
    if (changed.text == text)
        return;
    changed.text = text;
    // The readouts go back and forth between two texts: each is laid out and
    // measured once.
    auto cached = std::find_if(changed.laidOut.begin(), changed.laidOut.end(),
                               [&](const Label::LaidOut& shown) { return shown.layout.text() == text; });
    if (cached == changed.laidOut.end()) {
        QStaticText layout(text);
        layout.setTextFormat(Qt::PlainText);
        layout.prepare(QTransform::fromScale(m_zoom, m_zoom), *changed.font);
        changed.laidOut.push_back({layout, fittedBox(element, text)});
        // push_back may move the vector's storage, so the iterator from the search is no longer
        // valid and is taken anew.
        cached = changed.laidOut.end() - 1;
    }
    changed.layout = cached->layout;
    const QRect before = changed.box;
    changed.box = cached->box;
    markChanged(element);
    request(QRegion(before) | changed.box);
    // Tell a screen reader that the readout now says something else.
    announceRenamed(element);
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Whole factors only: each layout pixel is a square block of device
    // pixels. The painter works in layout pixels at any zoom.
    const int scale = std::max(1, int(std::lround(painter.device()->devicePixelRatioF()))) * m_zoom;
    // From here on the painter's coordinates are layout pixels, the same as in kDrawnBoxes and the
    // label boxes. Only the core's frames are told the full scale.
    painter.scale(m_zoom, m_zoom);
    const QRegion dirty = layoutRegion(event->region(), m_zoom);
    const QRect diagram(0, 0, kDiagramSize.width, kDiagramSize.height);
    const QRegion inside = dirty & diagram;
    // What changed since the last paint is drawn again on its own when this
    // paint is just the one that was asked for; the rest of that region
    // still holds what it showed. Any other paint draws all of its region.
    const bool ownRequest = dirty == m_requested;
    std::vector<std::size_t> changed;
    // Taking the list and clearing its flags lets the next change enter the same elements again.
    changed.swap(m_changed);
    for (std::size_t i : changed)
        m_isChanged[i] = false;
    // drawingImage also paints through here and uses up the records. A repaint still pending then
    // meets an empty m_requested and is drawn in full, so the recorded changes still reach the
    // window.
    m_requested = QRegion();

    // Where the window paints into an image of 32-bit opaque words, the core
    // draws straight into it; elsewhere (a grab, a print) into a frame of its
    // own, which is then copied.
    std::optional<Frame> target = deviceFrame(painter, scale);
    std::optional<Frame> own;
    QImage ownImage;
    const ShownFlags pale = subduedElements(m_shown, m_showsListening);
    if (target) {
        // The frame is made anew for each paint, so these settings must be given to it before the
        // first drawing call.
        target->setLevels(m_look);
        target->setSubdued(pale);
        target->setConcealed(m_concealment.elements);
    }
    // The whole scene is drawn once here, and the rectangles needed later are copied out of it.
    // Frame and image are declared outside the block because draw uses the image until the end of
    // the paint.
    if (!target) {
        own.emplace(scale, PixelOrder::NativeArgb);
        own->setLevels(m_look);
        own->setSubdued(pale);
        own->setConcealed(m_concealment.elements);
        drawScene(*own, m_shown);
        ownImage = frameImage(*own);
    }
    // The core writes to the pixels directly, past the painter's clip, so the rectangles passed in
    // are cut to the dirty region first. When copying, the target is in layout pixels but the
    // source in image pixels: at scale 2 a corner at (10, 20) is read from (20, 40).
    auto draw = [&](const QRect& r) {
        if (target)
            drawScene(*target, m_shown, {r.x(), r.y(), r.width(), r.height()});
        else
            painter.drawImage(r.topLeft(), ownImage, QRect(r.topLeft() * scale, r.size() * scale));
    };
    // Redrawing single elements relies on the pixels left by the last paint, which a frame made
    // for this paint does not have. Labels are passed over because their text is drawn by the loop
    // further down.
    if (target && ownRequest) {
        // Each changed element's box was asked for whole, so it lies in the
        // region: no intersecting with it.
        for (std::size_t i : changed)
            if (const QRect r = toQRect(kDrawnBoxes[i]) & diagram; kElements[i].picture != Picture::Label && !r.isEmpty())
                redrawElement(*target, m_shown, i, {r.x(), r.y(), r.width(), r.height()});
    } else {
        for (const QRect& r : inside)
            draw(r);
    }
    // Where a focus mark was or is, the drawing afresh; the mark comes last.
    if (target && ownRequest)
        for (const QRect& r : inside & m_markToRepaint)
            draw(r);
    // Both ways above have covered these places by now, so the record can go.
    m_markToRepaint = QRegion();
    // Beyond the layout, when the window is larger: only the background.
    for (const QRect& r : dirty - diagram)
        painter.fillRect(r, QColor(kBackground));
    // The label texts, each over its box drawn afresh; later elements that
    // cross a box are drawn again over the text.
    for (std::size_t slot = 0; slot < kLabels.size(); ++slot) {
        const std::size_t i = kLabelElements[slot];
        const QRect box = m_labels[slot].box;
        if (!m_shown[i] || !dirty.intersects(box))
            continue;
        // Smooth glyph edges drawn over themselves would grow heavier, and a new text would mix
        // with the old, so the picture under the box is restored first. A full paint has just done
        // that.
        if (target && ownRequest)
            for (const QRect& r : inside & box)
                draw(r);
        const Label& text = m_labels[slot];
        painter.setFont(*text.font);
        painter.setPen(text.black ? QColor(Qt::black) : palette().color(QPalette::WindowText));
        painter.drawStaticText(box.topLeft(), text.layout);
        for (const Rect& over : coverOfLabel(m_shown, i))
            for (const QRect& r : inside & toQRect(over))
                draw(r);
    }
    if (m_showsDigits) {
        // The digits lie over everything, each over its box drawn afresh.
        painter.setFont(m_smallFont);
        painter.setPen(Qt::black);
        for (std::size_t g = 0; g < kGates.size(); ++g) {
            const QRect box = toQRect(outputDigitBox(kGates[g]));
            if (!dirty.intersects(box))
                continue;
            if (target && ownRequest)
                for (const QRect& r : inside & box)
                    draw(r);
            painter.drawText(box, Qt::AlignCenter, m_digits[g]);
        }
    }
    if (m_markedStop && dirty.intersects(markRect(*m_markedStop))) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        // A pen straddles its path, so the path lies 1 px inside: the 2 px line then fills the
        // outermost 2 px of markRect and stays within the area moveMark asks to repaint.
        painter.drawRect(QRectF(markRect(*m_markedStop)).adjusted(1, 1, -1, -1));
    }
    if (m_cuedButton && dirty.intersects(cueRect(*m_cuedButton))) {
        painter.setPen(QPen(QColor(kHighlight), kCueWidth));
        painter.setBrush(Qt::NoBrush);
        // Half of 3 is 1.5; integer division would give 1 and push half a pixel of the ring
        // outside cueRect.
        const qreal inset = kCueWidth / 2.0;
        painter.drawRect(QRectF(cueRect(*m_cuedButton)).adjusted(inset, inset, -inset, -inset));
    }
}

void Canvas::setShowsListening(bool shows)
{
    if (shows == m_showsListening)
        return;
    m_showsListening = shows;
    m_requested = QRegion();
    update();
}

void Canvas::setCuedButton(std::optional<std::size_t> row)
{
    // A row past the end is ignored and the present cue stays; an empty value takes the cue away.
    if (!row || *row < kPushButtons.size())
        moveMark(m_cuedButton, row, cueRect);
}

void Canvas::moveMark(std::optional<std::size_t>& mark, std::optional<std::size_t> to, QRect (*rectOf)(std::size_t))
{
    if (to == mark)
        return;
    // One place loses the mark and the other receives it. A mark is not an element, so m_changed
    // cannot carry it; without m_markToRepaint the short way in paintEvent would leave the old one
    // standing.
    for (const std::optional<std::size_t>& at : {mark, to})
        if (at) {
            m_markToRepaint += rectOf(*at);
            request(rectOf(*at));
        }
    mark = to;
}

QImage Canvas::drawingImage(const LevelLook& look)
{
    QImage image(QSize(kDiagramSize.width, kDiagramSize.height) * m_zoom, QImage::Format_RGB32);
    // The fields are swapped directly and not through setters, which would ask for repaints of the
    // window. render() paints before it returns, so they can be put back straight after it.
    const LevelLook shown = std::exchange(m_look, look);
    const std::optional<std::size_t> marked = std::exchange(m_markedStop, std::nullopt); // not in a saved picture
    const std::optional<std::size_t> cued = std::exchange(m_cuedButton, std::nullopt);
    const bool listening = std::exchange(m_showsListening, kListeningInPictures);
    // Nor what a child marks as the screen's alone, as the line naming the
    // latch that listens.
    std::vector<QWidget*> hidden;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->property(kScreenOnly).toBool()) {
            // Only children hidden here are noted, so that show() below does not bring up one that
            // was hidden before.
            child->hide();
            hidden.push_back(child);
        }
    render(&image, {}, QRegion(image.rect()));
    for (QWidget* child : hidden)
        child->show();
    m_cuedButton = cued;
    m_showsListening = listening;
    m_look = shown;
    m_markedStop = marked;
    return image;
}

std::optional<Frame> Canvas::deviceFrame(QPainter& painter, int scale) const
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    // The cast below is valid only for a device that really is a QImage.
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    const QTransform t = painter.deviceTransform();
    const bool opaqueWords =
        image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
    // Rotation or shear rules out drawing in place, and so does a factor other than the whole one
    // asked for. At a device pixel ratio of 1.5 and zoom 3, paintEvent asks for 2 × 3 = 6 while
    // the painter scales by 4.5, so the picture goes through a frame of its own.
    if (!opaqueWords || t.type() > QTransform::TxScale || t.m11() != scale || t.m22() != scale)
        return std::nullopt;
    // The row length is counted in 4-byte words and can exceed the width. dx and dy say where the
    // layout's origin lies in the image.
    return Frame::over(reinterpret_cast<std::uint32_t*>(image->bits()), image->width(), image->height(),
                       std::size_t(image->bytesPerLine()) / 4, int(t.dx()), int(t.dy()), scale,
                       PixelOrder::NativeArgb);
}

QPoint Canvas::layoutPoint(const QMouseEvent* event) const
{
    // While a button is held, points outside the widget arrive too. At zoom 3 an x of 11 gives 3,
    // and -1 gives -0.33, which floor makes -1; a plain cast would make it 0, a point inside.
    const QPointF at = event->position() / m_zoom;
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = elementAt(m_shown, layoutPoint(event));
    QWidget::mousePressEvent(event);
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // Cleared whatever the outcome, so a press gives one click at most. The point is tested
    // against the pressed element's box, so letting go elsewhere cancels the click.
    const std::optional<std::size_t> pressed = std::exchange(m_pressed, std::nullopt);
    if (pressed && elementBox(kElements[*pressed]).contains(layoutPoint(event)))
        emit elementClicked(*pressed);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is not a new click: forget it, so
    // that its release runs nothing.
    m_pressed.reset();
    // The base class is not called, because it would pass the event to mousePressEvent, which
    // would record the press again.
    event->accept();
}

std::optional<std::size_t> Canvas::stopOfButton(const QObject* button) const
{
    if (!button || button->parent() != this)
        return std::nullopt;
    const std::size_t stop = stopNamed(button->objectName().toStdString());
    // The range is tested first, so isGateStop sees only valid stops. Gates are stops too, but no
    // child widget stands for them.
    return stop < kStopCount && !isGateStop(stop) ? std::optional(stop) : std::nullopt;
}

void Canvas::setMarkedStop(std::optional<std::size_t> stop) { moveMark(m_markedStop, stop, markRect); }

bool Canvas::moveByArrow(std::size_t from, const QKeyEvent& key)
{
    const std::optional<Arrow> arrow = arrowOf(key);
    if (!arrow)
        return false;
    const std::size_t to = arrowStop(from, *arrow);
    if (!isGateStop(to)) {
        // Setting the focus does the rest: whoever loses it drops its own mark, and the button's
        // FocusIn, with a Tab reason, sets the new one in eventFilter.
        const std::string_view name = stopElement(to);
        if (auto* button = findChild<QWidget*>(QString::fromLatin1(name.data(), qsizetype(name.size())),
                                               Qt::FindDirectChildrenOnly))
            button->setFocus(Qt::TabFocusReason);
        return true;
    }
    m_focusedStop = to;
    // Going from gate to gate leaves the focus on the canvas, so no focus event arrives. That is
    // why the mark is moved here by hand.
    if (!hasFocus())
        setFocus(Qt::TabFocusReason);
    setMarkedStop(to);
    // Gates are not widgets, so Qt does not report by itself that the focus came to one.
    if (QAccessible::isActive())
        if (auto* self = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(this)))
            if (QAccessibleInterface* item = self->itemFor(elementIndex(gateOfStop(to).element))) {
                QAccessibleEvent focused(item, QAccessible::Focus);
                QAccessible::updateAccessibility(&focused);
            }
    return true;
}

bool Canvas::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent*>(event)->pos() / m_zoom;
        if (const std::optional<std::size_t> element = elementAt(m_shown, at); element && gateAt(*element)) {
            // Also takes down a tooltip still showing from a place beside the gate.
            QToolTip::hideText();
            event->ignore();
            return true;
        }
    }
    return QWidget::event(event);
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    // m_focusedStop outlives a trip to a menu or another window, so it alone does not prove that
    // the canvas has the focus now.
    if (m_focusedStop && hasFocus()) {
        if (moveByArrow(*m_focusedStop, *event))
            return;
        const int key = event->key();
        // Enter on the number pad comes with KeypadModifier, which therefore does not count as a
        // modifier here.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
            !(event->modifiers() & ~Qt::KeypadModifier)) {
            emit elementClicked(elementIndex(gateOfStop(*m_focusedStop).element));
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Canvas::focusOutEvent(QFocusEvent* event)
{
    if (staysAway(event->reason())) {
        // The mark may already belong to another stop, so it is cleared only when it is on the
        // gate being left.
        if (m_focusedStop && m_markedStop == m_focusedStop)
            setMarkedStop(std::nullopt);
        m_focusedStop.reset();
    }
    QWidget::focusOutEvent(event);
}

// The child's constructor is usually still running when this event arrives and its name is not set
// yet. So every widget gets the filter, and stopOfButton looks at the name when a key or focus
// event comes.
void Canvas::childEvent(QChildEvent* event)
{
    // The push buttons are the canvas's children: it sees their keys first.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QWidget::childEvent(event);
}

bool Canvas::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The filter sees all events of the children, so the cheap test on the type comes before the
    // search by name.
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::FocusOut)
        return QWidget::eventFilter(watched, event);
    const std::optional<std::size_t> stop = stopOfButton(watched);
    if (!stop)
        return QWidget::eventFilter(watched, event);
    switch (type) {
    case QEvent::KeyPress:
        // True keeps an arrow from the button, which would otherwise move the focus by its own
        // rules. Other keys give false and reach it, so Space still presses it.
        return moveByArrow(*stop, *static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        // The arrow keys count as well, since moveByArrow passes a Tab reason. A mouse click
        // brings another reason and leaves the button unmarked.
        if (const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            setMarkedStop(stop);
        break;
    case QEvent::FocusOut:
        if (staysAway(static_cast<QFocusEvent*>(event)->reason()) && m_markedStop == stop)
            setMarkedStop(std::nullopt);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
