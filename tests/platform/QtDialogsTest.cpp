// The real modal boxes of the program, answered from inside their own event
// loop: the warning box and the open-file chooser, as the program has them
// when no test installs others.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "QtDialogs.h"
#include "TempFolder.h"

namespace testing_support {
namespace {

// Runs the answer on the modal box as soon as the one about to be opened
// stands; the answer must close it.
void AnswerNextModalBox(std::function<void(QWidget*)> answer) {
    // A zero timer fires only once an event loop runs. The caller sets it first and then makes the
    // blocking call that opens the box, so the answer runs inside the box's own loop. The lambda
    // is mutable because the answer is moved out of it on a retry.
    QTimer::singleShot(0, [answer = std::move(answer)]() mutable {
        if (QWidget* box = QApplication::activeModalWidget()) {
            answer(box);
        } else {
            // No modal box stands yet, so the same answer is queued again for the next turn of the
            // loop.
            AnswerNextModalBox(std::move(answer));
        }
    });
}

// What a warning box showed.
struct ShownWarning {
    // Stays false when some other modal widget came up, which lets a test tell that from a box
    // with wrong contents.
    bool isMessageBox = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Opens the warning and returns what it showed. The answer may hold a reference to the local
// result because Warn comes back only after the box has been closed from within its loop.
ShownWarning WarnAndTakeWhatIsShown(const std::string& prompt, const std::string& title) {
    ShownWarning shown;
    AnswerNextModalBox([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            // A widget of another kind is closed as well; otherwise the blocking call would never
            // return and the test would hang instead of failing.
            modal->close();
            return;
        }
        shown.isMessageBox = true;
        shown.icon = box->icon();
        // A button that is not a standard one is listed as NoButton, so an extra custom button
        // would also make the list differ from the expected one.
        for (QAbstractButton* button : box->buttons()) shown.buttons << box->standardButton(button);
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.format = box->textFormat();
        // The click ends the box, so everything is read before it.
        box->button(QMessageBox::Ok)->click();
    });
    platform::Warn(prompt, title);
    return shown;
}

// What the chooser showed, and how it was answered.
struct ShownChooser {
    bool isFileDialog = false;
    bool modal = false;
    QString title;
    QStringList filters;
    QString listedType;
    QStringList shownPatterns;
    int visibleCheckBoxes = 0;
};

// The answer must close the dialog, by rejecting or accepting it, since ChooseFileToOpen blocks
// until then. What was shown goes out through the parameter, leaving the return value for the
// chosen path.
std::string ChooseAndTakeWhatIsShown(ShownChooser& shown,
                                     std::function<void(QFileDialog*)> answer) {
    AnswerNextModalBox([&shown, answer = std::move(answer)](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        shown.isFileDialog = true;
        shown.modal = dialog->windowModality() != Qt::NonModal;
        shown.title = dialog->windowTitle();
        shown.filters = dialog->nameFilters();
        // This child and the file model below exist in Qt's own widget dialog, not in a native
        // one; if they are not found, the fields stay empty and the comparisons fail.
        if (const auto* types = dialog->findChild<QComboBox*>("fileTypeCombo")) {
            shown.listedType = types->currentText();
        }
        if (const auto* files = dialog->findChild<QFileSystemModel*>()) {
            shown.shownPatterns = files->nameFilters();
        }
        // Qt's dialog may own check boxes that it keeps hidden, so only the visible ones count.
        for (const QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            if (box->isVisible()) ++shown.visibleCheckBoxes;
        }
        answer(dialog);
    });
    return platform::ProgramDialogs().ChooseFileToOpen(
        {"Load Flight Plans File", "*.txt", "C:\\*.txt"});
}

// QTEST_MAIN runs each private slot as one test. Q_OBJECT in a .cpp file needs the .moc include at
// the end of the file.
class QtDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void warningHasTheExclamationAndOkOnly() {
        const ShownWarning shown = WarnAndTakeWhatIsShown(
            "Region should be 1 to 4 letter of the ICAO code", "Invalid Region");
        QVERIFY(shown.isMessageBox);
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(shown.title, QString("Invalid Region"));
        QCOMPARE(shown.text, QString("Region should be 1 to 4 letter of the ICAO code"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // A run's failure reason spells the path in the file system's bytes.
    void failureReasonShowsThePathAsTheFileSystemSpellsIt() {
        // The accents test the decoding of the bytes, and the <b> tags would vanish from view if
        // the box took its text as rich text.
        const QString path = QString::fromUtf8("/tmp/Vols d'\u00e9t\u00e9 <b>2004</b>/plans.txt");
        const std::string reason = "Cannot read the flight plans file " +
                                   QFile::encodeName(path).toStdString() +
                                   ": No such file or directory";
        const ShownWarning shown = WarnAndTakeWhatIsShown(reason, "Run Failed");
        QCOMPARE(shown.title, QString("Run Failed"));
        QCOMPARE(shown.text,
                 "Cannot read the flight plans file " + path + ": No such file or directory");
        // With Qt::AutoText the box would guess the format from the text, and a path with tags in
        // it could be rendered as markup.
        QCOMPARE(shown.format, Qt::PlainText);
    }

    void chooserAsksModallyForATextFile() {
        ShownChooser shown;
        const std::string chosen =
            ChooseAndTakeWhatIsShown(shown, [](QFileDialog* dialog) { dialog->reject(); });
        QVERIFY(shown.isFileDialog);
        QVERIFY(shown.modal);
        QCOMPARE(shown.title, QString("Load Flight Plans File"));
        QCOMPARE(shown.filters, QStringList{"*.txt"});
        QCOMPARE(shown.listedType, QString("*.txt"));
        QCOMPARE(shown.shownPatterns, QStringList{"*.txt"});
        QCOMPARE(shown.visibleCheckBoxes, 0);  // no read-only check box
        QVERIFY(chosen.empty());               // cancelled
    }

    void chosenPathIsSpelledAsTheFileSystemDoes() {
        const TempFolder folder;
        const QString path = QFile::decodeName(
            QByteArray::fromStdString(folder.Write("Trafic \u00e9t\u00e9.txt", "")));
        ShownChooser shown;
        const std::string chosen = ChooseAndTakeWhatIsShown(shown, [&path](QFileDialog* dialog) {
            dialog->selectFile(path);
            // QFileDialog declares accept as protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QVERIFY(shown.isFileDialog);
        // Compared as bytes: the returned string must be in the file system's encoding, so that it
        // can be used to open the file.
        QCOMPARE(QByteArray::fromStdString(chosen), QFile::encodeName(path));
    }
};

}  // namespace
}  // namespace testing_support

QTEST_MAIN(testing_support::QtDialogsTest)
#include "QtDialogsTest.moc"
