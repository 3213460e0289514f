#pragma once

#include <QPixmap>

// The splash picture, drawn at run time: waves from a controller over dark grey.
QPixmap SplashPicture(const QSize& size);
