#include "beside.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint besidePosition(const QRect& main, QSize framed, const QRect& screen,
                      std::initializer_list<BesideSide> sides)
{
    for (BesideSide side : sides) {
        const QPoint at = side == BesideSide::Right ? QPoint(main.right() + 1, main.top())
                                                    : QPoint(main.left(), main.bottom() + 1);
        if (screen.contains(QRect(at, framed)))
            return at;
    }
    QPoint at = main.topLeft() + QPoint(40, 40);
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - framed.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - framed.height())));
    return at;
}

void placeBeside(QWidget& window, const QWidget& main, std::initializer_list<BesideSide> sides)
{
    const QSize framed = window.size() + (main.frameGeometry().size() - main.size());
    window.move(besidePosition(main.frameGeometry(), framed, main.screen()->availableGeometry(), sides));
}

void present(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
