// A window that can never be made larger than the largest screen it is on:
// a resize request from outside (a script, a broken window manager) could
// otherwise ask for a buffer of gigabytes.
#pragma once

class QWidget;

void limitToScreen(QWidget& window);
