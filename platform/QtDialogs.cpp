#include "QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace platform {

namespace {

// A run's failure reason holds the path, and the system's words, as the
// file system spells them; the program's own texts are plain ASCII.
QString BoxText(const std::string& text) {
    return QFile::decodeName(QByteArray::fromStdString(text));
}

}  // namespace

void QtDialogs::Warn(const std::string& prompt, const std::string& title) {
    QMessageBox box(QMessageBox::Warning, BoxText(title), BoxText(prompt), QMessageBox::Ok,
                    QApplication::activeWindow());
    // A path may hold what would read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string QtDialogs::ChooseFileToOpen(const OpenFileRequest& request) {
    const QString filter = QString::fromStdString(request.filter);
#ifdef Q_OS_WIN
    // The preset names a pattern in a folder: open in that folder.
    const QString start = QFileInfo(QString::fromStdString(request.presetFileName)).path();
#else
    const QString start = QDir::homePath();
#endif
    // A filter without a description in brackets is listed as it stands.
    const QString chosen = QFileDialog::getOpenFileName(
        QApplication::activeWindow(), QString::fromStdString(request.title), start, filter);
    return QFile::encodeName(chosen).toStdString();
}

template <>
Dialogs& ProgramSeam<Dialogs>::Default() {
    static QtDialogs qtDialogs;
    return qtDialogs;
}

}  // namespace platform
