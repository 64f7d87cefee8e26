#pragma once

#include <QWidget>

// Says a text to screen readers without showing anything: an empty pixel of
// the window that screen readers know as a notification, appearing anew with
// every text. Orca speaks a notification when it appears; for a change
// outside the focused control, Qt 6.4's AT-SPI bridge offers nothing else
// that it presents (a changed name or description goes out without its new
// text).
class Ansage : public QWidget {
    Q_OBJECT

public:
    explicit Ansage(QWidget* eltern);

    void sagen(const QString& text);
    const QString& text() const { return gesagt; }

private:
    QString gesagt;
};
