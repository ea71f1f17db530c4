/*
 * Caps a widget's maximum size through an event filter on it. The first show that finds a native
 * window sets the cap and connects to screen changes, which set it anew. A later resize past the
 * cap is answered with a resize bounded to it.
 */
#include "screenlimit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

class ScreenLimit : public QObject {
public:
    explicit ScreenLimit(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !m_watching && m_window.windowHandle()) {
            m_watching = true;
            connect(m_window.windowHandle(), &QWindow::screenChanged, this, &ScreenLimit::apply);
            apply();
        } else if (event->type() == QEvent::Resize && m_watching) {
            // Without a window manager the X server takes any size it is
            // asked for; the window answers by taking its own size back.
            const QSize limit = m_window.maximumSize();
            const QSize size = m_window.size();
            if (size.width() > limit.width() || size.height() > limit.height())
                m_window.resize(size.boundedTo(limit));
        }
        return false;
    }

private:
    void apply()
    {
        QSize largest;
        const QRect frame = m_window.frameGeometry();
        // Width and height grow separately: a 1920×1080 and a 1080×1920 screen, both under the
        // frame, allow 1920×1920.
        for (const QScreen* screen : QGuiApplication::screens())
            if (screen->geometry().intersects(frame) || screen == m_window.screen())
                largest = largest.expandedTo(screen->geometry().size());
        m_window.setMaximumSize(largest);
    }

    QWidget& m_window;
    bool m_watching = false;
};

} // namespace

// The window owns the filter as its QObject parent and deletes it.
void limitToScreen(QWidget& window) { new ScreenLimit(window); }
