#pragma once
// One profile in the popup profile menu, drawn by the menu itself: the
// profile's picture in a strip at the left, its name in bold, and its
// description word-wrapped under it. The last entry chosen stands out.

#include <QImage>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class ProfileMenuEntry : public QWidget {
    Q_OBJECT

public:
    ProfileMenuEntry(const QString& caption, const std::string& description, QImage picture, QWidget* parent = nullptr);

    // Marks the entry as the last one chosen (as [LastClick] records it).
    void SetLastChosen(bool lastChosen);
    bool LastChosen() const { return lastChosen_; }

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    std::vector<QString> lines_;
    QImage picture_;
    int height_;
    bool lastChosen_ = false;
};
