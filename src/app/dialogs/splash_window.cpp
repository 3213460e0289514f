/*
 * Builds the frameless, always-on-top splash window: one page holding the drawn picture and three
 * transparent text labels over it. A mouse release on the picture or on any label reaches OnClick
 * through this window's event filter. While the closing timer runs, clicks do nothing; after that
 * the mark label ends the dialog with MarkClicked and anything else closes it. The timer starts
 * only on the first showing of an instance, so a later showing of the same instance waits for a
 * click.
 */
#include "splash_window.h"

#include "app/page_parts/dialog_parts.h"
#include "app/startup/startup_constants.h"
#include "app/startup/version_info.h"
#include "controls/panel_dialog.h"
#include "lang/text_case.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "splash_picture.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr QSize SplashSize(600, 330);

// White text on a transparent background lets the picture show through; the caller sets the
// geometry and the text.
QLabel* OverlayLabel(QWidget* parent, int pixelSize, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

} // namespace

TFormSplash::TFormSplash(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog) {
    setObjectName(QStringLiteral("FormSplash"));
    setFixedSize(SplashSize);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(77, 77, 77));
    setPalette(palette);

    panel_ = new TDialogPage(this);
    panel_->setObjectName(QStringLiteral("Panel_Splash"));
    panel_->setGeometry(rect());
    image_ = new QLabel(panel_);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setGeometry(panel_->rect());
    image_->setPixmap(SplashPicture(SplashSize));

    labelMiddle_ = OverlayLabel(panel_, 19, Qt::AlignCenter);
    labelMiddle_->setObjectName(QStringLiteral("Label_mid"));
    // The whole width of the picture: a translated line may be longer than the Polish one.
    labelMiddle_->setGeometry(4, 250, 592, 30);
    labelMiddle_->setText(ResourceText(Text::ProgramPurpose));

    labelVersion_ = OverlayLabel(panel_, 15, Qt::AlignLeft | Qt::AlignVCenter);
    labelVersion_->setObjectName(QStringLiteral("Label_ver"));
    labelVersion_->setGeometry(12, 298, 280, 24);
    labelVersion_->setText(DialogParts::FirstLetterUp(ResourceText(Text::Version)) +
                           QStringLiteral(": ") + ProgramVersionText() + QLatin1Char(' '));

    labelMark_ = OverlayLabel(panel_, 15, Qt::AlignRight | Qt::AlignVCenter);
    labelMark_->setObjectName(QStringLiteral("Label_mark"));
    labelMark_->setGeometry(300, 298, 288, 24);
    // Only the first ten characters of the build date text are shown.
    labelMark_->setText(QStringLiteral("© Voren  ") + BuildDateText().left(10) + QLatin1Char(' '));
    labelMark_->setCursor(Qt::PointingHandCursor);

    // The labels cover parts of the picture and would receive the clicks themselves, so each of
    // the four widgets gets this window as its filter.
    for (QObject* clickable :
         {static_cast<QObject*>(image_), static_cast<QObject*>(labelVersion_),
          static_cast<QObject*>(labelMiddle_), static_cast<QObject*>(labelMark_)})
        clickable->installEventFilter(this);

    timer_ = new QTimer(this);
    timer_->setInterval(Startup::SplashTime);
    // The timer repeats by default, so it is stopped in the handler. Once it is inactive, OnClick
    // starts acting on clicks.
    connect(timer_, &QTimer::timeout, this, [this] {
        timer_->stop();
        close();
    });
}

bool TFormSplash::TimerRunning() const {
    return timer_->isActive();
}

void TFormSplash::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // wasShown_ lets the closing timer start only once per instance, however often the window is
    // shown again.
    if (!wasShown_) {
        timer_->start();
        wasShown_ = true;
    }
}

bool TFormSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        OnClick(watched);
    return QDialog::eventFilter(watched, event);
}

void TFormSplash::OnClick(QObject* target) {
    // Clicks during the automatic closing time are ignored, so the start-up splash stays for its
    // full time.
    if (timer_->isActive())
        return;
    if (target == labelMark_)
        done(MarkClicked);
    else
        close();
}

void TFormSplash::ShowAbout() {
    // Shows the splash page. Whether it closes itself depends on wasShown_, as in showEvent.
    ShowPanelDialog(Panel_Splash());
}
