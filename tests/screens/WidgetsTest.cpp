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

#include "GreyableCheckBox.h"
#include "Monitor.h"
#include "Pictures.h"
#include "Removal.h"
#include "ScreenFonts.h"
#include "ScreenTesting.h"

namespace testing_support {
namespace {

using platform::GreyableCheckBox;

// Returns an empty array when the resource cannot be opened. The callers check the leading bytes
// first and so stop before they index into an empty array.
QByteArray Bytes(const char* resource) {
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The casts matter because char may be signed, and a byte of 0x80 or more would otherwise spread
// its sign over the higher bits. The bytes 0x10 0x01 give 16 + 256 = 272. The caller must make
// sure that at + 1 lies inside the array.
int LittleEndian16(const QByteArray& bytes, int at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// A long path for filling the path labels. It ends in ".txt", four characters that RemovalWrites
// cuts off to put ".rem" in their place.
const QString TypicalPath =
    "/home/pilot/Traffic Files/Scenery Library/World/Regional Scenery/Airports/"
    "Traffic Europe Summer.txt";

QString Described(const QRect& rect) {
    return QString("%1x%2 at (%3,%4)")
        .arg(rect.width())
        .arg(rect.height())
        .arg(rect.x())
        .arg(rect.y());
}

// The pixels that the label's text changes, against the label drawn empty.
QRect Ink(QLabel* label) {
    // The text is kept, cleared for the second picture and put back, so the label leaves this
    // function as it came.
    const QString text = label->text();
    const QImage drawn = label->grab().toImage();
    label->setText(QString());
    const QImage empty = label->grab().toImage();
    label->setText(text);
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // Each differing pixel widens the rectangle just enough to hold it: pixels at (3,5)
            // and (7,9) give 5x5 at (3,5). With no difference the rectangle stays empty.
            if (drawn.pixel(x, y) != empty.pixel(x, y)) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Empty when a bordered label draws the whole of its text with a pixel to
// spare inside the border, else what it drew. Text drawn over the border or
// cut at the label's edge inks less than on a label too large to cut it.
QString OnTheBorder(QLabel* label) {
    // A plain label with the same text and font, but no border and three times the size, shows how
    // much ink the whole text makes. Its text may lie elsewhere, so only the sizes are compared.
    QLabel loose(label->text());
    loose.setFont(label->font());
    loose.resize(label->size() * 3);
    const QRect whole = Ink(&loose);
    const QRect drawn = Ink(label);
    // With a border of 1 two pixels are kept free on each side, so a label of 100x20 leaves 96x16
    // at (2,2).
    const int spared = label->frameWidth() + 1;
    const QRect clear = label->rect().adjusted(spared, spared, -spared, -spared);
    // Both conditions are needed: cut text has less ink than the whole, and text that is whole may
    // still touch the border.
    if (drawn.size() == whole.size() && clear.contains(drawn)) return {};
    return QString("%1 draws \"%2\" as %3 (whole: %4); clear of the border: %5")
        .arg(label->objectName(), label->text(), Described(drawn), Described(whole),
             Described(clear));
}

// Empty when the label's text fits inside its borders, else what it needs.
QString Overflow(QLabel* label) {
    if (label->text().isEmpty()) return {};
    // The pixel test comes on top of the measurement below, which works from font metrics and does
    // not look at what was drawn.
    if (label->frameWidth() > 0) {
        const QString drawn = OnTheBorder(label);
        if (!drawn.isEmpty()) return drawn;
    }
    const QRect room = label->contentsRect();
    // Alignment and wrapping go in as one set of flags. Wrapped text is broken at the width of the
    // room, so a text that is too long shows up as extra height.
    const QRect needed = label->fontMetrics().boundingRect(
        room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
    if (room.contains(needed)) return {};
    // The label's text is put in last, so that no later arg call can take a percent sign and digit
    // in it for a place of its own.
    return QString("%1 needs %2x%3 for \"%4\"")
        .arg(label->objectName())
        .arg(needed.width())
        .arg(needed.height())
        .arg(label->text());
}

// One text to be put into the label with the given object name. The lists are applied in order,
// and a later text for the same label replaces the earlier one.
struct WrittenText {
    QString label;
    QString text;
};

// Both runs' status lines, with the blanks that centre them.
const QStringList SharedStatusLines = {
    "   Preparing FlightPlan File", "       Saving FlightPlans...", "           FlightPlans Saved"};

std::vector<WrittenText> MonitorWrites() {
    std::vector<WrittenText> written = {
        {"REGVerify", "LPPT"},
        {"PathVerify", TypicalPath},
        {"PartialVerify", "(Flights containing this region)"},
        {"PartialVerify", "(Flights arriving in this region)"},
        {"Replaced", "32767"},
        {"ProgInd", "100%"},
        {"BatchTitle", "Batch Replacement in Progress"},
        {"BatchTitle", "     No Replacement Performed"},
    };
    for (const QString& status : SharedStatusLines) written.push_back({"BatchTitle", status});
    // Adds a text for each of the eight ACI and eight ACO labels, which are numbered from 0.
    for (int i = 0; i < 8; ++i) {
        written.push_back({QString("ACIVerify%1").arg(i), "9999"});
        written.push_back({QString("ACOVerify%1").arg(i), "9999"});
    }
    return written;
}

std::vector<WrittenText> RemovalWrites() {
    std::vector<WrittenText> written = {
        {"ACLabel", "AC# 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999"},
        {"ACLabel", "All Aircrafts"},
        {"AptLabel", "LPPT"},
        {"PathVerify", "Flightplans file: " + TypicalPath},
        {"PathVerify", "Flightplans file saved as: " + TypicalPath},
        {"PathVerifyR", "Removed flightplans saved as: " + TypicalPath.chopped(4) + ".rem"},
        {"ReplaceLabel", "Flightplans modified:"},
        {"Replaced", "32767"},
        {"ProgInd", "100%"},
        {"Title", "Batch Removal in Progress"},
        {"Title", "Batch Modification in Progress"},
        {"Title", "     No Flightplans Affected"},
    };
    // The status lines go to Title on this screen, while the monitor shows the same lines in
    // BatchTitle.
    for (const QString& status : SharedStatusLines) written.push_back({"Title", status});
    return written;
}

// The check box tests use a bare box without a screen, so they show what the widget does before a
// screen adds its own handler.
class WidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void checkBoxHandlerRunsOnChangesOnly() {
        QWidget parent;
        GreyableCheckBox box(&parent);
        box.resize(9, 17);
        int runs = 0;
        box.OnChange([&] { ++runs; });
        // A new box is already unchecked, so this assignment changes nothing and must not run the
        // handler.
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
            // This assignment runs the handler again before the first run has ended. In the nested
            // run the box is greyed already, so the same assignment changes nothing and the chain
            // stops there.
            box.SetValue(GreyableCheckBox::Greyed);
        });
        box.SetValue(GreyableCheckBox::Checked);
        trace << "assignment returned";
        // The order proves that the handler runs inside SetValue: both runs come before the
        // assignment has returned.
        QCOMPARE(trace, (QStringList{"run at 1", "run at 2", "assignment returned"}));
    }

    void userClicksNeverGreyTheBox_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("unchecked") << 0 << 1;
        QTest::newRow("checked") << 1 << 0;
        // A click takes a greyed box to checked. The removal screen has to grey it again itself
        // when the criterion is empty.
        QTest::newRow("greyed") << 2 << 1;
    }

    void userClicksNeverGreyTheBox() {
        QFETCH(int, before);
        QFETCH(int, after);
        QWidget parent;
        GreyableCheckBox box(&parent);
        // mouseClick aims at the middle of the widget, so the box gets its size before the click.
        box.setGeometry(0, 0, 9, 17);
        // Set before the handler is attached, so that the count below holds the run from the click
        // alone.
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
        // A PNG file has 8 bytes of signature and 4 of chunk length before the first chunk's name
        // at offset 12. Width and height fill offsets 16 to 23, which puts the depth at 24 and the
        // colour type at 25.
        QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
        QCOMPARE(QImage::fromData(png).size(), QSize(640, 480));
        QCOMPARE(int(png[24]), 8);  // bits per channel
        QCOMPARE(int(png[25]), 2);  // red, green and blue, no alpha
    }

    void iconIs16By16In256Colours() {
        const QByteArray bmp = Bytes(pictures::ProgramIcon);
        QVERIFY(bmp.startsWith("BM"));
        // In a BMP file the width is at offset 18, the height at 22 and the bits per pixel at 28.
        // Width and height are 32 bits long, but the low 16 are enough for a value of 16.
        QCOMPARE(LittleEndian16(bmp, 18), 16);
        QCOMPARE(LittleEndian16(bmp, 22), 16);
        QCOMPARE(LittleEndian16(bmp, 28), 8);  // bits per pixel: a 256-colour palette
    }

    void namedFamiliesHaveStandIns() {
        // QFontInfo tells which font was really found, whereas QFont would only repeat the family
        // that was asked for.
        const QFontInfo times(platform::TimesFont(24, true, true));
        QVERIFY2(times.family() == "Liberation Serif" || times.family() == "Times New Roman",
                 qPrintable(times.family()));
        QVERIFY(times.bold());
        QVERIFY(times.italic());
        // At 96 dots per inch 24 points make 24 * 96 / 72 = 32 pixels, and the 9.75 points below
        // make 13.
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

    // As loaded, and with each of the longest texts a visit or a run writes.
    void textsFitTheirControls() {
        QFETCH(QString, screen);
        std::unique_ptr<QWidget> window;
        // Stays empty for Entries, which is checked only with the texts it is loaded with.
        std::vector<WrittenText> written;
        if (screen == "Entries") window = std::make_unique<Entries>();
        if (screen == "Monitor") {
            window = std::make_unique<Monitor>();
            written = MonitorWrites();
        }
        if (screen == "Removal") {
            window = std::make_unique<Removal>();
            written = RemovalWrites();
        }
        QStringList unfit;
        // This pass has to come first, because the writes below replace the texts that the screen
        // was loaded with. Misfits are collected instead of stopping at the first, so one failure
        // names them all.
        for (QLabel* label : window->findChildren<QLabel*>()) unfit << Overflow(label);
        for (const WrittenText& write : written) {
            auto* label = Find<QLabel>(window.get(), write.label);
            label->setText(write.text);
            unfit << Overflow(label);
        }
        // What lies below the baseline, which a border can hide.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->frameWidth() == 0) continue;
            label->setText("30q,");
            unfit << Overflow(label);
        }
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // A button without text has nothing that could be cut off.
            if (button->text().isEmpty()) continue;
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            // A push button must keep 6 pixels of its width free, so one 60 wide has room for 54.
            int room = button->width() - 6;
            // A radio button loses width to its round mark, so the style is asked for the part
            // left to the text, in place of the fixed margin.
            if (const auto* option = qobject_cast<const QRadioButton*>(button)) {
                QStyleOptionButton style;
                style.initFrom(option);
                room = option->style()
                           ->subElementRect(QStyle::SE_RadioButtonContents, &style, option)
                           .width();
            }
            if (needed > room) unfit << button->objectName();
        }
        // Overflow adds an empty string for each text that fits. These are removed so that only
        // real misfits are left to fail the check.
        unfit.removeAll(QString());
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join("; ")));
    }
};

}  // namespace
}  // namespace testing_support

QTEST_MAIN(testing_support::WidgetsTest)
#include "WidgetsTest.moc"
