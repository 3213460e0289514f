#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

class QPainter;

// The program's flat edit: Fmaxlen typing limit, Enter never inserted (it goes on to the
// window), light-grey fill where the colour equals its parent's background.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    int Fmaxlen = 0; // typing limit in characters, 0 = none
    QColor Color() const { return color_; }
    void SetColor(const QColor& c); // fill colour (white shows as RGB(244, 244, 244))
    int MinimumHeight() const;      // font line + min(system, font) div 4 + 6

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceTextRect();
    QColor color_;
};

// The program's flat combo box: the same parent-colour rule as TEdit.
class TMyComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TMyComboBox(QWidget* parent = nullptr);

    QColor Color() const { return color_; }
    void SetColor(const QColor& c); // fill colour

protected:
    void paintEvent(QPaintEvent* event) override;
    // Paints the current item in the box left of the arrow: its text, elided.
    virtual void PaintCurrent(QPainter& p, const QRect& area);

private:
    QColor color_;
};

// Check box whose caption area is painted in BaseColor (the colour at its first painting)
// with the caption on Color, 20 steps darker and framed while focused; the native square
// stays.
class TMyCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TMyCheckBox(QWidget* parent = nullptr);

    bool CheckIfDisabled = true;                    // tick shown while disabled
    bool WinTen = true;                             // the native square is kept (Windows 10 look)
    QColor BaseColor() const { return baseColor_; } // invalid until the first painting
    QColor Color() const { return color_; }
    void SetColor(const QColor& c); // caption background
    QRect CheckBoxRect() const;     // the check box square
    bool IsHover() const { return hover_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QColor color_;
    QColor baseColor_;
    bool hover_ = false;
};

// Grid defaults of the program: light grid lines, whole-row selection only while the grid
// is not focused when AutoRowSelect is on, the first cell current when the focus comes and
// none was. Cells come from a model and a delegate.
class TStringGrid : public QTableView {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    bool AutoRowSelect = false;
    QColor GridLineColor() const { return gridLineColor_; }
    void SetGridLineColor(const QColor& c); // default RGB(224, 224, 224)

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor gridLineColor_;
};

// The background colour a control sees behind it (a TMyPanel's Color or the palette's).
QColor ParentBackground(const QWidget* w);
