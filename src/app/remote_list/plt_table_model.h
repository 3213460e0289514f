#pragma once

#include "plt_grid_rules.h"

#include <QAbstractTableModel>
#include <functional>

class Project;

// The remote list as a grid of 1024 rows: presents the list and takes the edits of
// columns 1 to 8. The list stays the data; nothing is copied.
class PltTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { BatteryRole = Qt::UserRole + 1, PatternRole };

    // Edits go through the project, each as an undo step.
    PltTableModel(const PltGrid::Sources& sources, Project& project, bool serviceMode,
                  QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A serial number typed into the row after the last remote creates a remote there; the record
    // takes the text of the column. A key naming an output the controller lacks is refused and
    // keeps its outputs.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Every cell may have changed.
    void Repaint();
    // No cell takes an edit (the list is held while a transfer runs).
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Data row (1-based) whose serial number was just typed, 0 when none.
    int EditRow = 0;
    // The rows a key typed into `row` goes to: the selected ones when `row` is among them.
    std::function<QList<int>(int row)> KeyRows;

signals:
    // The serial number of a row was typed (the duplicate check follows).
    void SerialTyped(int row);
    void MemoLine(const QString& line);
    // A key's text named outputs the controller lacks ("5, 9"); it has `outputs`.
    void KeyRefused(const QString& missing, int outputs);

private:
    // One key of several remotes at once, as one change.
    bool SetKeyOfRows(const QList<int>& rows, int key, const QString& text);

    PltGrid::Sources sources_;
    Project& project_;
    const PltList& list_;
    bool serviceMode_;
    bool readOnly_ = false;
};
