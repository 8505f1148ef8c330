#pragma once

#include <QLayout>

#include <vector>

/// Lays its items out in rows from left to right, starting a new row when the next item does not fit; its height
/// follows the width it is given. An item marked as growing takes the rest of its row.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 4);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    /// Adds a widget that takes the rest of its row (at least its minimum width).
    void addGrowingWidget(QWidget* widget);
    void insertWidget(int index, QWidget* widget);

    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool apply) const;

    std::vector<QLayoutItem*> items_;
    QLayoutItem* growing_ = nullptr;
    int spacing_;
};
