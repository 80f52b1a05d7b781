/*
 * Shows a text in a modal box and blocks in exec until it is dismissed, after putting the pointer
 * back to normal.
 */
#include "qt_common/info_box.h"

#include "qt_common/busy_pointer.h"
#include "window_model/program_texts.h"

#include <QMessageBox>

namespace zorvane {

void showInfoBox(const QString& text)
{
    QtBusyPointer::endEarly();
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kInfoBoxTitle), text, QMessageBox::Ok);
    // Otherwise Qt may take text that looks like markup for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace zorvane
