#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QFont;
class QLabel;
class QLineEdit;
class QRect;
class QTreeWidget;
class QWidget;
class TDialogPage;
class TMyBitBtn;

// Pieces the program's dialog pages share: white pages, titles, borderless entry fields
// and the text buttons at the bottom right.
namespace DialogParts {

TDialogPage* WhitePage(QWidget* parent, const char* name, int width, int height);
QLabel* Title(QWidget* parent, const char* name, int pixelSize = 24);
QLabel* Caption(QWidget* parent, const char* name, int pixelSize = 19);
// A borderless entry field on the page colour with at most maxLength characters.
QLineEdit* Entry(QWidget* parent, const char* name, int maxLength, int pixelSize = 19);
// A dialog text button ending the holding dialog with modalResult (0: no result).
TMyBitBtn* TextButton(QWidget* parent, const char* name, const QString& caption, int modalResult);
// A flat list of rows with column headers, the last column taking the rest of the width.
QTreeWidget* ListView(QWidget* parent, const char* name, const QRect& geometry,
                      const QStringList& headers);
// Lays text buttons out left to right in a row of the given width: equal widths while
// every caption fits, else a button that needs more takes it from those that need less.
void FitButtonRow(const QList<TMyBitBtn*>& row, int left, int y, int width, int gap);
// The two text buttons in the bottom right corner of a page.
void PlaceOkCancel(QWidget* page, TMyBitBtn* ok, TMyBitBtn* cancel);
// Widens a column of caption labels to the longest one-line text among them, so a long
// translation widens its column rather than wrap; how much the column grew (0 when all fit).
int WidenCaptionColumn(std::initializer_list<QLabel*> labels);
// Makes a word-wrapped label tall enough for its text.
void GrowToText(QLabel* label);
// Sets a word-wrapped label's font to the largest pixel size, at most `largest`, at which
// its text fits the label's box.
void FitFontToBox(QLabel* label, int largest);
// Moves each widget by (dx, dy).
void ShiftWidgets(std::initializer_list<QWidget*> widgets, int dx, int dy);
// "text:" the way the labels of the dialogs end.
QString WithColon(const QString& text);
// The text with its first letter upper-cased.
QString FirstLetterUp(const QString& text);

} // namespace DialogParts
