// The screens' own widgets, pictures and fonts, and whether every text
// fits its control.
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>

#include "platform/GreyableCheckBox.h"
#include "platform/ScreenFonts.h"
#include "removal/Removal.h"
#include "replacement/Monitor.h"
#include "resources/Pictures.h"
#include "tests/support/ScreenTesting.h"

using platform::GreyableCheckBox;

namespace {

QByteArray Bytes(const char* resource) {
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int LittleEndian16(const QByteArray& bytes, int at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

const QString TypicalPath =
    "C:\\Program Files\\Microsoft Games\\Flight Simulator 9\\Scenery\\World\\scenery\\"
    "Traffic Europe Summer.txt";

}  // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void checkBoxHandlerRunsOnChangesOnly() {
        QWidget parent;
        GreyableCheckBox box(&parent);
        box.resize(9, 17);
        int runs = 0;
        box.OnChange([&] { ++runs; });
        box.SetValue(GreyableCheckBox::Unchecked);
        QCOMPARE(runs, 0);
        box.SetValue(GreyableCheckBox::Greyed);
        QCOMPARE(runs, 1);
        box.SetValue(GreyableCheckBox::Greyed);
        QCOMPARE(runs, 1);
        box.SetValue(GreyableCheckBox::Checked);
        QCOMPARE(runs, 2);
    }

    void checkBoxHandlerNestsInsideTheAssignment() {
        QWidget parent;
        GreyableCheckBox box(&parent);
        QStringList trace;
        box.OnChange([&] {
            trace << QString("run at %1").arg(box.GetValue());
            box.SetValue(GreyableCheckBox::Greyed);
        });
        box.SetValue(GreyableCheckBox::Checked);
        trace << "assignment returned";
        QCOMPARE(trace, (QStringList{"run at 1", "run at 2", "assignment returned"}));
    }

    void userClicksNeverGreyTheBox_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("unchecked") << 0 << 1;
        QTest::newRow("checked") << 1 << 0;
        QTest::newRow("greyed") << 2 << 1;
    }

    void userClicksNeverGreyTheBox() {
        QFETCH(int, before);
        QFETCH(int, after);
        QWidget parent;
        GreyableCheckBox box(&parent);
        box.setGeometry(0, 0, 9, 17);
        box.SetValue(before);
        int runs = 0;
        box.OnChange([&] { ++runs; });
        QTest::mouseClick(&box, Qt::LeftButton);
        QCOMPARE(box.GetValue(), after);
        QCOMPARE(runs, 1);
    }

    void backgroundsAre640By480In24Bits_data() {
        QTest::addColumn<QString>("resource");
        QTest::newRow("Entries") << QString(pictures::EntriesBackground);
        QTest::newRow("Monitor") << QString(pictures::MonitorBackground);
        QTest::newRow("Removal") << QString(pictures::RemovalBackground);
    }

    void backgroundsAre640By480In24Bits() {
        QFETCH(QString, resource);
        const QByteArray png = Bytes(qPrintable(resource));
        QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
        QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
        QCOMPARE(QImage::fromData(png).size(), QSize(640, 480));
        QCOMPARE(int(png[24]), 8);  // bits per channel
        QCOMPARE(int(png[25]), 2);  // red, green and blue, no alpha
    }

    void iconIs16By16In256Colours() {
        const QByteArray bmp = Bytes(pictures::ProgramIcon);
        QVERIFY(bmp.startsWith("BM"));
        QCOMPARE(LittleEndian16(bmp, 18), 16);
        QCOMPARE(LittleEndian16(bmp, 22), 16);
        QCOMPARE(LittleEndian16(bmp, 28), 8);  // bits per pixel: a 256-colour palette
    }

    void namedFamiliesHaveStandIns() {
        const QFontInfo times(platform::TimesFont(24, true, true));
        QVERIFY2(times.family() == "Liberation Serif" || times.family() == "Times New Roman",
                 qPrintable(times.family()));
        QVERIFY(times.bold());
        QVERIFY(times.italic());
        QCOMPARE(times.pixelSize(), 32);
        const QFontInfo sans(platform::SansSerifFont(9.75, true));
        QVERIFY2(sans.family() == "Liberation Sans" || sans.family() == "MS Sans Serif",
                 qPrintable(sans.family()));
        QCOMPARE(sans.pixelSize(), 13);
    }

    void textsFitTheirControls_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("Entries") << "Entries";
        QTest::newRow("Monitor") << "Monitor";
        QTest::newRow("Removal") << "Removal";
    }

    // Also the longest texts a visit or a run writes into them.
    void textsFitTheirControls() {
        QFETCH(QString, screen);
        std::unique_ptr<QWidget> window;
        if (screen == "Entries") window = std::make_unique<Entries>();
        if (screen == "Monitor") {
            auto monitor = std::make_unique<Monitor>();
            monitor->REGVerify->setText("LPPT");
            monitor->PathVerify->setText(TypicalPath);
            monitor->PartialVerify->setText("(Flights containing this region)");
            monitor->Replaced->setText("32767");
            monitor->ProgInd->setText("100%");
            for (QLabel* label : monitor->ACIVerify) label->setText("9999");
            window = std::move(monitor);
        }
        if (screen == "Removal") {
            auto removal = std::make_unique<Removal>();
            removal->ACLabel->setText("AC# 9999, 9999, 9999, 9999");
            removal->AptLabel->setText("LPPT");
            removal->PathVerify->setText("Flightplans file: " + TypicalPath);
            removal->Replaced->setText("32767");
            removal->ProgInd->setText("100%");
            window = std::move(removal);
        }
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const QRect room = label->contentsRect();
            const QRect needed = label->fontMetrics().boundingRect(
                room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0),
                label->text());
            QVERIFY2(room.contains(needed) || label->text().isEmpty(),
                     qPrintable(label->objectName() + " needs " + QString::number(needed.width()) +
                                "x" + QString::number(needed.height())));
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->text().isEmpty()) continue;
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            int room = button->width() - 6;
            if (const auto* option = qobject_cast<const QRadioButton*>(button)) {
                QStyleOptionButton style;
                style.initFrom(option);
                room = option->style()
                           ->subElementRect(QStyle::SE_RadioButtonContents, &style, option)
                           .width();
            }
            QVERIFY2(needed <= room, qPrintable(button->objectName()));
        }
    }
};

QTEST_MAIN(WidgetsTest)
#include "WidgetsTest.moc"
