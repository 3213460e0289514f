#pragma once

#include <QString>

class QWidget;

// Qt's file dialog started in a folder: a save proposes a name, an open takes only an
// existing file. The chosen file, or empty when cancelled.
QString AskFileToSave(QWidget* parent, const QString& title, const QString& folder,
                      const QString& proposal, const QString& filter, const QString& suffix);
QString AskFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                      const QString& filter, const QString& suffix);
