#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "Entries.h"
#include "Monitor.h"
#include "Removal.h"
#include "ScreenManager.h"
#include "StartModule.h"
#include "StartUp.h"

namespace testing_support {

// A named control of a screen; throws when there is none, so that a renamed
// control fails the test loudly.
template <class Control = QWidget>
Control* Find(QWidget* screen, const QString& name) {
    auto* control = screen->findChild<Control*>(name);
    if (control == nullptr) throw std::runtime_error("no control " + name.toStdString());
    return control;
}

inline void Click(QWidget* screen, const QString& name) {
    QTest::mouseClick(Find<QAbstractButton>(screen, name), Qt::LeftButton);
}

inline void Type(QWidget* screen, const QString& name, const QString& text) {
    QTest::keyClicks(Find<QLineEdit>(screen, name), text);
}

inline std::string Caption(QWidget* screen, const QString& name) {
    return Find<QLabel>(screen, name)->text().toStdString();
}

// A control's fixed caption and its tooltip as the screen is loaded; an
// empty tooltip means the control has none.
struct FixedText {
    const char* control;
    const char* caption;
    const char* tooltip;
};

// One row a control, named after it.
inline void AddFixedTextRows(const std::vector<FixedText>& table) {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    for (const FixedText& row : table) {
        QTest::newRow(row.control)
            << QString(row.control) << QString(row.caption) << QString(row.tooltip);
    }
}

// The current row of a FixedText table against the screen: the caption and
// the tooltip character by character, and nothing lying over a control with
// a tooltip to take the mouse from it.
inline void CompareFixedText(QWidget* screen) {
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QWidget* widget = Find(screen, control);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
    } else {
        QCOMPARE(Find<QAbstractButton>(screen, control)->text(), caption);
    }
    QCOMPARE(widget->toolTip(), tooltip);
    if (!tooltip.isEmpty()) {
        QCOMPARE(screen->childAt(widget->mapTo(screen, widget->rect().center())), widget);
    }
}

// The names of the controls that have a tooltip: on the screen, or by a
// table.
inline QStringList NamesWithTooltips(const QWidget* screen) {
    QStringList names;
    for (const QWidget* control : screen->findChildren<QWidget*>()) {
        if (!control->toolTip().isEmpty()) names << control->objectName();
    }
    names.sort();
    return names;
}
inline QStringList NamesWithTooltips(const std::vector<FixedText>& table) {
    QStringList names;
    for (const FixedText& row : table) {
        if (*row.tooltip != '\0') names << row.control;
    }
    names.sort();
    return names;
}

// Types the entries into the boxes of a column of Entries, from its first box.
inline void FillColumn(QWidget* screen, const QString& column, const QStringList& entries) {
    for (int i = 0; i < entries.size(); ++i) Type(screen, column + QString::number(i), entries[i]);
}

// The indices of the connector lines shown on the screen.
inline QList<int> VisibleLines(QWidget* screen) {
    QList<int> visible;
    for (int k = 0; k < 64; ++k) {
        if (Find(screen, QString("Connect%1").arg(k))->isVisibleTo(screen)) visible << k;
    }
    return visible;
}

// The object names of the loaded screens, in the order they were loaded.
inline QString LoadedScreenNames() {
    QStringList names;
    for (QWidget* screen : screens::detail::LoadedScreens()) names << screen->objectName();
    return names.join(",");
}

// The names of the controls the Tab key visits from the focused one on.
inline QStringList TabVisits(int steps) {
    QStringList visited;
    for (int step = 0; step < steps; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    return visited;
}

// Counts the ends of the program, and lets the unloaded screens go.
class ProgramUnderTest {
  public:
    ProgramUnderTest() {
        StartModule() = SharedState{};
        screens::SetProgramEnd([this] { ++ends; });
    }
    ~ProgramUnderTest() {
        const auto loaded = screens::detail::LoadedScreens();
        for (QWidget* screen : loaded) screens::Unload(*screen);
        Settle();
        screens::SetProgramEnd(nullptr);
    }
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    // The program as it starts: Entries shown and set up.
    Entries& Start() {
        Main();
        return *screens::Loaded<Entries>();
    }

    // Lets the event loop destroy what was unloaded.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    int ends = 0;
};

// Proceeds from a freshly started Entries with these entries and modes.
inline Monitor& ProceedWith(ProgramUnderTest& program, const QStringList& aci,
                            const QStringList& aco, const QString& region = "", bool random = false,
                            bool partial = false) {
    Entries& entries = program.Start();
    FillColumn(&entries, "ACI", aci);
    FillColumn(&entries, "ACO", aco);
    Type(&entries, "REG", region);
    if (random) Click(&entries, "OptionRandom");
    if (partial) Click(&entries, "OptionPartial");
    Click(&entries, "Proceed");
    Monitor* monitor = screens::Loaded<Monitor>();
    if (monitor == nullptr) throw std::runtime_error("Monitor was not reached");
    return *monitor;
}

// Goes from a freshly started Entries to Removal with these entries, the
// plans file taken as already chosen.
inline Removal& RemovalOn(ProgramUnderTest& program, const std::string& path,
                          const QStringList& aci, const QString& region) {
    StartModule().PlanFilePath = path;
    Entries& entries = program.Start();
    FillColumn(&entries, "ACI", aci);
    Type(&entries, "REG", region);
    Click(&entries, "FlightRemoval");
    Removal* removal = screens::Loaded<Removal>();
    if (removal == nullptr) throw std::runtime_error("Removal was not reached");
    return *removal;
}

}  // namespace testing_support
