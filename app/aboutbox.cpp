/*
 * Builds the message box as a child of the main window and hands it back unshown, leaving its
 * scaling, placing and showing to the caller.
 */
#include "aboutbox.h"

#include <QCoreApplication>
#include <QMessageBox>

QMessageBox* makeAboutBox(QWidget& main)
{
    auto* about = new QMessageBox(
        QMessageBox::NoIcon, QCoreApplication::translate("ClassroomMenu", "O programu"),
        QCoreApplication::translate("ClassroomMenu", "J-K klopný obvod, verze %1").arg(QLatin1String(JK_VERSION)),
        QMessageBox::Close, &main);
    about->setObjectName(QStringLiteral("aboutBox"));
    about->setInformativeText(QCoreApplication::translate(
        "ClassroomMenu", "Učební pomůcka: klopný obvod J-K typu master–slave z devíti hradel NAND. Master "
                         "přebírá vstup, dokud je T = 1; výstup Q se mění při sestupné hraně hodin a při "
                         "J=K = 1 se s každým taktem překlopí.\n\n"
                         "Licence: GNU General Public License verze 3 nebo pozdější (GPL-3.0-or-later). "
                         "Program je bez jakékoli záruky."));
    // Taken once from the icon the window has now, at 64 device-independent pixels.
    about->setIconPixmap(main.windowIcon().pixmap(64));
    // Set before the first show: a visible window does not take on a new modality.
    about->setWindowModality(Qt::NonModal);
    return about;
}
