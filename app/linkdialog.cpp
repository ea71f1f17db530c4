/*
 * Shows the command line that reproduces the session's present state, and copies it on request.
 * line() builds it afresh from the session; showLink() puts it in the field and follow() keeps it
 * current while the dialog is visible. The message under the field speaks of the last copy, so it
 * is cleared when the line is replaced. What it says depends on whether the X server reports a
 * clipboard manager.
 */
#include "linkdialog.h"

#include "rs.h"

#include <look.h>
#include <options.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <dlfcn.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Whether the clipboard keeps what the program put there once it ends: on
// X11 only a clipboard manager takes it over. Qt's platform plugin has
// loaded libxcb already, so the program need not link it for this.
bool clipboardOutlivesProgram()
{
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    // RTLD_NOLOAD gives a handle only if the library is already in the process, but still counts
    // as a reference, hence the dlclose() below. On other platforms, or without the library, the
    // answer is true.
    void* xcb = x11 && x11->connection() ? dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD) : nullptr;
    if (!xcb)
        return true;
    // decltype takes the type from the header without using the function, so nothing here needs
    // linking.
    const auto intern = reinterpret_cast<decltype(&xcb_intern_atom)>(dlsym(xcb, "xcb_intern_atom"));
    const auto internReply = reinterpret_cast<decltype(&xcb_intern_atom_reply)>(dlsym(xcb, "xcb_intern_atom_reply"));
    const auto owner = reinterpret_cast<decltype(&xcb_get_selection_owner)>(dlsym(xcb, "xcb_get_selection_owner"));
    const auto ownerReply =
        reinterpret_cast<decltype(&xcb_get_selection_owner_reply)>(dlsym(xcb, "xcb_get_selection_owner_reply"));
    bool managed = true;
    if (intern && internReply && owner && ownerReply) {
        xcb_connection_t* connection = x11->connection();
        const char name[] = "CLIPBOARD_MANAGER";
        // The 1 asks for the atom only if it exists: when no client has ever named it, there is no
        // manager either. The length leaves out the closing zero, 17 of the array's 18 bytes. Each
        // reply waits for the server.
        xcb_intern_atom_reply_t* atom = internReply(connection, intern(connection, 1, sizeof name - 1, name), nullptr);
        xcb_get_selection_owner_reply_t* held =
            atom && atom->atom != XCB_ATOM_NONE ? ownerReply(connection, owner(connection, atom->atom), nullptr) : nullptr;
        managed = held && held->owner != XCB_WINDOW_NONE;
        // libxcb leaves its replies for the caller to free; a null one does no harm.
        std::free(held);
        std::free(atom);
    }
    dlclose(xcb);
    return managed;
}

} // namespace

LinkDialog::LinkDialog(TForm1& form)
    : QDialog(&form)
    , m_form(form)
    , m_field(new QLineEdit)
    , m_said(new QLabel)
{
    setUpClassroomWindow(*this, "LinkDialog", tr("Odkaz na tento stav"));
    auto* legend = new QLabel(
        tr("Tento příkaz otevře obvod v tomto stavu a se stejným zobrazením, třeba ze zástupce na ploše."));
    legend->setWordWrap(true);
    m_field->setObjectName(QStringLiteral("linkText"));
    m_field->setReadOnly(true);
    m_field->setAccessibleName(tr("Odkaz"));
    m_field->setMinimumWidth(420);
    auto* copy = new QPushButton(tr("&Kopírovat"));
    copy->setObjectName(QStringLiteral("linkCopy"));
    m_said->setObjectName(QStringLiteral("linkSaid"));
    m_said->setWordWrap(true);
    connect(copy, &QPushButton::clicked, this, &LinkDialog::copy);
    auto* row = new QHBoxLayout;
    row->addWidget(m_field, 1);
    row->addWidget(copy);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(legend);
    layout->addLayout(row);
    layout->addWidget(m_said);
    connect(&m_form, &TForm1::sessionChanged, this, &LinkDialog::follow);
}

QString LinkDialog::line() const
{
    return QString::fromStdString(commandLineOf(m_form.session().link(), "jk-klopny-obvod"));
}

void LinkDialog::showLink()
{
    m_field->setText(line());
    m_said->clear();
}

void LinkDialog::takeFocus()
{
    m_field->setFocus();
    m_field->selectAll();
}

void LinkDialog::follow()
{
    // The field is not kept up while hidden, so showLink() has to fill it when the dialog opens.
    if (!isVisible())
        return;
    const QString now = line();
    if (now == m_field->text())
        return;
    // Read before setText(), which drops the selection. A fully selected line is selected again,
    // ready to copy; a partial selection is not restored.
    const bool whole = m_field->selectedText() == m_field->text();
    m_field->setText(now);
    m_said->clear();
    if (whole)
        m_field->selectAll();
}

void LinkDialog::copy()
{
    // Selected first, so that the line is already marked if the message has to ask the user to
    // copy it by hand.
    m_field->selectAll();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(m_field->text());
    // Reading the text back shows whether the clipboard took it.
    if (clipboard->text() != m_field->text())
        m_said->setText(tr("Schránka tu není dostupná: odkaz je označený, zkopírujte jej sami."));
    else if (clipboardOutlivesProgram())
        m_said->setText(tr("Odkaz je ve schránce."));
    else
        m_said->setText(tr("Odkaz je ve schránce, dokud program běží: tato plocha nemá správce schránky, "
                           "který by ho uchoval i potom."));
    // A window takes no height for its wrapped lines by itself: without
    // this the two lines said squeeze every line of the dialog.
    layout()->activate();
    // The dialog only grows: with 150 needed, a height of 120 becomes 150 and one of 200 stays.
    if (const int needed = heightForWidth(width()); needed > height())
        resize(width(), needed);
    // The focus does not move to the message, so a screen reader is told that its text changed.
    QAccessibleEvent event(m_said, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
