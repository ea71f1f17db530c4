/*
 * Lets a screen reader find the gates and the two readouts, which are only painted and have no
 * widgets. The factory gives each Canvas a CanvasAccessible, which registers one CanvasItem per
 * gate and then one per readout and keeps their ids. Its children are the real child widgets first
 * and these items after them. Items store no texts or places but ask the canvas at each query, so
 * the canvas only has to announce a change, through itemFor. Pressing a gate emits the same
 * elementClicked as a mouse click.
 */
#include "canvasaccessible.h"

#include "canvas.h"
#include "captions.h"
#include "qtscene.h"

#include <wording.h>

#include <QCoreApplication>

namespace {

constexpr std::size_t kReadouts[] = {element("Label5"), element("Label6")};

// One painted element as an accessible object. The canvas is held by a QPointer, which turns null
// when the canvas is destroyed; queries that need it check for that and then answer with nothing.
class CanvasItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CanvasItem(Canvas* canvas, std::size_t element)
        : m_canvas(canvas)
        , m_element(element)
    {
    }

    std::size_t element() const { return m_element; }
    bool isGate() const { return gateAt(m_element) != nullptr; }

    bool isValid() const override { return m_canvas; }
    // No QObject stands behind an item, so events about it have to be built from the interface
    // itself.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_canvas ? m_canvas->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_canvas); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!m_canvas)
            return {};
        // A gate says its output level, and its inputs' levels on request:
        // the colour is not the only carrier of a level.
        const Gate* gate = gateAt(m_element);
        // The level comes from the shown flags at the moment of the query, with concealed levels
        // held back, so a waiting question is not given away by the name.
        if (t == QAccessible::Name)
            return gate ? fromUtf8(spokenGateName(
                              *gate, shownLevel(TakeLevels(m_canvas->shown()), gate->wiring->output, m_canvas->concealment())))
                        : readoutDescription(m_element, m_canvas->labelText(m_element));
        if (t == QAccessible::Description && gate)
            return QCoreApplication::translate(
                       "Canvas", "Vstupy: %1. Stiskem se otevře program nand, průzkumník jednoho hradla NAND.")
                .arg(fromUtf8(spokenText(
                    gateInputs(gate->wiring->output, TakeLevels(m_canvas->shown()), m_canvas->concealment()))));
        return {};
    }

    QRect rect() const override
    {
        if (!m_canvas)
            return {};
        // A readout's text can be wider than its element's box, so a label is asked for the box it
        // is really drawn in.
        const QRect box = kElements[m_element].picture == Picture::Label ? m_canvas->labelBox(m_element)
                                                                         : elementBox(kElements[m_element]);
        const int zoom = m_canvas->zoom();
        // Zoom first, then the move to the screen: at zoom 2 a box at (10, 20) of 30 × 40 starts
        // at (20, 40) in the widget and measures 60 × 80.
        return QRect(m_canvas->mapToGlobal(box.topLeft() * zoom), box.size() * zoom);
    }

    QAccessible::Role role() const override
    {
        return isGate() ? QAccessible::Button : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_canvas || !m_canvas->isVisible();
        state.readOnly = !isGate();
        state.focusable = isGate();
        // focusedGate() is empty while the canvas lacks the focus, so no gate claims it then.
        state.focused = m_canvas && isGate() && m_canvas->focusedGate() == kGateOfElement[m_element];
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as void*, so the cast must pick the action base here; the plain
        // `this` would point to the other base. Readouts give null and so offer no action.
        return type == QAccessible::ActionInterface && isGate()
                   ? static_cast<QAccessibleActionInterface*>(this)
                   : nullptr;
    }

    QStringList actionNames() const override
    {
        return isGate() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        if (m_canvas && isGate() && action == pressAction())
            emit m_canvas->elementClicked(m_element);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<Canvas> m_canvas;
    std::size_t m_element;
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    // The class name is what justifies the cast. Qt takes over the new interface.
    if (className == QLatin1String("Canvas") && object && object->isWidgetType())
        return new CanvasAccessible(static_cast<Canvas*>(object));
    return nullptr;
}

} // namespace

QString readoutDescription(std::size_t readout, const QString& text)
{
    // Any readout other than Label5 gets the negated prefix. For Label5 the text 1 gives "Q = 1".
    const QString name =
        readout == element("Label5") ? QStringLiteral("Q = ") : QCoreApplication::translate("Canvas", "Q negované = ");
    return name + text;
}

CanvasAccessible::CanvasAccessible(Canvas* canvas)
    : QAccessibleWidget(canvas, QAccessible::Client,
                        QCoreApplication::translate("Canvas", "Schéma klopného obvodu J-K"))
{
    // Registering hands each item to Qt, which frees it when its id is deleted. The order here is
    // the order child() reports.
    for (const Gate& gate : kGates)
        m_items.push_back(QAccessible::registerAccessibleInterface(new CanvasItem(canvas, elementIndex(gate.element))));
    for (std::size_t readout : kReadouts)
        m_items.push_back(QAccessible::registerAccessibleInterface(new CanvasItem(canvas, readout)));
}

CanvasAccessible::~CanvasAccessible()
{
    // Qt would otherwise keep the items after their parent is gone.
    for (QAccessible::Id id : m_items)
        QAccessible::deleteAccessibleInterface(id);
}

void CanvasAccessible::installFactory()
{
    // A static local is initialised once, so further canvases do not install the factory again.
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

QAccessibleInterface* CanvasAccessible::itemFor(std::size_t element) const
{
    // The ids come from the constructor alone, where only CanvasItems are registered, so the cast
    // holds. An element without an item gives null.
    for (QAccessible::Id id : m_items)
        if (auto* item = static_cast<CanvasItem*>(QAccessible::accessibleInterface(id));
            item->element() == element)
            return item;
    return nullptr;
}

int CanvasAccessible::widgetChildCount() const { return QAccessibleWidget::childCount(); }

int CanvasAccessible::childCount() const { return widgetChildCount() + int(m_items.size()); }

QAccessibleInterface* CanvasAccessible::child(int index) const
{
    const int widgets = widgetChildCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    // With 3 child widgets, index 4 is item 1. indexOfChild adds the same offset back, so the two
    // must change together.
    const int item = index - widgets;
    return item < int(m_items.size()) ? QAccessible::accessibleInterface(m_items[std::size_t(item)])
                                      : nullptr;
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (QAccessible::accessibleInterface(m_items[i]) == child)
            return widgetChildCount() + int(i);
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* CanvasAccessible::childAt(int x, int y) const
{
    // Widgets lie above the drawing, so they win where both contain the point. Among items the
    // first in m_items wins, gates before readouts.
    if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y))
        return widget;
    for (QAccessible::Id id : m_items) {
        QAccessibleInterface* item = QAccessible::accessibleInterface(id);
        if (item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}
