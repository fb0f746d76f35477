#include "ScreenWindow.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

#include "Pictures.h"
#include "ScreenFonts.h"
#include "ScreenManager.h"

ScreenWindow::ScreenWindow(const char* name, const char* caption, QSize clientArea,
                           const QString& backgroundPicture)
    : background_(backgroundPicture) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(QIcon(pictures::ProgramIcon));
    setFixedSize(clientArea);
    setFont(platform::SansSerifFont(8.25));
}

void ScreenWindow::SetDefaultButton(QPushButton* button) {
    defaultButton_ = button;
    // Outside a dialog Qt drops the default look of an auto-default button
    // as the focus leaves it; Enter on the button itself still presses it.
    button->setAutoDefault(false);
    button->setDefault(true);
}

void ScreenWindow::OnClose(std::function<void()> exitHandler) {
    exitHandler_ = std::move(exitHandler);
}

void ScreenWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, background_);
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    // Command buttons take their own Enter; everything else lets it through
    // to here.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && defaultButton_ != nullptr) {
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    // The screen unloads itself through its Exit handler.
    event->ignore();
    if (exitHandler_) {
        const screens::HandlerScope scope;
        exitHandler_();
    }
}
