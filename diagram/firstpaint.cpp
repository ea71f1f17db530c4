#include "firstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

class FirstFrame : public QObject {
public:
    // A child of the widget watched: gone with it where it never paints.
    FirstFrame(std::function<void()> then, QObject* watched)
        : QObject(watched)
        , m_then(std::move(then))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The frame is flushed once this paint returns; a zero timer runs after that.
            QTimer::singleShot(0, [then = std::move(m_then)] { then(); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

void afterFirstFrame(QWidget& widget, std::function<void()> then)
{
    widget.installEventFilter(new FirstFrame(std::move(then), &widget));
}
