#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QWidget;
class TMyBitBtn;

// Which button closed the message box; TMyRes::_mrNone when it was closed otherwise (Alt+F4).
enum class TMyRes : unsigned char { _mrNone = 0, _mrBtn0 = 1, _mrBtn1 = 2, _mrBtn2 = 3 };

// Shows the program's message box over the shaded main window and returns the button
// pressed. Empty captions hide a button, " " gives an inert spacer; defaultButton (0..2)
// must name a shown button. Escape presses the rightmost button: callers put the cancelling
// answer there.
TMyRes ShowSuperMessage(const QString& title, const QString& text, const QString& caption0,
                        const QString& caption1, const QString& caption2,
                        unsigned char defaultButton);
// ShowSuperMessage with button 0 hidden; callers pass defaultButton 1 or 2.
TMyRes ShowSuperMessage2(const QString& title, const QString& text, const QString& caption1,
                         const QString& caption2, unsigned char defaultButton);
// The box with "OK" alone: rightmost and the default, after an inert spacer.
void ShowOkMessage(const QString& title, const QString& text);
// The same, as wide as a box of three buttons: its title is a file name, often long.
void ShowWideOkMessage(const QString& title, const QString& text);

// The borderless message box window: title, wrapped text and three right-aligned buttons.
class TFormMySuperMessageBox : public QDialog {
    Q_OBJECT
public:
    explicit TFormMySuperMessageBox(QWidget* parent = nullptr);

    // Sets captions (upper case), default button, widths, texts and the height.
    void Prepare(const QString& title, const QString& text, const std::array<QString, 3>& captions,
                 int defaultButton);
    TMyBitBtn* Button(int n) const { return buttons_.at(n); }
    QLabel* TitleLabel() const { return labelCapt_; }
    QLabel* MessageLabel() const { return labelMsg_; }
    TMyRes Result() const { return myResult_; }
    int MinBtnWidth = 163; // the design width of MyBitBtn0

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ButtonClicked(int n);
    void LayoutControls();

    QLabel* labelCapt_;
    QLabel* labelMsg_;
    QWidget* panel1_;
    std::array<TMyBitBtn*, 3> buttons_{};
    TMyRes myResult_ = TMyRes::_mrNone;
};
