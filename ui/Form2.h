#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The help window: the standard's table of shape coefficients by roof form,
// as two pictures. Reference only; it takes no input and computes nothing.
class Form2 : public QWidget {
    Q_OBJECT

public:
    Form2();

    // Shows the one help window, brings it to the front if it is already
    // visible and restores it if it was minimised.
    void zeigen();

signals:
    // Whenever the window is hidden or closed.
    void versteckt();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void createControls();
    void connectControls();
    void command1Click();

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* Command1 = nullptr;
};
