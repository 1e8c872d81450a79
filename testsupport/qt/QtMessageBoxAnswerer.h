/*
 * Polls the active modal widget every 5 ms from the event loop, so it must be constructed before
 * the click that opens the box. The first QMessageBox it finds is noted and closed with OK.
 */
#pragma once

#include "testsupport/MessageBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// The answerer of Qt's message boxes; it notes their icon, buttons and modality besides.
class QtMessageBoxAnswerer : public MessageBoxAnswerer {
public:
  QtMessageBoxAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Once a box has been noted, later ticks return at once.
      if (box == nullptr || seen.has_value()) {
        return;
      }
      seen = SeenMessageBox{box->windowTitle().toStdString(), box->text().toStdString()};
      icon = box->icon();
      buttonCount = static_cast<int>(box->buttons().size());
      modality = box->windowModality();
      box->button(QMessageBox::Ok)->click();
      timer_.stop();
    });
    timer_.start(5);
  }

  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttonCount = 0;
  Qt::WindowModality modality = Qt::NonModal;

private:
  QTimer timer_;
};
