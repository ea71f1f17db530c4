// "O programu": the program's name and version, what it teaches, and its
// licence, in a box that does not block the window.
#pragma once

class QMessageBox;
class QWidget;

QMessageBox* makeAboutBox(QWidget& main);
