#pragma once

#include <QObject>

// Keeps the decimal separator of the number texts in step with the user's regional settings:
// read once when created, again whenever the application hears of a locale change.
class RegionalSettings : public QObject {
    Q_OBJECT
  public:
    explicit RegionalSettings(QObject* application);

    // Takes the separator from the system locale; anything but one character gives ".".
    static void ReadDecimalSeparator();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
