#pragma once

#include <QLineEdit>

// The grid's editor of a remote's name: it takes at most the record's 16 characters, only
// those the code page holds, shows how many are used ("12/16") on the right, and says so
// when more were typed or pasted than fit instead of cutting them off unseen.
class PltNameEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit PltNameEditor(QWidget* parent = nullptr);

    QString CounterText() const;
    // The room the counter takes on the right; the editor is that much wider than its cell.
    int CounterWidth() const;
    // More was typed or pasted than fits since the text was last shorter than the limit.
    bool Overflowed() const { return overflowed_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SayLimit();

    bool overflowed_ = false;
};
