/*
 * Shows a message with an OK button and returns once the user has closed it.
 */
#include "info_box.h"

#include "busy_cursor.h"
#include "program_texts.h"

#include <QMessageBox>

namespace zorvane {

void showInfoBox(const QString& text)
{
    BusyCursor::endEarly();
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kInfoBoxTitle), text, QMessageBox::Ok);
    // Without this, Qt could take markup in the text for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace zorvane
