#include "beside.h"

#include "rs.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// The least a window is shrunk to at zoom 1, where its own content allows
// less: below that, a table or a text too narrow to read.
constexpr QSize kLeastAtOne{420, 300};

class Beside : public QObject {
    Q_OBJECT

public:
    Beside(QWidget& window, const TForm1& main, std::initializer_list<BesideSide> sides)
        : QObject(&window)
        , m_window(window)
        , m_main(main)
        , m_sides(sides)
        , m_wantedAtOne(window.size() / std::max(1, main.zoom()))
    {
        setObjectName(QStringLiteral("beside"));
        const auto* row = qobject_cast<const QBoxLayout*>(window.layout());
        m_sideBySide = row && row->direction() == QBoxLayout::LeftToRight;
    }

    QWidget& window() const { return m_window; }
    const TForm1& main() const { return m_main; }
    unsigned opened = 0; // the how-manieth opening, for placing again in turn

    // Placed by the rule among the other open windows but those in `later`.
    void place(const std::vector<const QWidget*>& later) const;

private:
    // What the window's content needs, however it is shown.
    QWidget& content() const
    {
        auto* area = m_window.findChild<QScrollArea*>(QStringLiteral("besideScroll"), Qt::FindDirectChildrenOnly);
        return area ? *area->widget() : m_window;
    }

    QWidget& m_window;
    const TForm1& m_main;
    std::vector<BesideSide> m_sides;
    QSize m_wantedAtOne;
    bool m_sideBySide = false; // its content a row, which may become a column
};

QMargins frameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// The window's layout and its widgets moved into a scroll area that fills
// the window, which can then be smaller than its content.
void scrollInside(QWidget& window)
{
    auto* content = new QWidget;
    content->setLayout(window.layout()); // takes the layout over, and the widgets in it
    auto* area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("besideScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    if (window.isVisible())
        area->show();
}

// A message box sizes itself as it shows, for the font it had then: after a
// change of zoom, or where its text is taller than the screen, it is sized
// again, as wide as the screen where it must be.
void refit(QMessageBox& box, QSize room)
{
    QLayout* layout = box.layout();
    if (!box.isVisible() || !layout || !layout->hasHeightForWidth())
        return;
    int width = std::min(std::max(box.width(), layout->totalMinimumSize().width()), room.width());
    if (layout->totalHeightForWidth(width) > room.height())
        width = room.width();
    box.setFixedSize(width, layout->totalHeightForWidth(width));
}

void Beside::place(const std::vector<const QWidget*>& later) const
{
    // Its fonts and layout as it will show them, after a change of zoom too:
    // its text's height depends on them.
    m_window.ensurePolished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // A window not yet shown has no frame of its own: it gets one like the
    // main window's.
    const QMargins frame = frameOf(m_window.isVisible() ? m_window : static_cast<const QWidget&>(m_main));
    const QSize margins(frame.left() + frame.right(), frame.top() + frame.bottom());
    const int zoom = std::max(1, m_main.zoom());
    const bool dialog = qobject_cast<QDialog*>(&m_window) != nullptr;
    const QRect screen = m_main.screen()->availableGeometry();
    if (auto* box = qobject_cast<QMessageBox*>(&m_window))
        refit(*box, screen.size() - margins);

    std::vector<QRect> open;
    for (const QWidget* other : m_main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != &m_window && other->isWindow() && other->isVisible() && other->windowType() != Qt::Popup
            && other->windowType() != Qt::ToolTip && std::find(later.begin(), later.end(), other) == later.end())
            open.push_back(other->frameGeometry());

    // Its place for the content's present layout, and what that needs.
    const auto choose = [&]() -> std::pair<QRect, QSize> {
        WindowSizes sizes;
        // A dialog is as large as its content and never scrolls.
        const QSize needs = dialog ? m_window.minimumSizeHint().expandedTo(m_window.minimumSize())
                                   : content().minimumSizeHint();
        const QSize wanted = dialog ? m_window.sizeHint().expandedTo(needs).boundedTo(m_window.maximumSize())
                                    : (m_wantedAtOne * zoom).expandedTo(needs);
        sizes.wanted = wanted + margins;
        sizes.least = dialog ? needs + margins
                             : QSize(std::min(wanted.width(), kLeastAtOne.width() * zoom),
                                     std::min(wanted.height(), std::max(kLeastAtOne.height() * zoom, needs.height())))
                                   + margins;
        // Where its text wraps, the height that text needs at each width.
        if (QLayout* layout = content().layout(); layout && layout->hasHeightForWidth()) {
            sizes.heightAt = [layout, margins](int width) {
                return layout->totalHeightForWidth(width - margins.width()) + margins.height();
            };
            sizes.least.setHeight(std::max(sizes.least.height(),
                                           layout->totalMinimumHeightForWidth(sizes.least.width() - margins.width())
                                               + margins.height()));
            if (dialog)
                sizes.wanted.setHeight(std::max(sizes.wanted.height(), sizes.heightAt(sizes.wanted.width())));
        }
        return {placeWindow(screen, m_main.frameGeometry(), open, sizes, m_sides), needs};
    };

    // Side by side where it has the width, else one above the other, as
    // the demonstrations' list above their steps.
    auto* row = m_sideBySide ? qobject_cast<QBoxLayout*>(content().layout()) : nullptr;
    if (row)
        row->setDirection(QBoxLayout::LeftToRight);
    auto [at, needs] = choose();
    if (row && at.width() - margins.width() < row->sizeHint().width()) {
        row->setDirection(QBoxLayout::TopToBottom);
        std::tie(at, needs) = choose();
    }
    const QSize inside = at.size() - margins;
    const QLayout* layout = content().layout();
    const int needsHeight = layout && layout->hasHeightForWidth()
                              ? std::max(needs.height(), layout->totalMinimumHeightForWidth(inside.width()))
                              : needs.height();
    if (!dialog && &content() == &m_window && (inside.width() < needs.width() || inside.height() < needsHeight))
        scrollInside(m_window);
    m_window.resize(inside);
    m_window.move(at.topLeft());
}

Beside* besideOf(const QWidget& window)
{
    return window.findChild<Beside*>(QStringLiteral("beside"), Qt::FindDirectChildrenOnly);
}

unsigned openings = 0;

} // namespace

void placeBeside(QWidget& window, const TForm1& main, std::initializer_list<BesideSide> sides)
{
    delete besideOf(window);
    (new Beside(window, main, sides))->place({});
}

void placeBesideAgain(const TForm1& main)
{
    std::vector<Beside*> open;
    for (Beside* beside : main.findChildren<Beside*>(QStringLiteral("beside")))
        if (beside->window().isVisible() && &beside->main() == &main)
            open.push_back(beside);
    std::sort(open.begin(), open.end(), [](const Beside* a, const Beside* b) { return a->opened < b->opened; });
    std::vector<const QWidget*> later;
    later.reserve(open.size());
    for (const Beside* beside : open)
        later.push_back(&beside->window());
    for (const Beside* beside : open) {
        later.erase(later.begin());
        beside->place(later);
    }
}

void present(QWidget& window)
{
    Beside* beside = besideOf(window);
    if (beside && !window.isVisible()) {
        beside->opened = ++openings;
        beside->place({});
        window.show();
        // What it says, and a message box its size, are settled as it shows.
        beside->place({});
    } else {
        window.show();
    }
    window.raise();
    window.activateWindow();
}

#include "beside.moc"
