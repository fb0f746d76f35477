#pragma once

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include "EntryBox.h"
#include "GreyableCheckBox.h"

// Builders for the controls of a screen layout: each takes its parent, its
// object name, its place in pixels and what it shows.
namespace platform {

// Transparent, text from the top left, drawn as plain text.
QLabel* AddLabel(QWidget* parent, const char* name, const QRect& place, const QString& text,
                 const QFont& font);

// Empty, in a thin single-line border that its text stands clear of.
QLabel* AddBorderedLabel(QWidget* parent, const char* name, const QRect& place, const QFont& font);

// Enter presses a command button that has the focus.
QPushButton* AddCommandButton(QWidget* parent, const char* name, const QRect& place,
                              const QString& text, const QFont& font);

EntryBox* AddEntryBox(QWidget* parent, const char* name, const QRect& place, const QFont& font);

// Option buttons group with the other option buttons of the same parent;
// Tab stops only at the selected one of a group.
QRadioButton* AddOptionButton(QWidget* parent, const char* name, const QRect& place,
                              const QString& text);

// An option button in graphical style: a small light-grey push button that
// stays pressed while it is selected.
QPushButton* AddGraphicalOptionButton(QWidget* parent, const char* name, const QRect& place);

// A frame without border: groups the option buttons placed in it.
QWidget* AddFrame(QWidget* parent, const char* name, const QRect& place);

GreyableCheckBox* AddCheckBox(QWidget* parent, const char* name, const QRect& place);

}  // namespace platform
