/*
 * Speaks text through an invisible, zero-sized widget that accessibility sees as a notification.
 */
#include "announcer.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("Announcer") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    // Null lets Qt try its other factories for this object.
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent)
{
    // The static registers the factory once, however many announcers are created.
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0); // nothing to see
    hide();
}

void Announcer::announce(const QString& text)
{
    setAccessibleName(text);
    if (!QAccessible::isActive())
        return;
    // A screen reader speaks a notification as it appears.
    hide();
    // Hiding first makes this a fresh appearance even after an earlier announcement.
    show();
}
